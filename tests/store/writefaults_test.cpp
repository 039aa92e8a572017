// SPDX-License-Identifier: GPL-3.0-or-later
// Every operation that writes more than one row, failed at each of its
// statements and at each of its writes to the disk in turn: after every
// failure the file is sound and holds exactly what it held before, the user
// is told, and the same connection goes on working.

#include "projects/projects.hpp"
#include "reminders/reminders.hpp"
#include "schedules/daily.hpp"
#include "schedules/done.hpp"
#include "store/database.hpp"
#include "support/faultydisk.hpp"
#include "support/seed.hpp"
#include "support/shown.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"
#include "tasks/housetree.hpp"
#include "tasks/ranking.hpp"
#include "tasks/taskedit.hpp"
#include "timeframes/framechecks.hpp"
#include "users/users.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// What the seeded file holds: Ann's house (tests/tasks/housetree.hpp) with a
// second project, an activity, frames and reminders, and Bob with a project
// and frames of his own, which no operation on Ann may touch.
struct Ids {
    // Zero stands for not seeded yet; seedPlan fills every number before an operation reads it.
    int ann = 0, bob = 0;
    int house = 0, garden = 0, reading = 0, bobsShed = 0;
    // Keyed by the task's name in the seeded house, so operations can say "Build" or "Walls"; they
    // look names up with at(), which throws on a misspelt name instead of quietly adding a zero.
    std::map<std::string, int> task;
    int weeklyFrame = 0, singleFrame = 0;
    // The rows as a screen read them before the writes that name them.
    std::map<std::string, TaskRecord> shownTask;
    DoneLine walls;
    ProjectInfo shownHouse{};
    std::vector<ListEntry> houseAndGarden, readingEntry;
    ReminderShown dentist;
};

constexpr const char* Today = "2026/03/05";

// Seeds through whatever connection it is given, so the file tests and the server test start from
// the same plan. The shown rows are read last, once all the rows are in, because the edits and
// deletes are handed these rows as the state the user saw.
Ids seedPlan(Database& db) {
    test::House house(db, "2026/03/01", "2026/03/31");
    test::Seed& seed = house.seed;
    Ids ids;
    ids.ann = house.user;
    ids.house = house.project;
    ids.task = house.task;
    ids.garden = seed.project(ids.ann, "Garden", "2026/03/01", "2026/06/30");
    ids.reading = seed.activity(ids.ann, "Reading");
    // The project and the activity are separate arguments and the one that does not apply is 0:
    // this frame belongs to the house, the next one to the activity Reading.
    ids.weeklyFrame = seed.weeklyFrame(ids.ann, ids.house, 0, {"2", "09 AM", "11 AM"});
    seed.weeklyFrame(ids.ann, 0, ids.reading, {"3", "08 PM", "09 PM"});
    ids.singleFrame = seed.singleFrame(ids.ann, ids.garden, 0, {"2026/03/14", "10 AM", "12 PM"});
    seed.singleReminder(ids.ann, "Dentist", "2026/03/10", "09:00 AM");
    seed.weeklyReminder(ids.ann, "Bins", "2", "07:00 AM");
    seed.dailyReminder(ids.ann, "Water", "2026/03/01", "2026/03/31", "08:00 AM");
    ids.bob = seed.user("Bob");
    ids.bobsShed = seed.project(ids.bob, "Shed", "2026/03/01", "2026/04/30");
    seed.weeklyFrame(ids.bob, ids.bobsShed, 0, {"2", "01 PM", "03 PM"});
    seed.singleReminder(ids.bob, "Call", "2026/03/10", "10:00 AM");
    for (const char* name : {"Plan", "Build", "Paint"})
        ids.shownTask[name] = test::ShownTask(db, ids.ann, ids.house, ids.task.at(name));
    ids.walls = test::ShownLine(db, ids.ann, ids.task.at("Walls"));
    ids.shownHouse = test::ShownProject(db, ids.ann, ids.house);
    ids.houseAndGarden = test::ShownEntries(db, ids.ann, EntryKind::Project, {ids.house, ids.garden});
    ids.readingEntry = test::ShownEntries(db, ids.ann, EntryKind::Activity, {ids.reading});
    // The reminder's number is looked up by its text, since the seeding call's result is not kept.
    // The query must find the row, as its optional result is dereferenced without a check.
    ids.dentist = test::ShownReminder(
        db, ids.ann, ReminderKind::Single,
        *db.queryInt("SELECT reminderno FROM remindersingle WHERE reminder = 'Dentist'"), Today);
    return ids;
}

