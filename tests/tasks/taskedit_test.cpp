// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/ranking.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"

#include "support/refusal.hpp"
#include "support/shown.hpp"
#include "tasks/housetree.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::Row;
using Values = std::map<std::string, std::string>;

// Runs the editor's changes to a task tree (add, save, delete, reorder) against a small seeded
// tree and reads the stored rows back. The change calls answer with an empty optional when the
// work was done and with a Notice when there is something to tell the user; SetOrder wraps its
// notice in an outcome. Successful changes must leave sibling orders and ranks right without a
// separate call to ranking. Refused or failed ones are checked by comparing a snapshot of the
// database from before with one from after. ArrowOrder works on plain values and is tested without
// a database.
const Notice noName =
    NoticeFor(TaskField::txtsubtask, "Please insert Subtask name.", PromptIcon::Information);
const Notice badMinute =
    NoticeFor(TaskField::txtduration1, "Invalid minute.  Please enter less than 60.", PromptIcon::Critical);
const Notice finalParent{"Final Task.", PromptIcon::Information};
const Notice tooDeep{"Can not break-down further.", PromptIcon::Critical};
const Notice notQualified{"Does not qualify for Final Task.", PromptIcon::Critical};
// The two order notices share their text but not their field: the one tied to Text4 goes with a
// number that stays in the box, the one without a field goes with clearOrder set.
const Notice badOrderKept = NoticeFor(TaskField::Text4, "Please enter valid order.", PromptIcon::Information);
const Notice badOrderCleared{"Please enter valid order.", PromptIcon::Information};

// Tests start from House with the children Plan (1), Build (2) and Paint (3); Build holds Walls
// (1) and Roof (2), and Roof holds Tiles. Ranks number the final tasks depth first: Plan 1, Walls
// 2, Tiles 3, Paint 4. The expected ranks below all follow from this layout.
class TaskEditTest : public test::HouseTree, public ::testing::Test {
protected:
    // The tests that read ranks compare them with a ranked tree, so the seeded rows are ranked
    // once before each test body runs.
    TaskEditTest() { ranking(db, user, project); }

    // The stored row of a task, from name to done date.
    Row stored(Key taskNo) {
        // Callers pick columns by position, so the order of this list matters: 0 is the name, 3
        // the order, 6 the final flag, 7 the duration and 9 the notes.
        auto all = test::rows(db, "SELECT taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
                                  "duration, nextcounter, notes, spareno, userno, done, donedate FROM task "
                                  "WHERE taskno = " +
                                      std::to_string(taskNo));
        // A missing task gives an empty row. Comparing that with an expected row fails cleanly,
        // but indexing into it is out of bounds, so callers that index must know the task exists.
        return all.empty() ? Row{} : all.front();
    }
    // MAX over an empty table is NULL, which becomes 0 here. Right after an add this is the new
    // task's number, because new tasks are numbered above the whole table.
    int highestTask() { return static_cast<int>(db.queryInt("SELECT MAX(taskno) FROM task").value_or(0)); }

    // A subtask chain down to depth 10 under Paint (made not final).
    void chainToDepthTen() {
        db.exec("UPDATE task SET finaltask = 'N' WHERE taskname = 'Paint'");
        std::string parent = "Paint";
        // Paint sits at level 1 below the root, so L2 is at level 2 and the last one, L10, is at
        // level 10, the deepest level that is allowed.
        for (int level = 2; level <= 10; ++level) {
            std::string name = "L" + std::to_string(level);
            add(name, parent, 1);
            parent = name;
        }
        // Paint has stopped being final, so its old rank is out of date; ranking here keeps a
        // later snapshot from holding stale values.
        ranking(db, user, project);
    }
};

