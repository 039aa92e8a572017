// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/qtcolourbox.hpp"
#include "shell/qtapplication.hpp"
#include "shell/screennames.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "timeframes/framegrids.hpp"
#include "timeframes/frmtimeframe.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace ostrel;

namespace {

// Ann's project Garden (December 2026) with a weekly frame on Mondays
// 09 AM..10 AM, her project Attic with a single-date frame on Wednesday
// 2026/12/16, and her activity Walk. Today is Tuesday 2026/12/15.
struct Env : test::ScreenEnv {
    // Members are initialised in the order they are declared, so the seed helper has to come
    // before the rows it writes, and the user and projects before the frames that refer to them.
    test::Seed seed{db()};
    int ann = seed.user("Ann");
    int garden = seed.project(ann, "Garden", "2026/12/01", "2026/12/31");
    int attic = seed.project(ann, "Attic", "2026/11/01", "2027/01/31");
    int walk = seed.activity(ann, "Walk");
    int gardenMonday = seed.weeklyFrame(ann, garden, 0, test::WeeklyFrameSeed{"2", "09 AM", "10 AM"});
    int atticWednesday =
        seed.singleFrame(ann, attic, 0, test::SingleFrameSeed{"2026/12/16", "02 PM", "02 PM"});

    // Runs after the rows are seeded, because the selection needs their numbers. A test that wants
    // another selection changes the state before it builds Frames, which opens the screen.
    Env() {
        state.CurrentUserNo = ann;
        state.SelKind = "P";
        state.SelProjectNo = garden;
        state.SelActivityNo = walk;
    }
};

// Drives the open screen through its widgets. In both grids column 0 holds the hour labels and
// columns 1 to 7 are Sunday to Saturday. The weekly grid has one heading row, so a slot sits in
// row slot + 1; the single-date grid has a second one for the dates, so there it is row slot + 2.
// 1:00 PM, slot 13, is row 14 in the first and row 15 in the second.
struct Frames {
    std::unique_ptr<frmTimeframe> screen;
    explicit Frames(Env& env) : screen(env.show<frmTimeframe>()) {}

    template <class T> T* get(const char* name) { return test::child<T>(*screen, name); }
    QTableWidget* weekly() { return get<QTableWidget>("MSFlexGrid1"); }
    QTableWidget* single() { return get<QTableWidget>("MSFlexGrid2"); }
    // The displayed text keeps the blanks of an input mask, so an hour box with nothing entered
    // reads "__"; text() would drop them.
    QString text(const char* name) { return get<QLineEdit>(name)->displayText(); }
    QString half(const char* name) { return get<QComboBox>(name)->currentText(); }

    // visualItemRect gives viewport coordinates, so the event must go to the viewport and not to
    // the table itself.
    void click(QTableWidget* grid, int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint centre = grid->visualItemRect(grid->item(row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, centre);
    }
    // Reads the colour number kept with the item rather than its brush, so the result compares
    // directly with the Colour constants whatever the palette is.
    static int colour(QTableWidget* grid, int row, int column) {
        return grid->item(row, column)->data(Qt::UserRole).toInt();
    }
    // The colours of rows first..last of a column.
    static QList<int> colours(QTableWidget* grid, int column, int first, int last) {
        QList<int> shown;
        for (int row = first; row <= last; ++row)
            shown << colour(grid, row, column);
        return shown;
    }
    // One digit for each weekday box, Sunday first: "0010000" means that Tuesday alone is ticked.
    QString ticked() {
        QString states;
        for (const char* name : {"chkSunday", "chkMonday", "chkTuesday", "chkWednesday", "chkThursday",
                                 "chkFriday", "chkSaturday"})
            states += get<QCheckBox>(name)->isChecked() ? '1' : '0';
        return states;
    }
    // The dates stand in row 1, below the weekday names; a column without a date gives an empty
    // string.
    QStringList dateHeadings() {
        QStringList dates;
        for (int column = 1; column <= 7; ++column)
            dates << single()->item(1, column)->text();
        return dates;
    }
};

// Takes the colour first and the count second, the reverse of the QList constructor it calls.
QList<int> repeated(int colour, int count) {
    return QList<int>(count, colour);
}

} // namespace

// Qt Test runs the private slots below as separate tests. They build their own Env and Frames, in
// that order, so the screen is destroyed before the environment it uses and no test depends on the
// rows or the selection left by another.
class TimeframeScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensInSingleModeOnTheWeekOfToday() {
        Env env;
        Frames frames(env);
        QCOMPARE(frames.screen->windowTitle(), QString("TIME FRAMES"));
        QCOMPARE(env.state.HomeOptionKind, 1);
        QVERIFY(frames.get<QRadioButton>("optsingle")->isChecked());
        QVERIFY(frames.single()->isVisible());
        QVERIFY(!frames.weekly()->isVisible());
        QCOMPARE(frames.get<QDateEdit>("MaskEdBox4")->date(), QDate(2026, 12, 15));
        // 2026/12/15 is a Tuesday, so its week runs from Sunday the 13th to Saturday the 19th.
        QCOMPARE(frames.dateHeadings(), (QStringList{"2026/12/13", "2026/12/14", "2026/12/15", "2026/12/16",
                                                     "2026/12/17", "2026/12/18", "2026/12/19"}));
        QCOMPARE(frames.single()->item(2, 0)->text(), QString("0:00 AM"));
        QCOMPARE(frames.single()->item(25, 0)->text(), QString("11:00 PM"));
        // Garden's Monday frame and Attic's date, both taken for a new single-date frame.
        QCOMPARE(Frames::colours(frames.single(), 2, 10, 13),
                 (QList<int>{ColourFree, ColourOther, ColourOther, ColourFree}));
        // Row 16 is slot 14, 02 PM, and column 4 is Wednesday, 2026/12/16.
        QCOMPARE(Frames::colour(frames.single(), 16, 4), ColourOther);

