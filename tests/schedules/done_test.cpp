// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/done.hpp"

#include "support/seed.hpp"
#include "support/shown.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Ticks one task on and off through SetTaskDone and reads the stored row after each step. Ticking
// stores Yes with the day passed in, and unticking stores No with a single blank as the date. A
// user who doesn't own the task, or a task number that doesn't exist, gets the ChangedElsewhere
// notice.
TEST(SetTaskDoneTest, TickingWritesTheShownDayAndUntickingABlank) {
    test::TempDatabase temp;
    test::Seed seed(temp.db);
    const int ann = seed.user("Ann");
    const int bo = seed.user("Bo");
    const int p = seed.project(ann, "P", "2024/03/01", "2024/03/31");
    const int task = seed.finalTask(ann, p, seed.root(p), "Write", "1:0", 1);
    const int other = seed.finalTask(ann, p, seed.root(p), "Read", "1:0", 2);
    auto doneOf = [&](Key taskNo) {
        return test::rows(temp.db,
                          "SELECT done, donedate FROM task WHERE taskno = " + std::to_string(taskNo));
    };
    // The steps run in order on the same task, so each starts from the row the one before it left.
    const struct {
        int user;
        bool done;
        std::string day;
        bool changed;
        test::Row after;
    } steps[] = {
        {ann, true, "2024/03/06", true, {"Yes", "2024/03/06"}},
        {ann, true, "2024/03/07", true, {"Yes", "2024/03/07"}},  // ticked again from another day
        {bo, false, "2024/03/08", false, {"Yes", "2024/03/07"}}, // not Bo's task
        {ann, false, "2024/03/08", true, {"No", " "}},
    };
    for (const auto& s : steps) {
        // The shown line is always Ann's, so in Bo's step only the user number can cause the
        // refusal.
        EXPECT_EQ(SetTaskDone(temp.db, s.user, test::ShownLine(temp.db, ann, task), s.done, s.day),
                  s.changed ? std::nullopt : std::optional<Notice>(ChangedElsewhere()))
            << s.day;
        EXPECT_EQ(doneOf(task), std::vector<test::Row>{s.after}) << s.day;
    }
    // The neighbouring task keeps its seeded empty date, not the blank that unticking writes.
    EXPECT_EQ(doneOf(other), (std::vector<test::Row>{{"No", ""}}));
    EXPECT_EQ(SetTaskDone(temp.db, ann, test::ShownLine(temp.db, ann, 999), true, "2024/03/06"),
              ChangedElsewhere());
}

} // namespace
} // namespace ostrel