TEST_F(TaskEditTest, AddStoresTheSubtaskAsTheEditorHoldsIt) {
    struct Case {
        const char* what;
        SubtaskEntry entry;
        Row row; // taskname, finaltask, duration, notes
    };
    // Entries list name, final flag, hours, minutes and notes. An empty box counts as 0, digits
    // are kept without padding or trimming (5 gives 12:5, 05 gives 0:05), and quotes and
    // semicolons are dropped from name and notes. A task that is not final loses whatever was
    // typed as duration and notes.
    const std::vector<Case> cases = {
        {"twelve hours five minutes", {"Doors", true, "12", "5", "oak"}, {"Doors", "Y", "12:5", "oak"}},
        {"both boxes empty", {"Doors", true, "", "", ""}, {"Doors", "Y", "0:0", ""}},
        {"zeros kept as typed", {"Doors", true, "0", "05", ""}, {"Doors", "Y", "0:05", ""}},
        {"not final: no duration, no notes", {"Doors", false, "3", "10", "x"}, {"Doors", "N", "0:0", ""}},
        {"cleaned name and notes", {"Bob's; door", true, "1", "", "a;b'c"}, {"Bobs door", "Y", "1:0", "abc"}},
        {"stray characters dropped", {"Doors", true, "1h", "3m", ""}, {"Doors", "Y", "1:3", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(AddSubtask(db, user, project, task.at("Build"), c.entry), std::nullopt);
        Row row = stored(highestTask());
        // Only the four columns that depend on the entry are compared. Order and rank are left
        // out, so what earlier cases leave behind on Build does not matter.
        EXPECT_EQ((Row{row[0], row[6], row[7], row[9]}), c.row);
        // Removes the added row directly, so that the next case does not pile up another Doors
        // under Build.
        db.run("DELETE FROM task WHERE taskno = ?", highestTask());
    }
}

TEST_F(TaskEditTest, AddGoesLastWithTheNextNumberOfTheWholeTable) {
    // Another user's task holds the highest number.
    int stranger = seed.user("Bob");
    int garden = seed.project(stranger, "Garden", "2026/03/01", "2026/03/31");
    // This root was seeded last and belongs to Bob, yet the numbers expected below continue from
    // it: numbering runs over the whole table, not per user or project.
    int highest = seed.root(garden);

    ASSERT_EQ(AddSubtask(db, user, project, task.at("Roof"), {"Gutter", true, "2", "30", "zinc"}),
              std::nullopt);
    ASSERT_EQ(AddSubtask(db, user, project, task.at("Roof"), {"Chimney", false, "", "", ""}), std::nullopt);
    ASSERT_EQ(AddSubtask(db, user, project, task.at("House"), {"Shed", false, "", "", ""}), std::nullopt);

    std::string p = std::to_string(project), u = std::to_string(user), roof = std::to_string(task.at("Roof"));
    // Gutter gets the rank after Tiles and everything behind it moves on.
    EXPECT_EQ(stored(highest + 1),
              (Row{"Gutter", p, roof, "2", "0", "4", "Y", "2:30", "3", "zinc", "0", u, "No", ""}));
    // Chimney is third under Roof, after Tiles and Gutter. It is not final, so its rank stays 0
    // and it takes no place in the ranking.
    EXPECT_EQ(stored(highest + 2),
              (Row{"Chimney", p, roof, "3", "0", "0", "N", "0:0", "3", "", "0", u, "No", ""}));
    EXPECT_EQ(stored(highest + 3)[3], "4"); // last under the root
    // sumnext holds the number of direct subtasks: Tiles, Gutter and Chimney make 3 for Roof,
    // while Shed brings House from 3 to 4.
    EXPECT_EQ(column("Roof", "sumnext"), "3");
    EXPECT_EQ(column("House", "sumnext"), "4");
    // Gutter is the one new final task ahead of Paint, so Paint moves from rank 4 to 5; Chimney
    // and Shed do not count.
    EXPECT_EQ(column("Paint", "rank"), "5");
}

TEST_F(TaskEditTest, AddRefusesAndWritesNothing) {
    chainToDepthTen();
    struct Case {
        const char* what;
        const char* parent;
        SubtaskEntry entry;
        Notice notice;
    };
    // The name is judged after cleaning, which is why quotes and a semicolon alone, or blanks
    // alone, are refused just like an empty name. Minutes stop at 59, also when the hours box is
    // empty.
    const std::vector<Case> cases = {
        {"empty name", "Build", {"", true, "1", "0", ""}, noName},
        {"name of quotes only", "Build", {"';'", false, "", "", ""}, noName},
        {"blank name", "Build", {"   ", false, "", "", ""}, noName},
        {"under a final task", "Walls", {"Bricks", false, "", "", ""}, finalParent},
        {"sixty minutes", "Build", {"Doors", true, "1", "60", ""}, badMinute},
        {"ninety-nine minutes", "Build", {"Doors", true, "", "99", ""}, badMinute},
        {"below depth ten", "L10", {"Deeper", false, "", "", ""}, tooDeep},
    };
    // One snapshot serves all cases, so a write by any refused add would also show in the cases
    // after it.
    test::Snapshot before = test::snapshot(db);
    for (const Case& c : cases) {
        EXPECT_EQ(AddSubtask(db, user, project, task.at(c.parent), c.entry), c.notice) << c.what;
        EXPECT_EQ(test::snapshot(db), before) << c.what;
    }
}

TEST_F(TaskEditTest, AddLandsUnderTheChosenOfTwoTasksOfTheSameName) {
    // The number is fetched before the second Walls is added, because add files its tasks by name
    // too and a name can stand for just one number there.
    int underBuild = task.at("Walls");
    // Subtasks are refused under a final task, so both parents used below must first lose the
    // flag.
    db.exec("UPDATE task SET finaltask = 'N' WHERE taskname IN ('Walls', 'Paint')");
    int underPaint = add("Walls", "Paint", 1); // the second task of that name

    ASSERT_EQ(AddSubtask(db, user, project, underPaint, {"Bricks", false, "", "", ""}), std::nullopt);
    EXPECT_EQ(stored(highestTask())[2], std::to_string(underPaint));
    // The first Walls must stay without subtasks; a lookup of the parent by name could have put
    // Bricks here.
    EXPECT_TRUE(ReadSubtasks(db, user, project, underBuild).empty());
    EXPECT_EQ(ReadSubtasks(db, user, project, underPaint),
              (std::vector<SubtaskRow>{{highestTask(), "Bricks"}}));
}

TEST_F(TaskEditTest, SaveWritesTheEditor) {
    // None of the three saves takes the final flag away from a task, so the question about erasing
    // must not come up. Returning false would also stop a save that asked.
    auto neverAsked = [](const Notice&) {
        ADD_FAILURE() << "no question expected";
        return false;
    };
    ASSERT_EQ(SaveSubtask(db, user, project, test::ShownTask(db, user, project, task.at("Walls")),
                          {"Brick walls", true, "12", "5", "red"}, neverAsked),
              std::nullopt);
    ASSERT_EQ(SaveSubtask(db, user, project, test::ShownTask(db, user, project, task.at("Roof")),
                          {"Roof", false, "", "", ""}, neverAsked),
              std::nullopt);
    // A leaf made final takes its rank at once.
    ASSERT_EQ(SaveSubtask(db, user, project, test::ShownTask(db, user, project, task.at("Tiles")),
                          {"Tiles", true, "1", "", ""}, neverAsked),
              std::nullopt);
    EXPECT_EQ((Row{column("Walls", "taskname"), column("Walls", "duration"), column("Walls", "notes")}),
              (Row{"Brick walls", "12:5", "red"}));
    // Tiles was saved with one hour and an empty minutes box, and the empty box is stored as 0.
    EXPECT_EQ(column("Tiles", "duration"), "1:0");
}

TEST_F(TaskEditTest, UndoingAFinalTaskAsksAndErasesDurationAndNotes) {
    // Gives Walls notes, so that there is something to lose when the answer is Yes.
    db.exec("UPDATE task SET notes = 'careful' WHERE taskname = 'Walls'");
    std::vector<Notice> asked;
    // No has to come first: it leaves Walls final, so the second round can ask again. After a Yes
    // there would be no final task left to undo.
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "Yes" : "No");
        test::Snapshot before = test::snapshot(db);
        auto ask = [&](const Notice& question) {
            asked.push_back(question);
            return answer;
        };
        std::optional<Notice> result =
            SaveSubtask(db, user, project, test::ShownTask(db, user, project, task.at("Walls")),
                        {"Walls", false, "", "", ""}, ask);
        if (!answer) {
            // A save has three results: an empty optional for saved, a Notice with text for
            // refused, and this default Notice for cancelled by the user. Callers must not take
            // the last one for success.
            EXPECT_EQ(result, Notice{}); // nothing to show
            EXPECT_EQ(test::snapshot(db), before);
        } else {
            EXPECT_EQ(result, std::nullopt);
            EXPECT_EQ(
                (Row{column("Walls", "finaltask"), column("Walls", "duration"), column("Walls", "notes")}),
                (Row{"N", "0:0", ""}));
            // With Walls out of the ranking, Tiles moves up from 3 to 2 within the same save.
            EXPECT_EQ(column("Tiles", "rank"), "2");
        }
    }
    const Notice question{"               Are you sure?\nUndoing final task will erase duration and notes.",
                          PromptIcon::None, "Kelvane"};
    // Two entries for two saves: the question is put once per save, whatever the answer.
    EXPECT_EQ(asked, (std::vector<Notice>{question, question}));
}

