// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/projects.hpp"
#include "reminders/reminders.hpp"
#include "schedules/daily.hpp"
#include "store/database.hpp"
#include "store/schema.hpp"
#include "support/seed.hpp"
#include "support/shown.hpp"
#include "support/tempdatabase.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/timefigures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace ostrel {
namespace {

// The highest key number a table can hold.
constexpr Key HighestKey = std::numeric_limits<Key>::max();

// GoogleTest builds a new fixture for each test, so each one starts with its own store. The tests
// rely on that: they expect numbering to begin at 1 and tables to be empty unless they fill them.
class KeyNumberTest : public test::TempDatabase, public ::testing::Test {};

TEST_F(KeyNumberTest, ATableAtItsHighestNumberRefusesTheInsertAndNothingIsWritten) {
    test::Seed seed(db);
    const int user = seed.user("Ann");
    {
        // This transaction is never committed, so leaving the block takes the row back. The later
        // count of zero projects depends on that.
        Transaction tx = db.transaction();
        // One below the highest leaves exactly one number to give, which pins the limit itself:
        // the last number is usable and only the one after it is refused.
        db.run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno) "
               "VALUES (?, 'Near', '2026/01/01', '2026/01/02', ?)",
               HighestKey - 1, user);
        EXPECT_EQ(db.nextKey("projects", "projectno"), HighestKey) << "the last number is still given";
    }
    // Unlike the project above, this row is written outside a transaction and stays, so the task
    // table remains full for the rest of the test.
    db.run("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
           "duration, nextcounter, notes, spareno, userno, done, donedate) "
           "VALUES (?, 'Top', 0, 0, 0, 0, 0, 'N', '0:0', 0, '', 0, ?, 'No', '')",
           HighestKey, user);
    {
        Transaction tx = db.transaction();
        try {
            db.nextKey("task", "taskno");
            // Reached only if nextKey returns. FAIL records the failure and leaves the test at
            // once.
            FAIL() << "a number past the highest was given";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.isTemporary()) << "the program goes on after the refusal";
            EXPECT_NE(std::string(error.what()).find("task"), std::string::npos) << error.what();
        }
    }
    // A project needs a root task, so the whole project is refused.
    EXPECT_THROW(AddProject(db, user, "Garden", "2026/03/01", "2026/03/31"), DbError);
    // Zero covers two things: the row named Near was rolled back, and the refused project left no
    // row of its own behind although the projects table still had numbers free.
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM projects"), 0);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM colorinfo"), 0);
    // Adding one to the highest value would wrap round to a negative number if it were not caught,
    // so a negative taskno would betray an overflow.
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM task WHERE taskno < 0"), 0);
}

// A whole row of the table numbered `number`: every other number 1, every text "x".
void insertNumbered(Database& db, const NumberedTable& numbered, Key number) {
    // The statement is built from the schema, so a column added to a numbered table is filled here
    // without a change to this test.
    for (const TableDef& table : SchemaTables()) {
        if (table.name != numbered.table)
            continue;
        // Both lists grow in the same pass and so keep the same order. A numbered column followed
        // by a text and an integer column gives the marks ?, 'x', 1.
        std::string names, marks;
        for (const ColumnDef& column : table.columns) {
            names += (names.empty() ? "" : ", ") + column.name;
            // Exactly one question mark is written, for the key column, which matches the single
            // value bound below. The key has to be tested before the type, since otherwise an
            // integer key would get the constant 1.
            marks += column.name == numbered.column       ? (marks.empty() ? "?" : ", ?")
                     : column.type == ColumnType::Integer ? (marks.empty() ? "1" : ", 1")
                                                          : (marks.empty() ? "'x'" : ", 'x'");
        }
        db.run("INSERT INTO " + table.name + " (" + names + ") VALUES (" + marks + ")", number);
    }
}

