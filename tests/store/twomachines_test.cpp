// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/projects.hpp"
#include "reminders/reminders.hpp"
#include "schedules/done.hpp"
#include "store/database.hpp"
#include "support/shown.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"
#include "tasks/taskedit.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/framegrids.hpp"
#include "users/users.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

// Two machines on one plan. Machine A's screen reads a row; machine B then
// removes it (adding another, which takes the next number) or changes it;
// A's write that names the row by its number must then write nothing and say
// so. Without B's change the same write goes through.
namespace ostrel {
namespace {

// A fixed day in place of the real date, so the outcome does not depend on when the test runs. It
// lies inside House's dates and before the reminder's.
constexpr const char* Today = "2026/03/02";

// The plan both machines see: Ann's project House with the subtasks Paint and
// Sand, her activity Gym with a weekly frame, and her reminder Call.
struct Plan {
    // The numbers the constructor finds in the database, 0 until then. The cases use them on both
    // connections, as both see the same rows.
    Key ann = 0, house = 0, root = 0, paint = 0, gym = 0, frame = 0, call = 0;

    // The order matters: the later calls need Ann's number, and the subtasks need the project and
    // its root. The checks are EXPECT because ASSERT returns from the function, which a
    // constructor does not allow. A failed step therefore does not stop the ones after it.
    explicit Plan(Database& db) {
        EXPECT_EQ(AddUser(db, "Ann"), std::nullopt);
        ann = FindUserNo(db, "Ann").value_or(0);
        EXPECT_EQ(AddProject(db, ann, "House", "2026/03/01", "2026/03/31"), std::nullopt);
        EXPECT_EQ(AddActivity(db, ann, "Gym"), std::nullopt);
        // The database is new, so Ann's only project is the first entry; at throws if the list is
        // empty.
        house = ListEntries(db, ann, EntryKind::Project).at(0).number;
        gym = ListEntries(db, ann, EntryKind::Activity).at(0).number;
        // AddProject itself stores a task row with anterior 0, and the subtasks are added beneath
        // it. The star relies on that row being there.
        root = *db.queryInt("SELECT taskno FROM task WHERE projectno = ? AND anterior = 0", house);
        EXPECT_EQ(addSubtask(db, "Paint"), std::nullopt);
        EXPECT_EQ(addSubtask(db, "Sand"), std::nullopt);
        paint = *db.queryInt("SELECT taskno FROM task WHERE taskname = 'Paint'");
        frame = addFrame(db, 2);
        EXPECT_EQ(addReminder(db, "Call"), std::nullopt);
        call = *db.queryInt("SELECT reminderno FROM remindersingle WHERE reminder = 'Call'");
    }

