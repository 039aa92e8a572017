// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colorrows.hpp"
#include "projects/projects.hpp"

#include "support/refusal.hpp"
#include "support/seed.hpp"
#include "support/shown.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::Row;
using test::rows;
using test::snapshot;

// The name messages send the focus back to the name; the date message leaves it.
const Notice emptyName =
    NoticeFor(HomeField::txtadd, "Please enter Project or Activity.", PromptIcon::Information);
// This wording differs from the one for adding by a single "the", so a test that expects one
// notice does not pass when the other comes back.
const Notice emptyEdit =
    NoticeFor(HomeField::txtadd, "Please enter the Project or Activity.", PromptIcon::Information);
// The two blanks after the first full stop belong to the text that is compared.
const Notice badDate{"Invalid Date.  End Date should be later or equal to Start Date.", PromptIcon::Error};
const Notice nameTaken = NoticeFor(HomeField::txtadd, "Following Name already exists.", PromptIcon::Error);

// Table and column are joined into the SQL because a placeholder can stand for a value but not for
// a name, so pass fixed identifiers here. A query without a result gives -1, which cannot be
// mistaken for "no rows".
int count(Database& db, const std::string& table, const std::string& column, int number) {
    return static_cast<int>(
        db.queryInt("SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?", number).value_or(-1));
}

// GoogleTest builds a new fixture for each TEST_F, so numbering starts afresh and the tests can
// rely on small numbers such as 1 for the first project.
class ProjectsTest : public ::testing::Test {
protected:
    // The number is read back as the table's highest, which works because a new project gets the
    // highest number of all users plus one. EXPECT is used since ASSERT cannot leave a function
    // that returns a value.
    int addProject(int user, const std::string& name) {
        EXPECT_EQ(AddProject(db, user, name, "2026/03/01", "2026/03/31"), std::nullopt);
        return static_cast<int>(db.queryInt("SELECT MAX(projectno) FROM projects").value_or(0));
    }
    // Activities have their own number series, so the result may equal the number of a project in
    // the same test.
    int addActivity(int user, const std::string& name) {
        EXPECT_EQ(AddActivity(db, user, name), std::nullopt);
        return static_cast<int>(db.queryInt("SELECT MAX(activityno) FROM activity").value_or(0));
    }
    // A subtask under the root, a weekly and a single frame.
    int addProjectWithWork(int user, const std::string& name) {
        // The project must exist first, since adding it creates the root task that the subtask
        // hangs under. Afterwards it owns two tasks, one weekly frame, one single frame and one
        // colour row; the deletion tests count on these figures.
        int project = addProject(user, name);
        seed.finalTask(user, project, seed.root(project), "Sub", "1:30", 1);
        seed.weeklyFrame(user, project, 0, {"2", "09 AM", "10 AM"});
        seed.singleFrame(user, project, 0, {"2026/03/02", "09 AM", "10 AM"});
        return project;
    }
    // Frames of an activity carry 0 as their project number, just as a project's frames carry 0 as
    // their activity number. An activity gets no task.
    int addActivityWithWork(int user, const std::string& name) {
        int activity = addActivity(user, name);
        seed.weeklyFrame(user, 0, activity, {"4", "06 PM", "07 PM"});
        seed.singleFrame(user, 0, activity, {"2026/03/04", "06 PM", "07 PM"});
        return activity;
    }

    // Members are built in the order of declaration: db refers into temp, and seed works on db, so
    // this order must stay.
    test::TempDatabase temp;
    Database& db = temp.db;
    test::Seed seed{db};
};

