// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screennames.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "tasks/frmtask.hpp"
#include "tasks/housetree.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/timefigures.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

using namespace ostrel;

namespace {

// Ann's house (tasks/housetree.hpp) in December; the clock says 2026/12/15.
struct Env : test::ScreenEnv, test::House {
    Env() : House(db(), "2026/12/01", "2026/12/31") {
        state.CurrentUserNo = user;
        state.SelProjectNo = project;
    }
};

struct Screen {
    std::unique_ptr<frmtask> screen;
    explicit Screen(Env& env) : screen(env.show<frmtask>()) {}

    template <class T> T* get(const char* name) { return test::child<T>(*screen, name); }
    QTreeWidget* tree() { return get<QTreeWidget>("TreeView1"); }
    QListWidget* list() { return get<QListWidget>("List1"); }
    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    QCheckBox* final() { return get<QCheckBox>("Check1"); }

    // The outline node whose task has this number (ancestors opened, as the user would).
    QTreeWidgetItem* node(Key taskNo) {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toInt() == taskNo) {
                for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                    up->setExpanded(true);
                return *it;
            }
        }
        QTest::qFail("no outline node for the task", __FILE__, __LINE__);
        throw test::MissingControl("outline node");
    }
    void choose(Key taskNo) {
        QTreeWidgetItem* item = node(taskNo);
        tree()->scrollToItem(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(item).center());
    }
    void clickRow(int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(row)).center());
    }
    QStringList rows() {
        QStringList shown;
        for (int i = 0; i < list()->count(); ++i)
            shown << list()->item(i)->text();
        return shown;
    }
    int selectedRow() {
        QList<QListWidgetItem*> selected = list()->selectedItems();
        return selected.isEmpty() ? -1 : list()->row(selected.front());
    }
    void type(const char* name, const QString& text) {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
};

std::string shownText(const test::FakePrompt& prompt) {
    return prompt.shown.empty() ? std::string() : prompt.shown.back().text;
}

} // namespace

class TaskScreenTest : public QObject {
    Q_OBJECT

private slots:
    void loadShowsTheProjectAndItsCollapsedOutline() {
        Env env;
        Screen s(env);
        QCOMPARE(s.screen->windowTitle(), QStringLiteral("TASK BREAKDOWN"));
        QCOMPARE(s.box("txtproject")->text(), QStringLiteral("House"));
        QVERIFY(s.box("txtproject")->font().bold());
        QCOMPARE(s.box("txtstart")->text(), QStringLiteral("2026/12/01"));
        QCOMPARE(s.box("txtend")->text(), QStringLiteral("2026/12/31"));
        QCOMPARE(s.box("txttimeneed")->text().toStdString(),
                 ProjectTimeNeeded(env.db(), env.user, env.project));
        QCOMPARE(s.box("txttimeneed")->text(), QStringLiteral("8:5"));
        // No frames: available time 0 and no message on opening.
        QCOMPARE(s.box("txttimeused")->text(), QStringLiteral("0"));
        QVERIFY(env.prompt.shown.empty());

        QCOMPARE(s.tree()->topLevelItemCount(), 1);
        QTreeWidgetItem* root = s.tree()->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("House"));
        QCOMPARE(root->data(0, frmtask::ImageKeyRole).toString(), QStringLiteral("IM"));
        QVERIFY(!root->icon(0).isNull());
        QVERIFY(!root->isExpanded());
        QCOMPARE(root->childCount(), 3);
        QCOMPARE(root->child(0)->text(0), QStringLiteral("Plan...[F].."));
        QCOMPARE(root->child(1)->text(0), QStringLiteral("Build"));
        QCOMPARE(root->child(1)->data(0, frmtask::ImageKeyRole).toString(), QStringLiteral("SUBI"));
        QCOMPARE(root->child(1)->child(1)->child(0)->text(0), QStringLiteral("Tiles...[F].."));

