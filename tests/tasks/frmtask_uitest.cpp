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
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

using namespace ostrel;

namespace {

// Ann's house (tasks/housetree.hpp) in December; the clock says 2026/12/15.
struct Env : test::ScreenEnv, test::House {
    // Base classes are built in the order listed, so ScreenEnv's database already exists when db()
    // is passed to House. User and project go into the state here, before a test can construct a
    // Screen from this Env.
    Env() : House(db(), "2026/12/01", "2026/12/31") {
        state.CurrentUserNo = user;
        state.SelProjectNo = project;
    }
};

// Drives one frmtask through its widgets, found by name, and reads results back from the outline
// and list models. It owns the screen, while the Env stays with the test. Declare the Env first,
// so that the screen is destroyed before the database and state it was built on.
struct Screen {
    std::unique_ptr<frmtask> screen;
    explicit Screen(Env& env) : screen(env.show<frmtask>()) {}

    template <class T> T* get(const char* name) { return test::child<T>(*screen, name); }
    QTreeView* tree() { return get<QTreeView>("TreeView1"); }
    QAbstractItemModel* outline() { return tree()->model(); }
    QListView* list() { return get<QListView>("List1"); }
    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    QCheckBox* final() { return get<QCheckBox>("Check1"); }

    // A branch's children, loaded as the view loads them when the branch opens.
    int childCount(const QModelIndex& node) {
        // A branch that was never opened reports 0 rows, so it has to be fetched before counting.
        // This changes the model: a test that checks for an unloaded branch must call
        // outline()->rowCount() itself, before using childCount, child or node on it.
        if (outline()->canFetchMore(node))
            outline()->fetchMore(node);
        return outline()->rowCount(node);
    }
    QModelIndex child(const QModelIndex& node, int row) {
        // Called for its loading, not its count. Without it, index() on an unopened branch would
        // have no rows to point to and would return an invalid index.
        childCount(node);
        return outline()->index(row, 0, node);
    }
    QModelIndex top() { return outline()->index(0, 0); }
    static QString textOf(const QModelIndex& node) { return node.data().toString(); }
    static QString tipOf(const QModelIndex& node) { return node.data(Qt::ToolTipRole).toString(); }
    // Depth-first search by the task number in UserRole, because two tasks may share a name. An
    // invalid `under` stands for the top level. Branches passed before the match get loaded too:
    // looking for Paint loads Build and Roof on the way, while looking for House stops at the
    // first node and loads nothing below it.
    QModelIndex find(const QModelIndex& under, Key taskNo) {
        for (int row = 0; row < childCount(under); ++row) {
            const QModelIndex node = outline()->index(row, 0, under);
            if (node.data(Qt::UserRole).toInt() == taskNo)
                return node;
            if (QModelIndex found = find(node, taskNo); found.isValid())
                return found;
        }
        return {};
    }
    // The outline node whose task has this number (ancestors opened, as the user would).
    QModelIndex node(Key taskNo) {
        const QModelIndex found = find(QModelIndex(), taskNo);
        if (!found.isValid()) {
            // qFail only records the failure and returns. The throw is what leaves the test, so no
            // caller goes on with an invalid index.
            QTest::qFail("no outline node for the task", __FILE__, __LINE__);
            throw test::MissingControl("outline node");
        }
        // Only the ancestors are expanded, starting from the parent. The node itself keeps its
        // state, so choosing Roof opens Build and House but leaves Roof closed.
        for (QModelIndex up = found.parent(); up.isValid(); up = up.parent())
            tree()->expand(up);
        return found;
    }
    void choose(Key taskNo) {
        const QModelIndex item = node(taskNo);
        // visualRect gives viewport coordinates, and the click lands on the node only if its row
        // is open and in view. node() has done the first, scrollTo does the second.
        tree()->scrollTo(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualRect(item).center());
    }
    void clickRow(int row) {
        // Unlike choose(), this does not scroll, so the row must already be in view.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(list()->model()->index(row, 0)).center());
    }
    // The list's final marker has two dots before the bracket and the outline's has three:
    // "Plan..[F].." here, "Plan...[F].." in the tree. Expected texts can't be copied from one to
    // the other.
    QStringList rows() {
        QStringList shown;
        for (int i = 0; i < list()->model()->rowCount(); ++i)
            shown << list()->model()->index(i, 0).data().toString();
        return shown;
    }
    int selectedRow() {
        const QModelIndexList selected = list()->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.front().row();
    }
    void type(const char* name, const QString& text) {
        // keyClicks inserts at the cursor, so old text has to go first. Typing by key events, not
        // setText, lets the box's own input limits act as they do for a user.
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
};

std::string shownText(const test::FakePrompt& prompt) {
    // With no message yet this gives an empty text, so a comparison fails normally instead of
    // calling back() on an empty container.
    return prompt.shown.empty() ? std::string() : prompt.shown.back().text;
}

} // namespace

// Each test builds its own Env and Screen, so none depends on another's changes or on the order
// they run in. They act through clicks and keys, then check three places: what the widgets show,
// what the task table holds, and which messages env.prompt recorded. Some expected values come
// from the same core functions the screen should agree with, with a literal beside them to pin the
// number.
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
        // 2:30 + 1:45 + 0:50 + 3:0 is 8 hours 5 minutes. Minutes are written without a leading
        // zero, hence "8:5" and not "8:05".
        QCOMPARE(s.box("txttimeneed")->text(), QStringLiteral("8:5"));
        // No frames: available time 0 and no message on opening.
        QCOMPARE(s.box("txttimeused")->text(), QStringLiteral("0"));
        QVERIFY(env.prompt.shown.empty());

