// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screentable.hpp"
#include "projects/frmuserhome.hpp"
#include "projects/projects.hpp"
#include "reminders/frmreminder.hpp"
#include "reminders/qtalerts.hpp"
#include "reminders/reminders.hpp"
#include "schedules/frmdailyschedule.hpp"
#include "schedules/frmlatetask.hpp"
#include "schedules/frmschedule.hpp"
#include "shell/qtstorewatch.hpp"
#include "shell/services.hpp"
#include "support/fakes.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "tasks/frmtask.hpp"
#include "tasks/housetree.hpp"
#include "tasks/qtoutlinemodel.hpp"
#include "tasks/taskedit.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/frmtimeframe.hpp"
#include "timeframes/qthourgrid.hpp"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ostrel;

namespace {

// Machine A: the screens over a session on the test server, and the watch
// that follows the server. Machine B: a second connection to the same plan,
// Ann's house (tasks/housetree.hpp).
struct TwoMachines {
    // Members are built in this order and destroyed in the reverse. The session needs the server
    // and the folder, the services take the members above them, and both b and session are gone
    // before the server is.
    test::TempServerDatabase server;
    test::TempDir dir;
    DatabaseSession session{dir / "kelvane.mdb", "", server.conninfo()};
    AppState state;
    test::FakePrompt prompt;
    test::FakeLauncher launcher;
    test::FakeClock clock;
    test::FakeNavigator navigator;
    Settings settings;
    DesktopPaths paths{dir / "Desktop", dir / "autostart", "/usr/bin/ostrel"};
    WindowTable windows{AppScreens().windows};
    Services services{state, session, prompt, launcher, clock, settings, paths, windows};
    std::unique_ptr<test::House> house;
    std::unique_ptr<Database> b;

    TwoMachines() {
        // The services hold the window table and the table needs the services, so the link back is
        // made here, once both exist.
        windows.attach(services);
        // The session has to be open before the house is written through its db().
        session.OpenDatabase();
        house = std::make_unique<test::House>(session.db(), "2026/12/01", "2026/12/31");
        state.CurrentUserNo = house->user;
        state.SelProjectNo = house->project;
        b = std::make_unique<Database>(StoreLocation::Server(server.conninfo()));
        // The callback carries its own copy of the user number and does not reach into house when
        // it is called.
        b->setAnnouncer([user = house->user] { return user; });
    }

    template <class Screen> std::unique_ptr<Screen> show() {
        auto screen = std::make_unique<Screen>(services, navigator);
        screen->show();
        screen->activateWindow();
        // Focus checks need an active window. A missing activation is only warned about, so the
        // test goes on and the warning explains a focus check that fails later.
        if (!QTest::qWaitForWindowActive(screen.get()))
            qWarning("%s was not activated", Screen::staticMetaObject.className());
        return screen;
    }
    // B adds a subtask under one of the house's tasks.
    void addOnB(const std::string& name, const std::string& parent) {
        // A failed QCOMPARE records the failure and returns from this helper alone; the calling
        // test runs on.
        QCOMPARE(
            AddSubtask(*b, house->user, house->project, house->task.at(parent), {name, true, "1", "0", ""}),
            std::nullopt);
    }
};

// The task screen's outline and subtask list, found by the numbers they show.
struct TaskScreen {
    std::unique_ptr<frmtask> screen;
    explicit TaskScreen(TwoMachines& machines) : screen(machines.show<frmtask>()) {}