// Two machines on one store: each takes a number, deletes the other's newest
// row, and takes the next. A number once given never comes back, in any
// numbered table, whichever machine deleted it.
TEST_F(KeyNumberTest, NoNumberIsGivenTwiceAfterDeletes) {
    // A second connection to the same store stands for the other machine. Both stay open
    // throughout, so neither can rely on what it remembers of its own rows.
    Database other(location());
    for (const NumberedTable& numbered : NumberedTables()) {
        SCOPED_TRACE(numbered.table);
        std::vector<Key> given;
        // Taking the number and writing its row happen in one transaction, and the commit makes
        // the row visible to the other connection before it goes on.
        const auto add = [&](Database& on) {
            Transaction tx = on.transaction();
            const Key number = on.nextKey(numbered.table, numbered.column);
            insertNumbered(on, numbered, number);
            tx.commit();
            given.push_back(number);
        };
        const auto removeNewest = [&](Database& on) {
            // Exactly one deleted row proves that the newest one was really there. If nothing were
            // deleted, the sequence would prove nothing.
            EXPECT_EQ(
                on.run("DELETE FROM " + numbered.table + " WHERE " + numbered.column + " = ?", given.back()),
                1);
        };
        // The first connection takes 1 and 2. The second deletes 2 and takes 3, the first deletes
        // 3 and takes 4, then deletes 4 and the second takes 5. Numbering by the highest row still
        // present would give 2 again after the first delete.
        add(db);
        add(db);
        removeNewest(other);
        add(other);
        removeNewest(db);
        add(db);
        removeNewest(db);
        add(other);
        EXPECT_EQ(given, (std::vector<Key>{1, 2, 3, 4, 5}));
    }
}

// Rows added after one whose number is past what 32 bits hold, through the
// program's own functions: each kind seeds its row numbered `highest` (for
// tasks, the project's root), adds the i-th row and deletes one, and gives a
// figure read by walking its rows.
struct WideKeyKind {
    // Becomes part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* table;
    const char* column;
    // Plain function pointers, which the lambdas in the table convert to only because they capture
    // nothing. Whatever a step needs has to come in as an argument.
    void (*seedRow)(Database& db, Key user, Key project, Key highest);
    Key (*add)(Database& db, Key user, Key project, Key highest, int i);
    void (*erase)(Database& db, Key user, Key project, Key number);
    std::string (*figure)(Database& db, Key user, Key project);
    // Expected figures with the seeded row and both added ones, and then after the first added row
    // is deleted.
    std::string figureWithThree, figureWithTwo;
};

// Lies inside the project's March 2026, and the seeded and added frames and reminders share it.
constexpr const char* Day = "2026/03/10";

const WideKeyKind WideKeyKinds[] = {
    {"Frames", "timeframesingle", "timeframeno",
     [](Database& db, Key user, Key project, Key highest) {
         // The row is inserted directly, because the program's own functions choose the number
         // themselves. It starts and ends at 06 AM, which counts as one hour.
         db.run("INSERT INTO timeframesingle (timeframeno, projectno, activityno, starttime, endtime, Tdate, "
                "userno) VALUES (?, ?, 0, '06 AM', '06 AM', ?, ?)",
                highest, project, Day, user);
     },
     [](Database& db, Key user, Key project, Key, int i) {
         // The hours differ from each other and from the seeded 06 AM, so the frames do not
         // overlap. Three one-hour frames give 3:0, and 2:0 remains after one is deleted.
         const std::string hour = i == 1 ? "09 AM" : "11 AM"; // one-hour frames
         const FrameAdd added =
             AddSingleFrame(db, user, {'P', project}, Day, hour, hour, EnglishWeekdayNames);
         EXPECT_FALSE(added.notice) << added.notice->text;
         return added.stored;
     },
     [](Database& db, Key user, Key project, Key number) {
         EXPECT_FALSE(DeleteFrame(db, user, false, number, {'P', project}));
     },
     [](Database& db, Key user, Key project) { return TimeframeTimeneed(db, user, project, "2026/03/01"); },
     "3:0", "2:0"},
    {"SingleReminders", "remindersingle", "reminderno",
     [](Database& db, Key user, Key, Key highest) {
         db.run("INSERT INTO remindersingle (reminderno, reminder, notes, rdate, rtime, userno) "
                "VALUES (?, 'R0', '', ?, '08:00 AM', ?)",
                highest, Day, user);
     },
     [](Database& db, Key user, Key, Key, int i) {
         ReminderEntry entry;
         entry.reminder = "R" + std::to_string(i);
         entry.date = Day;
         // Together with the seeded reminder at 08:00 the times rise in the order of the numbers,
         // so the expected texts read R0 R1 R2.
         entry.timeBox = i == 1 ? "09:00" : "10:00";
         entry.ampm = "AM";
         const AddReminderResult added = AddReminder(db, user, entry);
         EXPECT_FALSE(added.notice) << added.notice->text;
         // The new number is found by listing the reminders and taking the largest. That works
         // because new numbers lie above the seeded one.
         Key newest = 0;
         for (const ReminderRow& row : ReminderList(db, user, ReminderKind::Single, EnglishWeekdayNames))
             newest = std::max(newest, row.reminderno);
         return newest;
     },
     [](Database& db, Key user, Key, Key number) {
         EXPECT_EQ(DeleteReminder(db, user, ReminderKind::Single,
                                  test::ShownReminder(db, user, ReminderKind::Single, number, Day), "", Day),
                   std::nullopt);
     },
     [](Database& db, Key user, Key) {
         std::string texts;
         for (const DayReminder& reminder : DayReminders(db, user, Day))
             texts += reminder.reminder + " ";
         return texts;
     },
     "R0 R1 R2 ", "R0 R2 "},
    {"Subtasks", "task", "taskno",
     [](Database& db, Key, Key project, Key highest) {
         // The seeded project already has its root task, so that row is renumbered instead of
         // adding another. This must happen before any subtask exists, since subtasks refer to
         // their parent by number.
         db.run("UPDATE task SET taskno = ? WHERE projectno = ? AND anterior = 0", highest, project);
     },
     [](Database& db, Key user, Key project, Key highest, int i) {
         // T1 needs 1:30 and T2 needs 2:15, together 3:45. Deleting T1 leaves 2:15.
         const SubtaskEntry entry{"T" + std::to_string(i), true, i == 1 ? "1" : "2", i == 1 ? "30" : "15",
                                  ""};
         EXPECT_FALSE(AddSubtask(db, user, project, highest, entry));
         const std::vector<SubtaskRow> under = ReadSubtasks(db, user, project, highest);
         // The newest subtask is expected at the end of the list. An empty list gives 0, which
         // fails the comparison in the test instead of reading past the end.
         return under.empty() ? Key{0} : under.back().taskno;
     },
     [](Database& db, Key user, Key project, Key number) {
         EXPECT_FALSE(DeleteSubtask(db, user, project, test::ShownTask(db, user, project, number)));
     },
     [](Database& db, Key user, Key project) {
         // The time needed, then the outline's levels: the walk ends, under the root.
         std::string figure = ProjectTimeNeeded(db, user, project);
         // The root is at level 0 and each subtask at level 1, so the figure ends in 0 1 1 with
         // both subtasks and in 0 1 with one.
         for (const OutlineNode& node : ReadOutline(db, user, project))
             figure += " " + std::to_string(node.level);
         return figure;
     },
     "3:45 0 1 1", "2:15 0 1"},
};