        QCOMPARE(frames.get<QLabel>("Label1")->text(), QString("Project"));
        QCOMPARE(frames.get<QLabel>("Label14")->text(), QString("Current Project"));
        QCOMPARE(frames.text("txtproject"), QString("Garden"));
        QCOMPARE(frames.text("txtstart"), QString("2026/12/01"));
        QCOMPARE(frames.text("txttimeneed"), QString("0:0"));
        // Today is the 15th, so Monday the 14th no longer counts; the 21st and the 28th remain.
        QCOMPARE(frames.text("txtTimeAvble"), QString("4:0")); // two Mondays left, two hours each
        QVERIFY(frames.get<QPushButton>("cmdtask")->isEnabled());
        // Qt numbers the days from Monday as 1 to Sunday as 7, while the stored weekday numbers
        // start with Sunday as 1.
        QCOMPARE(frames.get<QCheckBox>("chkSunday")->text(), QLocale::system().dayName(7));
        QCOMPARE(frames.get<QCheckBox>("chkSaturday")->text(), QLocale::system().dayName(6));
        // A single-date frame takes its day from the date box, so the weekday boxes are disabled
        // in this mode.
        QVERIFY(!frames.get<QCheckBox>("chkMonday")->isEnabled());
        // A need of 0:0 is covered by the 4:0 available, so opening gives no warning.
        QVERIFY(env.prompt.shown.empty());
    }

    // The kind decides which of the selected numbers is used: Env has set both a project and an
    // activity, and changing the kind alone is enough to show Walk.
    void anActivityHasNoFiguresAndNoTasks() {
        Env env;
        env.state.SelKind = "A";
        Frames frames(env);
        QCOMPARE(env.state.HomeOptionKind, 2);
        QCOMPARE(frames.get<QLabel>("Label1")->text(), QString("Activity"));
        QCOMPARE(frames.get<QLabel>("Label14")->text(), QString("Current Activity"));
        QCOMPARE(frames.text("txtproject"), QString("Walk"));
        QVERIFY(!frames.get<QPushButton>("cmdtask")->isEnabled());
        QVERIFY(!frames.get<QLineEdit>("txttimeneed")->isVisible());
        QVERIFY(!frames.get<QLineEdit>("txtTimeAvble")->isVisible());
        QVERIFY(!frames.get<QLineEdit>("txtstart")->isVisible());
    }

    void tooFewFramesAreToldOnOpening() {
        Env env;
        // 7:30 is more than the 4:0 that Garden's Mondays still offer. The task must be stored
        // before the screen opens, as the message belongs to opening.
        env.seed.finalTask(env.ann, env.garden, env.seed.root(env.garden), "Dig", "7:30", 1);
        Frames frames(env);
        QCOMPARE(frames.text("txttimeneed"), QString("7:30"));
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        QCOMPARE(env.prompt.shown[0].icon, PromptIcon::Information);
    }