    QTreeView* tree() { return test::child<QTreeView>(*screen, "TreeView1"); }
    QListView* list() { return test::child<QListView>(*screen, "List1"); }
    QLineEdit* subtask() { return test::child<QLineEdit>(*screen, "txtsubtask"); }
    // The node of the task, its branches loaded as the view loads them when they open.
    QModelIndex node(Key taskNo, const QModelIndex& under = {}) {
        QAbstractItemModel* model = tree()->model();
        if (model->canFetchMore(under))
            model->fetchMore(under);
        // The search goes depth first: a row is compared, then everything below it is searched,
        // then the next row has its turn. The default index is invalid, which stands for the root,
        // and an invalid index is also the answer when the task is not found.
        for (int row = 0; row < model->rowCount(under); ++row) {
            const QModelIndex item = model->index(row, 0, under);
            if (item.data(QtOutlineModel::TaskNoRole).toLongLong() == taskNo)
                return item;
            if (const QModelIndex found = node(taskNo, item); found.isValid())
                return found;
        }
        return {};
    }
    // Loads branches on its way as node does, so a name below a closed node is found too. Part of
    // the shown text is enough for a match.
    bool outlineShows(const QString& name, const QModelIndex& under = {}) {
        QAbstractItemModel* model = tree()->model();
        if (model->canFetchMore(under))
            model->fetchMore(under);
        for (int row = 0; row < model->rowCount(under); ++row) {
            const QModelIndex item = model->index(row, 0, under);
            if (item.data().toString().contains(name) || outlineShows(name, item))
                return true;
        }
        return false;
    }
    // Read from the model and not from the screen, so rows scrolled out of sight are included.
    QStringList rows() {
        QStringList shown;
        for (int i = 0; i < list()->model()->rowCount(); ++i)
            shown << list()->model()->index(i, 0).data().toString();
        return shown;
    }
    // The click goes through the view as a user's would, so the item must have a place on the
    // screen: the nodes above it are opened first, then it is scrolled into view. The loop starts
    // at the parent, so the item itself is not expanded here.
    void choose(Key taskNo) {
        const QModelIndex item = node(taskNo);
        for (QModelIndex up = item.parent(); up.isValid(); up = up.parent())
            tree()->expand(up);
        tree()->scrollTo(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualRect(item).center());
    }
    // The loop does not stop at the first match, so the name should fit one row only. The list is
    // not scrolled, so that row has to be in view.
    void clickRow(const QString& name) {
        for (int i = 0; i < list()->model()->rowCount(); ++i)
            if (list()->model()->index(i, 0).data().toString().contains(name))
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                                  list()->visualRect(list()->model()->index(i, 0)).center());
    }
    // With no current node the data is empty and the result is 0.
    Key currentNode() { return tree()->currentIndex().data(QtOutlineModel::TaskNoRole).toLongLong(); }
    // Asks the selection and not the current index, since a row can be current without being
    // selected.
    QString chosenRow() {
        const QModelIndexList selected = list()->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? QString() : selected.front().data().toString();
    }
};

// Whether a list, table or grid of the screen shows the text in one of its cells.
bool showsText(const QWidget* screen, const QString& text) {
    // findChildren searches all levels below the screen, so it does not matter how deep in the
    // layout a view sits.
    for (const QAbstractItemView* view : screen->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        // A view without a model is skipped. Rows and columns are counted at the root, so the
        // nested rows of a tree are not searched.
        for (int row = 0; model != nullptr && row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                if (model->index(row, column).data().toString().contains(text))
                    return true;
    }
    return false;
}

// Whether the time-frame screen's grid on show paints an hour as taken.
bool showsTakenHour(const QWidget* screen) {
    // Hidden grids are passed over and column 0 is left out; in the rest, one cell in a colour
    // other than ColourFree is enough.
    for (const QtHourGrid* grid : screen->findChildren<QtHourGrid*>())
        for (int row = 0; grid->isVisible() && row < grid->rowCount(); ++row)
            for (int column = 1; column < grid->columnCount(); ++column)
                if (grid->cell(row, column).colour != ColourFree)
                    return true;
    return false;
}

// The date asked for below is 2026/12/15, the day that the case of the day's schedule puts into
// ScheduleDay, so one entry serves both that screen and the reminder list.
ReminderEntry dentistOn(const char* date) {
    ReminderEntry entry;
    entry.reminder = "Dentist";
    entry.date = date;
    entry.timeBox = "09:30";
    entry.ampm = "AM";
    return entry;
}

} // namespace