        QCOMPARE(s.outline()->rowCount(), 1);
        const QModelIndex root = s.top();
        QCOMPARE(Screen::textOf(root), QStringLiteral("House"));
        QCOMPARE(root.data(frmtask::ImageKeyRole).toString(), QStringLiteral("IM"));
        QVERIFY(!root.data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!s.tree()->isExpanded(root));
        // A closed branch has children but loads them only when it is opened.
        QVERIFY(s.outline()->hasChildren(root));
        QCOMPARE(s.outline()->rowCount(root), 0);
        // This call loads the branch, so the check for 0 rows has to come before it.
        QCOMPARE(s.childCount(root), 3);
        QCOMPARE(Screen::textOf(s.child(root, 0)), QStringLiteral("Plan...[F].."));
        QCOMPARE(Screen::textOf(s.child(root, 1)), QStringLiteral("Build"));
        QCOMPARE(s.child(root, 1).data(frmtask::ImageKeyRole).toString(), QStringLiteral("SUBI"));
        // The path by rows: 1 is Build, 1 below it is Roof, 0 below that is Tiles.
        QCOMPARE(Screen::textOf(s.child(s.child(s.child(root, 1), 1), 0)), QStringLiteral("Tiles...[F].."));
        QVERIFY(!s.outline()->hasChildren(s.child(root, 0)));
        // Assistive technologies hear the outline's nodes by their texts.
        QAccessibleInterface* outline = QAccessible::queryAccessibleInterface(s.tree());
        QVERIFY(outline != nullptr && outline->tableInterface() != nullptr);
        QCOMPARE(outline->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("House"));