        for (const char* name : {"CmdOK", "Check1", "txtsubtask"})
            QVERIFY2(!s.get<QWidget>(name)->isEnabled(), name);
        for (const char* name : {"txtnotes", "txtduration", "txtduration1", "txtdone"})
            QVERIFY2(s.get<QWidget>(name)->isHidden(), name);
        QVERIFY(s.list()->count() == 0);
        // Ranks and depths are given on opening.
        QCOMPARE(env.column("Tiles", "rank"), std::string("3"));
        QCOMPARE(env.column("Tiles", "nextcounter"), std::string("3"));
    }

    void shortFramesAreReportedOnOpening() {
        Env env;
        env.seed.weeklyFrame(env.user, env.project, 0, {"2", "09 AM", "09 AM"}); // one hour on Mondays
        Screen s(env);
        QCOMPARE(s.box("txttimeused")->text().toStdString(),
                 TimeframeTimeneed(env.db(), env.user, env.project, env.clock.today()));
        QCOMPARE(s.box("txttimeused")->text(), QStringLiteral("2:0")); // two Mondays left
        QCOMPARE(env.prompt.shown.size(), std::size_t{1});
        QCOMPARE(shownText(env.prompt), TimeShortNotice("2:0", "8:5")->text);
    }

    void addUnderTheRootStaysInAddMode() {
        Env env;
        env.db().exec("UPDATE task SET duration = '0:0'"); // nothing needed yet
        Screen s(env);
        s.choose(env.task.at("House"));
        QCOMPARE(s.box("txttask")->text(), QStringLiteral("House"));
        QCOMPARE(s.rows(), (QStringList{"Plan..[F]..", "Build", "Paint..[F].."}));
        QVERIFY(s.button("CmdOK")->isEnabled());

        s.type("txtsubtask", "Fence");
        s.final()->click();
        QVERIFY(!s.get<QWidget>("txtduration")->isHidden());
        s.type("txtduration", "12");
        s.type("txtduration1", "5");
        QTest::keyClick(s.box("txtsubtask"), Qt::Key_Return);

        int fence = static_cast<int>(*env.db().queryInt("SELECT MAX(taskno) FROM task"));
        QCOMPARE(env.column(fence, "duration"), std::string("12:5"));
        QCOMPARE(env.column(fence, "Torder"), std::string("4"));
        QCOMPARE(s.rows(), (QStringList{"Plan..[F]..", "Build", "Paint..[F]..", "Fence..[F].."}));
        QCOMPARE(s.selectedRow(), -1);
        QCOMPARE(s.node(fence)->text(0), QStringLiteral("Fence...[F].."));
        QCOMPARE(s.box("txttimeneed")->text(), QStringLiteral("12:5"));
        // Needed time with no frames at all: the time check speaks.
        QCOMPARE(shownText(env.prompt), TimeShortNotice("0", "12:5")->text);
        QVERIFY(s.box("txtsubtask")->text().isEmpty());
        QVERIFY(s.box("txtsubtask")->hasFocus());

        // Still under the root: the next one goes after it.
        s.type("txtsubtask", "Gate");
        s.button("CmdOK")->click();
        QCOMPARE(s.rows().last(), QStringLiteral("Gate"));
    }

    void editKeepsTheEditedSubtaskSelected() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("Build"));
        s.clickRow(0);
        QCOMPARE(s.box("txtsubtask")->text(), QStringLiteral("Walls"));
        QCOMPARE(s.box("Text4")->text(), QStringLiteral("1"));
        QCOMPARE(s.box("txtdone")->text(), QStringLiteral("No"));
        QVERIFY(s.final()->isChecked());
        QCOMPARE(s.box("txtduration")->text(), QStringLiteral("1"));
        QCOMPARE(s.box("txtduration1")->text(), QStringLiteral("45"));

        s.type("txtsubtask", "Brick walls");
        s.type("txtduration1", "50");
        QTest::keyClicks(s.get<QPlainTextEdit>("txtnotes"), "red ones");
        s.button("CmdOK")->click();

        QCOMPARE(env.column("Walls", "taskname"), std::string("Brick walls"));
        QCOMPARE(env.column("Walls", "duration"), std::string("1:50"));
        QCOMPARE(env.column("Walls", "notes"), std::string("red ones"));
        QCOMPARE(s.rows().first(), QStringLiteral("Brick walls..[F].."));
        QCOMPARE(s.selectedRow(), 0);
        QCOMPARE(s.box("txtsubtask")->text(), QStringLiteral("Brick walls"));
        QCOMPARE(s.box("txttask")->text(), QStringLiteral("Build"));
    }

    void undoingAFinalTaskAsksFirst() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("Build"));
        s.clickRow(0);
        s.final()->click();
        QVERIFY(s.get<QWidget>("txtnotes")->isHidden());

        env.prompt.answers = {false};
        s.button("CmdOK")->click();
        QVERIFY(env.prompt.shown.back().question);
        QCOMPARE(env.prompt.shown.back().title, std::string("Kelvane"));
        QCOMPARE(env.column("Walls", "finaltask"), std::string("Y"));
        QCOMPARE(env.column("Walls", "duration"), std::string("1:45"));

        env.prompt.answers = {true};
        s.button("CmdOK")->click();
        QCOMPARE(env.column("Walls", "finaltask"), std::string("N"));
        QCOMPARE(env.column("Walls", "duration"), std::string("0:0"));
        QCOMPARE(s.rows().first(), QStringLiteral("Walls"));
        QCOMPARE(s.box("txttimeneed")->text(), QStringLiteral("6:20"));
    }

    void finalTasksCannotTakeSubtasks() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("Plan"));
        QCOMPARE(shownText(env.prompt), FinalTaskNotice().text);
        QVERIFY(s.final()->isChecked());
        QCOMPARE(s.box("txtduration")->text(), QStringLiteral("2"));
        QCOMPARE(s.box("txtduration1")->text(), QStringLiteral("30"));
        for (const char* name : {"CmdOK", "Check1", "txtsubtask", "txtnotes", "txtduration", "txtduration1"})
            QVERIFY2(!s.get<QWidget>(name)->isEnabled(), name);

        // A task with subtasks cannot become final.
        s.choose(env.task.at("House"));
        s.clickRow(1);
        test::Snapshot before = test::snapshot(env.db());
        s.final()->click();
        s.button("CmdOK")->click();
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Critical);
        QVERIFY(test::snapshot(env.db()) == before);
    }

    void depthTenRefusesBreakdown() {
        Env env;
        env.db().exec("UPDATE task SET finaltask = 'N' WHERE taskname = 'Paint'");
        std::string parent = "Paint";
        for (int level = 2; level <= 10; ++level) {
            std::string name = "L" + std::to_string(level);
            env.add(name, parent, 1);
            parent = name;
        }
        Screen s(env);
        s.choose(env.task.at("L9"));
        QVERIFY(s.button("CmdOK")->isEnabled());
        s.choose(env.task.at("L10"));
        QCOMPARE(shownText(env.prompt), TooDeepNotice().text);
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Critical);
        QVERIFY(!s.button("CmdOK")->isEnabled());
        QVERIFY(!s.box("txtsubtask")->isEnabled());
    }

    void deleteSelectsTheNextSibling() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("House"));
        s.button("cmddelete2")->click();
        QCOMPARE(shownText(env.prompt), NoSubtaskChosen().text);

        s.clickRow(1);
        env.prompt.answers = {false};
        s.button("cmddelete2")->click();
        QCOMPARE(shownText(env.prompt), DeleteQuestion().text);
        QCOMPARE(env.column("Build", "taskname"), std::string("Build"));

        env.prompt.answers = {true};
        s.button("cmddelete2")->click();
        QCOMPARE(test::countRows(env.db(), "task"), 3);
        QCOMPARE(s.rows(), (QStringList{"Plan..[F]..", "Paint..[F].."}));
        QCOMPARE(s.selectedRow(), 1);
        QCOMPARE(s.box("txtsubtask")->text(), QStringLiteral("Paint"));
        QCOMPARE(s.box("Text4")->text(), QStringLiteral("2"));
        QCOMPARE(s.tree()->topLevelItem(0)->childCount(), 2);
        QCOMPARE(s.box("txttimeneed")->text(), QStringLiteral("5:30"));

        // The last row deleted: nothing left to select.
        env.prompt.answers = {true};
        s.button("cmddelete2")->click();
        QCOMPARE(s.rows(), (QStringList{"Plan..[F].."}));
        QCOMPARE(s.selectedRow(), -1);
    }

    // Another machine deletes the Paint this screen shows and adds Buy nails:
    // DELETE on Paint removes nothing, says why, and shows the list as stored.
    void deleteOfATaskAnotherMachineReplacedIsToldAndReloads() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("House"));
        s.clickRow(2);
        QCOMPARE(s.box("txtsubtask")->text(), QStringLiteral("Paint"));
        {
            Database other(env.dir / "kelvane.mdb");
            QCOMPARE(DeleteSubtask(other, env.user, env.project,
                                   *ReadTask(other, env.user, env.project, env.task.at("Paint"))),
                     std::nullopt);
            QCOMPARE(AddSubtask(other, env.user, env.project, env.task.at("House"),
                                {"Buy nails", true, "1", "0", ""}),
                     std::nullopt);
        }
        const auto before = test::snapshot(env.db());

        env.prompt.answers = {true};
        s.button("cmddelete2")->click();
        QCOMPARE(shownText(env.prompt), ChangedElsewhere().text);
        QVERIFY(test::snapshot(env.db()) == before);
        QCOMPARE(s.rows(), (QStringList{"Plan..[F]..", "Build", "Buy nails..[F].."}));
        QCOMPARE(s.selectedRow(), -1);
        QCOMPARE(s.box("txtsubtask")->text(), QString());
    }

    void arrowsAndOrderKeepTheMovedSubtaskSelected() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("House"));
        s.clickRow(2);
        s.button("CmdUp")->click();
        QCOMPARE(s.rows(), (QStringList{"Plan..[F]..", "Paint..[F]..", "Build"}));
        QCOMPARE(s.selectedRow(), 1);
        QCOMPARE(s.box("Text4")->text(), QStringLiteral("2"));
        QCOMPARE(env.column("Paint", "rank"), std::string("2"));
        s.button("CmdUp")->click();
        s.button("CmdUp")->click(); // already first: nothing
        QCOMPARE(s.rows().first(), QStringLiteral("Paint..[F].."));
        QCOMPARE(s.selectedRow(), 0);
        s.button("CmdDown")->click();
        s.button("CmdDown")->click();
        s.button("CmdDown")->click(); // already last: nothing
        QCOMPARE(s.rows(), (QStringList{"Plan..[F]..", "Build", "Paint..[F].."}));
        QCOMPARE(s.selectedRow(), 2);

        // Typed orders: Enter applies, a number too large keeps the box, text is cleared.
        s.type("Text4", "1");
        QTest::keyClick(s.box("Text4"), Qt::Key_Return);
        QCOMPARE(s.rows().first(), QStringLiteral("Paint..[F].."));
        QCOMPARE(s.selectedRow(), 0);
        std::size_t messages = env.prompt.shown.size();
        s.type("Text4", "9");
        QTest::keyClick(s.box("Text4"), Qt::Key_Return);
        QCOMPARE(env.prompt.shown.size(), messages + 1);
        QCOMPARE(s.box("Text4")->text(), QStringLiteral("9"));
        QVERIFY(s.box("Text4")->hasFocus());
        s.type("Text4", "x");
        s.button("cmdset")->click();
        QCOMPARE(env.prompt.shown.size(), messages + 2);
        QVERIFY(s.box("Text4")->text().isEmpty());
        QCOMPARE(env.column("Paint", "Torder"), std::string("1"));
    }

    void aSecondTaskOfTheSameNameKeepsTakingSubtasks() {
        Env env;
        env.db().exec("UPDATE task SET finaltask = 'N'");
        int second = env.add("Walls", "Paint", 1);
        Screen s(env);
        s.choose(second);
        s.type("txtsubtask", "Bricks");
        s.button("CmdOK")->click();
        s.type("txtsubtask", "Mortar");
        s.button("CmdOK")->click();
        QCOMPARE(s.rows(), (QStringList{"Bricks", "Mortar"}));
        QCOMPARE(env.db().queryInt("SELECT COUNT(*) FROM task WHERE anterior = ?", second).value_or(0), 2);
        QCOMPARE(s.box("txttask")->text(), QStringLiteral("Walls"));
    }

    void openedNodesStayOpenAfterAChange() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("Roof")); // opens House and Build on the way
        s.type("txtsubtask", "Gutter");
        s.button("CmdOK")->click();
        QVERIFY(s.node(env.task.at("House")) != nullptr);
        QVERIFY(s.tree()->topLevelItem(0)->isExpanded());
        QTreeWidgetItem* build = s.tree()->topLevelItem(0)->child(1);
        QVERIFY(build->isExpanded());
        QVERIFY(!build->child(1)->isExpanded()); // Roof was never opened
        QCOMPARE(build->child(1)->childCount(), 2);

        build->setExpanded(false); // closed by the user: stays closed
        s.type("txtsubtask", "Flashing");
        s.button("CmdOK")->click();
        QVERIFY(!s.tree()->topLevelItem(0)->child(1)->isExpanded());
    }

    void durationBoxesTakeDigitsOnly() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("House"));
        s.final()->click();
        QTest::keyClicks(s.box("txtduration"), "1a2-3.4");
        QTest::keyClicks(s.box("txtduration1"), "x7 85");
        QCOMPARE(s.box("txtduration")->text(), QStringLiteral("123"));
        QCOMPARE(s.box("txtduration1")->text(), QStringLiteral("78"));
        QCOMPARE(s.box("txtsubtask")->maxLength(), 45);
        QCOMPARE(s.box("Text4")->maxLength(), 3);
    }

    void forecastLineAndTaskEndsFollowTheWork() {
        Env env;
        // Three hours every Tuesday from 12/01: the two before today went to
        // Plan, Walls and Tiles, none of them done; today's hold the rest of Paint.
        env.seed.weeklyFrame(env.user, env.project, 0, {"3", "09 AM", "11 AM"});
        Screen s(env);
        auto* line = s.get<QLabel>("lblForecast");
        QCOMPARE(line->text(), QStringLiteral("Forecast finish: 2026/12/15 — 3 late tasks"));
        QCOMPARE(s.node(env.task.at("Paint"))->toolTip(0), QStringLiteral("ends 2026/12/15 11:05 AM"));
        QCOMPARE(s.node(env.task.at("Walls"))->toolTip(0),
                 QStringLiteral("late: was due 2026/12/08 10:15 AM"));

        // Ten more hours run past the end date; the line says so at once.
        s.choose(env.task.at("House"));
        s.type("txtsubtask", "Fence");
        s.final()->click();
        s.type("txtduration", "10");
        s.button("CmdOK")->click();
        const int fence = static_cast<int>(*env.db().queryInt("SELECT MAX(taskno) FROM task"));
        QCOMPARE(line->text(),
                 QStringLiteral("Forecast finish: 2027/01/12 — 2 weeks after the end date; about 2 "
                                "more hours a week would finish on time; 3 late tasks"));
        QCOMPARE(s.node(fence)->toolTip(0), QStringLiteral("ends 2027/01/12 09:05 AM"));
    }

    void screenReadersHearTheWholeForecastLine() {
        Env env;
        env.seed.weeklyFrame(env.user, env.project, 0, {"3", "09 AM", "11 AM"});
        Screen s(env);
        auto* line = s.get<QLabel>("lblForecast");
        // What a screen reader announces: the name, and the value when there is one.
        auto heard = [line] {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(line);
            return spoken == nullptr ? QString()
                                     : (spoken->text(QAccessible::Name) + QLatin1Char(' ') +
                                        spoken->text(QAccessible::Value))
                                           .trimmed();
        };
        QVERIFY2(line->text().startsWith(QStringLiteral("Forecast finish: 2026/12/15")) &&
                     !line->text().contains(QStringLiteral("after the end date")),
                 qPrintable(line->text()));
        QCOMPARE(heard(), line->text());

        // Late by the work added: heard at once, as read.
        s.choose(env.task.at("House"));
        s.type("txtsubtask", "Fence");
        s.final()->click();
        s.type("txtduration", "20");
        s.button("CmdOK")->click();
        QVERIFY2(line->text().contains(QStringLiteral("after the end date")), qPrintable(line->text()));
        QCOMPARE(heard(), line->text());
    }

    void navigationLeavesForTheOtherScreens() {
        Env env;
        Screen s(env);
        s.button("cmdframes")->click();
        QCOMPARE(env.state.SelKind, std::string("P"));
        s.button("cmdschedule")->click();
        env.state.HomeOptionKind = 2;
        s.button("cmdhome")->click();
        QCOMPARE(env.state.HomeOptionKind, 1);
        QCOMPARE(env.navigator.shown,
                 (std::vector<std::string>{screen::Timeframe, screen::Schedule, screen::UserHome}));
    }
};

OSTREL_UI_TEST(TaskScreenTest)
#include "frmtask_uitest.moc"
