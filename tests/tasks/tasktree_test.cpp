// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/shown.hpp"
#include "tasks/ranking.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/timefigures.hpp"

#include "tasks/housetree.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

// Checks how a stored task tree is read: the indented outline, the list of direct subtasks, and
// whether a chosen task can be broken down further. The tests change the seeded House tree with
// plain SQL or the fixture's add, then compare what the readers return. The readers must cope with
// rows the editor would not write, such as orphans, levels that are too deep and circles of
// parents. For circles the tests also cover the time figures, the ranking and the deletion that
// repairs the tree. SplitDuration is tested separately on plain strings.
class TaskTreeTest : public test::HouseTree, public ::testing::Test {};

TEST_F(TaskTreeTest, OutlineIsDepthFirstWithMarkersAndTheProjectsName) {
    // The root node shows the project's name even when the root task's differs.
    db.exec("UPDATE task SET taskname = 'Old name' WHERE anterior = 0");
    // Plan is marked done, yet its expected text is the usual one: being done does not change the
    // outline.
    db.exec("UPDATE task SET done = 'Yes' WHERE taskname = 'Plan'");
    // Stored out of order: the order column decides.
    int extension = add("Extension", "House", 0);

    const auto& t = task;
    // Each node holds its number, its parent's number, its level and its text. Extension was added
    // last but has order 0, so it comes before Plan with order 1.
    std::vector<OutlineNode> expected = {
        {t.at("House"), 0, 0, "House"},
        {extension, t.at("House"), 1, "Extension"},
        {t.at("Plan"), t.at("House"), 1, "Plan...[F].."},
        {t.at("Build"), t.at("House"), 1, "Build"},
        {t.at("Walls"), t.at("Build"), 2, "Walls...[F].."},
        {t.at("Roof"), t.at("Build"), 2, "Roof"},
        {t.at("Tiles"), t.at("Roof"), 3, "Tiles...[F].."},
        {t.at("Paint"), t.at("House"), 1, "Paint...[F].."},
    };
    EXPECT_EQ(ReadOutline(db, user, project), expected);
}

TEST_F(TaskTreeTest, OutlineLeavesOutOrphansOtherProjectsAndLevelsBelowTen) {
    int other = seed.project(user, "Garden", "2026/03/01", "2026/03/31");
    seed.task(user, other, {.name = "Dig", .parent = seed.root(other), .order = 1});
    // No task has the number 9999, so Lost cannot be reached from the root although it belongs to
    // the project.
    seed.task(user, project, {.name = "Lost", .parent = 9999, .order = 1});
    std::string parent = "Paint";
    // Paint is at level 1, so L10 lands on level 10 and L11 one level below the limit. Paint is
    // still final here, and the outline walks down through it all the same.
    for (int level = 2; level <= 11; ++level) {
        std::string name = "L" + std::to_string(level);
        add(name, parent, 1);
        parent = name;
    }

    std::vector<std::string> texts;
    int deepest = 0;
    for (const OutlineNode& node : ReadOutline(db, user, project)) {
        texts.push_back(node.text);
        deepest = std::max(deepest, node.level);
    }
    EXPECT_EQ(deepest, 10);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "L10"), 1);
    for (const char* absent : {"L11", "Lost", "Dig", "Garden"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), absent), 0) << absent;
}

TEST_F(TaskTreeTest, AProjectWithoutSubtasksShowsOnlyItsRoot) {
    int other = seed.project(user, "Garden", "2026/03/01", "2026/03/31");
    // The root's own text is the project's name, and its parent number and level are both 0.
    EXPECT_EQ(ReadOutline(db, user, other), (std::vector<OutlineNode>{{seed.root(other), 0, 0, "Garden"}}));
    // Another user's project shows nothing.
    int stranger = seed.user("Bob");
    EXPECT_TRUE(ReadOutline(db, stranger, project).empty());
}

