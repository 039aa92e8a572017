// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmdailyschedule.hpp"
#include "schedules/reports.hpp"
#include "shell/screennames.hpp"
#include "support/program.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <fstream>

using namespace ostrel;

namespace {

// Wednesday 2024/03/06: two reminders, two projects with a frame each.
struct Env : test::ScreenEnv {
    // Members are initialised in the order they are declared, so seed has to stand before ann,
    // whose initialiser already writes through it. The database itself comes from the base class,
    // which is built first.
    test::Seed seed{db()};
    int ann = seed.user("Ann");
    int p = 0, q = 0;
    std::vector<int> tasks;

    // Everything is in place before a test builds its screen. A test that wants another day
    // changes state.ScheduleDay after this and before the screen is constructed.
    Env() {
        state.CurrentUserNo = ann;
        state.ScheduleDay = "2024/03/06";
        seed.singleReminder(ann, "Dentist", "2024/03/06", "04:00 PM", "bring card");
        // Weekdays are stored as numbers counted from Sunday as 1, so "4" is the Wednesday of
        // 2024/03/06. The leading spaces in the time must not reach the grid, which is expected to
        // show "08:30 AM".
        seed.weeklyReminder(ann, "Stand-up", "4", "  08:30 AM", "");
        // The colour is a number with red in its lowest byte: 255 is expected back as QColor(255,
        // 0, 0).
        p = seed.project(ann, "Shed", "2024/03/01", "2024/03/31", "255");
        q = seed.project(ann, "Thesis", "2024/03/01", "2024/03/31", "0");
        tasks.push_back(seed.finalTask(ann, p, seed.root(p), "Lay floor", "1:30", 1));
        // The one task that starts out as done, so that both marks, "Yes" and "No", appear in the
        // expected rows.
        tasks.push_back(seed.finalTask(ann, p, seed.root(p), "Walls", "1:0", 2, "Yes"));
        tasks.push_back(seed.finalTask(ann, q, seed.root(q), "Read", "1:0", 1));
        // The notes get leading spaces here because the grid is expected to show them trimmed, as
        // "two sheets".
        db().run("UPDATE task SET notes = '  two sheets' WHERE taskno = ?", tasks[0]);
        // The end hour counts in full, so this frame runs from 09:00 to 11:00. "Lay floor" takes
        // 1:30 from 09:00, which makes "Walls" start at 10:30.
        seed.singleFrame(ann, p, 0, {"2024/03/06", "09 AM", "10 AM"});
        seed.weeklyFrame(ann, q, 0, {"4", "02 PM", "02 PM"});
    }
};

QModelIndex cell(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column);
}

// A cell outside the model gives "?" and not an empty string, so a missing row or column cannot
// pass for an empty cell.
QString text(QTableView* grid, int row, int column) {
    const QModelIndex index = cell(grid, row, column);
    return index.isValid() ? index.data().toString() : QString("?");
}

// Reads through the model and not the view, so the hidden column 0 with the row's identifier is
// part of the comparison too.
QStringList rowTexts(QTableView* grid, int row) {
    QStringList texts;
    for (int column = 0; column <= 8; ++column)
        texts << text(grid, row, column);
    return texts;
}

int currentRow(QTableView* grid) {
    return grid->currentIndex().row();
}

// Moves the current cell as code would, without mouse or keys, then lets pending events run so
// that whatever the move has posted is done before the caller looks at the check box.
void enterCell(QTableView* grid, int row, int column) {
    grid->setCurrentIndex(cell(grid, row, column));
    QCoreApplication::processEvents();
}

} // namespace