TEST_F(TaskEditTest, SaveRefusesAndWritesNothing) {
    // Agrees to any question, so a refusal in these cases comes from the checks and not from a
    // declined question.
    auto yes = [](const Notice&) { return true; };
    struct Case {
        const char* what;
        const char* task;
        SubtaskEntry entry;
        Notice notice;
    };
    // Roof cannot become final while Tiles hangs below it. The root counts as no chosen subtask,
    // so even saving it under its own name is refused.
    const std::vector<Case> cases = {
        {"empty name", "Walls", {"", true, "1", "0", ""}, noName},
        {"final with subtasks", "Roof", {"Roof", true, "1", "0", ""}, notQualified},
        {"sixty minutes", "Walls", {"Walls", true, "1", "60", ""}, badMinute},
        {"the root", "House", {"House", false, "", "", ""}, NoSubtaskChosen()},
    };
    test::Snapshot before = test::snapshot(db);
    for (const Case& c : cases) {
        EXPECT_EQ(
            SaveSubtask(db, user, project, test::ShownTask(db, user, project, task.at(c.task)), c.entry, yes),
            c.notice)
            << c.what;
        EXPECT_EQ(test::snapshot(db), before) << c.what;
    }
}

TEST_F(TaskEditTest, DeleteRemovesTheWholeSubtreeAndRenumbersSiblings) {
    // Build gets a deep subtree and two more siblings after it.
    std::string parent = "Roof";
    // The names count the root as level 1, which makes Roof level 3 and D4 its child. In
    // chainToDepthTen the root counts as 0.
    for (int level = 4; level <= 10; ++level) {
        std::string name = "D" + std::to_string(level);
        add(name, parent, 2);
        parent = name;
    }
    add("Fence", "House", 4);
    add("Gate", "House", 5);
    ASSERT_EQ(DeleteSubtask(db, user, project, test::ShownTask(db, user, project, task.at("Build"))),
              std::nullopt);

    // House, Plan, Paint, Fence and Gate remain; a descendant of Build left behind would raise the
    // count.
    EXPECT_EQ(test::countRows(db, "task"), 5);
    // Build held order 2, so the siblings behind it close the gap: Paint goes from 3 to 2, Fence
    // from 4 to 3 and Gate from 5 to 4.
    EXPECT_EQ(columnOfAll("Torder"),
              (Values{{"House", "0"}, {"Plan", "1"}, {"Paint", "2"}, {"Fence", "3"}, {"Gate", "4"}}));
    // Walls and Tiles went with Build, which leaves Plan as the one final task ahead of Paint.
    EXPECT_EQ(columnOfAll("rank").at("Paint"), "2");
}

