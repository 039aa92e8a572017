// SPDX-License-Identifier: GPL-3.0-or-later
// Renders Ostrel's screens with a little sample data into PNG files, one per
// screen, for people to look at. Run under a display (scripts/screenshot uses Xvfb).

#include "app/screentable.hpp"
#include "projects/frmcolorpicker.hpp"
#include "projects/frmuserhome.hpp"
#include "projects/projects.hpp"
#include "reminders/due.hpp"
#include "reminders/frmrem.hpp"
#include "reminders/reminders.hpp"
#include "schedules/frmcalendarfeed.hpp"
#include "schedules/frmdailyschedule.hpp"
#include "schedules/frmexportcalendar.hpp"
#include "schedules/frmlatetask.hpp"
#include "schedules/frmpublishcalendar.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/reports.hpp"
#include "shell/frmhelp.hpp"
#include "shell/frmmenu.hpp"
#include "shell/frmpassword.hpp"
#include "shell/frmrestore.hpp"
#include "shell/frmselection.hpp"
#include "shell/frmshortcut.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtapplication.hpp"
#include "shell/qtfit.hpp"
#include "shell/qtpalettes.hpp"
#include "shell/qtpdf.hpp"
#include "shell/screennames.hpp"
#include "shell/shortcuts.hpp"
#include "support/fakes.hpp"
#include "tasks/ranking.hpp"
#include "tasks/taskedit.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/weekinput.hpp"
#include "timeframes/weeks.hpp"
#include "users/users.hpp"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include <cstdio>
#include <fstream>
#include <functional>

using namespace ostrel;

namespace {

// Set once from the command line in main; the saving functions build their paths from it.
QDir output;
// Counts pictures and pages that could not be made. The run goes on after a failure, and main
// turns a count above 0 into exit code 1.
int failures = 0;
// Ends the name of every picture of a second look at the screens ("-dark",
// "-1366x768"); such a run leaves the pages and PDF files to the first.
QString variant;

// A window as the program opens it: no larger than the screen.
template <class Window> Window* opened(Window* window) {
    // The size is fixed before show(), so the window never appears larger than the room it has.
    fitToScreen(window, roomOnScreen(window));
    window->show();
    return window;
}

// Gives the windows at least 200 ms in five rounds to lay themselves out, paint and handle queued
// events. One pass is not enough when handling an event queues another, and a picture taken too
// early would show a half-drawn window.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(40);
    }
}