// Each test builds its own environment and screen, so no test depends on marks or files left by
// another. Most drive the form directly; the last ones open it by name, as the program does.
class DailyScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void listsRemindersThenTasksWithEmptyLines() {
        Env env;
        frmdailyschedule screen(env.services);
        QCOMPARE(screen.windowTitle(), QString("DAILY SCHEDULE"));
        QCOMPARE(test::child<QLineEdit>(screen, "txtdate")->text(), QString("2024/03/06"));
        // Qt counts weekdays from Monday as 1, so Wednesday is 3 here although the seeded rows
        // call it "4".
        QCOMPARE(test::child<QLineEdit>(screen, "txtday")->text(), QLocale::system().dayName(3));
        auto* grid = test::child<QTableView>(screen, "MSFlexGrid1");
        const QString t1 = QString::number(env.tasks[0]), t2 = QString::number(env.tasks[1]),
                      t3 = QString::number(env.tasks[2]);
        // Reminders come first, sorted by time and not by number: R2 at 08:30 AM stands above R1
        // at 04:00 PM. Each task is followed by an empty line. The last column tells the weekly
        // reminder (W) from the single one (S).
        const QList<QStringList> expected = {
            {"", "Time", "", "Done", "Task", "Reminder", "Notes", "", ""},
            {"R2", "08:30 AM", "", "", "", "Stand-up", "", "1", "W"},
            {"R1", "04:00 PM", "", "", "", "Dentist", "bring card", "1", "S"},
            {t1, "09:00 AM", "", "No", "Lay floor", "", "two sheets", "", ""},
            {"", "", "", "", "", "", "", "", ""},
            {t2, "10:30 AM", "", "Yes", "Walls", "", "", "", ""},
            {"", "", "", "", "", "", "", "", ""},
            {t3, "02:00 PM", "", "No", "Read", "", "", "", ""},
            {"", "", "", "", "", "", "", "", ""},
        };
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(rowTexts(grid, row), expected[row]);
        // The grid starts with 21 rows, the heading included. This day needs 9 of them: the
        // heading, two reminders and three tasks with an empty line each.
        QCOMPARE(grid->model()->rowCount(), 21);
        QVERIFY(cell(grid, 0, 1).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!cell(grid, 3, 4).data(Qt::FontRole).value<QFont>().bold());
        // The heading keeps each column's alignment.
        QCOMPARE(cell(grid, 0, 4).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(cell(grid, 3, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
        QCOMPARE(grid->rowHeight(0), 27);
        // Rows with a reminder or a task are tall, while the empty line after a task, such as row
        // 4, stays lower.
        for (int row : {1, 2, 3, 5, 7})
            QCOMPARE(grid->rowHeight(row), 43);
        QVERIFY(grid->rowHeight(4) < 43);
        QCOMPARE(cell(grid, 3, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
        // A project colour of 0 is painted as a red of 1, one step away from pure black, so a test
        // for QColor(0, 0, 0) would fail.
        QCOMPARE(cell(grid, 7, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(1, 0, 0)); // a stored 0
        // A reminder has no project and so no colour. For a task, column 2 carries the colour and
        // the name in column 4 stays unpainted.
        QVERIFY(!cell(grid, 1, 2).data(Qt::BackgroundRole).isValid());
        QVERIFY(!cell(grid, 3, 4).data(Qt::BackgroundRole).isValid());
        // Hiding affects the view alone; the identifiers remain readable through the model, which
        // is how the rows above could be compared.
        QVERIFY(grid->isColumnHidden(0));
        QCOMPARE(grid->columnWidth(4), 133);
    }

    // Covers both ends of the row count: a day with nothing keeps the 21 starting rows, and a day
    // with thirty tasks needs more.
    void growsPastItsStartingRowsAndShowsAnEmptyDay() {
        Env env;
        env.state.ScheduleDay = "2024/03/07"; // Thursday: nothing
        {
            frmdailyschedule screen(env.services);
            auto* grid = test::child<QTableView>(screen, "MSFlexGrid1");
            QCOMPARE(grid->model()->rowCount(), 21);
            // Since text() gives "?" for a missing cell, an empty joined string shows both that
            // the cells exist and that they hold nothing.
            for (int row = 1; row < 21; ++row)
                QCOMPARE(rowTexts(grid, row).join(""), QString());
        }
        const int big = env.seed.project(env.ann, "Big", "2024/03/01", "2024/03/31");
        // Thirty tasks of ten minutes make five hours. Starting at 08:00, the last one begins 29 *
        // 10 = 290 minutes later, at 12:50 PM.
        for (int rank = 1; rank <= 30; ++rank)
            env.seed.finalTask(env.ann, big, env.seed.root(big), "Step " + std::to_string(rank), "0:10",
                               rank);
        env.seed.singleFrame(env.ann, big, 0, {"2024/03/07", "08 AM", "01 PM"});
        frmdailyschedule screen(env.services);
        auto* grid = test::child<QTableView>(screen, "MSFlexGrid1");
        // One heading and two rows for each of the thirty tasks: 1 + 30 * 2 = 61. The task of rank
        // n stands in row 2n - 1, so Step 30 is in row 59 and its empty line in row 60.
        QCOMPARE(grid->model()->rowCount(), 61);
        QCOMPARE(text(grid, 59, 4), QString("Step 30"));
        QCOMPARE(text(grid, 59, 1), QString("12:50 PM"));
        QCOMPARE(text(grid, 60, 4), QString());

        // Reaching a Done cell far down scrolls it into view with its box over it.
        screen.show();
        // A child widget counts as visible only while its window is shown, so the checks on the
        // box below need the window on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto* box = test::child<QCheckBox>(screen, "chkdone");
        grid->setFocus();
        enterCell(grid, 1, 3);
        QVERIFY(box->isVisible());
        QTest::keyClick(box, Qt::Key_Space); // Step 1 done: the box is ticked when it moves on
        // The key goes to whichever widget has the focus, because that changes on the way: on a
        // task's Done cell the box can hold it, on an empty line there is no box and the grid has
        // to take the key. From row 1, 29 steps lead to row 30.
        for (int step = 0; step < 29; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(currentRow(grid), 30);
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        for (int step = 0; step < 29; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(currentRow(grid), 59);
        // Retried for a while, since the box may need further events after the last key before it
        // appears.
        QTRY_VERIFY(box->isVisible());
        // The whole box has to lie inside the visible part of the grid; a box cut off at the lower
        // edge fails.
        QVERIFY(grid->viewport()->rect().contains(box->geometry()));
        // The same check box serves every row, so it has to take over the mark of the row it moves
        // to. It was ticked for Step 1 and must not carry that to Step 30.
        QVERIFY(!box->isChecked());
        QCOMPARE(text(grid, 59, 3), QString("No"));
        QTest::keyClick(box, Qt::Key_Space);
        // Passing over the 28 tasks in between must not have marked them: the two that were ticked
        // are the whole result.
        QCOMPARE(test::rows(env.db(), "SELECT taskname FROM task WHERE done = 'Yes' AND projectno = " +
                                          std::to_string(big) + " ORDER BY taskno"),
                 (std::vector<test::Row>{{"Step 1"}, {"Step 30"}}));
    }

    // The fixed sizes checked elsewhere, such as a row height of 43, are lower bounds that must
    // give way when the text needs more room.
    void aLargerFontWidensColumnsAndRows() {
        Env env;
        // The application font is shared by the whole process, so it is kept here and put back at
        // the end for the tests that follow.
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSize(before.pointSize() * 3);
        QApplication::setFont(large);
        {
            // Built after the font is changed, so that its sizes are worked out from the large
            // font, and destroyed at the end of the block, before the old font returns.
            frmdailyschedule screen(env.services);
            auto* grid = test::child<QTableView>(screen, "MSFlexGrid1");
            auto* box = test::child<QCheckBox>(screen, "chkdone");
            QFont bold = grid->font();
            bold.setBold(true);
            const QFontMetrics metrics(grid->font());
            // A task row leaves room for two lines of text, so its height is measured against
            // twice the line spacing.
            QVERIFY(grid->rowHeight(3) >= 2 * metrics.lineSpacing());
            QVERIFY(grid->rowHeight(3) > 43);
            // The heading is drawn in bold, which is wider than the normal face, so it is measured
            // with a bold copy of the grid's font.
            QVERIFY(grid->rowHeight(0) >= QFontMetrics(bold).height());
            QVERIFY(grid->columnWidth(1) >= QFontMetrics(bold).horizontalAdvance("Time"));
            QVERIFY(grid->columnWidth(1) >= metrics.horizontalAdvance("04:00 PM"));
            // The box fits in the Done cell it is laid over.
            QVERIFY(grid->columnWidth(3) >= box->width());
            QVERIFY(box->width() >= box->sizeHint().width());
        }
        QApplication::setFont(before);
    }

    // Follows one task through being ticked and unticked, with mouse and keyboard, and compares
    // box, grid cell and database at the steps in between.
    void tickingATaskWritesAtOnce() {
        Env env;
        frmdailyschedule screen(env.services);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto* grid = test::child<QTableView>(screen, "MSFlexGrid1");
        auto* box = test::child<QCheckBox>(screen, "chkdone");
        const std::string task = std::to_string(env.tasks[0]);
        // Queries the database afresh at each call, so a comparison right after a click shows that
        // the mark was written without leaving the cell or closing the screen.
        auto stored = [&] {
            return test::rows(env.db(), "SELECT done, donedate FROM task WHERE taskno = " + task);
        };

        // No box on the heading, a reminder or an empty line.
        for (int row : {0, 1, 4}) {
            enterCell(grid, row, 3);
            QVERIFY(!box->isVisible());
        }
        enterCell(grid, 3, 3);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), QString("No"));
        QCOMPARE(stored(), (std::vector<test::Row>{{"No", ""}})); // showing the box writes nothing

        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(box->text(), QString("Yes"));
        // The done date is the day the schedule shows, 2024/03/06, which is also the day set in
        // the environment.
        QCOMPARE(stored(), (std::vector<test::Row>{{"Yes", "2024/03/06"}}));
        // The grid cell is compared after the box has left it; that is when it must show the new
        // mark.
        enterCell(grid, 3, 4);
        QVERIFY(!box->isVisible());
        QCOMPARE(text(grid, 3, 3), QString("Yes"));

        enterCell(grid, 3, 3);
        QVERIFY(box->isChecked());
        QTest::keyClick(box, Qt::Key_Space);
        // Unticking stores a single space as the date, which differs from the empty string of a
        // task that was never ticked. Code that looks for undated tasks has to expect both.
        QCOMPARE(stored(), (std::vector<test::Row>{{"No", " "}}));
        QTest::keyClick(box, Qt::Key_Down); // the arrows still move through the grid
        // Down leads from the task in row 3 to its empty line in row 4, where the box has to
        // disappear again.
        QCOMPARE(currentRow(grid), 4);
        QVERIFY(!box->isVisible());
        QCOMPARE(text(grid, 3, 3), QString("No"));
        // The other tasks are untouched.
        QCOMPARE(test::rows(env.db(), "SELECT done FROM task WHERE finaltask = 'Y' ORDER BY taskno"),
                 (std::vector<test::Row>{{"No"}, {"Yes"}, {"No"}}));
    }

    void printWritesThePageAndOpensIt() {
        Env env;
        frmdailyschedule screen(env.services);
        test::child<QPushButton>(screen, "Command1")->click();
        const auto page = env.dir / ReportFileName;
        QCOMPARE(env.launcher.files, std::vector<std::filesystem::path>{page});
        QVERIFY(env.prompt.shown.empty());
        // Opened as binary so that the bytes are compared as they were written, without any
        // translation of line ends.
        std::ifstream in(page, std::ios::binary);
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a string.
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QVERIFY(written.find("Dentist") != std::string::npos);
        QVERIFY(written.find("Lay floor") != std::string::npos);

        // Written, but nothing could open it: the user learns where it is.
        env.launcher.succeed = false;
        // The second print writes the same page again; what differs is that the launcher now
        // reports failure, which leads to exactly one message naming the page.
        test::child<QPushButton>(screen, "Command1")->click();
        QCOMPARE(env.prompt.shown.size(), size_t(1));
        QCOMPARE(env.prompt.shown[0].text, ReportNotOpened(page).text);
    }

    void printIntoAnUnwritableFolderSaysSoAndOpensNothing() {
        Env env;
        // A temporary file that cannot be replaced stops even root.
        std::filesystem::create_directory(env.dir / "RptHtm.htm.tmp");
        // The file inside keeps the directory from being empty, so it cannot simply be removed or
        // replaced by the temporary file.
        std::ofstream(env.dir / "RptHtm.htm.tmp" / "busy") << "x";
        frmdailyschedule screen(env.services);
        test::child<QPushButton>(screen, "Command1")->click();
        QVERIFY(env.launcher.files.empty());
        QCOMPARE(env.prompt.shown.size(), size_t(1));
        QCOMPARE(env.prompt.shown[0].icon, PromptIcon::Error);
        // The same report is printed directly under the same obstacle, and its error supplies the
        // expected text. The test thus follows the wording if that changes, and checks that the
        // screen passes it on unaltered.
        const auto expected =
            PrintDailyReport(env.db(), env.ann, "2024/03/06", EnglishWeekdayNames, env.dir.path());
        QVERIFY(expected.has_value());
        QCOMPARE(env.prompt.shown[0].text, expected->text);
        // The failure must leave no page under the final name, not even a partial one.
        QVERIFY(!std::filesystem::exists(env.dir / ReportFileName));
    }

    void opensByNameForTheDayChosen() {
        Env env;
        QWidget owner;
        // The answer is arranged before the window is opened, because the check right after open()
        // expects it to have run already.
        auto answer = test::answerModal<QDialog>(screen::DailySchedule, [](QDialog& window) {
            QCOMPARE(window.windowTitle(), QString("DAILY SCHEDULE"));
            QCOMPARE(test::child<QLineEdit>(window, "txtdate")->text(), QString("2024/03/06"));
            QCOMPARE(text(test::child<QTableView>(window, "MSFlexGrid1"), 3, 4), QString("Lay floor"));
            QVERIFY(window.isModal());
            window.accept();
        });
        env.services.windows.open(screen::DailySchedule, &owner);
        // Without this check the test would pass even if the window never appeared, since the
        // comparisons inside the lambda would not run.
        QVERIFY(answer->answered());
    }

    void printsFromTheRunningProgramIntoTheDataFolder() {
        test::Program program;
        MDIForm1* main = program.openMainWindow("Ann");
        QVERIFY(main != nullptr);
        // Within the test screen (800 x 800), so that nothing moves it afterwards.
        main->setGeometry(0, 0, 780, 780);
        QCoreApplication::processEvents();
        Database& db = program.db();
        test::Seed seed(db);
        // The result is dereferenced unchecked, so this relies on openMainWindow having been given
        // the same name.
        const int ann = *FindUserNo(db, "Ann");
        const int p = seed.project(ann, "Shed", "2024/03/01", "2024/03/31");
        seed.finalTask(ann, p, seed.root(p), "Lay floor", "1:30", 1);
        seed.weeklyFrame(ann, p, 0, {"4", "09 AM", "10 AM"});
        program.services().state.ScheduleDay = "2024/03/06";

        auto answer = test::answerModal<QDialog>(screen::DailySchedule, [main](QDialog& window) {
            // Centred over the main window's working area (give or take the window frame).
            const QMdiArea* area = main->area();
            const QPoint middle = area->mapToGlobal(area->rect().center());
            // The distance is the sum of the horizontal and vertical offsets, so 8 pixels is the
            // allowance for both together.
            QVERIFY((window.geometry().center() - middle).manhattanLength() <= 8);
            test::child<QPushButton>(window, "Command1")->click();
        });
        program.services().windows.open(screen::DailySchedule, main);
        QVERIFY(answer->answered());
        // In the whole program the page belongs in the data folder below the program's directory,
        // whereas the form tests above find it directly in their environment's directory.
        const auto page = program.dir / "data" / ReportFileName;
        QCOMPARE(program.launcher.files, std::vector<std::filesystem::path>{page});
        std::ifstream in(page, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QVERIFY(written.find("&nbsp;Lay floor") != std::string::npos);
    }

    void hintsAndTips() {
        Env env;
        frmdailyschedule screen(env.services);
        QCOMPARE(test::child<QLabel>(screen, "Label1")->text(), QString("DAILY SCHEDULE"));
        QCOMPARE(test::child<QLabel>(screen, "Label4")->text(),
                 QString("To edit task's done click in corresponding check-box  of done  column."));
        // The long hint is checked by its beginning and by one quoted phrase further on; the words
        // between them can change without breaking the test.
        QVERIFY(test::child<QLabel>(screen, "Label9")
                    ->text()
                    .startsWith("You need to enable printing of background colors in your browser for the "
                                "colors to show in "
                                "print-outs. "));
        QVERIFY(test::child<QLabel>(screen, "Label9")->text().contains("\"Background graphics\""));
        QCOMPARE(test::child<QLabel>(screen, "Label5")->text(), QString("*"));
        QCOMPARE(test::child<QLabel>(screen, "Label10")->text(), QString("*"));
        // The ampersand marks P as the button's keyboard shortcut and is part of the text, though
        // it is not displayed.
        QCOMPARE(test::child<QPushButton>(screen, "Command1")->text(), QString("&PRINT"));
        QCOMPARE(test::child<QPushButton>(screen, "Command1")->toolTip(),
                 QString("To Print the daily schedule report."));
        QCOMPARE(test::child<QTableView>(screen, "MSFlexGrid1")->toolTip(),
                 QString("Double click on \"no\" to check off finished tasks."));
        // The tip is repeated as the accessible description, so that it also reaches users who
        // never hover over the grid with a mouse.
        QCOMPARE(test::child<QTableView>(screen, "MSFlexGrid1")->accessibleDescription(),
                 QString("Double click on \"no\" to check off finished tasks."));
        QCOMPARE(test::child<QTableView>(screen, "MSFlexGrid1")->accessibleName(), QString("Daily schedule"));
        // The buddy link ties the label to the date field, for the label's shortcut as well as for
        // assistive technologies.
        QCOMPARE(test::child<QLabel>(screen, "Label2")->buddy(), test::child<QLineEdit>(screen, "txtdate"));
    }
};

// The generated .moc file is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
OSTREL_UI_TEST(DailyScheduleTest)

#include "frmdailyschedule_uitest.moc"