TEST_F(TaskEditTest, DeleteOfALeafRenumbersOnlyLaterSiblings) {
    ASSERT_EQ(DeleteSubtask(db, user, project, test::ShownTask(db, user, project, task.at("Plan"))),
              std::nullopt);
    // Build and Paint each move up one. Walls, Roof and Tiles have other parents and keep their
    // orders, though Roof's 2 is also above the deleted 1.
    EXPECT_EQ(
        columnOfAll("Torder"),
        (Values{
            {"House", "0"}, {"Build", "1"}, {"Walls", "1"}, {"Roof", "2"}, {"Tiles", "1"}, {"Paint", "2"}}));
    EXPECT_EQ(DeleteSubtask(db, user, project, test::ShownTask(db, user, project, task.at("House"))),
              NoSubtaskChosen());
    EXPECT_EQ(DeleteQuestion(), (Notice{"               Are you sure ?", PromptIcon::None, "Kelvane"}));
    EXPECT_EQ(NoSubtaskChosen(), (Notice{"Select item in subtask list.", PromptIcon::None}));
}

// A failure anywhere in a multi-row change leaves every row as it was and
// says so with the engine's message.
TEST_F(TaskEditTest, AFailingChangeLeavesEveryRowAsItWas) {
    struct Case {
        const char* what;
        const char* trigger;
        std::function<std::optional<Notice>(TaskEditTest&)> change;
    };
    // Each trigger picks a row by name and makes one step of the change fail. Deleting Build
    // reaches Paint's Torder because Paint must go from 3 to 2; moving Paint to 1 changes first
    // its order and then its rank. Survey is entered as final, so it needs a rank after its row is
    // in.
    const std::vector<Case> cases = {
        {"delete fails on the last row", "BEFORE DELETE ON task WHEN OLD.taskname = 'Build'",
         [](TaskEditTest& t) {
             return DeleteSubtask(t.db, t.user, t.project,
                                  test::ShownTask(t.db, t.user, t.project, t.task.at("Build")));
         }},
        {"delete fails renumbering", "BEFORE UPDATE OF Torder ON task WHEN NEW.taskname = 'Paint'",
         [](TaskEditTest& t) {
             return DeleteSubtask(t.db, t.user, t.project,
                                  test::ShownTask(t.db, t.user, t.project, t.task.at("Build")));
         }},
        {"order change fails on the moved task",
         "BEFORE UPDATE OF Torder ON task WHEN NEW.taskname = 'Paint'",
         [](TaskEditTest& t) {
             return SetOrder(t.db, t.user, t.project,
                             test::ShownTask(t.db, t.user, t.project, t.task.at("Paint")), "1")
                 .notice;
         }},
        {"order change fails in its ranking", "BEFORE UPDATE OF rank ON task WHEN NEW.taskname = 'Paint'",
         [](TaskEditTest& t) {
             return SetOrder(t.db, t.user, t.project,
                             test::ShownTask(t.db, t.user, t.project, t.task.at("Paint")), "1")
                 .notice;
         }},
        {"add fails in its ranking", "BEFORE UPDATE OF rank ON task WHEN NEW.taskname = 'Survey'",
         [](TaskEditTest& t) {
             return AddSubtask(t.db, t.user, t.project, t.task.at("House"), {"Survey", true, "1", "", ""});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::refuseRows(db, "t", c.trigger);
        test::Snapshot before = test::snapshot(db);
        std::optional<Notice> notice = c.change(*this);
        // Stops the test here when there is no notice, since the next lines read through the
        // optional.
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->icon, PromptIcon::Critical);
        EXPECT_NE(notice->text.find("nothing was changed"), std::string::npos) << notice->text;
        EXPECT_NE(notice->text.find("boom"), std::string::npos) << notice->text;
        EXPECT_EQ(test::snapshot(db), before);
        // A transaction left open would carry this case's half-done work into the next one.
        EXPECT_FALSE(db.inTransaction());
        // The trigger name is reused, so it must be gone before the next case, which should meet
        // its own failure only.
        test::dropRefusal(db, "t", "task");
    }
}

TEST_F(TaskEditTest, SetOrderMovesAndShiftsTheSiblingsInBetween) {
    add("Fence", "House", 4);
    struct Case {
        const char* moved;
        const char* typed;
        std::vector<std::string> after; // root's children in their new order
        const char* paintRank;          // ranks follow the new order at once
    };
    // Fence from 4 to 2 pushes Build and Paint back by one; Build from 2 to 4 pulls Paint and
    // Fence forward. Paint ranks 4 when Build, with Walls and Tiles, stands before it, and 2 when
    // just Plan does. Blanks around the number are accepted.
    const std::vector<Case> cases = {
        {"Fence", "2", {"Plan", "Fence", "Build", "Paint"}, "4"}, // order 4 to 2
        {"Build", "4", {"Plan", "Paint", "Fence", "Build"}, "2"}, // order 2 to 4 (from the state before)
        {"Paint", " 3 ", {"Plan", "Build", "Paint", "Fence"}, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        // Each case starts from Plan, Build, Paint, Fence.
        for (auto [name, order] : {std::pair{"Plan", 1}, {"Build", 2}, {"Paint", 3}, {"Fence", 4}})
            db.run("UPDATE task SET Torder = ? WHERE taskno = ?", order, task.at(name));
        // The shown task is read after the orders are reset, so it carries the order the move
        // starts from.
        OrderOutcome outcome =
            SetOrder(db, user, project, test::ShownTask(db, user, project, task.at(c.moved)), c.typed);
        EXPECT_EQ(outcome.kind, OrderOutcome::Kind::Moved);
        EXPECT_EQ(outcome.notice, std::nullopt);
        std::vector<std::string> names;
        // List texts carry a marker after the name, as in Plan..[F].., so the text is cut at the
        // first dot. Without a dot, find gives npos and substr keeps the whole name.
        for (const SubtaskRow& row : ReadSubtasks(db, user, project, task.at("House")))
            names.push_back(row.text.substr(0, row.text.find('.')));
        EXPECT_EQ(names, c.after);
        std::vector<std::string> orders;
        for (const std::string& name : c.after)
            orders.push_back(column(name, "Torder"));
        EXPECT_EQ(orders, (std::vector<std::string>{"1", "2", "3", "4"}));
        // The index counts from 0 and the typed order from 1, so 2 gives 1. stoi skips the leading
        // blank of the third case.
        EXPECT_EQ(outcome.restoreIndex, std::stoi(c.typed) - 1);
        // The reset above touches Torder alone, so Paint still has rank 2 from the second case
        // when the third begins. Expecting 4 there means ranks are refreshed even if the typed
        // order is the present one.
        EXPECT_EQ(column("Paint", "rank"), c.paintRank);
    }
}

TEST_F(TaskEditTest, SetOrderRefusesOrIgnoresAndWritesNothing) {
    using Kind = OrderOutcome::Kind;
    struct Case {
        const char* typed;
        Kind kind;
        std::optional<Notice> notice;
        bool clear;
    };
    // Empty and zero are ignored without a word. Text that is not a plain whole number is refused
    // and the box cleared, while a number beyond the three children of House is refused but left
    // in the box.
    const std::vector<Case> cases = {
        {"", Kind::Ignored, std::nullopt, false},     {"0", Kind::Ignored, std::nullopt, false},
        {"00", Kind::Ignored, std::nullopt, false},   {"abc", Kind::Refused, badOrderCleared, true},
        {"-1", Kind::Refused, badOrderCleared, true}, {"2.5", Kind::Refused, badOrderCleared, true},
        {"4", Kind::Refused, badOrderKept, false},    {"999", Kind::Refused, badOrderKept, false},
        {"2", Kind::Moved, std::nullopt, false}, // Build is already second
    };
    test::Snapshot before = test::snapshot(db);
    for (const Case& c : cases) {
        OrderOutcome outcome =
            SetOrder(db, user, project, test::ShownTask(db, user, project, task.at("Build")), c.typed);
        EXPECT_EQ(outcome.kind, c.kind) << c.typed;
        EXPECT_EQ(outcome.notice, c.notice) << c.typed;
        EXPECT_EQ(outcome.clearOrder, c.clear) << c.typed;
        // This holds for the Moved case too: putting Build at its present place 2 leaves all rows
        // as they are.
        EXPECT_EQ(test::snapshot(db), before) << c.typed;
    }
}

TEST(ArrowOrder, MovesOnePlaceWithinTheList) {
    struct Case {
        const char* typed;
        int direction, rows;
        std::optional<std::string> result;
    };
    // The result is the new order as text, or nothing when the step would leave 1 to rows. The
    // starting value must lie in that range as well, so 0 with a step of +1 gives nothing although
    // 1 would be valid.
    const std::vector<Case> cases = {
        {"3", -1, 4, "2"},          {"1", -1, 4, std::nullopt}, {"3", +1, 4, "4"},
        {"4", +1, 4, std::nullopt}, {"", -1, 4, std::nullopt},  {"x", +1, 4, std::nullopt},
        {"0", +1, 4, std::nullopt}, {"1", +1, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrowOrder(c.typed, c.direction, c.rows), c.result) << c.typed << " " << c.direction;
}

// Task numbers beyond what a 16-bit number holds keep working.
TEST_F(TaskEditTest, TaskNumbersAboveThirtyTwoThousand) {
    // An anterior of 0 marks the root, so it is kept; shifting it would leave the tree without a
    // root.
    db.run("UPDATE task SET taskno = taskno + 40000, anterior = CASE anterior WHEN 0 THEN 0 ELSE anterior + "
           "40000 END");
    // The fixture's map must follow the shifted rows, or the lookups below would name tasks that
    // are gone.
    for (auto& [name, number] : task)
        number += 40000;
    ASSERT_EQ(AddSubtask(db, user, project, task.at("Roof"), {"Gutter", true, "1", "0", ""}), std::nullopt);
    int gutter = highestTask();
    EXPECT_GT(gutter, 40000);
    EXPECT_EQ(ReadSubtasks(db, user, project, task.at("Roof")).back(), (SubtaskRow{gutter, "Gutter..[F].."}));
    ASSERT_EQ(SetOrder(db, user, project, test::ShownTask(db, user, project, gutter), "1").kind,
              OrderOutcome::Kind::Moved);
    // Gutter now comes before Tiles under Roof, so it ranks right after Plan (1) and Walls (2).
    EXPECT_EQ(*db.queryInt("SELECT rank FROM task WHERE taskno = ?", gutter), 3);
    ASSERT_EQ(DeleteSubtask(db, user, project, test::ShownTask(db, user, project, task.at("Roof"))),
              std::nullopt);
    // Gutter and Tiles are deleted along with Roof, leaving Plan and Walls ahead of Paint.
    EXPECT_EQ(column("Paint", "rank"), "3");
}

} // namespace
} // namespace ostrel
