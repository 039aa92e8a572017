// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road through the real program: start-up dialog, "Open", a chosen
// user, the week, a double click on a day, a task ticked off, the printed page.

#include "schedules/reports.hpp"
#include "shell/screennames.hpp"
#include "support/program.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <fstream>
#include <sstream>

using namespace ostrel;

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The week is a grid of items, the day a view over its rows: both are read
// through their models.
QString textAt(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

QPoint centreOf(QTableView* grid, int row, int column) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

// The row of the grid whose column holds the text; -1 when none does.
int rowWith(QTableView* grid, int column, const QString& text) {
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (textAt(grid, row, column) == text)
            return row;
    return -1;
}

} // namespace

class WeekToDayTest : public QObject {
    Q_OBJECT

private slots:
    void fromStartUpToThePrintedDay() {
        test::Program p;
        p.clock.date = "2026/01/29"; // a Thursday
        QVERIFY(p.start());
        // Ann and her garden, in the database before the program shows anything of it.
        p.services().session.OpenDatabase();
        test::Seed seed(p.db());
        const int ann = seed.user("Ann");
        const int garden = seed.project(ann, "Garden", "2026/01/26", "2026/03/31", "255");
        seed.weeklyFrame(ann, garden, 0, {"4", "09 AM", "10 AM"});
        const int dig = seed.finalTask(ann, garden, seed.root(garden), "Dig beds", "1:0", 1);
        const int sow = seed.finalTask(ann, garden, seed.root(garden), "Sow peas", "1:0", 2);

        p.choose(test::Program::Open);
        MDIForm1* main = p.main();
        QVERIFY(main != nullptr && main->isVisible());
        auto* users = test::child<QComboBox>(main, "cmbuser");
        users->setCurrentIndex(users->findText("Ann"));
        test::child<QPushButton>(main, "cmdgo")->click();
        QCOMPARE(p.services().state.CurrentUserNo, ann);
        QTRY_COMPARE(p.openScreens(), QStringList{"frmuserhome"});

        test::child<QAction>(main, "mnuSchedule")->trigger();
        QTRY_COMPARE(p.openScreens(), QStringList{"frmschedule"});
        auto* week = test::child<QTableWidget>(main, "MSFlexGrid1");
        QCOMPARE(week->item(0, 4)->text(), QString("2026/01/28"));
        QCOMPARE(week->item(11, 4)->background().color(), QColor(Qt::red));

        bool ticked = false;
        auto day = test::answerModal<QDialog>(screen::DailySchedule, [&](QDialog& window) {
            auto* grid = test::child<QTableView>(window, "MSFlexGrid1");
            const int row = rowWith(grid, 4, "Dig beds");
            QVERIFY(row > 0);
            QCOMPARE(textAt(grid, row, 1), QString("09:00 AM"));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(grid, row, 3));
            auto* done = test::child<QCheckBox>(window, "chkdone");
            QTRY_VERIFY(done->isVisible());
            QTest::mouseClick(done, Qt::LeftButton);
            ticked = done->isChecked();
            test::child<QPushButton>(window, "Command1")->click();
        });
        QTest::mousePress(week->viewport(), Qt::LeftButton, {}, centreOf(week, 12, 4));
        QTest::mouseRelease(week->viewport(), Qt::LeftButton, {}, centreOf(week, 12, 4));
        QTest::mouseDClick(week->viewport(), Qt::LeftButton, {}, centreOf(week, 12, 4));
        QVERIFY(day->answered());
        QVERIFY(ticked);
        QCOMPARE(p.services().state.ScheduleDay, std::string("2026/01/28"));

        // The row written: the day shown is the done date.
        QCOMPARE(
            test::rows(p.db(), "SELECT taskno, done, donedate FROM task WHERE finaltask = 'Y' ORDER BY rank"),
            (std::vector<test::Row>{{std::to_string(dig), "Yes", "2026/01/28"},
                                    {std::to_string(sow), "No", ""}}));
        // The page written and the address handed on.
        const std::filesystem::path page = p.dir / "data" / ReportFileName;
        QCOMPARE(p.launcher.files, std::vector<std::filesystem::path>{page});
        WeekdayNames names;
        for (int d = 0; d < 7; ++d)
            names[d] = QLocale::system().standaloneDayName(d == 0 ? 7 : d).toStdString();
        const std::string written = readFile(page);
        QCOMPARE(written, DailyReportHtml(p.db(), ann, "2026/01/28", names));
        QVERIFY(
            written.find("&nbsp;Yes</font> </td><td width=125><font size=2 face=Arial color=black >&nbsp;Dig "
                         "beds") != std::string::npos);
        QVERIFY(p.prompt.shown.empty());
        // The week is left as it was.
        QCOMPARE(p.openScreens(), QStringList{"frmschedule"});
    }
};

OSTREL_UI_TEST(WeekToDayTest)
#include "weektoday_uitest.moc"