TEST_F(ProjectsTest, AddingAProjectMakesItsThreeRows) {
    // Keys are the highest of all users plus one, tasks included.
    db.run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno)"
           " VALUES (4, 'Old', '2026/01/01', '2026/01/02', 2)");
    // This task takes number 1, which is why the new project's root task is expected as number 2
    // although it is the first task of user 1.
    seed.task(2, 4, {.name = "Old", .parent = 0, .order = 0});
    // The activity's number 7 is above the highest project number 4. The new project must still
    // become 5 and not 8, as the two series are separate.
    db.run("INSERT INTO activity (activityno, activityname, userno) VALUES (7, 'Gym', 1)");

    ASSERT_EQ(AddProject(db, 1, "Ho;use's", "2026/03/01", "2026/03/31"), std::nullopt);

    // The semicolon and the apostrophe are taken out before the name is stored, so "Ho;use's"
    // becomes "Houses" here and in the root task below.
    EXPECT_EQ(rows(db, "SELECT * FROM projects WHERE userno = 1"),
              (std::vector<Row>{{"5", "Houses", "2026/03/01", "2026/03/31", "1"}}));
    // A new entry starts out white: 16777215 is 0xFFFFFF. The 0 in the second column marks the row
    // as a project's.
    EXPECT_EQ(rows(db, "SELECT * FROM colorinfo"), (std::vector<Row>{{"5", "0", "16777215", "1"}}));
    // The root task bears the project's name and has anterior 0, which is how other tests here
    // tell it from subtasks.
    EXPECT_EQ(rows(db,
                   "SELECT taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, duration,"
                   " nextcounter, notes, spareno, userno, done, donedate FROM task WHERE userno = 1"),
              (std::vector<Row>{
                  {"2", "Houses", "5", "0", "0", "0", "0", "N", "0:0", "0", "", "0", "1", "No", ""}}));
    // The one activity is the row inserted above; adding a project must not write to that table.
    EXPECT_EQ(count(db, "activity", "userno", 1), 1);
}

TEST_F(ProjectsTest, AddingAnActivityMakesItsTwoRows) {
    // With a project already at number 1, the activity must also get 1, and its colour row must be
    // told apart by column rather than by number.
    addProject(1, "Home");
    ASSERT_EQ(AddActivity(db, 1, "G'ym"), std::nullopt);
    EXPECT_EQ(rows(db, "SELECT * FROM activity"), (std::vector<Row>{{"1", "Gym", "1"}}))
        << "activities are numbered apart from projects";
    EXPECT_EQ(rows(db, "SELECT * FROM colorinfo WHERE activityno <> 0"),
              (std::vector<Row>{{"0", "1", "16777215", "1"}}));
    // The single task is the root of "Home", so the activity has added none.
    EXPECT_EQ(count(db, "task", "userno", 1), 1);
}

// An empty notice means that the entry is accepted. The dates are left unused for activities,
// which have none.
struct AddCase {
    const char* what;
    EntryKind kind;
    std::string typed, start, end;
    std::optional<Notice> notice;
};

// User 1 has the project "Home" and the activity "Gym"; user 2 the project "Work".
const AddCase addCases[] = {
    {"another user's name", EntryKind::Project, "Work", "2026/03/01", "2026/03/02", std::nullopt},
    {"own name", EntryKind::Project, "Home", "2026/03/01", "2026/03/02", nameTaken},
    {"own name after cleaning", EntryKind::Project, "Ho'me", "2026/03/01", "2026/03/02", nameTaken},
    {"names are exact", EntryKind::Project, "home", "2026/03/01", "2026/03/02", std::nullopt},
    {"an activity's name", EntryKind::Project, "Gym", "2026/03/01", "2026/03/02", std::nullopt},
    {"equal dates", EntryKind::Project, "Garden", "2026/03/01", "2026/03/01", std::nullopt},
    {"end a day early", EntryKind::Project, "Garden", "2026/03/01", "2026/02/28", badDate},
    {"date checked before the name", EntryKind::Project, "Home", "2026/03/01", "2025/12/31", badDate},
    {"empty checked first", EntryKind::Project, "", "2026/03/01", "2025/12/31", emptyName},
    {"quotes only", EntryKind::Project, "';'", "2026/03/01", "2026/03/02", emptyName},
    {"activity, own name", EntryKind::Activity, "G;ym", "", "", nameTaken},
    {"activity, a project's name", EntryKind::Activity, "Home", "", "", std::nullopt},
    {"activity, empty", EntryKind::Activity, "", "", "", emptyName},
};

