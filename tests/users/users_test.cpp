// SPDX-License-Identifier: GPL-3.0-or-later
#include "users/users.hpp"

#include "support/refusal.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using Names = std::vector<std::string>;

// Every table that holds a user's rows.
const std::vector<std::string> ownedTables = {
    "userinfo",      "projects",       "activity",      "task",          "remindersingle",  "reminderweek",
    "remindermonth", "reminderannual", "reminderDaily", "timeframeweek", "timeframesingle", "colorinfo",
};

// One row in each owned table for a new user; a second task and frame so
// that counts above one are covered too. Returns the user's number.
int fillUser(Database& db, const std::string& name) {
    test::Seed seed(db);
    // The user comes first, then the project and the activity, because the tasks, reminders and
    // frames below need their numbers.
    int user = seed.user(name);
    int home = seed.project(user, "Home", "2026/01/01", "2026/01/31", "255");
    int gym = seed.activity(user, "Gym", "65280");
    seed.finalTask(user, home, seed.root(home), "Paint", "2:0", 1);
    seed.singleReminder(user, "r", "2026/01/05", "09:00 AM");
    seed.weeklyReminder(user, "r", "2", "09:00 AM");
    seed.monthlyReminder(user, "r", 5, "09:00 AM");
    seed.annualReminder(user, "r", "03", 5, "09:00 AM");
    seed.dailyReminder(user, "r", "2026/01/01", "2026/01/09", "09:00 AM");
    // A frame belongs to a project or to an activity, and the other number is 0. One of each gives
    // timeframeweek two rows for the user.
    seed.weeklyFrame(user, home, 0, {"2", "09 AM", "11 AM"});
    seed.weeklyFrame(user, 0, gym, {"3", "06 PM", "07 PM"});
    seed.singleFrame(user, home, 0, {"2026/01/05", "09 AM", "11 AM"});
    return user;
}