    // Takes the connection as an argument, so the constructor can use it on A and a case on B. The
    // notice goes back to the caller to check, nullopt meaning that the subtask was stored.
    std::optional<Notice> addSubtask(Database& db, const std::string& name) const {
        return AddSubtask(db, ann, house, root, {name, true, "1", "0", ""});
    }
    // Adds an hour for Gym from 09 AM on the given day and returns the new frame's number. It
    // checks the notice itself, as its callers get only the number.
    Key addFrame(Database& db, int day) const {
        const FrameAdd added = AddWeeklyDay(db, ann, {'A', gym}, day, "09 AM", "10 AM", EnglishWeekdayNames);
        EXPECT_EQ(added.notice, std::nullopt);
        return added.stored;
    }
    // The fields not set here keep their defaults, which make a single reminder: the constructor
    // looks for Call in remindersingle.
    std::optional<Notice> addReminder(Database& db, const std::string& text) const {
        ReminderEntry entry;
        entry.reminder = text;
        entry.date = "2026/03/05";
        entry.timeBox = "09:00";
        entry.ampm = "AM";
        return AddReminder(db, ann, entry).notice;
    }
};

// Handed to SaveSubtask for the questions it may put to the user. No save here should lead to one,
// so being called fails the test, and false is the answer.
bool neverAsked(const Notice&) {
    ADD_FAILURE() << "asked";
    return false;
}

// One write by A and the change by B that must stop it. Reading and writing are separate steps so
// that the test can let B act between them.
struct Case {
    // Also the source of the test's name, so it must be unique and made of letters, digits and
    // spaces only.
    const char* what;
    // What machine A's screen reads and keeps, as a function that writes on
    // A's connection what the user asked for, with what was read.
    std::function<std::function<std::optional<Notice>(Database& a)>(Database& a, const Plan& plan)> read;
    // What machine B does meanwhile.
    std::function<void(Database& b, const Plan& plan)> meanwhile;
};

// GoogleTest finds this by argument lookup, so it must stay in Case's namespace. Without it a
// failure would show the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

// In each case read returns a function that owns a copy of what A saw, so B's later change cannot
// reach it. The plan is held by reference and must outlive that function. B does its own fresh
// reading before it writes where a shown row is needed, or its own write would be refused too.
const Case Cases[] = {
    {"delete a subtask that was deleted and another added",
     [](Database& a, const Plan& p) {
         return [shown = test::ShownTask(a, p.ann, p.house, p.paint), &p](Database& db) {
             return DeleteSubtask(db, p.ann, p.house, shown);
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(DeleteSubtask(b, p.ann, p.house, test::ShownTask(b, p.ann, p.house, p.paint)),
                   std::nullopt);
         EXPECT_EQ(p.addSubtask(b, "Buy nails"), std::nullopt);
     }},
    {"delete a subtask that was renamed",
     [](Database& a, const Plan& p) {
         return [shown = test::ShownTask(a, p.ann, p.house, p.paint), &p](Database& db) {
             return DeleteSubtask(db, p.ann, p.house, shown);
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(SaveSubtask(b, p.ann, p.house, test::ShownTask(b, p.ann, p.house, p.paint),
                               {"Paint walls", true, "1", "0", ""}, neverAsked),
                   std::nullopt);
     }},
    {"save a subtask whose duration was changed",
     [](Database& a, const Plan& p) {
         // A changes only the last text, but its entry still carries the old duration of 1. Were
         // it written, B's 3 would be lost, so a change to a field A did not touch must stop it as
         // well.
         return [shown = test::ShownTask(a, p.ann, p.house, p.paint), &p](Database& db) {
             return SaveSubtask(db, p.ann, p.house, shown, {"Paint", true, "1", "0", "two coats"},
                                neverAsked);
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(SaveSubtask(b, p.ann, p.house, test::ShownTask(b, p.ann, p.house, p.paint),
                               {"Paint", true, "3", "0", ""}, neverAsked),
                   std::nullopt);
     }},
    {"order a subtask that was deleted and another added",
     [](Database& a, const Plan& p) {
         return [shown = test::ShownTask(a, p.ann, p.house, p.paint), &p](Database& db) {
             return SetOrder(db, p.ann, p.house, shown, "2").notice;
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(DeleteSubtask(b, p.ann, p.house, test::ShownTask(b, p.ann, p.house, p.paint)),
                   std::nullopt);
         EXPECT_EQ(p.addSubtask(b, "Buy nails"), std::nullopt);
     }},
    {"tick off a task that was renamed",
     [](Database& a, const Plan& p) {
         return [shown = test::ShownLine(a, p.ann, p.paint), &p](Database& db) {
             return SetTaskDone(db, p.ann, shown, true, Today);
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(SaveSubtask(b, p.ann, p.house, test::ShownTask(b, p.ann, p.house, p.paint),
                               {"Buy nails", true, "1", "0", ""}, neverAsked),
                   std::nullopt);
     }},
    {"tick off a task that was ticked off meanwhile",
     [](Database& a, const Plan& p) {
         // Both machines want the same result, yet A is refused, because the line it read was not
         // ticked off. B also passes an earlier day than A does.
         return [shown = test::ShownLine(a, p.ann, p.paint), &p](Database& db) {
             return SetTaskDone(db, p.ann, shown, true, Today);
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(SetTaskDone(b, p.ann, test::ShownLine(b, p.ann, p.paint), true, "2026/03/01"),
                   std::nullopt);
     }},
    {"delete a frame that was deleted and another added",
     [](Database& a, const Plan& p) {
         // The week grid holds the frame's number in its cells: Monday, 9 AM.
         const Key shown = PaintWeekGrid(a, p.ann, {'A', p.gym}).columns[1][9].frameNo;
         // A keeps only a number here, not a whole row. This check makes sure the grid cell held
         // the plan's frame, added for day 2 and found in column 1, before it is used for the
         // delete.
         EXPECT_EQ(shown, p.frame);
         return [shown, &p](Database& db) { return DeleteFrame(db, p.ann, true, shown, {'A', p.gym}); };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(DeleteFrame(b, p.ann, true, p.frame, {'A', p.gym}), std::nullopt);
         // With nothing but the number to go by, a new frame that took over the old number would
         // be deleted in its place. So the new number must be higher.
         EXPECT_GT(p.addFrame(b, 3), p.frame);
     }},
    {"delete a reminder that was deleted and another added",
     [](Database& a, const Plan& p) {
         return
             [shown = test::ShownReminder(a, p.ann, ReminderKind::Single, p.call, Today), &p](Database& db) {
                 return DeleteReminder(db, p.ann, ReminderKind::Single, shown, "", Today);
             };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(DeleteReminder(b, p.ann, ReminderKind::Single,
                                  test::ShownReminder(b, p.ann, ReminderKind::Single, p.call, Today), "",
                                  Today),
                   std::nullopt);
         // The new reminder has the same date and time as the deleted one; its text and its number
         // tell them apart.
         EXPECT_EQ(p.addReminder(b, "Buy nails"), std::nullopt);
     }},
    {"edit a project whose end date was changed",
     [](Database& a, const Plan& p) {
         // A means only to rename the project, but the edit carries the end date too. Writing
         // 2026/03/31 would silently undo B's 2026/04/30.
         return [shown = test::ShownProject(a, p.ann, p.house), &p](Database& db) {
             return EditProject(db, p.ann, shown, "Home", "2026/03/31");
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(EditProject(b, p.ann, test::ShownProject(b, p.ann, p.house), "House", "2026/04/30"),
                   std::nullopt);
     }},
    {"delete a project that was renamed",
     [](Database& a, const Plan& p) {
         return [shown = test::ShownEntries(a, p.ann, EntryKind::Project, {p.house}), &p](Database& db) {
             return DeleteEntries(db, p.ann, EntryKind::Project, shown);
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(EditProject(b, p.ann, test::ShownProject(b, p.ann, p.house), "Shed", "2026/03/31"),
                   std::nullopt);
     }},
    {"edit an activity that was renamed",
     [](Database& a, const Plan& p) {
         return [shown = test::ShownActivity(a, p.ann, p.gym), &p](Database& db) {
             return EditActivity(db, p.ann, shown, "Swim");
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(EditActivity(b, p.ann, test::ShownActivity(b, p.ann, p.gym), "Run"), std::nullopt);
     }},
    {"delete an activity that was deleted and another added",
     [](Database& a, const Plan& p) {
         return [shown = test::ShownEntries(a, p.ann, EntryKind::Activity, {p.gym}), &p](Database& db) {
             return DeleteEntries(db, p.ann, EntryKind::Activity, shown);
         };
     },
     [](Database& b, const Plan& p) {
         EXPECT_EQ(DeleteEntries(b, p.ann, EntryKind::Activity,
                                 test::ShownEntries(b, p.ann, EntryKind::Activity, {p.gym})),
                   std::nullopt);
         // The new activity has the old one's name on purpose, so comparing names would not notice
         // the exchange.
         EXPECT_EQ(AddActivity(b, p.ann, "Gym"), std::nullopt);
     }},
};

// Holds no state; the test makes its own databases so that each of its two passes starts afresh.
class TwoMachines : public ::testing::TestWithParam<Case> {};

// Each case runs once with B's change and once without. The second pass gives the first its
// meaning: a write that was refused every time would pass the first and fail here.
TEST_P(TwoMachines, AWriteByNumberActsOnlyOnTheRowTheScreenShowed) {
    const Case& c = GetParam();
    for (const bool otherMachine : {true, false}) {
        SCOPED_TRACE(otherMachine ? "changed on the other machine" : "unchanged");
        test::TempDatabase temp;
        Database& a = temp.db;
        // A second connection to the same database stands for the other machine.
        Database b(temp.location());
        const Plan plan(a);
        const auto write = c.read(a, plan);
        if (otherMachine)
            c.meanwhile(b, plan);
        // Taken after B's change, so any difference found later comes from A's write alone.
        const test::Snapshot before = test::snapshot(a);

        const std::optional<Notice> told = write(a);

        // Read through B, which sees what A has committed and not what A may still hold in an open
        // transaction.
        const test::Snapshot after = test::snapshot(b);
        if (otherMachine) {
            EXPECT_EQ(told, ChangedElsewhere());
            EXPECT_EQ(after, before) << test::difference(before, after);
        } else {
            EXPECT_EQ(told, std::nullopt);
            EXPECT_NE(after, before) << "the write went through";
        }
        // Holds for a refused write too: leaving early must still end the transaction on A's
        // connection.
        EXPECT_FALSE(a.inTransaction());
    }
}

// GoogleTest allows no spaces in a test name, so each one is dropped and the letter after it made
// a capital: delete a subtask that was renamed becomes DeleteASubtaskThatWasRenamed.
INSTANTIATE_TEST_SUITE_P(Writes, TwoMachines, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    bool upper = true;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        if (*c == ' ') {
            upper = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can have.
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
});

// The Paint / Buy nails run in full: after B's delete and add, A's delete of
// the Paint it shows leaves Buy nails, and Buy nails has a number Paint never had.
TEST(TwoMachinesScenario, ADeleteNeverRemovesATaskAnotherMachineHasJustAdded) {
    test::TempDatabase temp;
    Database& a = temp.db;
    Database b(temp.location());
    const Plan plan(a);
    // A copy taken before B acts; A's delete below uses it unchanged, like a screen that was not
    // refreshed.
    const TaskRecord shownOnA = test::ShownTask(a, plan.ann, plan.house, plan.paint);
    ASSERT_EQ(shownOnA.taskname, "Paint");

    ASSERT_EQ(DeleteSubtask(b, plan.ann, plan.house, test::ShownTask(b, plan.ann, plan.house, plan.paint)),
              std::nullopt);
    ASSERT_EQ(plan.addSubtask(b, "Buy nails"), std::nullopt);
    const Key nails = *b.queryInt("SELECT taskno FROM task WHERE taskname = 'Buy nails'");
    // Paint is already gone, so the maximum is over the root and Sand. Sand was added after Paint,
    // and a number above Sand's is therefore above Paint's too.
    EXPECT_GT(nails, *b.queryInt("SELECT MAX(taskno) FROM task WHERE taskno <> ?", nails));

    EXPECT_EQ(DeleteSubtask(a, plan.ann, plan.house, shownOnA), ChangedElsewhere());
    // Leaving out anterior 0 drops the root. Buy nails was added last, so it comes after Sand in
    // Torder.
    EXPECT_EQ(test::rows(b, "SELECT taskname FROM task WHERE anterior <> 0 ORDER BY Torder"),
              (std::vector<test::Row>{{"Sand"}, {"Buy nails"}}));
}

} // namespace
} // namespace ostrel