TEST_F(TaskTreeTest, SubtaskListShowsDirectSubtasksInOrder) {
    add("Cellar", "Build", 0);
    struct Case {
        const char* parent;
        std::vector<SubtaskRow> rows;
    };
    const auto& t = task;
    // Rows are direct children only, so Tiles is missing under Build. The marker has two dots
    // before the bracket here, where the outline has three.
    const std::vector<Case> cases = {
        {"House", {{t.at("Plan"), "Plan..[F].."}, {t.at("Build"), "Build"}, {t.at("Paint"), "Paint..[F].."}}},
        {"Build", {{t.at("Cellar"), "Cellar"}, {t.at("Walls"), "Walls..[F].."}, {t.at("Roof"), "Roof"}}},
        {"Tiles", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadSubtasks(db, user, project, t.at(c.parent)), c.rows) << c.parent;
    // The root is stored with 0 as its parent, but asking for the subtasks of 0 must not list it.
    EXPECT_TRUE(ReadSubtasks(db, user, project, 0).empty());
}

TEST_F(TaskTreeTest, ChoosingAnOutlineTaskSaysWhetherItCanBeBrokenDown) {
    std::string parent = "Build";
    for (int level = 2; level <= 10; ++level) {
        std::string name = "L" + std::to_string(level);
        add(name, parent, 3);
        parent = name;
    }
    // FinalDeep is both final and at level 10, which shows which reason wins when two apply.
    add("FinalDeep", "L9", 2, true, "1:0");
    ranking(db, user, project);

    struct Case {
        const char* name;
        bool editable;
        std::optional<Notice> notice;
    };
    // L9 can still be broken down because its subtasks land on level 10; L10 cannot. For FinalDeep
    // the final notice comes before the depth notice.
    const std::vector<Case> cases = {
        {"House", true, std::nullopt},
        {"Roof", true, std::nullopt},
        {"L9", true, std::nullopt},
        {"Plan", false, Notice{"Final task.", PromptIcon::Information}},
        {"L10", false, Notice{"Can not break-down further.", PromptIcon::Critical}},
        {"FinalDeep", false, Notice{"Final task.", PromptIcon::Information}},
    };
    for (const Case& c : cases) {
        std::optional<OutlineChoice> choice = ChooseOutlineTask(db, user, project, task.at(c.name));
        ASSERT_TRUE(choice) << c.name;
        EXPECT_EQ(choice->task.taskname, c.name);
        EXPECT_EQ(choice->editable, c.editable) << c.name;
        EXPECT_EQ(choice->notice, c.notice) << c.name;
    }
    // An unknown number gives no choice at all, as opposed to a choice that is not editable.
    EXPECT_FALSE(ChooseOutlineTask(db, user, project, 9999));
}

TEST_F(TaskTreeTest, ADamagedTreeIsReportedEveryWalkEndsAndDeletingTheBadTaskRepairsIt) {
    // The healthy outline and total are taken first; in each damaged case the readers must return
    // these same values.
    const std::vector<OutlineNode> outline = ReadOutline(db, user, project);
    ASSERT_EQ(ProjectTimeNeeded(db, user, project), "8:5");
    EXPECT_EQ(CheckTaskTree(db, user, project), std::nullopt);

    // Written with plain SQL to store parents the editor would not produce. The row is final and
    // lasts 1:0, so counting it even once would change the total of 8:5.
    auto insert = [&](Key taskNo, int parent) {
        db.run("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
               "duration, nextcounter, notes, spareno, userno, done, donedate) "
               "VALUES (?, 'Bad', ?, ?, 9, 0, 0, 'Y', '1:0', 0, '', 0, ?, 'No', '')",
               taskNo, project, parent, user);
    };
    const int build = task.at("Build");
    struct Case {
        const char* name;
        std::function<void()> damage;
        int repair; // the task whose deletion takes the damage away
    };
    // Rows 500, 600 and 601 hang on each other and not on the root. Deleting 600 leads to 601 and
    // from there back to 600, so the deletion has to notice a task it has already met.
    const std::vector<Case> cases = {
        {"its own parent", [&] { insert(500, 500); }, 500},
        {"a circle of two",
         [&] {
             insert(600, 601);
             insert(601, 600);
         },
         600},
        // What a wrapped key number leaves: many rows under a number that is
        // also their own, which a walk without a guard follows forever. The
        // key index refuses that, so the damage takes it away first (put back
        // with the rollback), as a database changed by other means may have.
        {"a number stored again under itself",
         [&] {
             db.exec("DROP INDEX task_key");
             for (int copy = 0; copy < 12; ++copy)
                 insert(build, build);
         },
         build},
    };
    for (const Case& c : cases) {
        // The rollback when this goes out of scope restores rows and index alike, so each case
        // starts from the healthy tree.
        Transaction scratch = db.transaction(); // rolled back after each case
        c.damage();
        EXPECT_EQ(CheckTaskTree(db, user, project), DamagedTreeNotice()) << c.name;
        EXPECT_EQ(ReadOutline(db, user, project), outline) << c.name;
        EXPECT_EQ(ProjectTimeNeeded(db, user, project), "8:5") << c.name;
        std::optional<Notice> figures = ProjectTimeFigures(db, user, project, "2026/03/01").notice;
        ASSERT_TRUE(figures) << c.name;
        // rfind with position 0 tests for a prefix: the notice must begin with the damage text,
        // and other text may follow it.
        EXPECT_EQ(figures->text.rfind(DamagedTreeNotice().text, 0), 0u) << c.name;
        ranking(db, user, project);
        // The bad rows are flagged final, but Paint keeps rank 4, so they take no place in the
        // ranking.
        EXPECT_EQ(columnOfAll("rank")["Paint"], "4") << c.name;

        EXPECT_EQ(DeleteSubtask(db, user, project, test::ShownTask(db, user, project, c.repair)),
                  std::nullopt)
            << c.name;
        // In the last case this covers the real Build and its twelve copies, which share one
        // number and must all go.
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM task WHERE taskno = ?", c.repair), 0) << c.name;
        EXPECT_EQ(CheckTaskTree(db, user, project), std::nullopt) << c.name;
    }
}

TEST(SplitDuration, GivesTheTwoBoxesAsStored) {
    struct Case {
        const char* stored;
        DurationParts parts;
    };
    // The text is split at the colon and both parts are kept as they stand. Without a colon, as in
    // 7, it all goes to the hours and the minutes stay empty instead of becoming 0.
    for (const Case& c : std::vector<Case>{{"12:5", {"12", "5"}},
                                           {"0:0", {"0", "0"}},
                                           {"2:30", {"2", "30"}},
                                           {"7", {"7", ""}},
                                           {"", {"", ""}}})
        EXPECT_EQ(SplitDuration(c.stored), c.parts) << c.stored;
}

} // namespace
} // namespace ostrel