// The tests with two machines share an order: build the machines, then the watch, open a screen,
// and wait for listening() before B writes, so that no write comes before the watch can hear it.
// The result must then show within two seconds. Waiting is done with the QTRY macros, which keep
// the event loop running; a plain sleep would keep the news from being handled.
class StoreWatchTest : public QObject {
    Q_OBJECT

private slots:
    void anotherMachinesSubtaskShowsWithinTwoSecondsAndThePlaceIsKept() {
        TwoMachines machines;
        // Declared after machines and so destroyed before the services it was given.
        StoreWatch watch(machines.services);
        TaskScreen screen(machines);
        const auto& task = machines.house->task;
        screen.choose(task.at("Tiles")); // opens Build and Roof
        screen.choose(task.at("Build"));
        screen.clickRow(QStringLiteral("Roof"));
        QCOMPARE(screen.subtask()->text(), QStringLiteral("Roof"));
        QTRY_VERIFY(watch.listening());

        // The count of prompts so far; the same count at the end proves that the reload told the
        // user nothing.
        const std::size_t told = machines.prompt.shown.size();
        QElapsedTimer took;
        took.start();
        machines.addOnB("Gutters", "Build");
        QTRY_VERIFY_WITH_TIMEOUT(screen.outlineShows(QStringLiteral("Gutters")), 2000);
        // The stopwatch started before the write, so the write counts towards the two seconds as
        // well, which the wait above does not measure.
        QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
        // Build is the chosen node, so its subtask list has to take in the new row along with the
        // outline.
        QVERIFY(screen.rows().join(QLatin1Char('|')).contains(QStringLiteral("Gutters")));
        // The user's place: open nodes, the chosen node and the chosen row.
        QVERIFY(screen.tree()->isExpanded(screen.node(task.at("Build"))));
        QVERIFY(screen.tree()->isExpanded(screen.node(task.at("Roof"))));
        // Compared by task number, which stays the same even if a reload gives the node a new
        // index.
        QCOMPARE(screen.currentNode(), task.at("Build"));
        QVERIFY(screen.chosenRow().contains(QStringLiteral("Roof")));
        QCOMPARE(screen.subtask()->text(), QStringLiteral("Roof"));
        QCOMPARE(machines.prompt.shown.size(), told);
    }

