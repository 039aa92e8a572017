// SPDX-License-Identifier: GPL-3.0-or-later
// The task tree, the outline and the ranking on generated trees, beside a
// plain reading of the same rows: numbers close together or far apart,
// numbers stored twice, orphans, circles, ties of order and trees deeper
// than the outline shows.
#include "tasks/ranking.hpp"
#include "tasks/screenload.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/timefigures.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace ostrel {
namespace {

// The rows as read, answered the plainest way: the first row of a number
// counts, children are found by scanning all rows and sorted by order, then
// number.
struct PlainTree {
    std::vector<TaskRecord> rows;

    std::vector<TaskRecord> kept() const {
        std::vector<TaskRecord> result;
        std::set<Key> seen;
        for (const TaskRecord& row : rows)
            if (seen.insert(row.taskno).second)
                result.push_back(row);
        return result;
    }
    static bool before(const TaskRecord& a, const TaskRecord& b) {
        return std::tie(a.order, a.taskno) < std::tie(b.order, b.taskno);
    }
    std::optional<Key> root() const {
        std::optional<TaskRecord> best;
        for (const TaskRecord& row : kept())
            if (row.anterior == 0 && (!best || before(row, *best)))
                best = row;
        return best ? std::optional(best->taskno) : std::nullopt;
    }
    std::vector<Key> children(Key parent) const {
        std::vector<TaskRecord> below;
        for (const TaskRecord& row : kept())
            if (row.anterior == parent && parent != 0)
                below.push_back(row);
        std::sort(below.begin(), below.end(), before);
        std::vector<Key> numbers;
        for (const TaskRecord& row : below)
            numbers.push_back(row.taskno);
        return numbers;
    }
    bool damaged() const {
        if (kept().size() != rows.size())
            return true;
        std::map<Key, Key> parent;
        for (const TaskRecord& row : kept())
            parent[row.taskno] = row.anterior;
        for (const auto& [start, up] : parent) {
            Key at = up;
            for (std::size_t steps = 0; at != 0 && parent.contains(at) && steps <= parent.size(); ++steps) {
                if (at == start)
                    return true;
                at = parent[at];
            }
        }
        return false;
    }
};

// Rows of a random tree: `count` tasks numbered from `first` with `gap`
// between numbers, some orders tied, a few numbers stored twice, a few
// parents missing and, when asked, a circle.
std::vector<TaskRecord> GeneratedRows(std::mt19937& random, int count, Key first, Key gap, bool damage) {
    std::vector<TaskRecord> rows;
    const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    for (int i = 0; i < count; ++i) {
        TaskRecord task;
        task.taskno = first + i * gap;
        task.taskname = "T" + std::to_string(i);
        task.anterior = i == 0 ? 0 : rows[static_cast<std::size_t>(pick(i))].taskno;
        // Long chains now and then, so that some tasks lie deeper than ten levels.
        if (i > 1 && pick(4) == 0)
            task.anterior = rows.back().taskno;
        task.order = 1 + pick(4);
        task.final = pick(2) == 0;
        task.rank = pick(3);
        task.nextcounter = pick(3);
        rows.push_back(task);
    }
    // Read in an order of their own, as an index may give them.
    std::shuffle(rows.begin() + 1, rows.end(), random);
    if (damage) {
        rows.push_back(rows[static_cast<std::size_t>(pick(count))]);
        rows.back().anterior = rows[static_cast<std::size_t>(pick(count))].taskno;
        rows.back().taskname = "twice";
        TaskRecord orphan;
        orphan.taskno = first + count * gap + 7;
        orphan.anterior = first + count * gap + 1000;
        rows.push_back(orphan);
        TaskRecord a, b;
        a.taskno = first + count * gap + 20;
        b.taskno = a.taskno + 1;
        a.anterior = b.taskno;
        b.anterior = a.taskno;
        rows.push_back(a);
        rows.push_back(b);
        TaskRecord secondRoot;
        secondRoot.taskno = first + count * gap + 30;
        secondRoot.order = -1;
        rows.push_back(secondRoot);
    }
    return rows;
}

std::vector<Key> Numbers(const std::vector<const TaskRecord*>& tasks) {
    std::vector<Key> numbers;
    for (const TaskRecord* task : tasks)
        numbers.push_back(task->taskno);
    return numbers;
}

TEST(TreeWalks, TheTreeAnswersAsAPlainReadingOfItsRows) {
    std::mt19937 random(7);
    const struct {
        const char* what;
        Key first, gap;
        bool damage;
    } cases[] = {
        {"numbers one after another", 1, 1, false},
        {"numbers far apart", 5, 1000, false},
        {"damaged, close together", 100, 1, true},
        {"damaged, far apart", 3, 97, true},
        {"damaged, large numbers", 4'000'000'000LL, 3, true},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
            const std::vector<TaskRecord> rows = GeneratedRows(random, 150, c.first, c.gap, c.damage);
            const PlainTree plain{rows};
            const TaskTree tree = TaskTree::of(rows);
            EXPECT_EQ(tree.damaged(), plain.damaged());
            EXPECT_EQ(tree.size(), plain.kept().size());
            ASSERT_EQ(tree.root() ? std::optional(tree.root()->taskno) : std::nullopt, plain.root());
            std::set<Key> asked;
            for (const TaskRecord& row : rows) {
                asked.insert(row.taskno);
                asked.insert(row.anterior);
                asked.insert(row.taskno + 1);
            }
            for (Key number : asked) {
                EXPECT_EQ(Numbers(tree.children(number)), plain.children(number)) << number;
                const TaskRecord* found = tree.find(number);
                const std::vector<TaskRecord> kept = plain.kept();
                const auto first = std::find_if(kept.begin(), kept.end(),
                                                [&](const TaskRecord& row) { return row.taskno == number; });
                ASSERT_EQ(found != nullptr, first != kept.end()) << number;
                if (found) {
                    EXPECT_EQ(found->anterior, first->anterior);
                    EXPECT_EQ(found->taskname, first->taskname);
                    std::vector<Key> byPlace;
                    tree.eachChildOf(*found,
                                     [&](const TaskRecord& child) { byPlace.push_back(child.taskno); });
                    EXPECT_EQ(byPlace, plain.children(number));
                }
            }
        }
    }
}

// A generated project in a database, and what a plain reading of its rows
// says the outline, the ranks and the depths are.
class GeneratedProject : public ::testing::Test {
protected:
    void SetUp() override {
        test::Seed seed(t.db);
        user = seed.user("Ann");
        project = seed.project(user, "Grown", "2030/01/01", "2030/12/31");
        const Key root = seed.root(project);
        std::mt19937 random(11);
        std::vector<Key> tasks{root};
        std::map<Key, int> children, depth{{root, 0}};
        for (int i = 0; i < 400; ++i) {
            // Parents that are not final; a few tasks are hung from the last one, for depth.
            Key parent = tasks[random() % tasks.size()];
            if (random() % 3 == 0)
                parent = tasks.back();
            if (finals.contains(parent) || depth[parent] >= MaxTaskDepth)
                parent = root;
            const bool final = random() % 2 == 0 && depth[parent] < MaxTaskDepth;
            const Key number = seed.task(user, project,
                                         test::TaskSeed{.name = "T" + std::to_string(i),
                                                        .parent = parent,
                                                        .order = ++children[parent],
                                                        .final = final,
                                                        .duration = final ? "1:0" : "0:0"});
            depth[number] = depth[parent] + 1;
            if (final)
                finals.insert(number);
            tasks.push_back(number);
        }
        ranking(t.db, user, project);
    }

