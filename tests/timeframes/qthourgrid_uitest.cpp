// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/qtcolourbox.hpp"
#include "shell/qtpalettes.hpp"
#include "shell/qttheme.hpp"
#include "support/ui_registry.hpp"
#include "timeframes/framegrids.hpp"
#include "timeframes/qthourgrid.hpp"

#include <QFontMetrics>
#include <QPalette>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace ostrel;

namespace {

// Tuesday 9:00 AM..10:00 AM the owner's, Friday 0:00 AM someone else's.
WeekGridPaint samplePaint() {
    WeekGridPaint paint;
    // The first index is the weekday, the second the hour. The grid keeps row 0 for headings and
    // column 0 for hour labels, so columns[2][9] shows at row 10, column 3. Both Tuesday hours
    // carry frame number 7, which makes them one frame.
    paint.columns[2][9] = {ColourCurrent, 7};
    paint.columns[2][10] = {ColourCurrent, 7};
    paint.columns[5][0] = {ColourOther, 0};
    return paint;
}

// Reads the brush stored on the item, not a rendered pixel, so no window has to be shown. The item
// pointer is used directly, so the cell must already hold an item.
QColor background(QtHourGrid& grid, int row, int column) {
    return grid.item(row, column)->background().color();
}

QColor foreground(QtHourGrid& grid, int row, int column) {
    return grid.item(row, column)->foreground().color();
}

} // namespace

class HourGridTest : public QObject {
    Q_OBJECT

private slots:
    void cellsFollowThePaletteAndTheDocumentedColoursStay() {
        QtHourGrid grid(HourGridKind::Weekdays, EnglishWeekdayNames);
        grid.showWeekdays(samplePaint());
        // Picked before the palette changes, so the checks below also show that a pick survives
        // the recolouring.
        grid.pickCell(15, 4); // Wednesday 2:00 PM
        const QColor lightBase = grid.palette().color(QPalette::Base);
        QCOMPARE(background(grid, 1, 1), lightBase);

        const QPalette dark = DarkPalette();
        // Nothing is painted again between this call and the checks: the grid itself has to
        // recolour its cells when its palette changes.
        grid.setPalette(dark);
        const QColor field = dark.color(QPalette::Base), fieldText = dark.color(QPalette::Text);
        const QColor button = dark.color(QPalette::Button), buttonText = dark.color(QPalette::ButtonText);
        // If both palettes had the same base, the free-slot check would pass even when no cell was
        // recoloured.
        QVERIFY(field != lightBase);
        struct Case {
            int row, column;
            QColor fill, text;
        };
        const QColor current = colourFromNumber(ColourCurrent);
        const QColor other = colourFromNumber(ColourOther);
        const QColor picked = colourFromNumber(ColourPicked);
        const Case cases[] = {
            {1, 1, field, fieldText},          // a free slot: the palette's field
            {10, 3, current, textOn(current)}, // the owner's frame keeps its grey
            {1, 6, other, textOn(other)},      // taken by someone else
            {15, 4, picked, textOn(picked)},   // the pick stays picked
            {0, 3, button, buttonText},        // a weekday heading
            {10, 0, button, buttonText},       // an hour label
        };
        for (const Case& c : cases) {
            QCOMPARE(background(grid, c.row, c.column), c.fill);
            QCOMPARE(foreground(grid, c.row, c.column), c.text);
            // 4.5 is the WCAG AA minimum contrast for normal text. It is checked on the colours
            // the cells really hold, headings and labels included.
            QVERIFY(contrastRatio(background(grid, c.row, c.column), foreground(grid, c.row, c.column)) >=
                    4.5);
        }
        QCOMPARE(grid.item(0, 3)->text(), QString("Tuesday"));
        QCOMPARE(grid.item(10, 0)->text(), QString("9:00 AM"));
        // The colour number sits in UserRole apart from the brush, so a palette change may replace
        // brushes but must leave these numbers alone.
        QCOMPARE(grid.item(10, 3)->data(Qt::UserRole).toInt(), ColourCurrent);
        QCOMPARE(grid.item(15, 4)->data(Qt::UserRole).toInt(), ColourPicked);

        // Forgotten, the pick gets the colour of the palette now in use.
        grid.forgetPicked();
        QCOMPARE(background(grid, 15, 4), field);
    }

    void rowsAndColumnsGrowWithTheFont() {
        QtHourGrid grid(HourGridKind::Dates, EnglishWeekdayNames);
        SingleGridPaint paint;
        paint.dates = {"2026/12/13", "2026/12/14", "2026/12/15", "2026/12/16",
                       "2026/12/17", "2026/12/18", "2026/12/19"};
        grid.showDates(paint);
        // The documented sizes at the default font.
        QFont small = grid.font();
        // Setting the size explicitly keeps the pixel values below independent of the platform's
        // default font size.
        small.setPointSize(9);
        grid.setFont(small);
        QCOMPARE(grid.rowHeight(5), 22);
        QCOMPARE(grid.columnWidth(0), 80);
        QCOMPARE(grid.columnWidth(3), 104);

        QFont big = grid.font();
        big.setPointSize(26);
        grid.setFont(big);
        QFont bold = big;
        // Heading widths and row heights are bounded by bold metrics, the hour labels by plain
        // ones.
        bold.setBold(true);
        const QFontMetrics plain(big);
        const QFontMetrics heavy(bold);
        for (int row : {0, 1, 2, 25})
            QVERIFY(grid.rowHeight(row) >= heavy.height());
        QVERIFY(grid.columnWidth(0) >= plain.horizontalAdvance(QStringLiteral("10:00 PM")));
        for (int column = 1; column <= 7; ++column) {
            // Day columns must fit a weekday name as well as a date, whichever is wider in this
            // font.
            QVERIFY(grid.columnWidth(column) >= heavy.horizontalAdvance(QStringLiteral("Wednesday")));
            QVERIFY(grid.columnWidth(column) >= heavy.horizontalAdvance(QStringLiteral("2026/12/16")));
        }
        QVERIFY(grid.rowHeight(2) > 22);
        // Every hour row still shows without scrolling.
        grid.show();
        // Scroll bar range and viewport size are only dependable once the window has been laid out
        // and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.verticalScrollBar()->maximum(), 0);
        // Both values are in viewport coordinates. QRect::bottom() is the last pixel row inside
        // the rectangle, so in a viewport 600 high it may be 599 at most, hence the strict
        // comparison.
        QVERIFY(grid.visualItemRect(grid.item(25, 7)).bottom() < grid.viewport()->height());
    }