// The cases fix the order of the checks: an empty name first, then the dates, then a name already
// taken. A case that breaks two rules shows which one is reported.
TEST(AddEntry, NameAndDateRules) {
    for (const AddCase& c : addCases) {
        SCOPED_TRACE(c.what);
        // A database for each case keeps an accepted name from turning up as taken in a later one.
        test::TempDatabase temp;
        Database& db = temp.db;
        ASSERT_EQ(AddProject(db, 1, "Home", "2026/01/01", "2026/01/31"), std::nullopt);
        ASSERT_EQ(AddActivity(db, 1, "Gym"), std::nullopt);
        ASSERT_EQ(AddProject(db, 2, "Work", "2026/01/01", "2026/01/31"), std::nullopt);
        auto before = snapshot(db);

        auto notice = c.kind == EntryKind::Project ? AddProject(db, 1, c.typed, c.start, c.end)
                                                   : AddActivity(db, 1, c.typed);
        EXPECT_EQ(notice, c.notice);
        // An accepted entry has the highest number and is listed last, so back() finds it. It is
        // compared with the text as typed, so an accepted case must not contain characters that
        // cleaning removes.
        if (notice)
            EXPECT_EQ(snapshot(db), before) << "a refusal writes nothing";
        else
            EXPECT_EQ(ListEntries(db, 1, c.kind).back().name, c.typed);
    }
}

// "Zeta" stays ahead of "Alpha", so the list is not sorted by name. The step from 1 to 3 comes
// from user 2's project, which takes number 2 and must not be listed.
TEST_F(ProjectsTest, ListsInTableOrderPerUser) {
    addProject(1, "Zeta");
    addProject(2, "Other");
    addProject(1, "Alpha");
    addActivity(2, "Gym");
    EXPECT_EQ(ListEntries(db, 1, EntryKind::Project), (std::vector<ListEntry>{{1, "Zeta"}, {3, "Alpha"}}));
    EXPECT_EQ(ListEntries(db, 1, EntryKind::Activity), std::vector<ListEntry>{});
    EXPECT_EQ(ListEntries(db, 2, EntryKind::Activity), (std::vector<ListEntry>{{1, "Gym"}}));
}

TEST_F(ProjectsTest, EditRenamesTheProjectAndOnlyItsRootTask) {
    int home = addProjectWithWork(1, "Home");
    int work = addProject(1, "Work");
    // The subtask now has the same name as the root, so a rename that looked for the old name
    // instead of the root would change it too and fail below.
    db.run("UPDATE task SET taskname = 'Home' WHERE anterior <> 0");

    ASSERT_EQ(EditProject(db, 1, test::ShownProject(db, 1, home), "Wo'rk", "2026/04/30"), std::nullopt)
        << "another project's name is accepted";

    auto project = ReadProject(db, 1, home);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->name, "Work");
    EXPECT_EQ(project->startdate, "2026/03/01");
    EXPECT_EQ(project->enddate, "2026/04/30");
    // Both roots read "Work": the first through the edit, the second because it was added under
    // that name.
    EXPECT_EQ(rows(db, "SELECT projectno, taskname FROM task WHERE anterior = 0 ORDER BY projectno"),
              (std::vector<Row>{{std::to_string(home), "Work"}, {std::to_string(work), "Work"}}));
    EXPECT_EQ(rows(db, "SELECT taskname FROM task WHERE anterior <> 0"), (std::vector<Row>{{"Home"}}));
}

// A notice and a change are expected separately, so a refusal that still wrote something would be
// noticed.
struct EditCase {
    const char* what;
    int user;
    std::string typed, end;
    std::optional<Notice> notice;
    bool changes;
};

// The project was added for user 1 from 2026/03/01 to 2026/03/31.
const EditCase editCases[] = {
    {"end on the start day", 1, "New", "2026/03/01", std::nullopt, true},
    {"end before the stored start", 1, "New", "2026/02/28", badDate, false},
    {"empty", 1, "", "2026/03/31", emptyEdit, false},
    {"quotes only", 1, "''", "2026/03/31", emptyEdit, false},
    {"another user's number", 2, "New", "2026/03/31", ChangedElsewhere(), false},
};

TEST(EditProject, Rules) {
    for (const EditCase& c : editCases) {
        SCOPED_TRACE(c.what);
        test::TempDatabase temp;
        Database& db = temp.db;
        ASSERT_EQ(AddProject(db, 1, "Home", "2026/03/01", "2026/03/31"), std::nullopt);
        auto before = snapshot(db);

        EXPECT_EQ(EditProject(db, c.user, test::ShownProject(db, c.user, 1), c.typed, c.end), c.notice);
        // One comparison serves both outcomes: an accepted edit must alter the snapshot, and a
        // refused one must leave it equal.
        EXPECT_EQ(snapshot(db) != before, c.changes);
    }
}