    struct Row {
        Key taskno, anterior;
        int order, rank, depth;
        bool final;
        std::string name;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows() {
        std::vector<Row> result;
        Statement all =
            t.db.prepare("SELECT taskno, anterior, Torder, rank, nextcounter, finaltask, taskname "
                         "FROM task WHERE projectno = ? ORDER BY taskno",
                         project);
        while (all.step())
            result.push_back(Row{all.getInt(0), all.getInt(1), static_cast<int>(all.getInt(2)),
                                 static_cast<int>(all.getInt(3)), static_cast<int>(all.getInt(4)),
                                 all.getText(5) == "Y", all.getText(6)});
        return result;
    }

    // The outline walked over the rows as read: the root, then depth first.
    std::vector<OutlineNode> plainOutline() {
        const std::vector<Row> all = rows();
        std::vector<OutlineNode> nodes;
        const auto marker = [](const Row& row) { return row.final ? std::string(OutlineFinalMarker) : ""; };
        const auto root =
            std::find_if(all.begin(), all.end(), [](const Row& row) { return row.anterior == 0; });
        nodes.push_back({root->taskno, 0, 0, "Grown" + marker(*root)});
        const auto walk = [&](auto& self, Key parent, int level) -> void {
            std::vector<Row> below;
            for (const Row& row : all)
                if (row.anterior == parent)
                    below.push_back(row);
            std::sort(below.begin(), below.end(), [](const Row& a, const Row& b) {
                return std::tie(a.order, a.taskno) < std::tie(b.order, b.taskno);
            });
            for (const Row& child : below) {
                nodes.push_back({child.taskno, parent, level, child.name + marker(child)});
                if (level < MaxTaskDepth)
                    self(self, child.taskno, level + 1);
            }
        };
        walk(walk, root->taskno, 1);
        return nodes;
    }