    void clicksDragsAndKeysAskForPicks() {
        QtHourGrid grid(HourGridKind::Weekdays, EnglishWeekdayNames);
        grid.showWeekdays(samplePaint());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy asked(&grid, &QtHourGrid::slotPicked);
        // The screen answers a plain pick by picking the cell, as the frames screen does.
        connect(&grid, &QtHourGrid::slotPicked, &grid, [&grid](int row, int column, PickKind kind) {
            // Extend requests are only recorded, so the anchor moves with plain picks alone: first
            // to column 2, then to column 6.
            if (kind == PickKind::Plain)
                grid.pickCell(row, column);
        });
        // Gives viewport coordinates, which is why the mouse events below go to the viewport and
        // not to the grid. The key event goes to the grid itself.
        const auto at = [&grid](int row, int column) {
            return grid.visualItemRect(grid.item(row, column)).center();
        };
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at(5, 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::AltModifier, at(7, 2));
        // One drag: the press asks for a plain pick at (3, 6), and the move to (4, 6) extends it
        // within the same column.
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at(3, 6));
        QTest::mouseMove(grid.viewport(), at(4, 6));
        QTest::mouseMove(grid.viewport(), at(4, 7)); // another column: no pick
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at(4, 7));
        QTest::mouseMove(grid.viewport(), at(6, 6)); // the button is up: no pick
        // Moving the current cell must not ask for anything by itself. Column 1 is not the anchor
        // column, yet Shift+Space still asks to extend there, unlike a drag that leaves its
        // column.
        grid.setCurrentCell(9, 1);
        QTest::keyClick(&grid, Qt::Key_Space, Qt::ShiftModifier);
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, at(8, 3));

        struct Asked {
            int row, column;
            PickKind kind;
        };
        const Asked expected[] = {
            {5, 2, PickKind::Plain},  {7, 2, PickKind::Extend}, {3, 6, PickKind::Plain},
            {4, 6, PickKind::Extend}, {9, 1, PickKind::Extend},
        };
        // QCOMPARE returns from the test on a mismatch, so the loop below can't index past the end
        // of expected.
        QCOMPARE(asked.size(), qsizetype(std::size(expected)));
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const Asked& want = expected[i];
            QCOMPARE(asked[i][0].toInt(), want.row);
            QCOMPARE(asked[i][1].toInt(), want.column);
            QVERIFY(asked[i][2].value<PickKind>() == want.kind);
        }
        QCOMPARE(grid.item(3, 6)->data(Qt::UserRole).toInt(), ColourPicked);
        // The anchor is column 6, from the last plain pick, and neither the earlier column 2 nor
        // the current cell's column 1.
        QVERIFY(grid.inAnchorColumn(6));
        QVERIFY(!grid.inAnchorColumn(2));
    }

    void aPickOfSlotsStaysInItsColumnAndANewPaintingForgetsIt() {
        QtHourGrid grid(HourGridKind::Weekdays, EnglishWeekdayNames);
        grid.showWeekdays(samplePaint());
        // The arguments are the grid column and the first and last hour, both included. Hour h
        // lies in row h + 1, so 8 to 11 fill rows 9 to 12.
        grid.pickSlots(3, 8, 11); // over the owner's frame at 9 and 10
        QList<int> shown;
        // Reads one row beyond each end of the pick, so a pick that is one slot too long shows up
        // as well.
        for (int row = 8; row <= 13; ++row)
            shown << grid.item(row, 3)->data(Qt::UserRole).toInt();
        QCOMPARE(shown, (QList<int>{ColourFree, ColourPicked, ColourPicked, ColourPicked, ColourPicked,
                                    ColourFree}));
        QCOMPARE(grid.item(10, 3)->data(Qt::AccessibleTextRole).toString(),
                 QString("Tuesday 9:00 AM: Selected"));
        // The pick covers the colour only: the cell underneath still knows its frame number.
        QCOMPARE(grid.cell(10, 3).frameNo, Key(7));

        grid.showWeekdays(samplePaint());
        QVERIFY(!grid.hasPick());
        // Row 10 goes back to the owner's colour and row 9 to free, so the new painting restores
        // what each cell had under the pick.
        QCOMPARE(grid.item(10, 3)->data(Qt::UserRole).toInt(), ColourCurrent);
        QCOMPARE(grid.item(9, 3)->data(Qt::UserRole).toInt(), ColourFree);
    }
};

OSTREL_UI_TEST(HourGridTest)

#include "qthourgrid_uitest.moc"