TEST_F(ProjectsTest, EditActivityRenamesOnlyThatActivity) {
    int gym = addActivity(1, "Gym");
    addActivity(1, "Run");
    addActivity(2, "Gym");
    // The refused edit comes first, so the row still holds "Gym" when the accepted edit follows.
    EXPECT_EQ(EditActivity(db, 1, test::ShownActivity(db, 1, gym), ""), emptyEdit);
    ASSERT_EQ(EditActivity(db, 1, test::ShownActivity(db, 1, gym), "Run's"), std::nullopt);
    EXPECT_EQ(EditActivity(db, 2, test::ShownActivity(db, 2, gym), "Swim"), ChangedElsewhere())
        << "not that user's activity";
    EXPECT_EQ(rows(db, "SELECT * FROM activity ORDER BY activityno"),
              (std::vector<Row>{{"1", "Runs", "1"}, {"2", "Run", "1"}, {"3", "Gym", "2"}}));
}

// One expectation: how many rows of the table hold this number in this column.
struct Kept {
    const char* table;
    const char* column;
    int number;
    int rows;
};

// Projects A to D get numbers 1 to 4, while "Gym" gets activity number 1. It shares its number
// with the deleted A, so its surviving rows show that the kind decides which column is matched.
TEST_F(ProjectsTest, DeletingProjectsTakesTheirTasksFramesAndColoursOnly) {
    int a = addProjectWithWork(1, "A");
    int b = addProjectWithWork(1, "B");
    int c = addProjectWithWork(1, "C");
    int other = addProjectWithWork(2, "D");
    int gym = addActivityWithWork(1, "Gym");
    // Reminders belong to a user and not to an entry, so deleting projects must leave all three
    // kinds.
    seed.singleReminder(1, "r", "2026/03/02", "09:00 AM");
    seed.weeklyReminder(1, "r", "2", "09:00 AM");
    seed.dailyReminder(1, "r", "2026/03/01", "2026/03/09", "09:00 AM");

    // The entries are given out of order and skip B between them, so a deletion by range or by
    // position would take the wrong project.
    ASSERT_EQ(DeleteEntries(db, 1, EntryKind::Project, test::ShownEntries(db, 1, EntryKind::Project, {c, a})),
              std::nullopt);

    const Kept expected[] = {
        {"projects", "projectno", a, 0},
        {"projects", "projectno", c, 0},
        {"task", "projectno", a, 0},
        {"task", "projectno", c, 0},
        {"timeframeweek", "projectno", a, 0},
        {"timeframesingle", "projectno", c, 0},
        {"colorinfo", "projectno", a, 0},
        {"colorinfo", "projectno", c, 0},
        {"projects", "projectno", b, 1},
        {"task", "projectno", b, 2},
        {"timeframeweek", "projectno", b, 1},
        {"timeframesingle", "projectno", b, 1},
        {"colorinfo", "projectno", b, 1},
        {"task", "projectno", other, 2},
        {"timeframeweek", "projectno", other, 1},
        {"colorinfo", "projectno", other, 1},
        {"activity", "activityno", gym, 1},
        {"timeframeweek", "activityno", gym, 1},
        {"timeframesingle", "activityno", gym, 1},
        {"colorinfo", "activityno", gym, 1},
        {"remindersingle", "userno", 1, 1},
        {"reminderweek", "userno", 1, 1},
        {"reminderDaily", "userno", 1, 1},
    };
    for (const Kept& k : expected) {
        SCOPED_TRACE(std::string(k.table) + " " + k.column + " " + std::to_string(k.number));
        EXPECT_EQ(count(db, k.table, k.column, k.number), k.rows);
    }
}

