// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/ranking.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"

#include "support/refusal.hpp"
#include "support/shown.hpp"
#include "tasks/housetree.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using Values = std::map<std::string, std::string>;

class RankingTest : public test::HouseTree, public ::testing::Test {};

// The worked example: the outline is the work order, before and after a move
// and a delete made on the screen (each of which gives the ranks again itself).
TEST(Ranking, WorkedExampleWithItsMoveAndItsDelete) {
    struct Case {
        const char* what;
        std::function<void(test::HouseTree&)> change;
        Values ranks, depths;
    };
    const std::vector<Case> cases = {
        {"as built",
         [](test::HouseTree&) {},
         {{"House", "0"},
          {"Plan", "1"},
          {"Build", "0"},
          {"Walls", "2"},
          {"Roof", "0"},
          {"Tiles", "3"},
          {"Paint", "4"}},
         {{"House", "0"},
          {"Plan", "1"},
          {"Build", "1"},
          {"Walls", "2"},
          {"Roof", "2"},
          {"Tiles", "3"},
          {"Paint", "1"}}},
        {"Build moved to order 1",
         [](test::HouseTree& t) {
             auto outcome = SetOrder(t.db, t.user, t.project,
                                     test::ShownTask(t.db, t.user, t.project, t.task.at("Build")), "1");
             ASSERT_EQ(outcome.kind, OrderOutcome::Kind::Moved);
             EXPECT_EQ(t.columnOfAll("Torder"), (Values{{"House", "0"},
                                                        {"Plan", "2"},
                                                        {"Build", "1"},
                                                        {"Walls", "1"},
                                                        {"Roof", "2"},
                                                        {"Tiles", "1"},
                                                        {"Paint", "3"}}));
         },
         {{"House", "0"},
          {"Plan", "3"},
          {"Build", "0"},
          {"Walls", "1"},
          {"Roof", "0"},
          {"Tiles", "2"},
          {"Paint", "4"}},
         {{"House", "0"},
          {"Plan", "1"},
          {"Build", "1"},
          {"Walls", "2"},
          {"Roof", "2"},
          {"Tiles", "3"},
          {"Paint", "1"}}},
        {"Tiles deleted",
         [](test::HouseTree& t) {
             ASSERT_EQ(DeleteSubtask(t.db, t.user, t.project,
                                     test::ShownTask(t.db, t.user, t.project, t.task.at("Tiles"))),
                       std::nullopt);
         },
         {{"House", "0"}, {"Plan", "1"}, {"Build", "0"}, {"Walls", "2"}, {"Roof", "0"}, {"Paint", "3"}},
         {{"House", "0"}, {"Plan", "1"}, {"Build", "1"}, {"Walls", "2"}, {"Roof", "2"}, {"Paint", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::HouseTree t;
        ranking(t.db, t.user, t.project); // as the screen does on opening
        c.change(t);
        EXPECT_EQ(t.columnOfAll("rank"), c.ranks);
        EXPECT_EQ(t.columnOfAll("nextcounter"), c.depths);
    }
}

// Whatever the shape, the ranks of the final tasks are their places in the
// outline, counted over final tasks only; non-final leaves use up no rank.
TEST_F(RankingTest, RanksFollowTheOutlineAcrossLevels) {
    add("Shed", "House", 4);                 // an empty non-final leaf
    add("Gutter", "Roof", 2, true, "0:30");  // after Tiles, before Paint
    add("Survey", "Build", 0, true, "0:15"); // order 0 sorts before Walls
    ranking(db, user, project);

    std::vector<std::string> outlineFinals;
    for (const OutlineNode& node : ReadOutline(db, user, project))
        if (node.text.ends_with(OutlineFinalMarker))
            outlineFinals.push_back(node.text.substr(0, node.text.size() - 8));
    ASSERT_EQ(outlineFinals,
              (std::vector<std::string>{"Plan", "Survey", "Walls", "Tiles", "Gutter", "Paint"}));
    Values ranks = columnOfAll("rank");
    for (std::size_t i = 0; i < outlineFinals.size(); ++i)
        EXPECT_EQ(ranks.at(outlineFinals[i]), std::to_string(i + 1)) << outlineFinals[i];
    EXPECT_EQ(ranks.at("Shed"), "0");
    EXPECT_EQ(column("Shed", "nextcounter"), "1");
}

TEST_F(RankingTest, KeepsOldRankOfANoLongerFinalTaskAndLeavesOthersAlone) {
    ranking(db, user, project);
    db.exec("UPDATE task SET finaltask = 'N' WHERE taskname = 'Walls'");
    int other = seed.project(user, "Garden", "2026/03/01", "2026/03/31");
    int bed = seed.task(user, other,
                        {.name = "Bed", .parent = seed.root(other), .order = 1, .final = true, .rank = 9});

    ranking(db, user, project);
    test::Snapshot once = test::snapshot(db);
    ranking(db, user, project);
    EXPECT_EQ(test::snapshot(db), once); // a second run changes nothing

    EXPECT_EQ(column("Walls", "rank"), "2");
    EXPECT_EQ(column("Tiles", "rank"), "2");
    EXPECT_EQ(column("Paint", "rank"), "3");
    EXPECT_EQ(*db.queryInt("SELECT rank FROM task WHERE taskno = ?", bed), 9);
    EXPECT_EQ(*db.queryInt("SELECT nextcounter FROM task WHERE taskno = ?", bed), 0);
}

// A chain eleven levels deep: the tenth level is the last one walked.
TEST_F(RankingTest, DepthStopsAtTen) {
    std::string parent = "Paint";
    db.exec("UPDATE task SET finaltask = 'N' WHERE taskname = 'Paint'");
    for (int level = 2; level <= 11; ++level) {
        std::string name = "L" + std::to_string(level);
        add(name, parent, 1, level == 11, "1:0");
        parent = name;
    }
    ranking(db, user, project);
    EXPECT_EQ(column("L2", "nextcounter"), "2");
    EXPECT_EQ(column("L10", "nextcounter"), "10");
    EXPECT_EQ(column("L11", "nextcounter"), "0");
    EXPECT_EQ(column("L11", "rank"), "0");
}

TEST_F(RankingTest, AFailingRunLeavesEveryRowAsItWas) {
    // Every rank and depth is out of date, so the run writes many rows; it
    // fails on the last task of the walk.
    test::refuseRows(db, "t", "BEFORE UPDATE ON task WHEN NEW.taskname = 'Paint' AND NEW.nextcounter = 1");
    test::Snapshot before = test::snapshot(db);
    EXPECT_THROW(ranking(db, user, project), DbError);
    EXPECT_EQ(test::snapshot(db), before);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(RankingTest, AProjectWithoutRootIsLeftAlone) {
    db.exec("UPDATE task SET anterior = 999 WHERE anterior = 0");
    test::Snapshot before = test::snapshot(db);
    ranking(db, user, project);
    EXPECT_EQ(test::snapshot(db), before);
}

} // namespace
} // namespace ostrel