class WideKeys : public test::TempDatabase,
                 public ::testing::TestWithParam<std::tuple<const WideKeyKind*, Key>> {};

TEST_P(WideKeys, NewRowsTakeTheNextNumbersAndADeleteTakesOnlyItsRow) {
    const auto& [kind, highest] = GetParam();
    test::Seed seed(db);
    const Key user = seed.user("Ann");
    const Key project = seed.project(user, "Garden", "2026/03/01", "2026/03/31");
    kind->seedRow(db, user, project, highest);
    // Reads the stored numbers straight from the table, so a wrong number cannot be hidden by the
    // functions under test. The statement is prepared anew on each call and sees the latest rows.
    const auto numbers = [&] {
        std::vector<Key> stored;
        Statement rows = db.prepare(std::string("SELECT ") + kind->column + " FROM " + kind->table +
                                        " WHERE userno = ? ORDER BY " + kind->column,
                                    user);
        while (rows.step())
            stored.push_back(rows.getInt(0));
        return stored;
    };

    // The order of the two adds matters: the rows get different times or durations by their index,
    // and the first one is deleted later.
    EXPECT_EQ(kind->add(db, user, project, highest, 1), highest + 1);
    EXPECT_EQ(kind->add(db, user, project, highest, 2), highest + 2);
    EXPECT_EQ(numbers(), (std::vector<Key>{highest, highest + 1, highest + 2}));
    EXPECT_EQ(kind->figure(db, user, project), kind->figureWithThree);

    // The deleted row lies between two others, so a delete that reached too far either way would
    // show in the list that follows.
    kind->erase(db, user, project, highest + 1);
    EXPECT_EQ(numbers(), (std::vector<Key>{highest, highest + 2}));
    EXPECT_EQ(kind->figure(db, user, project), kind->figureWithTwo);
}

// Three kinds with two starting numbers make six tests. 2147483647 is the largest signed 32-bit
// value, so the very next number no longer fits. The other start is 1099511627776, whose lower 32
// bits are all zero. The shift is done on a Key, because 40 places are too many for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Cases, WideKeys,
                         ::testing::Combine(::testing::Values(&WideKeyKinds[0], &WideKeyKinds[1],
                                                              &WideKeyKinds[2]),
                                            ::testing::Values(Key{2147483647}, Key{1} << 40)),
                         [](const auto& info) {
                             // Gives names such as FramesAfter2147483647. Each combination needs
                             // its own name.
                             return std::string(std::get<0>(info.param)->name) + "After" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace ostrel