    void everyScreenShowsWhatAnotherMachineCommitted() {
        // open runs first, shows must then be false, and only after writeOnB may it turn true. A
        // new case therefore needs a text or mark that is not on its screen beforehand.
        struct Case {
            const char* what;
            std::function<std::unique_ptr<QWidget>(TwoMachines&, Key gym)> open;
            std::function<void(TwoMachines&, Key gym)> writeOnB;
            std::function<bool(const QWidget*)> shows;
        };
        // Turns a function that makes a screen into an opener that shows it and hands over its
        // ownership. The parameter is a pointer, so the callers put a plus before their lambda to
        // convert it into a function pointer; without it auto* could not be deduced.
        const auto mainScreen = [](auto* made) {
            return [made](TwoMachines& m, Key) -> std::unique_ptr<QWidget> {
                std::unique_ptr<QWidget> screen(made(m));
                screen->show();
                return screen;
            };
        };
        // One hour, from 9 to 10 in the morning, serves two cases: the weekly schedule looks for
        // the name Gym, the time-frame grid for a cell that is no longer free.
        const auto gymFrame = [](TwoMachines& m, Key gym) {
            QCOMPARE(AddWeeklyDay(*m.b, m.house->user, {'A', gym}, 3, "09 AM", "10 AM", EnglishWeekdayNames)
                         .notice,
                     std::nullopt);
        };
        const auto dentistToday = [](TwoMachines& m, Key) {
            QCOMPARE(AddReminder(*m.b, m.house->user, dentistOn("2026/12/15")).notice, std::nullopt);
        };
        const auto showsDentist = [](const QWidget* screen) {
            return showsText(screen, QStringLiteral("Dentist"));
        };
        const Case cases[] = {
            {"the reminder list",
             mainScreen(+[](TwoMachines& m) -> QWidget* { return new frmReminder(m.services, m.navigator); }),
             dentistToday, showsDentist},
            {"the weekly schedule",
             mainScreen(+[](TwoMachines& m) -> QWidget* { return new frmschedule(m.services, m.navigator); }),
             gymFrame, [](const QWidget* screen) { return showsText(screen, QStringLiteral("Gym")); }},
            {"the day's schedule", mainScreen(+[](TwoMachines& m) -> QWidget* {
                 // The constructor is given no day, so the day has to be in the shared state
                 // before the screen is made.
                 m.state.ScheduleDay = "2026/12/15";
                 return new frmdailyschedule(m.services);
             }),
             dentistToday, showsDentist},
            {"the late tasks",
             mainScreen(+[](TwoMachines& m) -> QWidget* { return new frmlatetask(m.services); }),
             [](TwoMachines& m, Key) {
                 // A project that ended last month: its unfinished final task is late.
                 test::Seed seed(*m.b);
                 // The seed writes through B's connection; written through the session it would be
                 // this machine's own commit and no news to it.
                 const Key shed = seed.project(m.house->user, "Shed", "2026/11/01", "2026/11/30");
                 seed.task(m.house->user, shed,
                           {.name = "Varnish", .parent = seed.root(shed), .order = 1, .final = true});
             },
             [](const QWidget* screen) { return showsText(screen, QStringLiteral("Varnish")); }},
            {"the time frames of an activity",
             [](TwoMachines& m, Key gym) -> std::unique_ptr<QWidget> {
                 // The screen is not told its activity directly, so the entry is selected in the
                 // state first.
                 m.state.selectEntry(EntryKind::Activity, gym);
                 auto screen = std::make_unique<frmTimeframe>(m.services, m.navigator);
                 screen->show();
                 return screen;
             },
             gymFrame, showsTakenHour},
        };
        for (const Case& c : cases) {
            // New machines for each case, so that what one case wrote cannot already be on the
            // screen of the next.
            TwoMachines machines;
            // The activity is stored before the watch and the screen exist, so the time frame or
            // reminder written later is the only news.
            const Key gym = test::Seed(machines.session.db()).activity(machines.house->user, "Gym");
            StoreWatch watch(machines.services);
            const std::unique_ptr<QWidget> screen = c.open(machines, gym);
            QTRY_VERIFY(watch.listening());
            // Without this check a screen that showed the text from the start would pass.
            QVERIFY2(!c.shows(screen.get()), c.what);
            c.writeOnB(machines, gym);
            QTRY_VERIFY2_WITH_TIMEOUT(c.shows(screen.get()), c.what, 2000);
        }
    }

    void anEditInProgressSurvivesAndTheReloadFollowsWhenItEnds() {
        TwoMachines machines;
        StoreWatch watch(machines.services);
        TaskScreen screen(machines);
        const auto& task = machines.house->task;
        screen.choose(task.at("Build"));
        screen.clickRow(QStringLiteral("Roof"));
        QTRY_VERIFY(watch.listening());
        // The click on the row left the focus in the list, and only a focused box counts here as
        // an edit in progress.
        screen.subtask()->setFocus();
        QTest::keyClicks(screen.subtask(), QStringLiteral(" top"));
        QCOMPARE(screen.subtask()->text(), QStringLiteral("Roof top"));

        machines.addOnB("Gutters", "Build");
        // Proves that the news has arrived and is being held back. Without this wait, the missing
        // row below could simply mean that nothing had come yet.
        QTRY_COMPARE_WITH_TIMEOUT(watch.waitingScreens(), 1, 2000);
        // Twice the settling time, so that a reload which was merely late would have happened by
        // now.
        QTest::qWait(2 * StoreWatch::SettleMilliseconds);
        QVERIFY2(!screen.outlineShows(QStringLiteral("Gutters")), "reloaded in the middle of the edit");
        QVERIFY(!screen.rows().join(QLatin1Char('|')).contains(QStringLiteral("Gutters")));
        QCOMPARE(screen.subtask()->text(), QStringLiteral("Roof top"));
        QVERIFY(screen.subtask()->hasFocus());

        // The focus leaves the box: the reload follows, and what was typed stays.
        screen.tree()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(screen.rows().join(QLatin1Char('|')).contains(QStringLiteral("Gutters")),
                                 2000);
        QVERIFY(screen.outlineShows(QStringLiteral("Gutters")));
        // The held reload has been done and is not still queued for a second round.
        QCOMPARE(watch.waitingScreens(), 0);
        QCOMPARE(screen.subtask()->text(), QStringLiteral("Roof top"));
        QVERIFY(screen.chosenRow().contains(QStringLiteral("Roof")));
    }