// Counts the rows of one user in each owned table. A table name cannot be bound as an SQL
// parameter, so it is joined into the text, while the user number is bound. The -1 stands for a
// query without a result and can never equal a real count.
std::map<std::string, int> rowsOf(Database& db, int user) {
    std::map<std::string, int> counts;
    for (const std::string& table : ownedTables)
        counts[table] = static_cast<int>(
            db.queryInt("SELECT COUNT(*) FROM " + table + " WHERE userno = ?", user).value_or(-1));
    return counts;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own database and user
// numbers from 1.
class UsersTest : public ::testing::Test {
protected:
    test::TempDatabase temp;
    // Must stay below temp: members are initialised in the order of declaration, and this
    // reference is bound to a part of temp.
    Database& db = temp.db;
};

// One attempt to add a name: the users already there, the text typed, the notice expected (none
// when the name is accepted) and the complete list afterwards, in table order.
struct AddCase {
    Names existing;
    std::string typed;
    std::optional<Notice> notice;
    Names after;
};

// Quotes and semicolons are dropped before the checks, so "Ann's" meets the stored "Anns" and
// "O'Hara;" is stored as "OHara". Case and trailing spaces are kept, so "ann" and "Ann", or "Ann"
// and "Ann ", are different users.
const AddCase addCases[] = {
    {{}, "", NoticeFor(UserField::txtuser, "Please enter User.", PromptIcon::Information), {}},
    // Quotes only would leave a blank entry that can be neither chosen nor deleted.
    {{}, "';", NoticeFor(UserField::txtuser, "Please enter User.", PromptIcon::Information), {}},
    {{"Ann"},
     "Ann",
     NoticeFor(UserField::txtuser, "Following user name is already exist.", PromptIcon::None),
     {"Ann"}},
    {{"Anns"},
     "Ann's",
     NoticeFor(UserField::txtuser, "Following user name is already exist.", PromptIcon::None),
     {"Anns"}},
    {{"ann"}, "Ann", std::nullopt, {"ann", "Ann"}},
    {{"Ann"}, "Ann ", std::nullopt, {"Ann", "Ann "}},
    {{"Zed"}, "O'Hara;", std::nullopt, {"Zed", "OHara"}},
};

TEST(AddUser, MessagesAndStoredNames) {
    for (const AddCase& c : addCases) {
        // The brackets make a trailing space visible in a failure message, as in "typed [Ann ]".
        SCOPED_TRACE("typed [" + c.typed + "]");
        // A new database for each case, so names from one row of the table cannot turn up as
        // duplicates in the next.
        test::TempDatabase temp;
        Database& db = temp.db;
        for (const std::string& name : c.existing)
            ASSERT_EQ(AddUser(db, name), std::nullopt);
        EXPECT_EQ(AddUser(db, c.typed), c.notice);
        EXPECT_EQ(UserNames(db), c.after);
    }
}

TEST_F(UsersTest, NumbersStartAtOneAndADeletedNumberIsNotGivenAgain) {
    // Added in an order that is not alphabetical, Zed 1, Amy 2 and Bob 3, so that table order and
    // sorted order can be told apart below.
    for (const char* name : {"Zed", "Amy", "Bob"})
        ASSERT_EQ(AddUser(db, name), std::nullopt);
    EXPECT_EQ(FindUserNo(db, "Zed"), 1);
    EXPECT_EQ(FindUserNo(db, "Bob"), 3);
    EXPECT_EQ(FindUserNo(db, "bob"), std::nullopt);

    // Deletes the highest number on purpose: taking the largest remaining number plus one would
    // give 3 again, but Cy must get 4.
    ASSERT_EQ(DeleteUser(db, 3), std::nullopt);
    EXPECT_FALSE(UserExists(db, 3));
    ASSERT_EQ(AddUser(db, "Cy"), std::nullopt);
    EXPECT_EQ(FindUserNo(db, "Cy"), 4);
    EXPECT_FALSE(UserExists(db, 3));
    EXPECT_EQ(UserNames(db), (Names{"Zed", "Amy", "Cy"})) << "table order, not sorted";
}

TEST_F(UsersTest, DeleteRemovesOnlyThatUsersRowsFromEveryTable) {
    ASSERT_EQ(fillUser(db, "user1"), 1);
    ASSERT_EQ(fillUser(db, "user2"), 2);
    std::map<std::string, int> kept = rowsOf(db, 2);
    // Both users must start with equal counts, so that the result for user 2 is a fair measure of
    // what user 1 had before.
    ASSERT_EQ(rowsOf(db, 1), kept);

    ASSERT_EQ(DeleteUser(db, 1), std::nullopt);

    // Maps are equal only when keys and values agree, so each owned table needs its own entry of 0
    // here.
    std::map<std::string, int> none;
    for (const std::string& table : ownedTables)
        none[table] = 0;
    EXPECT_EQ(rowsOf(db, 1), none);
    EXPECT_EQ(rowsOf(db, 2), kept);
    EXPECT_EQ(UserNames(db), Names{"user2"});
}

TEST_F(UsersTest, FailedDeleteLeavesTheUserWhole) {
    ASSERT_EQ(fillUser(db, "user1"), 1);
    // A full copy of the contents and not only counts, so a row that was changed or replaced would
    // show up too.
    const test::Snapshot before = test::snapshot(db);
    // reminderweek comes after userinfo, projects, activity, task and a reminder table.
    test::refuseRows(db, "refuse", "BEFORE DELETE ON reminderweek");

    const auto notice = DeleteUser(db, 1);

    // Ends the test here when there is no notice, because the next lines dereference it.
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "Nothing was deleted.\nboom");
    EXPECT_EQ(notice->icon, PromptIcon::Error);
    EXPECT_EQ(test::snapshot(db), before);
    // The failed delete must also end its transaction, or later work on this connection would
    // still run inside it.
    EXPECT_FALSE(db.inTransaction());
}

} // namespace
} // namespace ostrel