// Takes the picture from the widget itself, so windows lying over it do not appear. A null widget
// counts as a failure like a file that cannot be written, which lets callers pass on the result of
// a lookup.
void save(QWidget* widget, const QString& name) {
    settle();
    QString file = output.filePath(name + variant + QStringLiteral(".png"));
    if (widget == nullptr || !widget->grab().save(file)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(file));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

// Needs an empty database: the colours below, and the later code that uses project 1 and 2, rely
// on "Garden shed" and "Thesis chapter 3" being the first two projects added.
void sampleData(Database& db) {
    AddUser(db, "Ann Baker");
    AddUser(db, "Carlos Diaz");
    AddUser(db, "Mei Chen");
    Key ann = *FindUserNo(db, "Ann Baker");
    AddProject(db, ann, "Garden shed", "2026/12/01", "2027/03/31");
    AddProject(db, ann, "Thesis chapter 3", "2026/11/15", "2027/01/31");
    AddProject(db, ann, "Kitchen renovation", "2027/01/10", "2027/06/30");
    AddProject(db, ann, "Website relaunch", "2026/12/14", "2027/02/14");
    AddActivity(db, ann, "Swimming");
    AddActivity(db, ann, "Reading");
    db.run("UPDATE colorinfo SET colors = ? WHERE projectno = 1", "8454016");
    db.run("UPDATE colorinfo SET colors = ? WHERE projectno = 2", "16761024");
}

// Frames of a project next to another project's and an activity's, weekly
// and on dates of the week of today, so both grids show all three colours.
void timeframeData(Database& db, Key userNo, const std::string& today) {
    // An owner is a kind and a number, and projects and activities are numbered apart: project 1
    // is the garden shed, activity 1 is swimming.
    const FrameOwner garden{'P', 1}, thesis{'P', 2}, swimming{'A', 1};
    const auto weekly = [&](FrameOwner owner, int day, const char* start, const char* end) {
        AddWeeklyDay(db, userNo, owner, day, start, end, EnglishWeekdayNames);
    };
    weekly(garden, 2, "09 AM", "11 AM");
    weekly(garden, 4, "02 PM", "04 PM");
    weekly(garden, 7, "10 AM", "12 PM");
    weekly(thesis, 3, "08 AM", "10 AM");
    weekly(thesis, 5, "07 PM", "08 PM");
    // The end names the last hour that belongs to the frame, so the same hour as start and end
    // makes a frame of one hour, and "09 AM" to "11 AM" covers three.
    weekly(swimming, 6, "06 AM", "06 AM");
    weekly(swimming, 2, "06 PM", "06 PM");
    const auto week = WeekOfDate(today);
    // Looks in the week of today for the date with the wanted weekday, where 1 is Sunday and 7 is
    // Saturday. Days of the week without a date come as empty strings and are skipped, so a frame
    // on such a day is left out.
    const auto single = [&](FrameOwner owner, int weekday, const char* start, const char* end) {
        for (const std::string& date : week)
            if (!date.empty() && WeekdayNumber(date) == weekday)
                AddSingleFrame(db, userNo, owner, date, start, end, EnglishWeekdayNames);
    };
    single(garden, 5, "09 AM", "11 AM");
    single(garden, 6, "01 PM", "03 PM");
    single(thesis, 4, "09 AM", "09 AM");
}

// A plain click on a cell of the grid, then a Shift+click further down.
void pickRange(QTableWidget* grid, int column, int firstRow, int lastRow) {
    // The cell needs an item, since its rectangle is asked for through the item. The point is in
    // the coordinates of the viewport, which is why the clicks go to the viewport and not to the
    // grid.
    const auto at = [grid, column](int row) {
        return grid->visualItemRect(grid->item(row, column)).center();
    };
    // The plain click comes first because it sets the anchor from which the Shift+click extends
    // the selection.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at(firstRow));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(lastRow));
}

// A three-level breakdown of the garden shed (its frames come from timeframeData).
void taskData(Database& db, Key user, Key project) {
    // Each project has one task without a parent, the row with anterior 0, and the breakdown hangs
    // below it.
    Key root = *db.queryInt("SELECT taskno FROM task WHERE projectno = ? AND anterior = 0", project);
    // Adds one task and returns its number, so that it can serve as the parent of the next ones.
    // The newest task has the highest number, which is why MAX(taskno) finds it. Without the
    // optional arguments the task is a branch with no duration of its own.
    auto add = [&](Key parent, const char* name, bool final = false, const char* hours = "",
                   const char* minutes = "", const char* notes = "") {
        AddSubtask(db, user, project, parent, {name, final, hours, minutes, notes});
        return *db.queryInt("SELECT MAX(taskno) FROM task");
    };
    add(root, "Plan and permits", true, "3", "30", "Check the boundary with the neighbours first");
    Key base = add(root, "Foundation");
    add(base, "Level the ground", true, "4");
    add(base, "Pour concrete slab", true, "6", "30");
    // Three levels meet here: "Frame and walls" holds "Raise the walls", which in turn holds the
    // front and the back wall.
    Key walls = add(root, "Frame and walls");
    add(walls, "Cut timber to length", true, "5", "15",
        "Larch, 45 x 70 mm. Keep the offcuts for the door frame.");
    Key raise = add(walls, "Raise the walls");
    add(raise, "Front wall with door", true, "3");
    add(raise, "Back wall", true, "2", "30");
    add(walls, "Brace the corners", true, "1", "45");
    add(root, "Roof and felt", true, "8");
    add(root, "Paint and finish", true, "5");
    // Runs after the last task is in, so that the order it works out covers the whole breakdown.
    ranking(db, user, project);
}

// Every node of the outline, depth first, parents before their children;
// a branch's children are loaded as when it is opened.
void forEachNode(QTreeView* tree, const std::function<void(const QModelIndex&)>& visit,
                 const QModelIndex& under = {}) {
    QAbstractItemModel* model = tree->model();
    // The model loads children on demand, so without this the row count of a branch that was never
    // opened would leave its tasks out.
    if (model->canFetchMore(under))
        model->fetchMore(under);
    for (int row = 0; row < model->rowCount(under); ++row) {
        const QModelIndex node = model->index(row, 0, under);
        // The visitor sees a node before its children are walked, so it may expand or select the
        // node while the walk goes on.
        visit(node);
        forEachNode(tree, visit, node);
    }
}

// The task screen with the walls opened and their first final task chosen.
void shootTasks(MDIForm1* main, Services& services) {
    AppState& state = services.state;
    Key project = *services.db().queryInt("SELECT projectno FROM projects WHERE projectname = ?",
                                          std::string("Garden shed"));
    // The tasks and the chosen project must be in place before the screen is shown, since it reads
    // them when it opens.
    taskData(services.db(), state.CurrentUserNo, project);
    state.SelProjectNo = project;
    main->ShowOnly(screen::Task);
    settle();
    auto* tree = main->findChild<QTreeView*>(QStringLiteral("TreeView1"));
    auto* list = main->findChild<QListView*>(QStringLiteral("List1"));
    // Without the outline or the list there is nothing worth a picture, so one failure is counted
    // and the rest of the run goes on.
    if (tree == nullptr || list == nullptr) {
        ++failures;
        return;
    }
    forEachNode(tree, [tree](const QModelIndex& node) {
        const QString text = node.data().toString();
        // Only these three branches are opened, so "Raise the walls" stays closed and the picture
        // shows both states.
        if (text == QStringLiteral("Garden shed") || text == QStringLiteral("Frame and walls") ||
            text == QStringLiteral("Foundation"))
            tree->expand(node);
        // Making a node current does not emit clicked in Qt, so the signal is sent by hand to set
        // off what a real click on the branch would.
        if (text == QStringLiteral("Frame and walls")) {
            tree->setCurrentIndex(node);
            emit tree->clicked(node);
        }
    });
    // Comes after the walk, because the list shows the tasks of the branch chosen there.
    list->setCurrentIndex(list->model()->index(0, 0));
    save(main, QStringLiteral("frmtask"));
}

// The task screen of a project that runs late: Carlos's bathroom, due three
// weeks from today with four frame hours a week, shown with the tool tip of
// its last task. Taken from the screen, where the tip is a window of its own.
void shootLateForecast(MDIForm1* main, Services& services, const std::string& today) {
    Database& db = services.db();
    AppState& state = services.state;
    // Remembered because the screens work for the user in the shared state; both ways out of this
    // function put it back.
    const Key chosen = state.CurrentUserNo;
    state.CurrentUserNo = *FindUserNo(db, "Carlos Diaz");
    // Today and the 20 days after it are 21 days, the three weeks that the project has.
    AddProject(db, state.CurrentUserNo, "Bathroom refit", today, *AddDays(today, 20));
    const Key project =
        *db.queryInt("SELECT projectno FROM projects WHERE projectname = ?", std::string("Bathroom refit"));
    const Key root = *db.queryInt("SELECT taskno FROM task WHERE projectno = ? AND anterior = 0", project);
    Key last = 0;
    // The four tasks take 4:00, 3:30, 6:00 and 2:30, together 16 hours. Three weeks of four frame
    // hours offer only 12, so the last task cannot be done in time.
    for (const auto& [name, hours, minutes] :
         {std::tuple{"Remove old tiles", "4", "0"}, std::tuple{"Fix the pipes", "3", "30"},
          std::tuple{"Tile the walls", "6", "0"}, std::tuple{"Grout and seal", "2", "30"}}) {
        AddSubtask(db, state.CurrentUserNo, project, root, {name, true, hours, minutes, ""});
        // Overwritten on each pass, so after the loop it holds the number of "Grout and seal", the
        // task whose tool tip is wanted.
        last = *db.queryInt("SELECT MAX(taskno) FROM task");
    }
    const FrameOwner bathroom{'P', project};
    // Two frames of two hours each, since the end hour counts: 06 PM and 07 PM on Tuesday, 09 AM
    // and 10 AM on Saturday.
    AddWeeklyDay(db, state.CurrentUserNo, bathroom, 3, "06 PM", "07 PM", EnglishWeekdayNames);
    AddWeeklyDay(db, state.CurrentUserNo, bathroom, 7, "09 AM", "10 AM", EnglishWeekdayNames);
    state.SelProjectNo = project;
    // The garden shed's task screen goes first: a screen still open is only raised.
    main->ShowOnly(screen::UserHome);
    main->ShowOnly(screen::Task);
    settle();
    QWidget* tasks = main->openScreen(QStringLiteral("frmtask"));
    auto* tree = tasks == nullptr ? nullptr : tasks->findChild<QTreeView*>(QStringLiteral("TreeView1"));
    // An outline without rows means that the screen did not load the project. The user is put back
    // here as well, because the shots that follow work for Ann.
    if (tree == nullptr || tree->model()->rowCount() == 0) {
        ++failures;
        state.CurrentUserNo = chosen;
        return;
    }
    // The first row is the project's root task. Its children have no rectangle on the screen until
    // it is open, and the tip is placed by that rectangle.
    tree->expand(tree->model()->index(0, 0));
    settle();
    forEachNode(tree, [tree, last](const QModelIndex& node) {
        // The outline keeps the task number under UserRole, which finds the task more reliably
        // than its name. Returning here only passes over this node.
        if (node.data(Qt::UserRole).toInt() != last)
            return;
        const QRect row = tree->visualRect(node);
        // showText wants a point on the whole screen, so the middle of the row is mapped from the
        // viewport first.
        QToolTip::showText(tree->viewport()->mapToGlobal(row.center()), node.data(Qt::ToolTipRole).toString(),
                           tree);
    });
    settle();
    // The place of the main window in global coordinates, so that the cut from the screen holds
    // the window and the tip lying over it.
    const QRect area(main->mapToGlobal(QPoint(0, 0)), main->size());
    const QString file = output.filePath(QStringLiteral("frmtask-late") + variant + QStringLiteral(".png"));
    QPixmap picture = main->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    // A Wayland compositor gives no picture of its screen: the window alone, without the tip.
    if (picture.isNull())
        picture = main->grab();
    if (picture.save(file))
        std::printf("%s\n", qPrintable(file));
    else
        ++failures;
    QToolTip::hideText();
    state.CurrentUserNo = chosen;
}

// Wednesday 2026/12/16: two reminders, and five tasks of the garden shed and
// the thesis laid into one single-date frame each.
const std::string SampleDay = "2026/12/16";

// Mei's own two projects, so the other screens' sample frames do not use up
// their tasks before the day: returns her user number.
Key dailyScheduleData(Database& db) {
    const Key user = *FindUserNo(db, "Mei Chen");
    AddProject(db, user, "Bathroom tiles", SampleDay, "2027/02/28");
    AddProject(db, user, "Conference talk", SampleDay, "2027/01/31");
    // Looks up by user and name together, so a project of the same name belonging to another user
    // cannot be picked.
    const auto project = [&](const std::string& name) {
        return *db.queryInt("SELECT projectno FROM projects WHERE userno = ? AND projectname = ?", user,
                            name);
    };
    const Key tiles = project("Bathroom tiles"), talk = project("Conference talk");
    db.run("UPDATE colorinfo SET colors = ? WHERE projectno = ?", "8454016", tiles);
    db.run("UPDATE colorinfo SET colors = ? WHERE projectno = ?", "16761024", talk);
    // The reminder tables differ in the name of their day column, so table and column are joined
    // into the SQL text, while the values are bound. The number is the next free one in that
    // table.
    auto reminder = [&](const char* table, const char* dayColumn, const std::string& dayValue,
                        const std::string& text, const std::string& notes, const std::string& time) {
        const Key number = db.nextKey(table, "reminderno");
        db.run(std::string("INSERT INTO ") + table + " (reminderno, reminder, notes, " + dayColumn +
                   ", rtime, userno) VALUES (?, ?, ?, ?, ?, ?)",
               number, text, notes, dayValue, time, user);
    };
    // Writes a finished row straight into the task table, below the root of the project. The rank
    // is given by the caller and used for Torder too, so ranking() is not needed afterwards, and a
    // task can start out as done.
    auto finalTask = [&](Key project, const std::string& name, const std::string& duration, int rank,
                         const std::string& done, const std::string& notes) {
        const Key root =
            db.queryInt("SELECT taskno FROM task WHERE projectno = ? AND anterior = 0", project).value_or(0);
        db.run("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
               "duration, nextcounter, notes, spareno, userno, done, donedate) "
               "VALUES (?, ?, ?, ?, ?, 0, ?, 'Y', ?, 0, ?, 0, ?, ?, '')",
               db.nextKey("task", "taskno"), name, project, root, rank, rank, duration, notes, user, done);
    };
    // Activity number 0 marks the frame as belonging to a project. Start and end are whole hours,
    // with the end hour included.
    auto frame = [&](Key project, const std::string& start, const std::string& end) {
        db.run("INSERT INTO timeframesingle (timeframeno, projectno, activityno, starttime, endtime, Tdate, "
               "userno) VALUES (?, ?, 0, ?, ?, ?, ?)",
               db.nextKey("timeframesingle", "timeframeno"), project, start, end, SampleDay, user);
    };
    // All rows below go in as one unit, and the commit has to come before a window reads them.
    auto tx = db.transaction();
    reminder("remindersingle", "rdate", SampleDay, "Call the tile shop", "Ask about the delivery date",
             "08:30 AM");
    // Weekday 4 is Wednesday, the weekday of SampleDay, so this weekly reminder shows up beside
    // the one with a fixed date.
    reminder("reminderweek", "rweekday", "4", "Team meeting", "Room 2.14", "11:00 AM");
    // The ranks count from 1 within each project. Each project has its first task done and the
    // rest open, so the schedule shows both states.
    finalTask(tiles, "Remove old tiles", "1:30", 1, "Yes", "Rent the breaker");
    finalTask(tiles, "Level the wall", "2:0", 2, "No", "");
    finalTask(talk, "Read sources", "1:0", 1, "Yes", "Library copies");
    finalTask(talk, "Outline sections", "0:45", 2, "No", "");
    finalTask(talk, "Draft introduction", "1:30", 3, "No", "Max. 2 pages");
    frame(tiles, "08 AM", "10 AM");
    frame(talk, "01 PM", "03 PM");
    tx.commit();
    return user;
}

// Declared ahead because dailySchedule calls it before its definition.
void savePdf(const QString& name, const std::string& page);

// The daily schedule window, and its printed page for the browser picture
// that scripts/screenshot takes.
void dailySchedule(OstrelApp& ostrel, MDIForm1* main) {
    Services& services = ostrel.services();
    // The window and the report work for Mei, so the user chosen before is kept and put back on
    // both ways out.
    const Key chosen = services.state.CurrentUserNo;
    services.state.CurrentUserNo = dailyScheduleData(services.db());
    // Set before the window is built, so that it opens on the sample day and not on today.
    services.state.ScheduleDay = SampleDay;
    auto* window = opened(new frmdailyschedule(services, main));
    if (auto* grid = window->findChild<QTableView*>(QStringLiteral("MSFlexGrid1")))
        grid->setCurrentIndex(grid->model()->index(5, 3)); // the Done box of the second task
    save(window, QStringLiteral("frmdailyschedule"));
    window->close();
    delete window;
    // A run with a variant ends after the picture, because the pages and PDF files do not differ
    // between looks.
    if (!variant.isEmpty()) {
        services.state.CurrentUserNo = chosen;
        return;
    }

    const QString page = output.filePath(QStringLiteral("frmdailyschedule-report.htm"));
    // The stream is a temporary, so the page is flushed and the file closed at the end of this
    // statement, before its name is printed.
    std::ofstream(page.toStdString(), std::ios::binary)
        << DailyReportHtml(services.db(), services.state.CurrentUserNo, SampleDay, EnglishWeekdayNames);
    std::printf("%s\n", qPrintable(page));
    savePdf(QStringLiteral("frmdailyschedule-report"),
            DailyReportHtml(services.db(), services.state.CurrentUserNo, SampleDay, EnglishWeekdayNames));
    services.state.CurrentUserNo = chosen;
}

// Saves a page as FOLDER/name.pdf, as "Save as PDF" writes it; scripts/screenshot
// renders its first page.
void savePdf(const QString& name, const std::string& page) {
    if (!variant.isEmpty())
        return;
    const QString file = output.filePath(name + QStringLiteral(".pdf"));
    // WritePdf returns something that tests true when it fails, so this branch is the error path.
    if (WritePdf(page, file.toStdString(), name.toStdString())) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(file));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

// Saves a page as FOLDER/name.htm; scripts/screenshot renders it with Chromium.
void savePage(const QString& name, const std::string& page) {
    if (!variant.isEmpty())
        return;
    const QString file = output.filePath(name + QStringLiteral(".htm"));
    // Binary mode writes the bytes of the page as they are, without changing line ends.
    std::ofstream out(file.toStdString(), std::ios::binary | std::ios::trunc);
    out << page;
    if (!out) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(file));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

// A busy week for Ann (three projects and an activity in the week of
// 2026/12/16) and a backlog of thesis work, then the week, the late tasks and
// both pages.
void weekAndLateTasks(OstrelApp& ostrel, MDIForm1* main) {
    Services& services = ostrel.services();
    Database& db = services.db();
    // Relies on Ann being the current user again when dailySchedule has returned.
    const Key ann = services.state.CurrentUserNo;
    auto project = [&](const char* name) {
        return *db.queryInt("SELECT projectno FROM projects WHERE projectname = ?", name);
    };
    const Key shed = project("Garden shed");
    const Key thesis = project("Thesis chapter 3");
    const Key website = project("Website relaunch");
    const Key swimming = (*db.queryInt("SELECT activityno FROM activity WHERE activityname = 'Swimming'"));
    db.run("UPDATE colorinfo SET colors = '4227327' WHERE projectno = ?", website);
    db.run("UPDATE colorinfo SET colors = '16744576' WHERE activityno = ?", swimming);
    auto tx = db.transaction();
    // One of the two numbers is 0, depending on whether the frame belongs to a project or an
    // activity. The weekday is stored as text, "1" for Sunday up to "7" for Saturday.
    auto weekly = [&](Key projectNo, Key activityNo, const char* day, const char* start, const char* end) {
        db.run(
            "INSERT INTO timeframeweek (timeframeno, projectno, activityno, starttime, endtime, day, userno) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            db.nextKey("timeframeweek", "timeframeno"), projectNo, activityNo, std::string(start),
            std::string(end), std::string(day), ann);
    };
    weekly(shed, 0, "1", "10 AM", "12 PM");
    weekly(shed, 0, "7", "09 AM", "12 PM");
    // The same morning frame on Monday and on Friday.
    for (const char* day : {"2", "6"})
        weekly(thesis, 0, day, "08 AM", "10 AM");
    weekly(website, 0, "3", "01 PM", "04 PM");
    weekly(website, 0, "5", "01 PM", "03 PM");
    weekly(0, swimming, "2", "06 PM", "06 PM");
    weekly(0, swimming, "5", "06 PM", "07 PM");
    // Friday of the week of 2026/12/16, so the picture has a frame bound to a date beside the
    // weekly ones.
    db.run(
        "INSERT INTO timeframesingle (timeframeno, projectno, activityno, starttime, endtime, Tdate, userno) "
        "VALUES (?, ?, 0, '02 PM', '03 PM', '2026/12/18', ?)",
        db.nextKey("timeframesingle", "timeframeno"), website, ann);
    // The thesis backlog goes on after the tasks it already has.
    const Key root = *db.queryInt("SELECT taskno FROM task WHERE projectno = ? AND anterior = 0", thesis);
    // The highest rank so far, or 0 when the thesis has no final task yet; then "Collect sources"
    // gets 1 and "Draft 3.2 Results" gets 6.
    int rank = static_cast<int>(
        db.queryInt("SELECT MAX(rank) FROM task WHERE projectno = ? AND finaltask = 'Y'", thesis)
            .value_or(0));
    // Durations are written as hours and minutes without padding, so "3:0" is three hours and
    // "1:45" an hour and three quarters.
    const struct {
        const char* name;
        const char* duration;
        const char* notes;
        const char* done;
    } tasks[] = {
        {"Collect sources", "3:0", "Library and the two review papers", "Yes"},
        {"Outline chapter 3", "2:30", "", "No"},
        {"Literature notes", "6:0", "One page per paper", "No"},
        {"Draft 3.1 Method", "5:30", "", "No"},
        {"Figures for 3.1", "1:45", "Export at 300 dpi", "No"},
        {"Draft 3.2 Results", "8:0", "", "No"},
    };
    for (const auto& t : tasks) {
        // Raised before the insert, so the first new task follows the highest rank and does not
        // share it.
        ++rank;
        db.run("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
               "duration, nextcounter, notes, spareno, userno, done, donedate) "
               "VALUES (?, ?, ?, ?, ?, 0, ?, 'Y', ?, 0, ?, 0, ?, ?, '')",
               db.nextKey("task", "taskno"), std::string(t.name), thesis, root, rank, rank,
               std::string(t.duration), std::string(t.notes), ann, std::string(t.done));
    }
    // The screen and the reports below read these rows, so they are committed first.
    tx.commit();

    main->ShowOnly(screen::Schedule);
    settle();
    // The date is only typed in here; the button after it makes the screen show that week, so the
    // order matters.
    if (auto* date = main->findChild<QDateEdit*>(QStringLiteral("MaskEdBox1")))
        date->setDate(QDate(2026, 12, 16));
    if (auto* ok = main->findChild<QPushButton*>(QStringLiteral("Command2")))
        ok->click();
    save(main, QStringLiteral("frmschedule"));

    auto* late = opened(new frmlatetask(services, main));
    save(late, QStringLiteral("frmlatetask"));
    late->close();

    // The page and the PDF file get the same arguments and so show the same report, once for the
    // browser and once as the program writes it.
    savePage(QStringLiteral("weekly-report"),
             WeeklyReportHtml(db, ann, "2026", weekfind("2026/12/16"), EnglishWeekdayNames));
    savePdf(QStringLiteral("weekly-report"),
            WeeklyReportHtml(db, ann, "2026", weekfind("2026/12/16"), EnglishWeekdayNames));
    // Late tasks are judged by the real date of the run, unlike the week above, which is fixed, so
    // this report can differ from one day to the next.
    const std::string today = services.clock.today();
    savePage(QStringLiteral("latetasks-report"), LateTasksReportHtml(db, ann, today, EnglishWeekdayNames));
    savePdf(QStringLiteral("latetasks-report"), LateTasksReportHtml(db, ann, today, EnglishWeekdayNames));
}

// Fills in what all kinds of reminder share. Weekdays are given as 1 to 7 and stored from index 0,
// so {3, 5} sets places 2 and 4. Dates are left to the caller, since only some kinds need them.
ReminderEntry reminderEntry(ReminderKind kind, const char* text, const char* notes, const char* time,
                            const char* half, std::initializer_list<int> weekdays = {}) {
    ReminderEntry entry;
    entry.kind = kind;
    entry.reminder = text;
    entry.notes = notes;
    entry.timeBox = time;
    entry.ampm = half;
    for (int day : weekdays)
        entry.weekdays[static_cast<std::size_t>(day - 1)] = true;
    return entry;
}

// The reminder screen with the weekly kind listed, and an alert with three reminders due.
void reminderShots(OstrelApp& ostrel, MDIForm1* main) {
    Services& services = ostrel.services();
    Database& db = services.db();
    const Key ann = services.state.CurrentUserNo;
    const std::string today = services.clock.today();
    ReminderEntry daily =
        reminderEntry(ReminderKind::Daily, "Take vitamins", "With breakfast", "09:30", "AM");
    daily.date = today;
    // With today counted, the daily reminder runs for 31 days.
    daily.endDate = *AddDays(today, 30);
    ReminderEntry single = reminderEntry(ReminderKind::Single, "Dentist appointment",
                                         "Dr. Patel, bring the insurance card", "09:30", "AM");
    single.date = today;
    // At 09:30 today three of these are due: the vitamins, the dentist and the plants, whose
    // weekday is taken from today. The others have different times, so the alert has the same
    // three on whatever day the tool runs.
    for (const ReminderEntry& entry :
         {reminderEntry(ReminderKind::Weekly, "Team stand-up", "Video call", "09:15", "AM", {2, 3, 4, 5, 6}),
          reminderEntry(ReminderKind::Weekly, "Swimming lessons", "Pack towel", "06:30", "PM", {3, 5}),
          reminderEntry(ReminderKind::Weekly, "Put the bins out", "", "08:00", "PM", {1}),
          reminderEntry(ReminderKind::Weekly, "Water the plants", "Balcony and kitchen", "09:30", "AM",
                        {WeekdayNumber(today)}),
          daily, single})
        AddReminder(db, ann, entry);

    main->ShowOnly(screen::Reminder);
    settle();
    // Clicked and not just checked, so that the screen reacts as it does to a user and lists the
    // weekly reminders.
    if (auto* weekly = main->findChild<QRadioButton*>(QStringLiteral("optweekly")))
        weekly->click();
    save(main, QStringLiteral("frmReminder"));

    auto* alert = new frmrem(services, main);
    // The entries go in before the window is opened, so that it is fitted to the screen with its
    // contents in place.
    alert->addReminders(today, DueReminders(db, ann, today, 9, 30));
    opened(alert);
    save(alert, QStringLiteral("frmrem"));
    alert->close();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Windows are closed between the pictures, and Qt would otherwise ask the application to quit
    // when the last visible one goes.
    app.setQuitOnLastWindowClosed(false);
    // ostrel_screenshots [FOLDER [--dark] [--variant=NAME]]
    output.setPath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    // Options are read from the second argument on, so the folder has to be named before them.
    // Unknown options are passed over.
    for (int i = 2; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("--dark")) {
            // Fusion in the colours of a dark desktop theme.
            QApplication::setStyle(QStringLiteral("Fusion"));
            QApplication::setPalette(DarkPalette());
        } else if (option.startsWith(QLatin1String("--variant="))) {
            // Takes everything after the first equals sign, so --variant=1366x768 makes file names
            // end in "-1366x768".
            variant = QLatin1Char('-') + option.section(QLatin1Char('='), 1);
        }
    }
    // Creates missing parent folders too, and does no harm when the folder is already there.
    QDir().mkpath(output.path());

    // Settings, plan, desktop and autostart all live below this folder, which is removed at the
    // end, so a run leaves the user's own data and shortcuts alone.
    QTemporaryDir temp;
    QString settingsFile = temp.filePath(QStringLiteral("Ostrel.conf"));
    {
        // The block ends the life of the settings object, which writes the file out before
        // OstrelApp opens it.
        QSettings ini(settingsFile, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Data/Folder"), temp.filePath(QStringLiteral("data")));
        // The plan on an (empty) server database instead of the file.
        if (const QString server = qEnvironmentVariable("OSTREL_SCREENSHOT_SERVER"); !server.isEmpty())
            ini.setValue(QStringLiteral("Data/Server"), server);
    }
    // Messages would stop the run; the tool only writes them out.
    test::FakePrompt prompt;
    prompt.echo = true;
    test::FakeLauncher launcher;
    SystemClock clock;
    // Shortcuts made or removed during the run go to these temporary folders.
    DesktopPaths paths{temp.filePath(QStringLiteral("Desktop")).toStdString(),
                       temp.filePath(QStringLiteral("autostart")).toStdString(), "/usr/bin/ostrel"};
    OstrelApp ostrel(settingsFile, paths, prompt, launcher, clock, AppScreens());
    // Without a started program there is nothing to show, so the run ends here with an error
    // before the first picture.
    if (!ostrel.start())
        return 1;
    frmMenu& menu = ostrel.trayHost();
    save(menu.selection(), QStringLiteral("frmSelection"));

    // This click opens the main window, so mainWindow() is asked for only after it.
    menu.selection()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    MDIForm1* main = menu.mainWindow();
    // Xvfb has no window manager to maximise the window.
    main->setGeometry(main->screen()->availableGeometry());
    // The first start: no user yet, and the hint how to add one.
    save(main, QStringLiteral("frmuserselect-first"));
    // Added only now, because the picture before it needs a database without users.
    sampleData(ostrel.services().db());
    // The selection screen read the (then empty) user list when it opened.
    main->openScreen(QStringLiteral("frmuserselect"))->parentWidget()->close();
    // Opens the screen anew, since the old one was closed above, and so the list is read with the
    // three users in it.
    main->ShowOnly(screen::UserSelect);
    save(main, QStringLiteral("frmuserselect"));

    RemoveShortcut(paths, StartupShortcutFolder);
    main->showShortcuts(false);
    // The form sits in a subwindow of the main window, so its parent is saved to have the frame in
    // the picture too.
    save(main->findChild<frmShortcut*>(QStringLiteral("frmShortcut"))->parentWidget(),
         QStringLiteral("frmShortcut"));
    main->findChild<frmShortcut*>(QStringLiteral("frmShortcut"))->parentWidget()->close();

    AppState& state = ostrel.services().state;
    // The home screen shows the data of the current user, so the user is set before it is opened.
    state.CurrentUserNo = *FindUserNo(ostrel.services().db(), "Ann Baker");
    main->setUserChosen(true);
    main->ShowOnly(screen::UserHome);
    settle();
    if (auto* list = main->findChild<QListWidget*>(QStringLiteral("List1"))) {
        list->setCurrentRow(0);
        list->item(0)->setSelected(true);
        // Selecting a row in code does not emit itemClicked, so the signal is sent by hand to make
        // the screen show the details of the first entry.
        emit list->itemClicked(list->item(0));
    }
    save(main, QStringLiteral("frmuserhome"));

    // The colour picker takes what it works on from the shared state: here project 1, the garden
    // shed.
    state.SelKind = "P";
    state.SelProjectNo = 1;
    auto* picker = opened(new frmcolorpicker(ostrel.services(), main));
    save(picker, QStringLiteral("frmcolorpicker"));
    picker->close();

    // The frames must exist before the screen opens, and the task screen further down needs those
    // of the garden shed as well.
    timeframeData(ostrel.services().db(), state.CurrentUserNo, clock.today());
    // Set again, so that the timeframe screen does not depend on what the picker left in the
    // shared state.
    state.SelKind = "P";
    state.SelProjectNo = 1;
    main->ShowOnly(screen::Timeframe);
    settle();
    if (QWidget* frames = main->openScreen(QStringLiteral("frmTimeframe"))) {
        pickRange(frames->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid2")), 3, 15, 17);
        save(main, QStringLiteral("frmTimeframe-single"));
        // The weekly grid has to be on display before cells in it can be clicked, so the option is
        // switched first.
        frames->findChild<QRadioButton*>(QStringLiteral("optweekly"))->click();
        pickRange(frames->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1")), 6, 14, 16);
        save(main, QStringLiteral("frmTimeframe-weekly"));
    } else {
        ++failures;
    }
    // Comes after timeframeData, whose frames for the garden shed the tasks are planned into.
    shootTasks(main, ostrel.services());
    shootLateForecast(main, ostrel.services(), clock.today());
    auto* calendar = opened(new frmexportcalendar(ostrel.services(), main));
    save(calendar, QStringLiteral("frmexportcalendar"));
    calendar->close();
    // The two windows of the Options menu; the day's first opening made a backup to offer.
    auto* password = new frmpassword(ostrel.services(), main);
    password->show();
    save(password, QStringLiteral("frmpassword"));
    password->close();
    auto* restore = new frmrestore(ostrel.services(), main);
    restore->show();
    save(restore, QStringLiteral("frmrestore"));
    restore->close();
    auto* feed = opened(new frmcalendarfeed(ostrel.services(), main));
    save(feed, QStringLiteral("frmcalendarfeed"));
    feed->close();
    auto* publish = opened(new frmpublishcalendar(ostrel.services(), main));
    save(publish, QStringLiteral("frmpublishcalendar"));
    publish->close();
    // These three run in this order: the daily schedule puts Ann back as the current user, and the
    // two after it add their rows for whoever is current. Their frames come too late to crowd the
    // timeframe pictures above.
    dailySchedule(ostrel, main);
    weekAndLateTasks(ostrel, main);
    reminderShots(ostrel, main);
    // The user guide as it opens, in the program's language.
    auto* help = opened(new frmhelp(main));
    save(help, QStringLiteral("frmhelp"));
    help->close();

    // A single missing picture makes the run fail, though the others have been written.
    return failures == 0 ? 0 : 1;
}