TEST_F(ProjectsTest, DeletingActivitiesLeavesProjectsAndOtherUsers) {
    int gym = addActivityWithWork(1, "Gym");
    int run = addActivityWithWork(1, "Run");
    int swim = addActivityWithWork(2, "Swim");
    // Its rows share number 1 with "Gym", so deleting by number without regard to the kind would
    // show up in the last four expectations.
    int home = addProjectWithWork(1, "Home");
    ASSERT_EQ(home, gym) << "the same number for a project and an activity";

    ASSERT_EQ(
        DeleteEntries(db, 1, EntryKind::Activity, test::ShownEntries(db, 1, EntryKind::Activity, {gym})),
        std::nullopt);
    // User 1 asks for an activity of user 2. The request is refused, and the rows of "Swim" are
    // counted again below.
    ASSERT_EQ(
        DeleteEntries(db, 1, EntryKind::Activity, test::ShownEntries(db, 1, EntryKind::Activity, {swim})),
        ChangedElsewhere())
        << "not that user's: nothing to delete";

    const Kept expected[] = {
        {"activity", "activityno", gym, 0},         {"timeframeweek", "activityno", gym, 0},
        {"timeframesingle", "activityno", gym, 0},  {"colorinfo", "activityno", gym, 0},
        {"activity", "activityno", run, 1},         {"timeframeweek", "activityno", run, 1},
        {"colorinfo", "activityno", run, 1},        {"activity", "activityno", swim, 1},
        {"timeframesingle", "activityno", swim, 1}, {"colorinfo", "activityno", swim, 1},
        {"projects", "projectno", home, 1},         {"timeframeweek", "projectno", home, 1},
        {"timeframesingle", "projectno", home, 1},  {"colorinfo", "projectno", home, 1},
    };
    for (const Kept& k : expected) {
        SCOPED_TRACE(std::string(k.table) + " " + k.column + " " + std::to_string(k.number));
        EXPECT_EQ(count(db, k.table, k.column, k.number), k.rows);
    }
}

// Zero fills the column that does not apply. A deletion that matched activityno = 0 would
// therefore take the frames and colours of projects, and projectno = 0 those of activities. The
// request passes without a notice but must have no effect.
TEST_F(ProjectsTest, NumberZeroDeletesNothing) {
    addProjectWithWork(1, "Home");
    addActivityWithWork(1, "Gym");
    auto before = snapshot(db);
    EXPECT_EQ(DeleteEntries(db, 1, EntryKind::Project, {{0, ""}}), std::nullopt);
    EXPECT_EQ(DeleteEntries(db, 1, EntryKind::Activity, {{0, ""}}), std::nullopt);
    EXPECT_EQ(snapshot(db), before);
}

struct FailCase {
    EntryKind kind;
    const char* trigger; // refuses part-way through the second entry
};

const FailCase failCases[] = {
    {EntryKind::Project, "BEFORE DELETE ON projects WHEN OLD.projectno = 2"},
    {EntryKind::Activity, "BEFORE DELETE ON activity WHEN OLD.activityno = 2"},
};

// By the time the trigger refuses entry 2, entry 1 has already been worked on, so an unchanged
// snapshot proves that its deletion was rolled back as well.
TEST(DeleteEntries, FailurePartWayLeavesEverything) {
    for (const FailCase& c : failCases) {
        SCOPED_TRACE(c.trigger);
        test::TempDatabase temp;
        Database& db = temp.db;
        test::Seed seed(db);
        // Both kinds are added in each round, so numbers 1 and 2 exist for projects and for
        // activities and either case can ask for {1, 2}.
        for (const char* name : {"One", "Two"}) {
            ASSERT_EQ(AddProject(db, 1, name, "2026/03/01", "2026/03/02"), std::nullopt);
            ASSERT_EQ(AddActivity(db, 1, name), std::nullopt);
        }
        seed.weeklyFrame(1, 2, 0, {"2", "09 AM", "10 AM"});
        seed.weeklyFrame(1, 0, 2, {"3", "09 AM", "10 AM"});
        test::refuseRows(db, "refuse", c.trigger);
        auto before = snapshot(db);

        const auto notice = DeleteEntries(db, 1, c.kind, test::ShownEntries(db, 1, c.kind, {1, 2}));

        // The user is told, with the engine's message, that nothing went.
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text, "Nothing was deleted.\nboom");
        EXPECT_EQ(notice->icon, PromptIcon::Error);
        EXPECT_EQ(snapshot(db), before);
        // A transaction left open would swallow later writes on this connection, so the rollback
        // must also have ended it.
        EXPECT_FALSE(db.inTransaction());
    }
}