    void theUserHomeKeepsItsSelectionAndOwnCommitsAreNoNews() {
        TwoMachines machines;
        StoreWatch watch(machines.services);
        // Set before the home screen is made, so that its list opens with the projects; the house
        // is the only one so far.
        machines.state.HomeOptionKind = 1;
        auto home = machines.show<frmuserhome>();
        auto* list = test::child<QListWidget>(*home, "List1");
        QCOMPARE(list->count(), 1);
        list->setCurrentRow(0);
        QTRY_VERIFY(watch.listening());
        int reloads = 0;
        // Connected once the watch is listening, so the count starts at zero for the two writes
        // below.
        connect(&watch, &StoreWatch::screensReloaded, this, [&reloads] { ++reloads; });

        // This machine's own write is not told back to it.
        QCOMPARE(AddProject(machines.session.db(), machines.house->user, "Attic", "2026/12/01", "2026/12/31"),
                 std::nullopt);
        // That nothing happens can only be shown by waiting, here for four settling times.
        QTest::qWait(4 * StoreWatch::SettleMilliseconds);
        QCOMPARE(reloads, 0);

        QCOMPARE(AddProject(*machines.b, machines.house->user, "Barn", "2026/12/01", "2026/12/31"),
                 std::nullopt);
        // The count goes from 1 to 3, not to 2: Attic was committed here without a reload, so it
        // appears together with Barn when B's write brings one.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, 2000);
        QCOMPARE(reloads, 1);
        QVERIFY(list->currentItem() != nullptr);
        // Checked by text, since the row number of House may change when projects are added.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("House"));
        QVERIFY(list->currentItem()->isSelected());
    }

    void aReminderAddedElsewhereForTheMinuteJustCheckedIsRaised() {
        TwoMachines machines;
        ReminderAlerts alerts(machines.services);
        StoreWatch watch(machines.services);
        machines.clock.date = "2026/12/15";
        // The fake clock stands still at 09:30:05. The check finds nothing for that minute, and
        // the reminder for 09:30 AM is added only afterwards, so the test does not depend on a
        // later minute to raise it.
        machines.clock.time = ClockTime{9, 30, 5};
        alerts.check();
        QVERIFY(alerts.alertWindow() == nullptr);
        QTRY_VERIFY(watch.listening());

        ReminderEntry entry;
        entry.reminder = "Dentist";
        entry.date = "2026/12/15";
        entry.timeBox = "09:30";
        entry.ampm = "AM";
        QCOMPARE(AddReminder(*machines.b, machines.house->user, entry).notice, std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(alerts.alertWindow() != nullptr, 2000);
        QVERIFY(alerts.alertWindow()->isVisible());
    }

    void aFileHasNothingToFollow() {
        test::ScreenEnv env;
        StoreWatch watch(env.services);
        // Gives the event loop a moment in which the watch could have started to listen.
        QTest::qWait(50);
        QVERIFY(env.session.isOpen());
        // A store in a file has no connection to wait on, and -1 stands for no socket.
        QCOMPARE(env.db().listenSocket(), -1);
        QVERIFY(!watch.listening());
    }
};

OSTREL_UI_TEST(StoreWatchTest)

#include "storewatch_uitest.moc"