// The connection closes when this returns, so the finished file can then be copied as it stands.
Ids seedFile(const fs::path& file) {
    Database db(file);
    return seedPlan(db);
}

// One attempt at an operation: whether it reports the change made, and what
// the user is shown when it does not (its notice, or the engine's message that
// the application's guard shows).
struct Attempt {
    // Stays false unless the operation itself reports success; an operation that returns normally
    // but stores too few rows also counts as not done.
    bool done = false;
    std::string told;
    bool goesOn = true; // false: the guard ends the program after the message
};

// Suits the operations that return an optional notice: no notice means the change was made, and a
// notice means it was refused or failed, with its text as what the user reads.
Attempt told(const std::optional<Notice>& notice) {
    return notice ? Attempt{false, notice->text} : Attempt{true, ""};
}

// The ids are passed in rather than captured, because the table is built before anything is seeded
// and the server test seeds databases of its own.
struct Operation {
    const char* name;
    std::function<Attempt(Database&, const Ids&)> run;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints the parameter;
// without it the struct would appear as raw bytes.
void PrintTo(const Operation& op, std::ostream* out) {
    *out << op.name;
}

const WeekdayNames& names() {
    return EnglishWeekdayNames;
}

// Each entry must succeed on the seeded plan and change at least one row, as the tests assert both
// before they inject any failure. A new entry is picked up by both tests without further wiring.
const Operation operations[] = {
    {"add user", [](Database& db, const Ids&) { return told(AddUser(db, "Cy")); }},
    {"add project",
     [](Database& db, const Ids& ids) {
         return told(AddProject(db, ids.ann, "Porch", "2026/04/01", "2026/05/31"));
     }},
    {"add activity", [](Database& db, const Ids& ids) { return told(AddActivity(db, ids.ann, "Running")); }},
    {"rename project",
     [](Database& db, const Ids& ids) {
         return told(EditProject(db, ids.ann, ids.shownHouse, "Home", "2026/04/30"));
     }},
    {"delete user", [](Database& db, const Ids& ids) { return told(DeleteUser(db, ids.ann)); }},
    {"delete projects",
     [](Database& db, const Ids& ids) {
         return told(DeleteEntries(db, ids.ann, EntryKind::Project, ids.houseAndGarden));
     }},
    {"delete activity",
     [](Database& db, const Ids& ids) {
         return told(DeleteEntries(db, ids.ann, EntryKind::Activity, ids.readingEntry));
     }},
    {"add subtask",
     [](Database& db, const Ids& ids) {
         return told(
             AddSubtask(db, ids.ann, ids.house, ids.task.at("Build"), {"Floor", true, "2", "15", "oak"}));
     }},
    {"save subtask",
     [](Database& db, const Ids& ids) {
         // The callback returns true for any notice it is handed, so the save is never held back
         // by an unanswered question.
         return told(SaveSubtask(db, ids.ann, ids.house, ids.shownTask.at("Plan"),
                                 {"Plan it", false, "", "", ""}, [](const Notice&) { return true; }));
     }},
    {"delete subtask",
     [](Database& db, const Ids& ids) {
         return told(DeleteSubtask(db, ids.ann, ids.house, ids.shownTask.at("Build")));
     }},
    {"reorder subtasks",
     [](Database& db, const Ids& ids) {
         // An outcome of any other kind counts as not done. If it carries no notice the text stays
         // empty, and the tests then fail for a failure that was not told.
         const OrderOutcome moved = SetOrder(db, ids.ann, ids.house, ids.shownTask.at("Paint"), "1");
         if (moved.kind == OrderOutcome::Kind::Moved)
             return Attempt{true, ""};
         return Attempt{false, moved.notice ? moved.notice->text : ""};
     }},
    {"ranking",
     [](Database& db, const Ids& ids) {
         // There is no result to inspect, so returning at all counts as done; a failure can show
         // itself here only as an exception, which attempt() turns into a message.
         ranking(db, ids.ann, ids.house);
         return Attempt{true, ""};
     }},
    {"store weekly frames",
     [](Database& db, const Ids& ids) {
         FrameEntry entry;
         entry.weekly = true;
         entry.hours = {"02", "PM", "04", "PM"};
         // Three days are ticked, so one entry has to store three frames. This makes it a write of
         // several rows, and a count other than 3 is reported as not done.
         entry.days = {false, true, false, true, false, true, false};
         const FrameValidation result = ValidateFrame(db, ids.ann, {'P', ids.garden}, entry, names());
         if (result.notices.empty())
             return Attempt{result.stored.size() == 3, ""};
         return Attempt{false, result.notices.front().text};
     }},
    {"store a single frame",
     [](Database& db, const Ids& ids) {
         const FrameAdd add =
             AddSingleFrame(db, ids.ann, {'P', ids.house}, "2026/03/20", "01 PM", "02 PM", names());
         return add.notice ? Attempt{false, add.notice->text} : Attempt{add.stored != 0, ""};
     }},
    {"delete a frame",
     [](Database& db, const Ids& ids) {
         return told(DeleteFrame(db, ids.ann, true, ids.weeklyFrame, {'P', ids.house}));
     }},
    {"delete a reminder",
     [](Database& db, const Ids& ids) {
         return told(DeleteReminder(db, ids.ann, ReminderKind::Single, ids.dentist, "", Today));
     }},
    {"add weekly reminder",
     [](Database& db, const Ids& ids) {
         // As with the weekly frames, three ticked weekdays must give stored == 3; a smaller count
         // without a notice would be a half-made change.
         ReminderEntry entry;
         entry.kind = ReminderKind::Weekly;
         entry.reminder = "Gym";
         entry.weekdays = {false, true, false, true, false, true, false};
         entry.timeBox = "06:30";
         entry.ampm = "PM";
         const AddReminderResult result = AddReminder(db, ids.ann, entry);
         return result.notice ? Attempt{false, result.notice->text} : Attempt{result.stored == 3, ""};
     }},
    {"tick a task",
     [](Database& db, const Ids& ids) { return told(SetTaskDone(db, ids.ann, ids.walls, true, Today)); }},
    {"gather the day's reminders",
     [](Database& db, const Ids& ids) {
         // Two are expected for Ann: Dentist, dated that day, and the daily Water, whose range of
         // 1 to 31 March covers it. Bob's Call on the same date must not be counted. Gathering
         // belongs in this table because it also changes stored rows.
         return Attempt{GatherDayReminders(db, ids.ann, "2026/03/10").size() == 2, ""};
     }},
};

// Puts both ways of failing into one form: a notice the operation returns, and a DbError it lets
// through. For the latter isTemporary() decides whether the program would go on. Any other
// exception escapes and fails the test.
Attempt attempt(const Operation& op, Database& db, const Ids& ids) {
    try {
        return op.run(db, ids);
    } catch (const DbError& error) {
        return Attempt{false, error.what(), error.isTemporary()};
    }
}

// How a failure is injected.
struct Mode {
    const char* name;
    // When this holds a value the test installs a statement hook and leaves the disk alone; when
    // it is empty the disk is armed with the next two fields instead.
    Fault atStatement; // the Nth statement fails so (else the Nth change to the disk)
    int diskCode;      // how that change fails, as the disk tells SQLite
    bool persist;      // every later change fails too
    // An empty atStatement compares unequal to Full, so for the disk modes the answer comes from
    // diskCode alone. In the table below it is true just for the last mode.
    bool fullDisk() const { return atStatement == DbError::Kind::Full || diskCode == SQLITE_FULL; }
};

const Mode modes[] = {
    {"I/O error at a statement", DbError::Kind::Other, SQLITE_OK, false},
    {"I/O error at a write", std::nullopt, SQLITE_IOERR_WRITE, false},
    {"I/O error from a write on", std::nullopt, SQLITE_IOERR_WRITE, true},
    {"full disk from a write on", std::nullopt, SQLITE_FULL, true},
};

// Shared by both tests and all operations, and printed once when the suite ends, so a sudden drop
// in coverage can be seen in the output.
int failurePointsTried = 0;

::testing::AssertionResult same(const test::Snapshot& actual, const test::Snapshot& expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the file holds\n" << test::difference(actual, expected);
}

class WriteFaults : public ::testing::TestWithParam<Operation> {
protected:
    // Seeding is done once for the suite; each failure point then starts from a copy of this file.
    // The ids stay valid in every copy because the rows are the same.
    static void SetUpTestSuite() {
        seedDir = std::make_unique<test::TempDir>();
        ids = seedFile(*seedDir / "seed.mdb");
    }
    static void TearDownTestSuite() {
        std::cout << "[ faults  ] " << failurePointsTried << " failure points tried\n";
        seedDir.reset();
    }