TEST_F(ProjectsTest, ColourIsWhiteWithoutAColourRow) {
    int home = addProject(1, "Home");
    int gym = addActivity(1, "Gym");
    StoreColour(db, 1, EntryKind::Activity, gym, "255");
    // The activity's colour row has projectno 0, so this removes the project's row and leaves the
    // stored 255 alone.
    db.run("DELETE FROM colorinfo WHERE projectno = ?", home);

    EXPECT_EQ(EntryColour(db, 1, EntryKind::Project, home), "16777215");
    EXPECT_EQ(ReadProject(db, 1, home)->colour, "16777215");
    EXPECT_EQ(EntryColour(db, 1, EntryKind::Activity, gym), "255");
    EXPECT_EQ(ReadActivity(db, 1, gym)->colour, "255");
    // The colour falls back to white for a user without the row, whereas reading the activity
    // itself gives nothing.
    EXPECT_EQ(EntryColour(db, 2, EntryKind::Activity, gym), "16777215") << "another user's row";
    EXPECT_EQ(ReadActivity(db, 2, gym), std::nullopt);
}

// Unlike EntryColour, ReadColourSubject has no white fallback: without a colour row of the same
// user there is no subject at all.
TEST_F(ProjectsTest, ColourSubjectNeedsBothRows) {
    int home = addProject(1, "Home");
    int gym = addActivity(1, "Gym");
    int bare = addProject(1, "Bare");
    // Its colour row in another user's name does not count.
    db.run("UPDATE colorinfo SET userno = 2 WHERE projectno = ?", bare);
    StoreColour(db, 1, EntryKind::Project, home, "32896");

    struct Case {
        int user;
        EntryKind kind;
        int number;
        std::optional<ColourSubject> subject;
    };
    const Case cases[] = {
        {1, EntryKind::Project, home, ColourSubject{home, "Home", "32896"}},
        {1, EntryKind::Activity, gym, ColourSubject{gym, "Gym", "16777215"}},
        {1, EntryKind::Project, bare, std::nullopt},
        {2, EntryKind::Project, home, std::nullopt},
        {1, EntryKind::Project, 99, std::nullopt},
        {1, EntryKind::Activity, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, KindLetter(c.kind)) + std::to_string(c.number) + " of user " +
                     std::to_string(c.user));
        EXPECT_EQ(ReadColourSubject(db, c.user, c.kind, c.number), c.subject);
    }
}

TEST_F(ProjectsTest, StoreColourChangesOnlyThatRow) {
    int home = addProject(1, "Home");
    int gym = addActivity(1, "Gym");
    ASSERT_EQ(home, gym);
    int bare = addProject(1, "Bare");
    addProject(2, "Work");
    addActivity(2, "Swim");
    db.run("DELETE FROM colorinfo WHERE projectno = ?", bare);
    // Sorting by both numbers gives a fixed order: Gym (0, 1), Swim (0, 2), Home (1, 0), Work (3,
    // 0).
    const std::string colours =
        "SELECT projectno, activityno, colors, userno FROM colorinfo ORDER BY projectno, activityno";
    auto before = rows(db, colours);

    // "Home" has the same number as "Gym", so matching on the wrong column would recolour the
    // project instead.
    StoreColour(db, 1, EntryKind::Activity, gym, "16711680");
    auto after = before;
    after[0][2] = "16711680"; // the activity's row sorts first (projectno 0)
    EXPECT_EQ(rows(db, colours), after);

    // None of these names a colour row of that user: every colour stays as it is.
    StoreColour(db, 1, EntryKind::Project, bare, "255");
    // Activity rows hold 0 as their project number, so a plain match on 0 would recolour both
    // activities; the next call is the same trap for the projects.
    StoreColour(db, 1, EntryKind::Project, 0, "255");
    StoreColour(db, 1, EntryKind::Activity, 0, "255");
    StoreColour(db, 2, EntryKind::Activity, gym, "255");
    EXPECT_EQ(rows(db, colours), after);
}

} // namespace
} // namespace ostrel