    void aPlainClickFillsTheHoursAndTicksTheDay() {
        Env env;
        Frames frames(env);
        frames.get<QRadioButton>("optweekly")->click();
        QVERIFY(frames.weekly()->isVisible());
        QCOMPARE(frames.weekly()->item(0, 3)->text(), QLocale::system().dayName(2));
        // Rows 10 and 11 are 09 AM and 10 AM, both hours of Garden's own frame, which is shown in
        // the owner's colour in weekly mode.
        QCOMPARE(Frames::colours(frames.weekly(), 2, 10, 11), repeated(ColourCurrent, 2));

        // Row 14 is slot 13, entered as "01" and PM. A plain click makes the start and the end the
        // same hour.
        frames.click(frames.weekly(), 14, 3); // Tuesday 1:00 PM
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("01"));
        QCOMPARE(frames.text("MaskEdBoxend"), QString("01"));
        QCOMPARE(frames.half("cmbWeeklyStartAMPM"), QString("PM"));
        QCOMPARE(frames.half("cmbWeeklyEndAMPM"), QString("PM"));
        QCOMPARE(frames.ticked(), QString("0010000"));
        QCOMPARE(Frames::colour(frames.weekly(), 14, 3), ColourPicked);

        // The next plain click puts the colour back.
        frames.click(frames.weekly(), 1, 7); // Saturday 0:00 AM
        QCOMPARE(Frames::colour(frames.weekly(), 14, 3), ColourFree);
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("00"));
        QCOMPARE(frames.half("cmbWeeklyStartAMPM"), QString("AM"));
        QCOMPARE(frames.ticked(), QString("0000001"));
    }

    // Follows one pick through its ways of growing. Rows translate to hours as row - 1, and the
    // expected boxes show the twelve-hour form.
    void shiftAltAndDragExtendTheRangeInOneColumn() {
        Env env;
        Frames frames(env);
        frames.get<QRadioButton>("optweekly")->click();
        QTableWidget* grid = frames.weekly();
        frames.click(grid, 10, 5); // Thursday 9:00 AM
        // Row 13 is slot 12, which is noon and is entered as "12" PM, not "00".
        frames.click(grid, 13, 5, Qt::ShiftModifier);
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("09"));
        QCOMPARE(frames.half("cmbWeeklyStartAMPM"), QString("AM"));
        QCOMPARE(frames.text("MaskEdBoxend"), QString("12"));
        QCOMPARE(frames.half("cmbWeeklyEndAMPM"), QString("PM"));
        // The rows on either side, 9 and 14, are included to show that the range stops at its
        // ends.
        QCOMPARE(Frames::colours(grid, 5, 9, 14), (QList<int>{ColourFree, ColourPicked, ColourPicked,
                                                              ColourPicked, ColourPicked, ColourFree}));
        QCOMPARE(frames.ticked(), QString("0000100"));

        frames.click(grid, 8, 5, Qt::AltModifier); // 7:00 AM becomes the start
        // Slot 7 lies before the start at slot 9, so the start moves and the end at noon stays.
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("07"));
        QCOMPARE(frames.text("MaskEdBoxend"), QString("12"));

        // In another column a Shift+click starts afresh.
        frames.click(grid, 20, 6, Qt::ShiftModifier);
        // Row 20 is slot 19, 07 PM. Start and end both take it, and nothing of the Thursday range
        // is carried over.
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("07"));
        QCOMPARE(frames.half("cmbWeeklyStartAMPM"), QString("PM"));
        QCOMPARE(frames.text("MaskEdBoxend"), QString("07"));
        QCOMPARE(Frames::colour(grid, 10, 5), ColourFree);
        QCOMPARE(frames.ticked(), QString("0000010"));

        // Dragging down the column with the button held.
        const auto at = [grid](int row, int column) {
            return grid->visualItemRect(grid->item(row, column)).center();
        };
        // The press on row 3 picks 02 AM and the moves stretch the end down to row 6, 05 AM. The
        // earlier pick was in the Friday column, so this one starts anew on Monday.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at(3, 2));
        QTest::mouseMove(grid->viewport(), at(4, 2));
        QTest::mouseMove(grid->viewport(), at(6, 2));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at(6, 2));
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("02"));
        QCOMPARE(frames.text("MaskEdBoxend"), QString("05"));
        QCOMPARE(frames.half("cmbWeeklyEndAMPM"), QString("AM"));

        // From the keyboard: Space picks the current cell, Shift+Space extends to it.
        grid->setFocus();
        // Rows 5 and 8 are slots 4 and 7, and column 1 is Sunday. Moving the current cell from
        // code does not itself pick it; the key press does.
        grid->setCurrentCell(5, 1);
        QTest::keyClick(grid, Qt::Key_Space);
        grid->setCurrentCell(8, 1);
        QTest::keyClick(grid, Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("04"));
        QCOMPARE(frames.text("MaskEdBoxend"), QString("07"));
        QCOMPARE(frames.ticked(), QString("1000000"));
    }

    void validateStoresAndPaintsTheOwnersColour() {
        Env env;
        Frames frames(env);
        frames.get<QRadioButton>("optweekly")->click();
        // Rows 10 to 12 are slots 9 to 11, stored as "09 AM" to "11 AM" with weekday 3. The end
        // names the last hour covered, so this is three hours long.
        frames.click(frames.weekly(), 10, 3);
        frames.click(frames.weekly(), 12, 3, Qt::ShiftModifier);
        frames.get<QPushButton>("cmdadd1")->click();
        QVERIFY(env.prompt.shown.empty());
        QCOMPARE(
            test::rows(env.db(),
                       "SELECT projectno, starttime, endtime, day FROM timeframeweek ORDER BY timeframeno"),
            (std::vector<test::Row>{{std::to_string(env.garden), "09 AM", "10 AM", "2"},
                                    {std::to_string(env.garden), "09 AM", "11 AM", "3"}}));
        QCOMPARE(Frames::colours(frames.weekly(), 3, 10, 12), repeated(ColourCurrent, 3));
        // Storing finishes the entry, so the day boxes are empty again.
        QCOMPARE(frames.ticked(), QString("0000000"));
        // The 4:0 from Mondays plus three hours on each of the 15th, 22nd and 29th makes 13:0.
        QCOMPARE(frames.text("txtTimeAvble"),
                 QString("13:0")); // and three Tuesdays of three hours, today's included
    }

    void aBusyDatabaseIsToldOnceAndKeepsTheEntry() {
        Env env;
        Frames frames(env);
        frames.get<QRadioButton>("optweekly")->click();
        frames.click(frames.weekly(), 10, 3); // Tuesday 9:00 AM
        // With Tuesday ticked by the click, three frames are to be stored, which makes it visible
        // whether a refusal is told once or for each day.
        for (const char* day : {"chkWednesday", "chkThursday"})
            frames.get<QCheckBox>(day)->setChecked(true);
        {
            // A second connection to the same file holds the lock while the button is pressed. The
            // COMMIT has to come before the second try below, or that one would be refused as
            // well.
            Database other(env.session.file());
            other.exec("BEGIN EXCLUSIVE");
            frames.get<QPushButton>("cmdadd1")->click();
            other.exec("COMMIT");
        }
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        QVERIFY(env.prompt.lastText().find("were not stored") != std::string::npos);
        // The ticks and the pick survive the failure, so the user can press the button again
        // without entering anything anew.
        QCOMPARE(frames.ticked(), QString("0011100"));
        QCOMPARE(Frames::colour(frames.weekly(), 10, 3), ColourPicked);

        frames.get<QPushButton>("cmdadd1")->click(); // and again, now the database is free
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        // Garden's Monday frame from Env plus the three days, so the failed try left nothing
        // behind that would block the second.
        QCOMPARE(test::countRows(env.db(), "timeframeweek"), 4);
    }

    void noDayTickedRefreshesAndTellsNothingEvenWithTheDatabaseBusy() {
        Env env;
        Frames frames(env);
        frames.get<QRadioButton>("optweekly")->click();
        frames.click(frames.weekly(), 10, 3); // Tuesday 9:00 AM, which ticks Tuesday
        // Unticking the day leaves the hours and the picked colour in place, so the button is
        // pressed with valid hours but no day.
        frames.get<QCheckBox>("chkTuesday")->setChecked(false);
        QCOMPARE(Frames::colour(frames.weekly(), 10, 3), ColourPicked);
        {
            Database other(env.session.file());
            // An immediate transaction keeps other connections from writing but still lets them
            // read. The redraw can therefore go through, while an attempt to write would be
            // refused and bring up a message.
            other.exec("BEGIN IMMEDIATE");
            frames.get<QPushButton>("cmdadd1")->click();
            other.exec("COMMIT");
        }
        QVERIFY2(env.prompt.shown.empty(), env.prompt.lastText().c_str());
        // The one row is Garden's Monday frame from Env.
        QCOMPARE(test::countRows(env.db(), "timeframeweek"), 1);
        // Drawn anew: the pick is gone.
        QCOMPARE(Frames::colour(frames.weekly(), 10, 3), ColourFree);
        QCOMPARE(frames.ticked(), QString("0000000"));
    }

    void enterInTheEndBoxValidatesAndAConflictIsTold() {
        Env env;
        Frames frames(env);
        frames.get<QRadioButton>("optweekly")->click();
        // Row 11 is 10 AM, the second hour of the frame. A new frame on it is refused although its
        // owner is the same project.
        frames.click(frames.weekly(), 11, 2); // inside Garden's own Monday frame
        // Return in the end box does the work of the cmdadd1 button.
        QTest::keyClick(frames.get<QLineEdit>("MaskEdBoxend"), Qt::Key_Return);
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        QCOMPARE(env.prompt.shown[0].icon, PromptIcon::Error);
        QCOMPARE(test::countRows(env.db(), "timeframeweek"), 1);
    }

    void deleteAsksFirstAndTwiceSaysNothingIsChosen() {
        Env env;
        Frames frames(env);
        frames.get<QRadioButton>("optweekly")->click();
        // The click is on the frame's second hour, 10 AM. The whole frame is chosen by it, so both
        // of its rows are free after the deletion.
        frames.click(frames.weekly(), 11, 2); // Garden's Monday frame
        // The reply has to be in place before the click, because the question is asked and
        // answered within it.
        env.prompt.answers = {true};
        frames.get<QPushButton>("cmddelete1")->click();
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        QVERIFY(env.prompt.shown[0].question);
        QCOMPARE(env.prompt.shown[0].title, std::string("Kelvane"));
        QCOMPARE(test::countRows(env.db(), "timeframeweek"), 0);
        QCOMPARE(Frames::colours(frames.weekly(), 2, 10, 11), repeated(ColourFree, 2));

        // The first deletion also dropped the choice. Without a new click on a frame the button
        // reports an error instead of asking.
        frames.get<QPushButton>("cmddelete1")->click();
        QCOMPARE(env.prompt.shown.size(), std::size_t(2));
        QVERIFY(!env.prompt.shown[1].question);
        QCOMPARE(env.prompt.shown[1].icon, PromptIcon::Error);
    }

    void noAnswerKeepsTheFrameAndOtherFramesCannotBeChosen() {
        Env env;
        Frames frames(env);
        // Single mode: Attic's date is another project's, Garden's Monday a weekly frame.
        for (const auto& [row, column] : {std::pair{16, 4}, std::pair{11, 2}}) {
            // The two cells are Attic's Wednesday at 02 PM and Garden's Monday at 09 AM. Both are
            // taken slots, but neither holds a single-date frame of the selected project, so there
            // is nothing to delete.
            frames.click(frames.single(), row, column);
            frames.get<QPushButton>("cmddelete1")->click();
            QVERIFY(!env.prompt.shown.back().question);
            QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Error);
        }
        frames.get<QRadioButton>("optweekly")->click();
        // In weekly mode the same Monday hour, now in row 10, is the owner's own frame and can be
        // chosen, so this time the question comes.
        frames.click(frames.weekly(), 10, 2);
        env.prompt.answers = {false};
        frames.get<QPushButton>("cmddelete1")->click();
        QVERIFY(env.prompt.shown.back().question);
        QCOMPARE(test::countRows(env.db(), "timeframeweek"), 1);
    }

    void aSingleDateFrameIsStoredForTheClickedDateAndDeletedThere() {
        Env env;
        Frames frames(env);
        // Row 20 is slot 18 because of the date row, and column 6 is the Friday of the week on
        // show.
        frames.click(frames.single(), 20, 6); // Friday 2026/12/18 6:00 PM
        // The click moves the date box from today to the date of the column, and that date is the
        // one stored.
        QCOMPARE(frames.get<QDateEdit>("MaskEdBox4")->date(), QDate(2026, 12, 18));
        frames.get<QPushButton>("cmdadd1")->click();
        QVERIFY(env.prompt.shown.empty());
        QCOMPARE(test::rows(env.db(), "SELECT projectno, Tdate, starttime, endtime FROM timeframesingle "
                                      "WHERE projectno = " +
                                          std::to_string(env.garden)),
                 (std::vector<test::Row>{{std::to_string(env.garden), "2026/12/18", "06 PM", "06 PM"}}));
        QCOMPARE(Frames::colour(frames.single(), 20, 6), ColourCurrent);
        // One more hour on the 18th, on top of the 4:0 from the two Mondays.
        QCOMPARE(frames.text("txtTimeAvble"), QString("5:0"));

        // Chooses the frame that now occupies the slot, which the deletion needs; the colour alone
        // does not choose it.
        frames.click(frames.single(), 20, 6);
        env.prompt.answers = {true};
        frames.get<QPushButton>("cmddelete1")->click();
        QCOMPARE(test::countRows(env.db(), "timeframesingle"), 1); // Attic's stays
        QCOMPARE(Frames::colour(frames.single(), 20, 6), ColourFree);
    }

    void aWeekChosenByItsNumber() {
        Env env;
        Frames frames(env);
        frames.get<QLineEdit>("txtweekno")->setText("05");
        // Typed key by key, as a user fills the box, which also allows the year to be left
        // incomplete further down.
        QTest::keyClicks(frames.get<QLineEdit>("MaskEdBox2"), "2026");
        frames.get<QPushButton>("cmdweekfind")->click();
        // The leading zero is dropped once the week has been accepted.
        QCOMPARE(frames.text("txtweekno"), QString("5"));
        // 2026 begins on a Thursday, so week 1 is January 1 to 3, week 2 starts on Sunday the 4th,
        // and week 5 on the 25th.
        QCOMPARE(frames.dateHeadings(), (QStringList{"2026/01/25", "2026/01/26", "2026/01/27", "2026/01/28",
                                                     "2026/01/29", "2026/01/30", "2026/01/31"}));
        QVERIFY(env.prompt.shown.empty());

        // A year with a digit missing is refused and the year box takes the focus.
        frames.get<QLineEdit>("MaskEdBox2")->clear();
        QTest::keyClicks(frames.get<QLineEdit>("MaskEdBox2"), "202");
        // Return in the week box starts the same search as the button, so the year is checked here
        // too.
        QTest::keyClick(frames.get<QLineEdit>("txtweekno"), Qt::Key_Return);
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        QCOMPARE(env.prompt.shown[0].icon, PromptIcon::Error);
        // Waits for the focus, which may need the event loop to run before it arrives.
        QTRY_VERIFY(frames.get<QLineEdit>("MaskEdBox2")->hasFocus());
        // A refused year leaves the week on show as it was.
        QCOMPARE(frames.dateHeadings().first(), QString("2026/01/25"));

        // With the week box empty the week of the date box is shown.
        frames.get<QLineEdit>("txtweekno")->clear();
        frames.get<QDateEdit>("MaskEdBox4")->setDate(QDate(2003, 1, 2));
        frames.get<QPushButton>("cmdweekfind")->click();
        // January 1, 2003 is a Wednesday, so the first three columns of that week have no date.
        QCOMPARE(frames.dateHeadings(),
                 (QStringList{"", "", "", "2003/01/01", "2003/01/02", "2003/01/03", "2003/01/04"}));
        QCOMPARE(frames.single()->item(0, 1)->text(), QString());

        // A column without a date holds no slot; a Shift+click on a date ticks no weekday.
        frames.click(frames.single(), 10, 2);
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("__"));
        // Column 5 is 2003/01/02. Rows 10 and 12 are slots 8 and 10, which is why the end reads
        // "10".
        frames.click(frames.single(), 10, 5);
        frames.click(frames.single(), 12, 5, Qt::ShiftModifier);
        QCOMPARE(frames.text("MaskEdBoxend"), QString("10"));
        QCOMPARE(frames.ticked(), QString("0000000"));
    }

    // An hour box left incomplete is filled up before it is checked: "1" becomes "10", and an
    // empty box becomes "00". The half stays at AM from the click, so the first gives 09 AM to 10
    // AM and the second ends before it starts.
    void enterInAHalfFilledHourBoxValidates() {
        struct Case {
            const char* typed; // into the end-hour box, after a click on Tuesday 9:00 AM
            QString shown;
            std::string message; // empty when stored
        };
        const Case cases[] = {
            {"1", "10", ""},
            {"", "00", "Invalid Duration.: End Time should be later or equal to Start Time."},
        };
        for (const Case& c : cases) {
            // A new environment for each case, so the row count starts from Garden's one weekly
            // frame.
            Env env;
            Frames frames(env);
            frames.get<QRadioButton>("optweekly")->click();
            frames.click(frames.weekly(), 10, 3);
            auto* end = frames.get<QLineEdit>("MaskEdBoxend");
            // The click has already put "09" here, so it must be cleared before the case's own
            // digits are typed.
            end->clear();
            QTest::keyClicks(end, c.typed);
            QTest::keyClick(end, Qt::Key_Return);
            QCOMPARE(end->displayText(), c.shown);
            // An empty expected text stands for no message at all.
            QCOMPARE(env.prompt.lastText(), c.message);
            QCOMPARE(test::countRows(env.db(), "timeframeweek"), c.message.empty() ? 2 : 1);
        }
    }

    // An empty year and a half-typed one are treated differently: the first stands for the current
    // year, 2026 here, while two digits are refused and leave the week alone. 2025 begins on a
    // Wednesday, so its week 5 starts on January 26.
    void enterInAHalfFilledYearBoxChoosesTheWeek() {
        struct Case {
            const char* year;
            std::string message;
            QString firstDate; // of the week shown afterwards
        };
        const Case cases[] = {
            {"20", "Invalid form.  Please enter yyyy.", "2026/12/13"}, // the week of today stays
            {"", "", "2026/01/25"},                                    // the current year
            {"2025", "", "2025/01/26"},
        };
        for (const Case& c : cases) {
            Env env;
            Frames frames(env);
            frames.get<QLineEdit>("txtweekno")->setText("5");
            auto* year = frames.get<QLineEdit>("MaskEdBox2");
            QTest::keyClicks(year, c.year);
            QTest::keyClick(year, Qt::Key_Return);
            QCOMPARE(env.prompt.lastText(), c.message);
            QCOMPARE(frames.dateHeadings().first(), c.firstDate);
        }
    }

    void aWeekChosenByNumberEmptiesTheDateBoxUntilASlotIsPicked() {
        Env env;
        Frames frames(env);
        auto* date = frames.get<QDateEdit>("MaskEdBox4");
        // Week 51 holds the date box's 2026/12/15, week 52 does not.
        frames.get<QLineEdit>("txtweekno")->setText("51");
        // Week 51 is December 13 to 19, so the date in the box still belongs to the week on show
        // and is kept.
        frames.get<QPushButton>("cmdweekfind")->click();
        QCOMPARE(date->text(), QString("2026/12/15"));
        frames.get<QLineEdit>("txtweekno")->setText("52");
        frames.get<QPushButton>("cmdweekfind")->click();
        QCOMPARE(frames.dateHeadings().first(), QString("2026/12/20"));
        // The box would otherwise hold a date outside the week on show, and a frame could be
        // stored where the user does not see it.
        QCOMPARE(date->text().trimmed(), QString());

        // The hours are entered by hand because a click on a slot would also fill in the date, and
        // the missing date is what is tested here.
        frames.get<QLineEdit>("MaskEdBoxstart")->setText("09");
        frames.get<QLineEdit>("MaskEdBoxend")->setText("09");
        frames.get<QComboBox>("cmbWeeklyStartAMPM")->setCurrentText("AM");
        frames.get<QComboBox>("cmbWeeklyEndAMPM")->setCurrentText("AM");
        frames.get<QPushButton>("cmdadd1")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Please select date."));
        // The one row is Attic's from Env.
        QCOMPARE(test::countRows(env.db(), "timeframesingle"), 1);

        frames.click(frames.single(), 11, 3); // Tuesday 2026/12/22 9:00 AM
        QCOMPARE(date->text(), QString("2026/12/22"));
        frames.get<QPushButton>("cmdadd1")->click();
        // Still the one message from the first try, so the second was stored without complaint.
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        QCOMPARE(test::rows(env.db(), "SELECT Tdate FROM timeframesingle WHERE projectno = " +
                                          std::to_string(env.garden)),
                 (std::vector<test::Row>{{"2026/12/22"}}));
        QCOMPARE(frames.dateHeadings().first(), QString("2026/12/20")); // the week stays on show
    }

    void columnsWithoutADateStayEmpty() {
        struct Case {
            QDate date;
            int emptyColumns; // the first ones
        };
        // January 1 is a Wednesday in 2003 and a Saturday in 2005, which leaves three and six
        // columns before it.
        const Case cases[] = {{QDate(2003, 1, 2), 3}, {QDate(2005, 1, 1), 6}};
        for (const Case& c : cases) {
            Env env;
            Frames frames(env);
            frames.get<QDateEdit>("MaskEdBox4")->setDate(c.date);
            frames.get<QPushButton>("cmdweekfind")->click();
            for (int column = 1; column <= 7; ++column) {
                const bool empty = column <= c.emptyColumns;
                QCOMPARE(frames.dateHeadings()[column - 1].isEmpty(), empty);
                // Rows 2 to 25 are the 24 hours. A slot with a date has a brush even when it is
                // free, so the missing brush tells a column without a date from an unused one.
                for (int row = 2; row <= 25; ++row)
                    QCOMPARE(frames.single()->item(row, column)->background().style() == Qt::NoBrush, empty);
            }
        }
    }

    void aBusyDatabaseWhileDrawingLeavesNoWaitPointer() {
        Env env;
        Frames frames(env);
        // The cast relies on the test program running with a GuardedApplication.
        auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
        // Sends the application's messages to this test's prompt, where they can be counted. It is
        // taken back below because the application outlives env.
        app->setPrompt(&env.prompt);
        // Busy as when another program holds the file: every statement is refused.
        env.db().setFaultHook([] { return DbError::Kind::Busy; });
        for (const char* name : {"optweekly", "optsingle"}) {
            auto* option = frames.get<QRadioButton>(name);
            // A mouse event passes through the application's event delivery. Calling click() on
            // the button would be a direct call that bypasses it.
            QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
            // An override cursor stays until it is restored, so a null pointer here shows that the
            // wait pointer was removed although the drawing failed.
            QCOMPARE(QApplication::overrideCursor(), nullptr);
        }
        // The hook must be gone before the last click, or that drawing would be refused too.
        env.db().setFaultHook({});
        app->setPrompt(nullptr);
        // One message for each of the two refused drawings.
        QCOMPARE(env.prompt.shown.size(), std::size_t(2));
        QVERIFY2(env.prompt.lastText().find("Please try again.") != std::string::npos,
                 env.prompt.lastText().c_str());
        // And the next try draws.
        frames.get<QRadioButton>("optweekly")->click();
        QCOMPARE(Frames::colours(frames.weekly(), 2, 10, 11), repeated(ColourCurrent, 2));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void aLargerFontGrowsTheScreenAroundItsGrids() {
        Env env;
        Frames frames(env);
        // The sizes at the normal font, against which the growth below is measured.
        QCOMPARE(frames.screen->size(), QSize(1200, 720));
        QCOMPARE(frames.get<QLineEdit>("MaskEdBox2")->width(), 56);
        QFont big = frames.screen->font();
        big.setPointSize(22);
        frames.screen->setFont(big);
        frames.get<QRadioButton>("optweekly")->click();
        // Resizing and layout may need the event loop, so this waits until the grid lies fully
        // within the screen.
        QTRY_VERIFY(frames.screen->rect().contains(frames.weekly()->geometry()));
        QVERIFY(frames.screen->width() > 1200);
        const QFontMetrics metrics(frames.weekly()->font());
        QVERIFY(frames.weekly()->rowHeight(10) >= metrics.height());
        // The label column must still fit a label as long as "12:00 PM" in the larger font.
        QVERIFY(frames.weekly()->columnWidth(0) >= metrics.horizontalAdvance("12:00 PM"));
        QVERIFY(frames.get<QLineEdit>("MaskEdBox2")->width() >= metrics.horizontalAdvance("0000"));
        QVERIFY(frames.get<QLineEdit>("MaskEdBox2")->width() > 56);
        // Picking still finds its cells.
        frames.click(frames.weekly(), 14, 3);
        // The click position comes from the cell's current rectangle, so the pick is right only if
        // the larger rows still map to the same slots.
        QCOMPARE(frames.text("MaskEdBoxstart"), QString("01"));
        QCOMPARE(Frames::colour(frames.weekly(), 14, 3), ColourPicked);
    }

    void aDarkPaletteReachesTheFreeSlotsAndTheLegend() {
        Env env;
        Frames frames(env);
        // Row 4 in column 3 is Tuesday 02 AM, which no seeded frame covers.
        QCOMPARE(frames.single()->item(4, 3)->background().color(),
                 frames.screen->palette().color(QPalette::Base));
        QPalette dark = frames.screen->palette();
        dark.setColor(QPalette::Base, QColor(25, 25, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        // The single-date grid is already drawn at this point, so its existing items have to take
        // on the new colours without another drawing being asked for.
        frames.screen->setPalette(dark);
        QCOMPARE(frames.single()->item(4, 3)->background().color(), QColor(25, 25, 30));
        QCOMPARE(frames.single()->item(4, 3)->foreground().color(), QColor(230, 230, 230));
        // Asks for the colour through the label's own background role, since a label may paint its
        // background with a role other than Window.
        auto* legend = frames.get<QLabel>("Label9");
        QCOMPARE(legend->palette().color(legend->backgroundRole()), QColor(25, 25, 30));
        // Taken slots keep the documented grey; the weekly grid, drawn later, is dark too.
        QCOMPARE(frames.single()->item(11, 2)->background().color(), colourFromNumber(ColourOther));
        // The weekly grid is drawn after the change, so it shows that a fresh drawing uses the
        // current palette as well.
        frames.get<QRadioButton>("optweekly")->click();
        QCOMPARE(frames.weekly()->item(4, 3)->background().color(), QColor(25, 25, 30));
    }

    void navigationButtons() {
        Env env;
        Frames frames(env);
        // The order of the clicks must match the list of screens below. cmdtask is enabled here
        // because the selected owner is a project.
        for (const char* name : {"cmdtask", "cmdreminder", "cmdschedule", "cmdhome"})
            frames.get<QPushButton>(name)->click();
        QCOMPARE(env.navigator.shown, (std::vector<std::string>{screen::Task, screen::Reminder,
                                                                screen::Schedule, screen::UserHome}));
    }
};

// Registers the class with the UI test runner. The moc include that follows is needed because a
// class with Q_OBJECT is defined in a source file and not in a header.
OSTREL_UI_TEST(TimeframeScreenTest)

#include "frmtimeframe_uitest.moc"