    static std::unique_ptr<test::TempDir> seedDir;
    static Ids ids;

    // Declared before file, which is built from it; members are initialised in the order of
    // declaration.
    test::TempDir dir;
    fs::path file = dir / "kelvane.mdb";
    test::FaultyDisk disk;

    // A journal left by an earlier failed attempt has to go too: SQLite would take it for an
    // interrupted transaction and roll its old pages into the new copy. The previous connection
    // must be closed by now, which the callers ensure by keeping it in an inner scope.
    void freshCopy() {
        fs::copy_file(*seedDir / "seed.mdb", file, fs::copy_options::overwrite_existing);
        fs::remove(dir / "kelvane.mdb-journal");
    }
};

std::unique_ptr<test::TempDir> WriteFaults::seedDir;
Ids WriteFaults::ids;

// A first run on a sound disk yields the two states allowed later, before and after. Then each
// mode fails the operation at point 1, 2, 3 and so on, with a new copy of the file each time,
// until a run meets no failure.
TEST_P(WriteFaults, EveryFailureLeavesTheFileAsItWas) {
    const Operation& op = GetParam();
    freshCopy();
    test::Snapshot before, after;
    {
        Database db(file);
        before = test::wholeSnapshot(db);
        ASSERT_TRUE(attempt(op, db, ids).done) << "the operation must succeed on a sound disk";
        after = test::wholeSnapshot(db);
        ASSERT_TRUE(after != before) << "the operation must change something";
    }

    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        // For an operation with five failure points, n = 1 to 5 each inject a failure, and n = 6
        // finds nothing left to fail, must succeed and ends the loop.
        for (int n = 1;; ++n) {
            ASSERT_LT(n, 1000) << "no end to the failure points";
            SCOPED_TRACE("failure at " + std::to_string(n));
            freshCopy();
            Database db(file);
            int statements = 0;
            bool fired = false;
            if (mode.atStatement)
                db.setFaultHook([&] {
                    fired = fired || ++statements == n;
                    return statements == n ? mode.atStatement : std::nullopt;
                });
            else
                disk.failAt(n, mode.diskCode, mode.persist);
            // The hook is removed and the disk healed straight after the attempt, because the
            // checks below use the same connection and would otherwise run into the injected
            // failure themselves.
            const Attempt result = attempt(op, db, ids);
            db.setFaultHook({});
            disk.heal();
            fired = fired || disk.failed() > 0;
            if (!fired) {
                // Past the last statement or write: nothing failed.
                EXPECT_TRUE(result.done) << result.told;
                EXPECT_TRUE(same(test::wholeSnapshot(db), after));
                break;
            }
            ++failurePointsTried;

            EXPECT_FALSE(db.inTransaction());
            // An operation may get past a failure and still report success, in which case the
            // whole change must be there. Otherwise none of it may be; a state in between matches
            // neither snapshot.
            const test::Snapshot expected = result.done ? after : before;
            if (!result.done) {
                EXPECT_FALSE(result.told.empty()) << "a failed write must be told";
                if (mode.fullDisk()) {
                    EXPECT_TRUE(result.goesOn) << "a full disk must not end the program: " << result.told;
                }
            }
            // What the program sees now, and what the file holds for the next start.
            EXPECT_EQ(test::integrity(db), "ok");
            EXPECT_TRUE(same(test::wholeSnapshot(db), expected))
                << (result.done ? "reported done" : result.told);
            {
                // A second connection reads the file afresh, so a difference between what the
                // first one holds in memory and what reached the disk would show up.
                Database next(file);
                EXPECT_EQ(test::integrity(next), "ok");
                EXPECT_TRUE(same(test::wholeSnapshot(next), expected));
            }
            // Stops at the first bad failure point, since the later ones would mostly repeat the
            // same report.
            if (HasFailure())
                return;
            // Retried only when the first attempt was not done; otherwise the change is already in
            // and making it twice would not give the same rows.
            if (!result.done) {
                // The program goes on: the same connection takes the write now.
                EXPECT_TRUE(attempt(op, db, ids).done);
                EXPECT_TRUE(same(test::wholeSnapshot(db), after));
            }
        }
    }
}