        // Nothing is chosen yet, so there is no parent to add to. The notes and duration boxes are
        // hidden as well, since they belong to final tasks. isHidden() reads a child's own hidden
        // flag, so the result doesn't depend on the window being on screen.
        for (const char* name : {"CmdOK", "Check1", "txtsubtask"})
            QVERIFY2(!s.get<QWidget>(name)->isEnabled(), name);
        for (const char* name : {"txtnotes", "txtduration", "txtduration1", "txtdone"})
            QVERIFY2(s.get<QWidget>(name)->isHidden(), name);
        QVERIFY(s.list()->model()->rowCount() == 0);
        // Ranks and depths are given on opening.
        QCOMPARE(env.column("Tiles", "rank"), std::string("3"));
        QCOMPARE(env.column("Tiles", "nextcounter"), std::string("3"));
    }

    void shortFramesAreReportedOnOpening() {
        Env env;
        // The last hour named is included, so "09 AM" to "09 AM" is one hour.
        env.seed.weeklyFrame(env.user, env.project, 0, {"2", "09 AM", "09 AM"}); // one hour on Mondays
        Screen s(env);
        QCOMPARE(s.box("txttimeused")->text().toStdString(),
                 TimeframeTimeneed(env.db(), env.user, env.project, env.clock.today()));
        // Today, 2026/12/15, is a Tuesday. The Mondays up to the end date are 12/21 and 12/28, one
        // hour each, which is less than the 8:5 needed.
        QCOMPARE(s.box("txttimeused")->text(), QStringLiteral("2:0")); // two Mondays left
        QCOMPARE(env.prompt.shown.size(), std::size_t{1});
        QCOMPARE(shownText(env.prompt), TimeShortNotice("2:0", "8:5")->text);
    }

    void addUnderTheRootStaysInAddMode() {
        Env env;
        // With every duration at zero the screen opens without a notice, and the 12:5 checked
        // later comes from Fence alone.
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

        // The screen added this task, so env.task has no entry for it. Its number is read as the
        // highest in the table.
        int fence = static_cast<int>(*env.db().queryInt("SELECT MAX(taskno) FROM task"));
        QCOMPARE(env.column(fence, "duration"), std::string("12:5"));
        // House already has subtasks with orders 1 to 3, and a new one goes to the end.
        QCOMPARE(env.column(fence, "Torder"), std::string("4"));
        QCOMPARE(s.rows(), (QStringList{"Plan..[F]..", "Build", "Paint..[F]..", "Fence..[F].."}));
        // No row is selected after an add. That is what keeps the next OK adding: with a row
        // selected, OK would edit that subtask instead.
        QCOMPARE(s.selectedRow(), -1);
        QCOMPARE(Screen::textOf(s.node(fence)), QStringLiteral("Fence...[F].."));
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
        // Selecting a row switches OK from adding to editing. The stored duration "1:45" is split
        // over the two boxes, hours in txtduration and minutes in txtduration1.
        s.clickRow(0);
        QCOMPARE(s.box("txtsubtask")->text(), QStringLiteral("Walls"));
        QCOMPARE(s.box("Text4")->text(), QStringLiteral("1"));
        QCOMPARE(s.box("txtdone")->text(), QStringLiteral("No"));
        QVERIFY(s.final()->isChecked());
        QCOMPARE(s.box("txtduration")->text(), QStringLiteral("1"));
        QCOMPARE(s.box("txtduration1")->text(), QStringLiteral("45"));

        s.type("txtsubtask", "Brick walls");
        // Only the minutes are retyped. The hours box keeps its 1, so 1:50 is stored.
        s.type("txtduration1", "50");
        QTest::keyClicks(s.get<QPlainTextEdit>("txtnotes"), "red ones");
        s.button("CmdOK")->click();

        // "Walls" is still the right key after the rename: env.column turns the seeded name into a
        // task number through env.task, which the screen's edit doesn't touch.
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

        // This is the reply to the yes/no question OK is about to raise. Refusing must leave both
        // the final flag and the duration as stored.
        env.prompt.answers = {false};
        s.button("CmdOK")->click();
        QVERIFY(env.prompt.shown.back().question);
        QCOMPARE(env.prompt.shown.back().title, std::string("Kelvane"));
        QCOMPARE(env.column("Walls", "finaltask"), std::string("Y"));
        QCOMPARE(env.column("Walls", "duration"), std::string("1:45"));

        env.prompt.answers = {true};
        // Check1 is not clicked again, so this relies on the box staying unticked after the
        // refusal. The same change is then asked about a second time.
        s.button("CmdOK")->click();
        QCOMPARE(env.column("Walls", "finaltask"), std::string("N"));
        QCOMPARE(env.column("Walls", "duration"), std::string("0:0"));
        QCOMPARE(s.rows().first(), QStringLiteral("Walls"));
        // 8:05 less the 1:45 that Walls gave up.
        QCOMPARE(s.box("txttimeneed")->text(), QStringLiteral("6:20"));
    }

    void finalTasksCannotTakeSubtasks() {
        Env env;
        Screen s(env);
        // A final task is shown with its values but everything is disabled, since choosing a node
        // in the outline means adding below it.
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
        // Row 1 is Build, which has Walls and Roof below it. Comparing the whole database shows
        // that the refused edit wrote nothing anywhere, not just that Build's own flag is
        // unchanged.
        test::Snapshot before = test::snapshot(env.db());
        s.final()->click();
        s.button("CmdOK")->click();
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Critical);
        QVERIFY(test::snapshot(env.db()) == before);
    }

    void depthTenRefusesBreakdown() {
        Env env;
        // Paint has to stop being final before it can be a parent. It is at depth 1, so each task
        // Ln added below is at depth n.
        env.db().exec("UPDATE task SET finaltask = 'N' WHERE taskname = 'Paint'");
        std::string parent = "Paint";
        for (int level = 2; level <= 10; ++level) {
            std::string name = "L" + std::to_string(level);
            env.add(name, parent, 1);
            parent = name;
        }
        Screen s(env);
        // L9 is the last task that can be broken down, as its subtasks land on depth 10. L10 would
        // put them on 11 and is refused.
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
        // House is chosen but no row of the list is, so there is nothing to delete and only a
        // message appears.
        s.button("cmddelete2")->click();
        QCOMPARE(shownText(env.prompt), NoSubtaskChosen().text);

        s.clickRow(1);
        env.prompt.answers = {false};
        s.button("cmddelete2")->click();
        QCOMPARE(shownText(env.prompt), DeleteQuestion().text);
        QCOMPARE(env.column("Build", "taskname"), std::string("Build"));

        env.prompt.answers = {true};
        s.button("cmddelete2")->click();
        // Build takes Walls, Roof and Tiles with it: of seven tasks, House, Plan and Paint are
        // left.
        QCOMPARE(test::countRows(env.db(), "task"), 3);
        QCOMPARE(s.rows(), (QStringList{"Plan..[F]..", "Paint..[F].."}));
        // Paint has moved up into the deleted row's place, and its stored order closes the gap
        // from 3 to 2.
        QCOMPARE(s.selectedRow(), 1);
        QCOMPARE(s.box("txtsubtask")->text(), QStringLiteral("Paint"));
        QCOMPARE(s.box("Text4")->text(), QStringLiteral("2"));
        QCOMPARE(s.childCount(s.top()), 2);
        // 8:05 less Walls 1:45 and Tiles 0:50.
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
            // A second connection to the same database file plays the other machine. The block
            // closes it before the screen acts again.
            Database other(env.dir / "kelvane.mdb");
            QCOMPARE(DeleteSubtask(other, env.user, env.project,
                                   *ReadTask(other, env.user, env.project, env.task.at("Paint"))),
                     std::nullopt);
            QCOMPARE(AddSubtask(other, env.user, env.project, env.task.at("House"),
                                {"Buy nails", true, "1", "0", ""}),
                     std::nullopt);
        }
        // Taken after the other connection's writes, so the later comparison covers only what this
        // screen's DELETE does.
        const auto before = test::snapshot(env.db());

        env.prompt.answers = {true};
        s.button("cmddelete2")->click();
        QCOMPARE(shownText(env.prompt), ChangedElsewhere().text);
        QVERIFY(test::snapshot(env.db()) == before);
        // Buy nails now stands in the third row, where Paint was. A delete that went by list
        // position would have removed it.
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
        // Moving up renumbers the work order too: Plan 1, Paint 2, then Walls 3 and Tiles 4 under
        // Build.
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
        // Counting from here shows that each refused order raises exactly one message. House has
        // three subtasks, so 9 is out of range.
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
        // Neither refused entry changed the stored order, which is still the 1 set before them.
        QCOMPARE(env.column("Paint", "Torder"), std::string("1"));
    }

    void aSecondTaskOfTheSameNameKeepsTakingSubtasks() {
        Env env;
        // Final tasks can't take subtasks, so the flag is cleared on all of them before anything
        // is added under Paint.
        env.db().exec("UPDATE task SET finaltask = 'N'");
        // add() overwrites the "Walls" entry in env.task, so the name now leads to this task and
        // no longer to the one under Build. The number is kept for the checks.
        int second = env.add("Walls", "Paint", 1);
        Screen s(env);
        s.choose(second);
        s.type("txtsubtask", "Bricks");
        s.button("CmdOK")->click();
        s.type("txtsubtask", "Mortar");
        s.button("CmdOK")->click();
        QCOMPARE(s.rows(), (QStringList{"Bricks", "Mortar"}));
        // Counting by parent number tells the two tasks named Walls apart. After each OK the
        // screen must return to this one, not to the first with that name.
        QCOMPARE(env.db().queryInt("SELECT COUNT(*) FROM task WHERE anterior = ?", second).value_or(0), 2);
        QCOMPARE(s.box("txttask")->text(), QStringLiteral("Walls"));
    }

    void aBranchLoadsItsChildrenWhenOpenedByMouseOrKeys() {
        Env env;
        Screen s(env);
        const QModelIndex root = s.top();
        QCOMPARE(s.outline()->rowCount(root), 0);
        // A double click opens it, as the footnote says.
        const QPoint at = s.tree()->visualRect(root).center();
        QTest::mousePress(s.tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(s.tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(s.tree()->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(s.tree()->isExpanded(root));
        // rowCount is asked directly, because childCount would load the branch itself and hide a
        // view that had not.
        QCOMPARE(s.outline()->rowCount(root), 3);
        QCOMPARE(s.outline()->index(1, 0, root).data().toString(), QStringLiteral("Build"));
        // Build, by the keys: down twice, then right.
        s.tree()->setFocus();
        s.tree()->setCurrentIndex(root);
        // From House the first Down reaches Plan, the second Build.
        QTest::keyClick(s.tree(), Qt::Key_Down);
        QTest::keyClick(s.tree(), Qt::Key_Down);
        const QModelIndex build = s.tree()->currentIndex();
        QCOMPARE(build.data().toString(), QStringLiteral("Build"));
        QCOMPARE(s.outline()->rowCount(build), 0);
        QTest::keyClick(s.tree(), Qt::Key_Right);
        QVERIFY(s.tree()->isExpanded(build));
        QCOMPARE(s.outline()->rowCount(build), 2);
        // Enter chooses it as a click does.
        QTest::keyClick(s.tree(), Qt::Key_Return);
        QCOMPARE(s.box("txttask")->text(), QStringLiteral("Build"));
        QCOMPARE(s.rows().size(), 2);
    }

    void aLargeProjectShowsOnlyWhatIsOpen() {
        Env env;
        const Key root = env.task.at("House");
        {
            // One transaction covers all 4,040 inserts: 40 rooms and 100 jobs in each. It is
            // committed before the screen opens and reads the tree.
            Transaction writing = env.db().transaction();
            for (int branch = 1; branch <= 40; ++branch) {
                const Key room = env.seed.task(
                    env.user, env.project,
                    {.name = "Room " + std::to_string(branch), .parent = root, .order = 10 + branch});
                for (int leaf = 1; leaf <= 100; ++leaf)
                    env.seed.task(env.user, env.project,
                                  {.name = "Job " + std::to_string(branch) + "." + std::to_string(leaf),
                                   .parent = room,
                                   .order = leaf});
            }
            writing.commit();
        }
        Screen s(env);
        QCOMPARE(s.outline()->rowCount(s.top()), 0);
        const QModelIndex last = s.node(env.task.at("House"));
        // Plan, Build and Paint plus 40 rooms. The rooms have orders 11 to 50, so they follow the
        // first three, and Room 40 is row 42.
        QCOMPARE(s.childCount(last), 43);
        const QModelIndex room = s.child(last, 42);
        QCOMPARE(Screen::textOf(room), QStringLiteral("Room 40"));
        QCOMPARE(s.outline()->rowCount(room), 0);
        QCOMPARE(s.childCount(room), 100);
        QCOMPARE(Screen::textOf(s.child(room, 99)), QStringLiteral("Job 40.100"));
    }

    void openedNodesStayOpenAfterAChange() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("Roof")); // opens House and Build on the way
        s.type("txtsubtask", "Gutter");
        s.button("CmdOK")->click();
        QVERIFY(s.node(env.task.at("House")).isValid());
        QVERIFY(s.tree()->isExpanded(s.top()));
        // Build is reached with child(), which loads but never expands. node() on anything deeper
        // than House would open its ancestors and make the expansion checks pass by itself.
        const QModelIndex build = s.child(s.top(), 1);
        QVERIFY(s.tree()->isExpanded(build));
        QVERIFY(!s.tree()->isExpanded(s.child(build, 1))); // Roof was never opened
        // Tiles and the new Gutter.
        QCOMPARE(s.childCount(s.child(build, 1)), 2);

        s.tree()->collapse(build); // closed by the user: stays closed
        s.type("txtsubtask", "Flashing");
        s.button("CmdOK")->click();
        QVERIFY(s.tree()->isExpanded(s.top()));
        QVERIFY(!s.tree()->isExpanded(s.child(s.top(), 1)));
    }

    void durationBoxesTakeDigitsOnly() {
        Env env;
        Screen s(env);
        s.choose(env.task.at("House"));
        s.final()->click();
        QTest::keyClicks(s.box("txtduration"), "1a2-3.4");
        QTest::keyClicks(s.box("txtduration1"), "x7 85");
        // The letters and signs are dropped, and the length limit then cuts the rest: 1234 becomes
        // 123 in the three-digit hours box, 785 becomes 78 in the two-digit minutes box.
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
        // Plan, Walls and Tiles need 5:05 of the six hours on 12/01 and 12/08, which leaves Paint
        // 55 minutes. Its other 2:05 run from 09:00 today to 11:05.
        QCOMPARE(Screen::tipOf(s.node(env.task.at("Paint"))), QStringLiteral("ends 2026/12/15 11:05 AM"));
        // Plan uses 2:30 of 12/01, so Walls gets 30 minutes that day and its other 1:15 on 12/08,
        // ending at 10:15.
        QCOMPARE(Screen::tipOf(s.node(env.task.at("Walls"))),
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
        // Fence gets today's last 55 minutes, then three hours on each of 12/22, 12/29 and 01/05.
        // The 5 minutes still missing fall on 01/12.
        QCOMPARE(Screen::tipOf(s.node(fence)), QStringLiteral("ends 2027/01/12 09:05 AM"));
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
        // Makes sure the line starts without the words about the end date, so that finding them
        // later is due to the added task.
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
        // Set to something other than 1, so the check below shows that cmdhome wrote it.
        env.state.HomeOptionKind = 2;
        s.button("cmdhome")->click();
        QCOMPARE(env.state.HomeOptionKind, 1);
        // The navigator only records the requests here, which is why one screen can be used for
        // all three buttons in turn.
        QCOMPARE(env.navigator.shown,
                 (std::vector<std::string>{screen::Timeframe, screen::Schedule, screen::UserHome}));
    }
};

// The moc file is included at the end because the Q_OBJECT class is defined in this .cpp and not
// in a header. The generated code needs to see the full class.
OSTREL_UI_TEST(TaskScreenTest)
#include "frmtask_uitest.moc"