    // The rows as they are, and as a fresh ranking leaves them: the same when
    // the change gave the ranks and depths the ranking gives.
    void expectRanked(const std::string& after) {
        SCOPED_TRACE(after);
        const std::vector<Row> written = rows();
        ranking(t.db, user, project);
        EXPECT_EQ(written, rows());
        const std::vector<OutlineNode> outline = plainOutline();
        EXPECT_EQ(ReadOutline(t.db, user, project), outline);
        // Every final task the outline shows takes an hour, none is done.
        const auto finalsShown = std::count_if(outline.begin(), outline.end(), [](const OutlineNode& node) {
            return node.text.ends_with(OutlineFinalMarker);
        });
        EXPECT_EQ(ProjectTimeNeeded(t.db, user, project), std::to_string(finalsShown) + ":0");
    }

    TaskRecord shown(Key taskNo) { return *ReadTask(t.db, user, project, taskNo); }

    test::TempDatabase t;
    Key user = 0, project = 0;
    std::set<Key> finals;
};

TEST_F(GeneratedProject, MovesDeletesAndSavesLeaveTheRanksAFreshRankingGives) {
    expectRanked("the generated tree");
    std::mt19937 random(5);
    for (int step = 0; step < 40; ++step) {
        const std::vector<Row> all = rows();
        const Row& chosen = all[1 + random() % (all.size() - 1)];
        if (chosen.anterior == 0)
            continue;
        const auto siblings = std::count_if(all.begin(), all.end(),
                                            [&](const Row& row) { return row.anterior == chosen.anterior; });
        const std::string name = "task " + std::to_string(chosen.taskno);
        switch (step % 4) {
        case 0:
        case 1: {
            const int to = 1 + static_cast<int>(random() % static_cast<unsigned>(siblings));
            ASSERT_EQ(SetOrder(t.db, user, project, shown(chosen.taskno), std::to_string(to)).kind,
                      OrderOutcome::Kind::Moved);
            expectRanked("moving " + name + " to " + std::to_string(to));
            break;
        }
        case 2:
            ASSERT_EQ(DeleteSubtask(t.db, user, project, shown(chosen.taskno)), std::nullopt);
            expectRanked("deleting " + name);
            break;
        case 3: {
            // Renamed, and now and then turned from final to not final or back.
            const TaskRecord task = shown(chosen.taskno);
            const bool hasChildren = std::any_of(all.begin(), all.end(),
                                                 [&](const Row& row) { return row.anterior == task.taskno; });
            const bool final = hasChildren ? false : (random() % 3 == 0 ? !task.final : task.final);
            ASSERT_EQ(SaveSubtask(t.db, user, project, task, SubtaskEntry{"renamed", final, "1", "0", ""},
                                  [](const Notice&) { return true; }),
                      std::nullopt);
            expectRanked("saving " + name);
            break;
        }
        }
    }
}

// Opening the task screen ranks the tree, reads its outline and works out
// the time needed with one read: the same ranks as the ranking, the same
// outline as read afterwards, the same time as ProjectTimeNeeded.
TEST_F(GeneratedProject, OpeningRanksReadsTheOutlineAndTheTimeNeededInOneRead) {
    t.db.run("UPDATE task SET rank = 0, nextcounter = 0 WHERE projectno = ?", project);
    const std::string day = "2026/03/01";
    const TaskScreenLoad opened = LoadTaskScreen(t.db, user, project, day);
    EXPECT_FALSE(opened.damaged.has_value());
    expectRanked("opened");
    EXPECT_EQ(opened.outline, ReadOutline(t.db, user, project));
    EXPECT_EQ(opened.timeNeeded, ProjectTimeNeeded(t.db, user, project));

    // A task that is its own parent is told and left out; another user's
    // task under the root counts in the time needed as ProjectTimeNeeded
    // counts it, and stays out of the user's outline.
    const auto insert = [&](Key taskNo, Key parent, Key userNo) {
        t.db.run("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
                 "duration, nextcounter, notes, spareno, userno, done, donedate) "
                 "VALUES (?, 'Bad', ?, ?, 1, 0, 0, 'Y', '7:0', 0, '', 0, ?, 'No', '')",
                 taskNo, project, parent, userNo);
    };
    insert(9000, 9000, user);
    insert(9001, test::Seed(t.db).root(project), user + 1);
    const TaskScreenLoad damaged = LoadTaskScreen(t.db, user, project, day);
    EXPECT_TRUE(damaged.damaged.has_value());
    EXPECT_EQ(damaged.outline, opened.outline);
    EXPECT_EQ(damaged.timeNeeded, ProjectTimeNeeded(t.db, user, project));
    EXPECT_NE(damaged.timeNeeded, opened.timeNeeded);
}

} // namespace
} // namespace ostrel