// The same operations on a server, failed at each of their statements in
// turn, as a lost connection or a refusing server fails them (the server's
// disk is its own to look after): the plan stays as it was, the user is
// told, and the connection goes on to make the change.
TEST_P(WriteFaults, EveryStatementFailureOnTheServerLeavesThePlanAsItWas) {
    const Operation& op = GetParam();
    test::Snapshot after;
    {
        // The expected result comes from a database of its own, as there is no file to copy back.
        // Comparing it with the other databases relies on seedPlan giving the same rows and
        // numbers each time.
        test::TempServerDatabase once;
        Database db(StoreLocation::Server(once.conninfo()));
        const Ids seeded = seedPlan(db);
        ASSERT_TRUE(attempt(op, db, seeded).done);
        after = test::everyTableSnapshot(db);
    }
    // The plan is seeded once for each kind of failure and not restored between points. That works
    // because every failed attempt must leave it equal to before, which is checked before n moves
    // on.
    for (const DbError::Kind kind : {DbError::Kind::Other, DbError::Kind::Busy}) {
        SCOPED_TRACE(kind == DbError::Kind::Busy ? "busy" : "I/O error");
        test::TempServerDatabase server;
        Database db(StoreLocation::Server(server.conninfo()));
        const Ids seeded = seedPlan(db);
        const test::Snapshot before = test::everyTableSnapshot(db);
        ASSERT_TRUE(before != after);
        for (int n = 1;; ++n) {
            ASSERT_LT(n, 1000) << "no end to the failure points";
            SCOPED_TRACE("failure at statement " + std::to_string(n));
            int statements = 0;
            // The count goes on after the failure, so just the nth statement fails and whatever
            // the operation runs afterwards, such as undoing its work, gets through.
            db.setFaultHook([&] { return ++statements == n ? Fault(kind) : std::nullopt; });
            const Attempt result = attempt(op, db, seeded);
            db.setFaultHook({});
            EXPECT_FALSE(db.inTransaction());
            // Either way the change is now in the database, so the next n could no longer start
            // from the old plan and the loop has to end here.
            if (statements < n || result.done) {
                // Past the last statement, or a failure the operation could go past.
                EXPECT_TRUE(result.done) << result.told;
                EXPECT_TRUE(same(test::everyTableSnapshot(db), after));
                EXPECT_GT(n, 1) << "the failures must reach the operation's statements";
                break;
            }
            ++failurePointsTried;
            EXPECT_FALSE(result.told.empty()) << "a failed write must be told";
            EXPECT_TRUE(same(test::everyTableSnapshot(db), before)) << result.told;
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, WriteFaults, ::testing::ValuesIn(operations),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test's
                             // name, so everything else is dropped: "gather the day's reminders"
                             // becomes "gatherthedaysreminders". Operation names must still differ
                             // after this.
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
} // namespace ostrel
