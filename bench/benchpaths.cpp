// SPDX-License-Identifier: GPL-3.0-or-later
// ostrel_bench: makes the heavy database, measures the hot paths on it beside
// the plain reading of the rows each path needs, and, with --complexity, how
// the paths grow with a project's age and its number of tasks.

#include "bench/benchsupport.hpp"
#include "bench/heavydb.hpp"
#include "bench/writefloor.hpp"

#include "reminders/due.hpp"
#include "schedules/daily.hpp"
#include "schedules/done.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "schedules/reports.hpp"
#include "schedules/weekgrid.hpp"
#include "store/pgengine.hpp"
#include "tasks/ranking.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/framegrids.hpp"
#include "timeframes/timefigures.hpp"
#include "timeframes/weekinput.hpp"
#include "timeframes/weeks.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <unistd.h>

using namespace ostrel;
using namespace ostrel::bench;

namespace {

// ---- Baselines ----

// The plainest read of a table's rows: every row of the user (and of the
// project, for a path about one project), the columns the path needs.
struct PlainRead {
    // Both strings are pasted into the SQL text by ReadPlainly, because names of tables and
    // columns cannot be bound as parameters. They are meant for the constants below, not for
    // input.
    std::string table, columns;
    bool ofProject = false;
};

// The yardstick for a hot path: it runs the reads one after another and fetches every column of
// every row, with no joining, sorting or arithmetic. What a path takes beyond this is its own work
// or extra reading.
void ReadPlainly(Database& db, Key userNo, Key projectNo, const std::vector<PlainRead>& reads) {
    for (const PlainRead& read : reads) {
        Statement rows =
            read.ofProject
                ? db.prepare("SELECT " + read.columns + " FROM " + read.table +
                                 " WHERE userno = ? AND projectno = ?",
                             userNo, projectNo)
                : db.prepare("SELECT " + read.columns + " FROM " + read.table + " WHERE userno = ?", userNo);
        const int columns = rows.columnCount();
        while (rows.step())
            for (int column = 0; column < columns; ++column) {
                // Fetched as text whatever the column's type, so the cost of copying each value
                // out of the store is part of the baseline.
                std::string value = rows.getText(column);
                // Without this the compiler could drop a string nobody looks at.
                benchmark::DoNotOptimize(value);
            }
    }
}

// The rows of each table as the paths read them.
const PlainRead Projects{"projects", "projectno, projectname, startdate, enddate"};
const PlainRead Activities{"activity", "activityno, activityname"};
const PlainRead Colours{"colorinfo", "projectno, activityno, colors"};
const PlainRead WeeklyFrames{"timeframeweek", "timeframeno, projectno, activityno, starttime, endtime, day"};
const PlainRead SingleFrames{"timeframesingle",
                             "timeframeno, projectno, activityno, starttime, endtime, Tdate"};
// Tasks of all the user's projects, for the paths that lay out a day; ProjectTasks and
// OutlineTasks read the one project's rows instead.
const PlainRead StreamTasks{"task", "taskno, projectno, finaltask, rank, duration, done, taskname, notes"};
const PlainRead ProjectTasks{"task",
                             "taskno, taskname, anterior, Torder, finaltask, duration, notes, done, rank, "
                             "nextcounter",
                             true};
const PlainRead OutlineTasks{"task", "taskno, taskname, anterior, Torder, finaltask", true};
const PlainRead ProjectWeekly{"timeframeweek", "timeframeno, starttime, endtime, day", true};
const PlainRead ProjectSingles{"timeframesingle", "timeframeno, starttime, endtime, Tdate", true};
const std::vector<PlainRead> Reminders = {
    {"reminderDaily", "reminderno, reminder, notes, startdate, enddate, rtime"},
    {"remindersingle", "reminderno, reminder, notes, rdate, rtime"},
    {"reminderweek", "reminderno, reminder, notes, rweekday, rtime"},
    {"remindermonth", "reminderno, reminder, notes, rday, rtime"},
    {"reminderannual", "reminderno, reminder, notes, rmonth, rday, rtime"}};

// Takes the left list by value and adds to that copy, so the shared constants stay as they are. It
// joins the day's five reads with the five reminder tables for the day screen's baseline.
std::vector<PlainRead> operator+(std::vector<PlainRead> a, const std::vector<PlainRead>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- One hot path ----

struct HotPath {
    // Filled by position in HotPaths: after stands last and has a default, so an entry without it
    // ends at its reads, while an entry without before has to write an empty {} in its place.
    std::string label;
    std::function<void()> run;
    std::function<void()> before;  // untimed, before every run (may be empty)
    std::vector<PlainRead> reads;  // the baseline: the rows read plainly
    std::function<void()> after{}; // untimed, after every run (may be empty)
};

// Runs before, run and after in that order in each iteration, with the clock stopped around before
// and after. A path that changes rows must undo it in after, since the next iteration and the
// benchmarks that follow use the same database.
void RunTimed(benchmark::State& state, const std::function<void()>& before, const std::function<void()>& run,
              const std::function<void()>& after) {
    for (auto _ : state) {
        // Skipped altogether when empty, because stopping and starting the clock costs time itself
        // and would weigh on short runs.
        if (before) {
            state.PauseTiming();
            before();
            state.ResumeTiming();
        }
        run();
        if (after) {
            state.PauseTiming();
            after();
            state.ResumeTiming();
        }
    }
}

// Real time rather than processor time decides the figures, so waiting for the disk or the server
// counts.
void Register(const std::string& label, std::function<void(benchmark::State&)> body) {
    benchmark::RegisterBenchmark(label.c_str(), std::move(body))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Registers two benchmarks, the path and its plain read, and notes the label under which
// ComparedRows later finds both. Nothing runs yet: db has to stay open until
// RunSpecifiedBenchmarks returns.
void RegisterPath(Database& db, Key userNo, Key projectNo, const HotPath& path,
                  std::vector<std::string>& labels) {
    // The path is captured by value, since the list it comes from is gone once the registering
    // loop ends.
    Register(path.label,
             [path](benchmark::State& state) { RunTimed(state, path.before, path.run, path.after); });
    // ComparedRows builds the same " [baseline]" ending to look the result up, so the two have to
    // change together.
    Register(path.label + " [baseline]",
             [&db, userNo, projectNo, reads = path.reads](benchmark::State& state) {
                 for (auto _ : state)
                     ReadPlainly(db, userNo, projectNo, reads);
             });
    labels.push_back(path.label);
}

// A write measured beside its floor: the rows it changes written by plain
// one-row statements in one transaction. Both put the rows back, untimed,
// after every run, so every run starts from the same plan.
struct WritePath {
    // The tables are what RowChanges is given to find the changed rows in, so a write that touches
    // another table needs it listed here: the entries that add or delete name keymark beside their
    // own table.
    std::string label;
    std::vector<std::string> tables; // where it writes
    std::function<void()> run;
    // Untimed, before every run and again after the rows are put back: a
    // change the write follows, made and taken back (may be empty).
    std::function<void()> toggle{};
};

// Registers the write and its floor, which share one set of recorded row changes. The write's
// iteration is toggle, run, undo, toggle, with only run timed; the floor's is apply, undo, with
// only apply timed.
void RegisterWrite(Database& db, const WritePath& path, std::vector<std::string>& labels) {
    // Found on the first run of either of the two, before its timing starts,
    // so that a run of other benchmarks does not pay for it.
    auto found = std::make_shared<std::optional<RowChanges>>();
    // The lambda is copied into both benchmarks, but the copies share found through the
    // shared_ptr, so the changes are worked out once, by whichever of the two runs first.
    auto changes = [&db, path, found]() -> const RowChanges& {
        if (!*found) {
            // The write is recorded in the state it will be measured in, after the toggle. The
            // second call below takes the toggle back, so the calls have to stay paired.
            if (path.toggle)
                path.toggle();
            found->emplace(RowChanges::Of(db, path.tables, path.run));
            if (path.toggle)
                path.toggle();
        }
        return **found;
    };
    Register(path.label, [&db, path, changes](benchmark::State& state) {
        // Asked for before RunTimed enters the benchmark's loop, so a first search for the changes
        // is not timed.
        const RowChanges& rows = changes();
        RunTimed(state, path.toggle, path.run, [&] {
            rows.undo(db);
            if (path.toggle)
                path.toggle();
        });
    });
    // No toggle here: apply writes the recorded rows themselves and does not depend on the order
    // change that led to them.
    Register(path.label + " [baseline]", [&db, changes](benchmark::State& state) {
        const RowChanges& rows = changes();
        RunTimed(
            state, {}, [&] { rows.apply(db); }, [&] { rows.undo(db); });
    });
    labels.push_back(path.label);
}

// Takes a temporary or a named value, so a path's result can be passed straight in. It keeps the
// compiler from removing work whose result is otherwise unused.
template <class T> void Keep(T&& value) {
    benchmark::DoNotOptimize(value);
}

// The order change the ranking follows: the first and the last subtask of
// the root trade places, and back on the next call, so every call finds the
// ranks of the whole project out of date.
std::function<void()> SwapEnds(Database& db, Key userNo, Key projectNo) {
    // The tree is read once, when the path is set up; the closure keeps only numbers and orders,
    // so later calls send two updates and read nothing. With no root, or fewer than two children,
    // an empty function comes back, and callers test for that before calling.
    TaskTree tree = TaskTree::read(db, userNo, projectNo);
    const TaskRecord* root = tree.root();
    if (!root)
        return {};
    const auto children = tree.children(root->taskno);
    if (children.size() < 2)
        return {};
    const Key first = children.front()->taskno, last = children.back()->taskno;
    const int firstOrder = children.front()->order, lastOrder = children.back()->order;
    // Shared, not held in the closure itself, because RegisterWrite copies the function into
    // several lambdas. Separate flags would lose step with the rows, and a call meant to swap
    // might write the orders already there.
    auto swapped = std::make_shared<bool>(false);
    return [&db, first, last, firstOrder, lastOrder, swapped] {
        *swapped = !*swapped;
        Transaction tx = db.transaction();
        // With orders 1 and 9, the first call writes 9 to the first task and 1 to the last, the
        // second writes 1 and 9 again.
        db.run("UPDATE task SET Torder = ? WHERE taskno = ?", *swapped ? lastOrder : firstOrder, first);
        db.run("UPDATE task SET Torder = ? WHERE taskno = ?", *swapped ? firstOrder : lastOrder, last);
        tx.commit();
    };
}

// Start and end hold the same hour in the slots tried below. The day serves weekly frames only;
// for a single date it is set to 0 and not read.
struct FrameSlot {
    int day = 1;
    std::string start = "12 AM", end = "12 AM";
};

// A weekly slot the checks let the project have, so that a check reads
// everything and finds nothing; the last one tried when every slot is taken.
FrameSlot FreeWeeklySlot(Database& db, Key userNo, Key projectNo) {
    // Tries days 1 to 7 and, on each, the hours 6 to 22, so at most 119 checks. An empty answer
    // from the check means the slot is free, and the first such slot is taken.
    FrameSlot slot;
    for (int day = 1; day <= 7; ++day)
        for (int hour = 6; hour < 23; ++hour) {
            slot = {day, FrameTimeText(hour), FrameTimeText(hour)};
            if (!AddWeeklyDayConflict(db, userNo, {'P', projectNo}, day, slot.start, slot.end,
                                      EnglishWeekdayNames))
                return slot;
        }
    return slot;
}

// The same search over the 24 hours of one date. When all are taken it returns hour 23, and the
// check measured with it then finds a conflict.
FrameSlot FreeSingleSlot(Database& db, Key userNo, Key projectNo, const std::string& date) {
    FrameSlot slot;
    for (int hour = 0; hour < 24; ++hour) {
        slot = {0, FrameTimeText(hour), FrameTimeText(hour)};
        if (!SingleFrameConflict(db, userNo, {'P', projectNo}, date, slot.start, slot.end,
                                 EnglishWeekdayNames))
            return slot;
    }
    return slot;
}

// Works on day numbers, so months and leap years need no care: days 10 and 15 give 12, the half
// dropped. Both texts have to be valid dates, as ParseDate's result is dereferenced unchecked.
std::string Middle(const std::string& first, const std::string& last) {
    const long long a = DaysFromCivil(*ParseDate(first)), b = DaysFromCivil(*ParseDate(last));
    return FormatDate(CivilFromDays((a + b) / 2));
}

// The user's projects all running from the first to the last day of the
// plan, and back as they were: the placement then has every project's
// frames and tasks to lay.
std::pair<std::function<void()>, std::function<void()>>
EveryProjectActive(Database& db, Key userNo, const std::string& first, const std::string& last) {
    // Read now, while the projects still have their own dates, and shared with restore. Reading
    // them later, after widen had run, would save the widened dates as the originals.
    auto dates = std::make_shared<std::vector<std::tuple<Key, std::string, std::string>>>();
    Statement rows =
        db.prepare("SELECT projectno, startdate, enddate FROM projects WHERE userno = ?", userNo);
    while (rows.step())
        dates->emplace_back(rows.getInt(0), rows.getText(1), rows.getText(2));
    auto widen = [&db, userNo, first, last] {
        // One statement for all the user's projects. It overwrites their dates in the database, so
        // each widen needs its restore before another path is measured.
        db.run("UPDATE projects SET startdate = ?, enddate = ? WHERE userno = ?", first, last, userNo);
    };
    auto restore = [&db, dates] {
        Transaction tx = db.transaction();
        // Prepared once and reused for each project; the reset makes it ready for the next values.
        // One transaction holds all the updates, so a failure halfway does not leave some projects
        // restored and others widened.
        Statement update = db.prepare("UPDATE projects SET startdate = ?, enddate = ? WHERE projectno = ?");
        for (const auto& [number, start, end] : *dates) {
            update.bindAll(start, end, number);
            update.run();
            update.reset();
        }
        tx.commit();
    };
    return {widen, restore};
}

// Everything a path needs is worked out here, once and before any timing, and captured by value,
// so the closures outlive this function and its locals. What they do not own is the database,
// which has to stay open while they run.
std::vector<HotPath> HotPaths(Database& db, const HeavyFacts& facts) {
    const Key user = facts.userNo;
    const Key project = facts.largestProject;
    // The task and frame screens are looked at while the largest project runs.
    const std::string today = Middle(facts.largestProjectStart, facts.largestProjectEnd);
    const auto busyWeek = WeekOfDate(facts.busiestDay);
    // Dates are written year first, as in "2030/06/12", so the first four characters are the year;
    // the report takes it as text and the week as a number.
    const std::string year = facts.busiestDay.substr(0, 4);
    const int week = weekfind(facts.busiestDay);
    // These searches run the checks themselves, so setting up the paths reads the database even
    // when a filter leaves the frame benchmarks out.
    const FrameSlot weekly = FreeWeeklySlot(db, user, project);
    const FrameSlot single = FreeSingleSlot(db, user, project, today);
    const FrameOwner owner{'P', project};
    const std::string busiest = facts.busiestDay, quiet = facts.quietDay, late = facts.lateDay;
    const auto [widen, restore] = EveryProjectActive(db, user, facts.firstDay, facts.lastDay);
    // A [=] lambda that named db would copy the Database behind the reference; a pointer is copied
    // as a pointer.
    Database* d = &db;

    // The baseline of the paths that place tasks on a day: all the user's frames and tasks, not
    // just those of the largest project.
    const std::vector<PlainRead> day = {Projects, Colours, WeeklyFrames, SingleFrames, StreamTasks};
    const std::vector<PlainRead> week_ = {Projects, Activities, Colours, WeeklyFrames, SingleFrames};
    // Frames of all the user's projects rather than the owner's alone, since these three lists
    // carry no ofProject mark.
    const std::vector<PlainRead> frames = {Projects, WeeklyFrames, SingleFrames};
    return {
        {"LayDay, quiet day", [=] { Keep(LayDay(*d, user, quiet)); }, {}, day},
        {"LayDay, busiest day", [=] { Keep(LayDay(*d, user, busiest)); }, {}, day},
        {"LayDay, every project active", [=] { Keep(LayDay(*d, user, busiest)); }, widen, day, restore},
        {"Day screen load (reminders + placement)",
         [=] {
             // The two calls follow the order in benchlatency.cpp's "Day screen load", and their
             // times add up to one figure.
             Keep(GatherDayReminders(*d, user, busiest));
             Keep(LayDay(*d, user, busiest));
         },
         {},
         day + Reminders},
        {"Week painting with legends, busy week", [=] { Keep(PaintWeek(*d, user, busyWeek)); }, {}, week_},
        {"WeeklyReportHtml, busy week",
         [=] { Keep(WeeklyReportHtml(*d, user, year, week, EnglishWeekdayNames)); },
         {},
         week_},
        {"latetasks, near the end of the range", [=] { Keep(latetasks(*d, user, late)); }, {}, day},
        {"LateTasksReportHtml",
         [=] { Keep(LateTasksReportHtml(*d, user, late, EnglishWeekdayNames)); },
         {},
         day},
        {"Outline, largest project",
         [=] { Keep(ReadOutline(*d, user, project)); },
         {},
         {Projects, OutlineTasks}},
        {"Needed and available, largest project",
         [=] { Keep(ProjectTimeFigures(*d, user, project, today)); },
         {},
         {Projects, ProjectTasks, ProjectWeekly, ProjectSingles}},
        {"TimeframeTimeneed, largest project",
         [=] { Keep(TimeframeTimeneed(*d, user, project, today)); },
         {},
         {Projects, ProjectWeekly, ProjectSingles}},
        {"Weekly frame grid, largest project", [=] { Keep(PaintWeekGrid(*d, user, owner)); }, {}, frames},
        {"Single-date frame grid, busy week",
         [=] { Keep(PaintSingleGrid(*d, user, owner, busyWeek)); },
         {},
         frames},
        {"Weekly frame conflict check",
         [=] {
             // The slot was free at setup, and the added frames are taken back after each measured
             // write, so the check goes through to the end instead of stopping at a conflict.
             Keep(AddWeeklyDayConflict(*d, user, owner, weekly.day, weekly.start, weekly.end,
                                       EnglishWeekdayNames));
         },
         {},
         frames},
        {"Single-date frame conflict check",
         [=] {
             Keep(SingleFrameConflict(*d, user, owner, today, single.start, single.end, EnglishWeekdayNames));
         },
         {},
         frames},
        {"DueReminders, one minute", [=] { Keep(DueReminders(*d, user, busiest, 9, 0)); }, {}, Reminders},
        {"DueRemindersBetween, a day's catch-up",
         [=] { Keep(DueRemindersBetween(*d, user, busiest, 0, 1439)); },
         {},
         Reminders},
    };
}

// A final task below the root's children, the kind of subtask a user saves,
// deletes or ticks off; and the root's first child, the one moved.
struct Subtasks {
    // Copies of the records as they stood at setup. They stay true between runs because each
    // measured write is undone before the next one.
    TaskRecord leaf, first;
    std::size_t rootChildren = 0;
};

// Throws rather than picking something unsuitable: without a root or a second subtask the writes
// would have nothing to move, and a run that measured them would mean nothing.
Subtasks PickSubtasks(Database& db, Key userNo, Key projectNo) {
    const TaskTree tree = TaskTree::read(db, userNo, projectNo);
    const TaskRecord* root = tree.root();
    if (!root)
        throw std::runtime_error("the largest project has no root task");
    const auto top = tree.children(root->taskno);
    if (top.size() < 2)
        throw std::runtime_error("the largest project has fewer than two subtasks");
    // The leaf starts empty and is filled in below; first and rootChildren are final here. The
    // records are copied because the tree ends with this function.
    Subtasks picked{{}, *top.front(), top.size()};
    // The deepest-first search stops at the first final task under a subtask.
    for (const TaskRecord* child : top) {
        // Goes through the root's subtasks in order and looks one level under each, no deeper.
        for (const TaskRecord* below : tree.children(child->taskno))
            if (below->final) {
                picked.leaf = *below;
                return picked;
            }
    }
    // No final task at that level, so the root's first child serves as leaf too, whether or not it
    // is final itself.
    picked.leaf = *top.front();
    return picked;
}

// Turns a stored task back into what the entry form holds, so that saving it changes the name and
// leaves the rest alone.
SubtaskEntry EntryOf(const TaskRecord& task, const std::string& name) {
    // A duration of "12:30" becomes "12" and "30". Without a colon, "7" becomes "7" and "0": find
    // returns npos, and substr then takes the whole text.
    const std::size_t colon = task.duration.find(':');
    return SubtaskEntry{name, task.final, task.duration.substr(0, colon),
                        colon == std::string::npos ? "0" : task.duration.substr(colon + 1), task.notes};
}

// Prepares the writes on the largest project. Each run lambda uses records and slots found here,
// which is sound only because RegisterWrite puts the rows back after each run; a second delete of
// the same leaf, say, would otherwise find it gone.
std::vector<WritePath> WritePaths(Database& db, const HeavyFacts& facts) {
    const Key user = facts.userNo;
    const Key project = facts.largestProject;
    const std::string today = Middle(facts.largestProjectStart, facts.largestProjectEnd);
    const Subtasks picked = PickSubtasks(db, user, project);
    const FrameSlot weekly = FreeWeeklySlot(db, user, project);
    const FrameSlot single = FreeSingleSlot(db, user, project, today);
    const FrameOwner owner{'P', project};
    Database* d = &db;
    // A refused write comes back as a notice, not an exception. Left alone, it would be timed as a
    // very quick write that changed nothing, so it ends the run instead.
    const auto must = [](const std::optional<Notice>& notice) {
        if (notice)
            throw std::runtime_error("a measured write was refused: " + notice->text);
    };
    // The same for adding a frame, whose notice sits inside the FrameAdd it returns.
    const auto frameMust = [](const FrameAdd& add) {
        if (add.notice)
            throw std::runtime_error("a measured frame was refused: " + add.notice->text);
    };
    return {
        {"ranking after an order change, largest project",
         {"task"},
         [=] { ranking(*d, user, project); },
         SwapEnds(db, user, project)},
        {"Saving a subtask",
         {"task"},
         [=] {
             // The callback answers yes to whatever the save asks, so no question can hold up or
             // cancel a measured run.
             must(SaveSubtask(*d, user, project, picked.leaf, EntryOf(picked.leaf, "Saved again"),
                              [](const Notice&) { return true; }));
         }},
        {"Ordering a subtask (first to last)",
         {"task"},
         [=] {
             // The new place is passed as text, as if typed: with 12 children under the root, "12"
             // asks for the last place.
             const OrderOutcome moved =
                 SetOrder(*d, user, project, picked.first, std::to_string(picked.rootChildren));
             // Any other outcome means the order was not changed, and its time would say nothing
             // about moving a task.
             if (moved.kind != OrderOutcome::Kind::Moved)
                 throw std::runtime_error("a measured order change was refused");
         }},
        {"Deleting a subtask",
         {"task", "keymark"},
         [=] { must(DeleteSubtask(*d, user, project, picked.leaf)); }},
        {"Adding a weekly frame",
         {"timeframeweek", "keymark"},
         [=] {
             frameMust(
                 AddWeeklyDay(*d, user, owner, weekly.day, weekly.start, weekly.end, EnglishWeekdayNames));
         }},
        {"Adding a single-date frame",
         {"timeframesingle", "keymark"},
         [=] {
             frameMust(AddSingleFrame(*d, user, owner, today, single.start, single.end, EnglishWeekdayNames));
         }},
        {"Ticking a task done",
         {"task"},
         [=] {
             // Asks for the opposite of what the leaf has now: a "Yes" is taken off, anything else
             // is ticked. The write therefore has a change to make in either case.
             must(SetTaskDone(*d, user, DoneLine{picked.leaf.taskno, picked.leaf.taskname, picked.leaf.done},
                              picked.leaf.done != "Yes", today));
         }},
    };
}

// ---- Growth ----

// Projects of one month to thirty years, and of a hundred to a hundred
// thousand tasks; each file is made once and kept open.
class StreamFiles {
public:
    // The folder has to outlive this object, whose databases stay open in it; main declares the
    // ScratchFolder first, so the connections close before the folder goes.
    explicit StreamFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // main repeats this date as a literal when it makes a stream database on request, so a change
    // here belongs there too.
    static constexpr const char* Day = "2030/06/12"; // a Wednesday: one weekly frame and the rest

    // Makes the database on the first request for a pair of sizes and hands out the same open one
    // afterwards, so paths measured at the same sizes share a file and see what earlier ones left
    // in it.
    Database& get(int days, int tasks) {
        const auto key = std::make_pair(days, tasks);
        auto found = m_open.find(key);
        if (found != m_open.end())
            return *found->second;
        // 365 days and 400 tasks give stream-365-400.db, so no two pairs of sizes share a name.
        const auto file = m_folder / ("stream-" + std::to_string(days) + "-" + std::to_string(tasks) + ".db");
        MakeStreamDatabase(file, Day, days, tasks);
        return *m_open.emplace(key, std::make_unique<Database>(file)).first->second;
    }

private:
    std::filesystem::path m_folder;
    // The databases are held by pointer, so a reference from get stays good while more are added,
    // and the address can serve as a key in GrowthPaths.
    std::map<std::pair<int, int>, std::unique_ptr<Database>> m_open;
};

// Each path grows in one direction only. byTasks decides which of the two sizes varies, which list
// of sizes is used and which unit is printed.
struct Growth {
    std::string label;
    bool byTasks; // otherwise by days since the project's start
    std::function<void(Database&)> run;
    std::function<void(Database&)> before; // untimed, before every run (may be empty)
};

// The number of tasks while the days vary; FixedDays is the age in days while the tasks vary.
constexpr int FixedTasks = 400;
constexpr int FixedDays = 365;
// Both lists have to stay in rising order: the summary takes the first as the smallest and the
// last as the largest, and a smoke run keeps the first two.
const std::vector<int> DaySizes = {30, 91, 365, 1826, 3652, 10957};
const std::vector<int> TaskSizes = {100, 1000, 10000, 100000};

// The closures take the database as an argument because a path runs on a different file at each
// size. User and project are number 1 in all of them.
std::vector<Growth> GrowthPaths() {
    const std::string day = StreamFiles::Day;
    return {
        {"LayDay by days since start", false, [day](Database& db) { Keep(LayDay(db, 1, day)); }, {}},
        {"usedtm by days since start", false, [day](Database& db) { Keep(usedtm(db, 1, 1, day)); }, {}},
        {"latetasks by days since start", false, [day](Database& db) { Keep(latetasks(db, 1, day)); }, {}},
        {"TimeframeTimeneed by days since start",
         false,
         [day](Database& db) { Keep(TimeframeTimeneed(db, 1, 1, day)); },
         {}},
        {"LayDay by tasks", true, [day](Database& db) { Keep(LayDay(db, 1, day)); }, {}},
        {"latetasks by tasks", true, [day](Database& db) { Keep(latetasks(db, 1, day)); }, {}},
        {"Outline by tasks", true, [](Database& db) { Keep(ReadOutline(db, 1, 1)); }, {}},
        {"Needed and available by tasks",
         true,
         [day](Database& db) { Keep(ProjectTimeFigures(db, 1, 1, day)); },
         {}},
        {"ranking after an order change by tasks", true, [](Database& db) { ranking(db, 1, 1); },
         [](Database& db) {
             // The swap of the file's own root subtasks, made once per file.
             static std::map<Database*, std::function<void()>> swaps;
             // Keyed by the database's address and kept between calls, because SwapEnds reads the
             // whole tree and its flag has to carry over from one call to the next.
             auto& swap = swaps[&db];
             if (!swap)
                 swap = SwapEnds(db, 1, 1);
             // Still empty when the root has fewer than two children; calling an empty
             // std::function would throw.
             if (swap)
                 swap();
         }},
    };
}

// Used both to register the runs and to find their results, so the summary asks for sizes that
// were run. A smoke run keeps 30 and 91 days, or 100 and 1000 tasks.
std::vector<int> Sizes(const Growth& growth, bool smoke) {
    std::vector<int> sizes = growth.byTasks ? TaskSizes : DaySizes;
    if (smoke)
        sizes.resize(2);
    return sizes;
}

// Registers one benchmark with a run for each size. The body holds files by reference, so the
// benchmarks have to run while RunGrowth's StreamFiles is alive.
void RegisterGrowth(StreamFiles& files, const Growth& growth, bool smoke) {
    auto* registered =
        benchmark::RegisterBenchmark(growth.label.c_str(), [&files, growth](benchmark::State& state) {
            const int n = static_cast<int>(state.range(0));
            // The first request for a size makes the file here, ahead of the timed loop. The size
            // that does not vary stays at 365 days or 400 tasks.
            Database& db = growth.byTasks ? files.get(FixedDays, n) : files.get(n, FixedTasks);
            // One run untimed: the largest sizes run only once or twice, and
            // should not be measured with the file's pages still on the disk.
            if (growth.before)
                growth.before(db);
            growth.run(db);
            for (auto _ : state) {
                // Repeated for each iteration: a second ranking without a new order change would
                // find the ranks already in order and measure less work.
                if (growth.before) {
                    state.PauseTiming();
                    growth.before(db);
                    state.ResumeTiming();
                }
                growth.run(db);
            }
            // Gives the library the size to set against the time; the order fitted by Complexity
            // below rests on it.
            state.SetComplexityN(n);
        });
    for (int n : Sizes(growth, smoke))
        registered->Arg(n);
    // oAuto has the library try its own set of growth curves and report the one that fits best.
    registered->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oAuto);
    // At least 0.2 seconds for each size in a full run; a smoke run leaves the time to the command
    // line or the library's default.
    if (!smoke)
        registered->MinTime(0.2);
}

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// Registers the growth paths, runs them, then prints for each how the time rose between its
// smallest and largest size. The files live in this function, so the runs have to finish before it
// returns.
int RunGrowth(const BenchOptions& options, ScratchFolder& scratch, Collector& collector) {
    StreamFiles files(scratch.path());
    const std::vector<Growth> growths = GrowthPaths();
    for (const Growth& growth : growths)
        RegisterGrowth(files, growth, options.smoke);
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::ofstream table;
    if (options.table)
        table.open(*options.table);
    std::cout << "\nHow the paths grow (time at the smallest and the largest size, fitted order)\n";
    for (const Growth& growth : growths) {
        const std::vector<int> sizes = Sizes(growth, options.smoke);
        // The library names a run after its label and argument, as in "LayDay by tasks/100", and
        // the result is looked up by that name.
        const auto low = collector.millis(growth.label + "/" + std::to_string(sizes.front()));
        const auto high = collector.millis(growth.label + "/" + std::to_string(sizes.back()));
        const auto fit = collector.fit(growth.label);
        // A path left out by a filter has no results and gets no line.
        if (!low || !high || !fit)
            continue;
        const std::string unit = growth.byTasks ? " tasks" : " days";
        // The two factors are meant to be read together: the time's growth beside the size's,
        // which is a whole-number division, so 10957 days over 30 prints as x365.
        std::cout << "  " << growth.label << ": " << Fixed(*low, 3) << " ms at " << sizes.front() << unit
                  << ", " << Fixed(*high, 3) << " ms at " << sizes.back() << unit << " (x"
                  << Fixed(*high / *low, 1) << " for x" << sizes.back() / sizes.front() << "), fit "
                  << fit->bigO << '\n';
        if (table)
            table << "growth\t" << growth.label << '\t' << sizes.front() << '\t' << sizes.back() << '\t'
                  << Fixed(*low, 4) << '\t' << Fixed(*high, 4) << '\t' << fit->bigO << '\n';
    }
    return 0;
}

// A database of its own on the server, dropped again at the end.
class ServerScratch {
public:
    // Like ServerDatabase in benchlatency.cpp but with another prefix, so the two programs cannot
    // take each other's database.
    explicit ServerScratch(std::string server)
        : m_server(std::move(server)), m_name("ostrel_bench_" + std::to_string(::getpid())) {
        PgEngine admin(m_server);
        admin.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        admin.exec("CREATE DATABASE " + m_name);
    }
    ~ServerScratch() {
        try {
            PgEngine admin(m_server);
            // FORCE is needed: RunPaths declares its connection before this object, so the
            // connection is still open when this destructor runs, and a plain DROP would be
            // refused. The option exists from PostgreSQL 13 on.
            admin.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        } catch (const DbError&) {
            // A server that went away took the database with it.
        }
    }
    ServerScratch(const ServerScratch&) = delete;
    ServerScratch& operator=(const ServerScratch&) = delete;
    std::string conninfo() const { return m_server + " dbname=" + m_name; }

private:
    std::string m_server, m_name;
};

// Pairs each label's time with that of its baseline, in the order the paths were registered.
std::vector<Compared> ComparedRows(const Collector& collector, const std::vector<std::string>& labels) {
    std::vector<Compared> rows;
    for (const std::string& label : labels) {
        Compared row{label, collector.millis(label), collector.millis(label + " [baseline]"),
                     collector.cpuMillis(label)};
        // A filter can leave out one of the two or both. With one result the row stays, half
        // filled; with none it is dropped.
        if (row.ms || row.baselineMs)
            rows.push_back(row);
    }
    return rows;
}

// Opens one database, on the server or in the scratch folder, registers the reads and then the
// writes on it, and runs them together. The reads and writes share that database, so each has to
// leave it as it was found.
int RunPaths(const BenchOptions& options, ScratchFolder& scratch, Collector& collector) {
    std::optional<Database> fileDb;
    std::optional<ServerScratch> serverScratch;
    if (options.server) {
        // The server's rows are generated, so a database file given as well would be ignored; the
        // run stops before anything is made on the server.
        if (options.db)
            throw std::invalid_argument("--server makes its rows from --scale, not from --db");
        serverScratch.emplace(*options.server);
        fileDb.emplace(StoreLocation::Server(serverScratch->conninfo()));
        MakeHeavyDatabase(*fileDb, options.scale);
    } else {
        const auto file = scratch.path() / "kelvane.mdb";
        PlaceHeavyDatabase(options, file);
        fileDb.emplace(file);
    }
    Database& db = *fileDb;
    const HeavyFacts facts = ReadHeavyFacts(db);
    std::vector<std::string> labels, writeLabels;
    // The paths are set up before anything is timed, and db and the labels stay in this function,
    // so registering, running and reporting have to happen here.
    for (const HotPath& path : HotPaths(db, facts))
        RegisterPath(db, facts.userNo, facts.largestProject, path, labels);
    for (const WritePath& path : WritePaths(db, facts))
        RegisterWrite(db, path, writeLabels);
    benchmark::RunSpecifiedBenchmarks(&collector);

    const std::vector<Compared> rows = ComparedRows(collector, labels);
    const std::vector<Compared> writes = ComparedRows(collector, writeLabels);
    std::cout << "\nHot paths " << (options.server ? "on the server, " : "") << "on " << facts.projects
              << " projects, " << facts.tasks << " tasks, " << facts.frames << " frames, " << facts.reminders
              << " reminders (largest project " << facts.largestProjectTasks << " tasks; busiest day "
              << facts.busiestDay << ", quiet day " << facts.quietDay << ", late day " << facts.lateDay
              << ")\n";
    PrintCompared(std::cout, "path (baseline: its rows read plainly)", rows);
    std::cout << '\n';
    PrintCompared(std::cout, "write (baseline: its rows written plainly)", writes);
    // One stream for both calls, so the writes follow the paths in the same file; opening it a
    // second time would wipe the first part.
    if (options.table) {
        std::ofstream table(*options.table);
        WriteCompared(table, "path", rows);
        WriteCompared(table, "write", writes);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Has to come before benchmark::Initialize: an option of this program still in argv would
        // be reported as unrecognized further down and end the run.
        const BenchOptions options = TakeOptions(argc, argv);
        // With makeDb the program makes the file, opens it again to count what is in it, and ends
        // without measuring. A positive projectTasks asks for a stream database of 365 days
        // instead of the heavy one.
        if (options.makeDb) {
            if (options.projectTasks > 0)
                MakeStreamDatabase(*options.makeDb, "2030/06/12", 365, options.projectTasks);
            else
                MakeHeavyDatabase(*options.makeDb, options.scale);
            Database db(*options.makeDb);
            const HeavyFacts facts = ReadHeavyFacts(db);
            std::cout << *options.makeDb << ": " << facts.projects << " projects, " << facts.tasks
                      << " tasks, " << facts.frames << " frames, " << facts.reminders << " reminders\n";
            return 0;
        }
        benchmark::Initialize(&argc, argv);
        // A mistyped option ends the program with 2, apart from the 1 that an exception gives.
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 2;
        // Made here rather than in the functions below, so the folder outlasts the databases they
        // open in it.
        ScratchFolder scratch;
        Collector collector(!options.quiet);
        return options.complexity ? RunGrowth(options, scratch, collector)
                                  : RunPaths(options, scratch, collector);
    } catch (const std::exception& error) {
        std::cerr << "ostrel_bench: " << error.what() << '\n';
        return 1;
    }
}
