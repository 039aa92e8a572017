// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/frmuserhome.hpp"
#include "projects/qtcolourbox.hpp"
#include "schedules/frmlatetask.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/reports.hpp"
#include "shell/screennames.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <fstream>
#include <sstream>

using namespace ostrel;

namespace {

// The worked example of the placement seen on Monday 2004/06/14: T1 and T2
// are late, T3 and T4 are not.
struct Env : test::ScreenEnv {
    int ann = 0;
    std::map<std::string, int> tasks;
    // Frames give two hours on Monday and one on Wednesday, from the 7th on. T1 ends on Monday at
    // 10:30. T2 takes the last half hour there and ends on Wednesday the 9th at 14:30. T3 gets 30
    // minutes that day and its last 15 on Monday the 14th, which is today, so it is not late, and
    // T4 follows it.
    Env() {
        test::Seed seed(db());
        ann = seed.user("Ann");
        const int p = seed.project(ann, "Example", "2004/06/07", "2004/06/30", "255");
        seed.weeklyFrame(ann, p, 0, {"2", "09 AM", "10 AM"});
        seed.weeklyFrame(ann, p, 0, {"4", "02 PM", "02 PM"});
        const int root = seed.root(p);
        int rank = 0;
        // The order of this list decides the placement: the rank is raised before each use, so T1
        // gets 1 and T4 gets 4.
        for (const auto& [name, duration] : std::vector<std::pair<std::string, std::string>>{
                 {"T1", "1:30"}, {"T2", "1:0"}, {"T3", "0:45"}, {"T4", "2:0"}})
            tasks[name] = seed.finalTask(ann, p, root, name, duration, ++rank);
        db().run("UPDATE task SET notes = '  read first' WHERE taskno = ?", tasks["T1"]);
        state.CurrentUserNo = ann;
        // Late is judged against this date, so it has to be set before the window is built.
        clock.date = "2004/06/14";
    }
    // Reads the stored mark and date afresh at each call. The name must be one of the seeded ones:
    // for another, the map would add the number 0, and at() throws when no row is found.
    test::Row task(const std::string& name) {
        return test::rows(db(),
                          "SELECT done, donedate FROM task WHERE taskno = " + std::to_string(tasks[name]))
            .at(0);
    }
};

// Holds the window for one test and shows it on construction, because clicks, focus and the
// visibility of the box need a window on screen. The environment passed in must outlive it.
struct Late {
    frmlatetask window;
    explicit Late(Env& env) : window(env.services) {
        window.show();
        // A missing exposure gives a warning and the test goes on, so its own checks decide
        // whether it fails.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the late tasks were not exposed");
    }
    template <class T> T* get(const char* name) { return test::child<T>(window, name); }
    QTableView* grid() { return get<QTableView>("MSFlexGrid1"); }
    QModelIndex cell(int row, int column) { return grid()->model()->index(row, column); }
    QString text(int row, int column) { return cell(row, column).data().toString(); }
    int rows() { return grid()->model()->rowCount(); }
    // Sends a real mouse click to the middle of the cell. The viewport is the target because
    // visualRect gives positions in its coordinates. The cell has to be scrolled into view.
    void click(int row, int column) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualRect(cell(row, column)).center());
    }
    void setCurrent(int row, int column) { grid()->setCurrentIndex(cell(row, column)); }
};

// Gives the bytes of the file unchanged. A file that cannot be opened yields an empty string,
// which then fails the comparison in the caller.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// These tests set the clock themselves, since the date decides which tasks are late, which done
// date is stored and what the printed page says.
class LateTasksWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheLateTasks() {
        Env env;
        Late late(env);
        QCOMPARE(late.window.windowTitle(), QString("LATE TASKS"));
        QCOMPARE(late.get<QLineEdit>("txttoday")->text(), QString("2004/06/14"));
        // Qt counts Monday as 1, which is the weekday of 2004/06/14.
        QCOMPARE(late.get<QLineEdit>("txtday")->text(), QLocale::system().standaloneDayName(1));
        QTableView* grid = late.grid();
        QCOMPARE(late.rows(), 21);
        QVERIFY(grid->isColumnHidden(0));
        QCOMPARE((QStringList{late.text(0, 1), late.text(0, 2), late.text(0, 3), late.text(0, 4),
                              late.text(0, 5)}),
                 (QStringList{"Pro. Color", "Done", "Duration", "Task", "Notes"}));
        // Column 1 is left out of these rows because it shows the project's colour and not a text;
        // its background is compared below. The stored duration "1:30" is shown as "01:30", and
        // row 3 must be empty since T3 is not late.
        const QStringList rows[] = {
            {QString::number(env.tasks["T1"]), "No", "01:30", "T1", "read first"},
            {QString::number(env.tasks["T2"]), "No", "01:00", "T2", ""},
            {"", "", "", "", ""},
        };
        for (int row = 1; row <= 3; ++row) {
            const QStringList shown = {late.text(row, 0), late.text(row, 2), late.text(row, 3),
                                       late.text(row, 4), late.text(row, 5)};
            QCOMPARE(shown, rows[row - 1]);
        }
        QCOMPARE(late.cell(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        // Only the colour cell is painted; the others keep the palette's base.
        QVERIFY(!late.cell(1, 4).data(Qt::BackgroundRole).isValid());
        QVERIFY(!late.cell(3, 1).data(Qt::BackgroundRole).isValid());
        QVERIFY(late.cell(0, 4).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!late.cell(1, 4).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(grid->rowHeight(0), 27);
        QCOMPARE(grid->rowHeight(1), 43);
        QCOMPARE(grid->rowHeight(2), 43);
        QVERIFY(grid->rowHeight(3) < 43);
        QCOMPARE(grid->columnWidth(4), 220);
        QCOMPARE(grid->toolTip(),
                 QString("To edit task's done click in corresponding check-box  of done  column."));
        QCOMPARE(grid->accessibleDescription(), grid->toolTip());
        QVERIFY(!late.get<QCheckBox>("chkdone")->isVisible());

        // Assistive technologies read the grid cell by cell.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        QCOMPARE(table->text(QAccessible::Name), QString("Late tasks"));
        QCOMPARE(table->tableInterface()->rowCount(), 21);
        // The heading is row 0 of the model, so assistive technologies meet T1 in row 1, with the
        // same numbering the rest of the test uses.
        QAccessibleInterface* task = table->tableInterface()->cellAt(1, 4);
        QVERIFY(task != nullptr);
        QCOMPARE(task->text(QAccessible::Name), QString("T1"));
        QCOMPARE(table->tableInterface()->cellAt(2, 3)->text(QAccessible::Name), QString("01:00"));
    }

    // Goes through ticking and unticking by mouse, then by keyboard, with the clock moved on after
    // the list was made.
    void tickingWritesTheDateOfTheClick() {
        Env env;
        Late late(env);
        auto* done = late.get<QCheckBox>("chkdone");
        // Entering a cell that is not a Done cell shows no box.
        late.click(1, 4);
        QVERIFY(!done->isVisible());
        late.click(2, 2);
        // Confirms that the click landed in the Done column, so a failure below points to the box
        // and not to the aim.
        QCOMPARE(late.grid()->currentIndex().column(), 2);
        QVERIFY(done->isVisible());
        QVERIFY(!done->isChecked());
        QCOMPARE(env.task("T2"), (test::Row{"No", ""}));
        // The list was made on the 14th; the click comes after midnight.
        env.clock.date = "2004/06/15";
        done->click();
        QCOMPARE(done->text(), QString("Yes"));
        QCOMPARE(env.task("T2"), (test::Row{"Yes", "2004/06/15"}));
        QCOMPARE(env.task("T1"), (test::Row{"No", ""}));
        // Leaving the cell writes the mark into it; the task stays listed.
        late.click(1, 4);
        QVERIFY(!done->isVisible());
        QCOMPARE(late.text(2, 2), QString("Yes"));
        // And back.
        late.click(2, 2);
        QVERIFY(done->isChecked());
        done->click();
        // As on the daily schedule, unticking leaves a single space as the date and not the empty
        // string the task began with.
        QCOMPARE(env.task("T2"), (test::Row{"No", " "}));
        late.click(1, 5);
        QCOMPARE(late.text(2, 2), QString("No"));

        // By keyboard: the box comes with the Done cell, Space ticks, the arrows go on.
        late.grid()->setFocus();
        // Starts in the Duration cell so that one step to the left enters the Done cell by
        // keyboard.
        late.setCurrent(1, 3);
        QTest::keyClick(late.grid(), Qt::Key_Left);
        QVERIFY(done->isVisible());
        // The box takes the focus as it appears, which is why the next keys are sent to it and not
        // to the grid.
        QVERIFY(done->hasFocus());
        QTest::keyClick(done, Qt::Key_Space);
        QCOMPARE(env.task("T1"), (test::Row{"Yes", "2004/06/15"}));
        QTest::keyClick(done, Qt::Key_Down);
        QCOMPARE(late.grid()->currentIndex().row(), 2);
        QCOMPARE(late.text(1, 2), QString("Yes"));
        QVERIFY(done->isVisible()); // the Done cell of T2
        // One box serves the whole list. It was just ticked for T1, so this checks that it takes
        // over the mark of T2, which was unticked before.
        QVERIFY(!done->isChecked());
    }

    void manyLateTasksGrowTheGrid() {
        Env env;
        test::Seed seed(env.db());
        // The project ended on 2004/05/31, two weeks before the date of the clock, and its tasks
        // are expected to be listed as late.
        const int old = seed.project(env.ann, "Old", "2004/01/01", "2004/05/31", "65280");
        for (int i = 1; i <= 25; ++i)
            seed.finalTask(env.ann, old, seed.root(old), "Old " + std::to_string(i), "1:0", i);
        Late late(env);
        // 25 old tasks, T1, T2 and the heading make 28 rows, more than the 21 the grid starts
        // with. There are no empty lines between tasks here, so the last task is in row 27.
        QCOMPARE(late.rows(), 28);
        QCOMPARE(late.grid()->rowHeight(27), 43);
        QCOMPARE(late.text(27, 4), QString("Old 25"));
        QCOMPARE(late.text(1, 4), QString("T1"));
    }

    void aLargerFontWidensColumnsAndRows() {
        Env env;
        const QFont before = QApplication::font();
        QFont large = before;
        // Three times the usual size is large enough that the fixed sizes, 43 for a row and 84 for
        // the colour column, can no longer hold the text.
        large.setPointSize(before.pointSize() * 3);
        QApplication::setFont(large);
        {
            // The window lives inside the block, so it is gone before the old font is put back for
            // the whole application.
            Late late(env);
            QTableView* grid = late.grid();
            const QFontMetrics metrics(grid->font());
            QVERIFY(grid->rowHeight(1) >= 2 * metrics.lineSpacing());
            QVERIFY(grid->rowHeight(1) > 43);
            QFont bold = grid->font();
            bold.setBold(true);
            QVERIFY(grid->columnWidth(1) >= QFontMetrics(bold).horizontalAdvance("Pro. Color"));
            QVERIFY(grid->columnWidth(1) > 84);
            QVERIFY(grid->columnWidth(3) >= metrics.horizontalAdvance("01:30"));
            // The Done column has to fit the check box laid over its cells as well as the text in
            // them.
            QVERIFY(grid->columnWidth(2) >=
                    test::child<QCheckBox>(late.window, "chkdone")->sizeHint().width());
            QVERIFY(grid->rowHeight(0) >= QFontMetrics(bold).height());
        }
        QApplication::setFont(before);
    }

    void printWritesTheListAndOpensIt() {
        Env env;
        Late late(env);
        // Moved on after the window was built, so that the day of the list and the day of printing
        // differ and cannot be mixed up in the page.
        env.clock.date = "2004/06/15";
        late.get<QPushButton>("Command1")->click();
        const std::filesystem::path page = env.dir / ReportFileName;
        QCOMPARE(env.launcher.files, std::vector<std::filesystem::path>{page});
        WeekdayNames names;
        // The names are indexed from Sunday as 0, but Qt numbers Monday to Sunday as 1 to 7. Only
        // Sunday has to be converted, from 0 to 7.
        for (int day = 0; day < 7; ++day)
            names[day] = QLocale::system().standaloneDayName(day == 0 ? 7 : day).toStdString();
        // The page keeps the 14th as the day of the list and takes the 15th as the day of
        // printing.
        QCOMPARE(readFile(page), LateTasksReportHtml(env.db(), env.ann, "2004/06/14", "2004/06/15", names));
        QVERIFY(env.prompt.shown.empty());

        // Written, but nothing could open it: the user learns where it is.
        env.launcher.succeed = false;
        late.get<QPushButton>("Command1")->click();
        // The launcher records the attempt even when it fails, so the count rises to 2. It has to
        // stay at 2 further down, where the page cannot be written and no attempt may follow.
        QCOMPARE(env.launcher.files.size(), std::size_t(2));
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        QCOMPARE(env.prompt.shown[0].text, ReportNotOpened(page).text);
        env.launcher.succeed = true;

        // A page that cannot be written is reported and not opened.
        std::filesystem::create_directory(env.dir / "RptHtm.htm.tmp");
        // With a file in it the directory is not empty and cannot give way to the temporary file,
        // so writing the page fails.
        std::ofstream(env.dir / "RptHtm.htm.tmp" / "busy") << "x";
        late.get<QPushButton>("Command1")->click();
        QCOMPARE(env.launcher.files.size(), std::size_t(2));
        QCOMPARE(env.prompt.shown.size(), std::size_t(2));
        QCOMPARE(env.prompt.shown[1].icon, PromptIcon::Error);
        // After a failed print too, no override cursor may be left behind, or the whole
        // application would keep showing it.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void opensFromTheUserHome() {
        Env env;
        auto home = env.show<frmuserhome>();
        QString listed;
        auto late = test::answerModal<frmlatetask>(screen::LateTasks, [&](frmlatetask& window) {
            // Row 1 is the first below the heading and column 4 holds the task. The text is kept
            // outside the lambda because the window may be gone by the time it is compared.
            listed = test::child<QTableView>(window, "MSFlexGrid1")->model()->index(1, 4).data().toString();
        });
        test::child<QPushButton>(*home, "cmdlatetask")->click();
        QVERIFY(late->answered());
        QCOMPARE(listed, QString("T1"));
    }
};

OSTREL_UI_TEST(LateTasksWindowTest)
#include "frmlatetask_uitest.moc"
