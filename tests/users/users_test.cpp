#include "users/users.hpp"

#include "support/tempdir.hpp"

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

// One row in each owned table for the user; a second task and frame so that
// counts above one are covered too.
void fillUser(Database& db, int user) {
    int base = user * 10;
    db.run("INSERT INTO userinfo VALUES (?, ?)", user, "user" + std::to_string(user));
    db.run("INSERT INTO projects VALUES (?, 'Home', '2026/01/01', '2026/01/31', ?)", base, user);
    db.run("INSERT INTO activity VALUES (?, 'Gym', ?)", base, user);
    db.run("INSERT INTO task VALUES (?, 'Home', ?, 0, 0, 0, 0, 'N', '0:0', 0, '', 0, ?, 'No', '')", base,
           base, user);
    db.run("INSERT INTO task VALUES (?, 'Paint', ?, ?, 1, 0, 1, 'Y', '2:0', 1, '', 0, ?, 'No', '')", base + 1,
           base, base, user);
    db.run("INSERT INTO remindersingle VALUES (?, 'r', '', '2026/01/05', '09:00 AM', ?)", base, user);
    db.run("INSERT INTO reminderweek VALUES (?, 'r', '', '2', '09:00 AM', ?)", base, user);
    db.run("INSERT INTO remindermonth VALUES (?, 'r', '', 5, '09:00 AM', ?)", base, user);
    db.run("INSERT INTO reminderannual VALUES (?, 'r', '', '03', 5, '09:00 AM', ?)", base, user);
    db.run("INSERT INTO reminderDaily VALUES (?, 'r', '', '2026/01/01', '2026/01/09', '09:00 AM', ?)", base,
           user);
    db.run("INSERT INTO timeframeweek VALUES (?, ?, 0, '09 AM', '11 AM', '2', ?)", base, base, user);
    db.run("INSERT INTO timeframeweek VALUES (?, 0, ?, '06 PM', '07 PM', '3', ?)", base + 1, base, user);
    db.run("INSERT INTO timeframesingle VALUES (?, ?, 0, '09 AM', '11 AM', '2026/01/05', ?)", base, base,
           user);
    db.run("INSERT INTO colorinfo VALUES (?, 0, '255', ?)", base, user);
    db.run("INSERT INTO colorinfo VALUES (0, ?, '65280', ?)", base, user);
}

std::map<std::string, int> rowsOf(Database& db, int user) {
    std::map<std::string, int> counts;
    for (const std::string& table : ownedTables)
        counts[table] = static_cast<int>(
            db.queryInt("SELECT COUNT(*) FROM " + table + " WHERE userno = ?", user).value_or(-1));
    return counts;
}

class UsersTest : public ::testing::Test {
protected:
    test::TempDir dir;
    Database db{dir / "kelvane.mdb"};
};

struct AddCase {
    Names existing;
    std::string typed;
    std::optional<Notice> notice;
    Names after;
};

const AddCase addCases[] = {
    {{}, "", Notice{"Please enter User.", PromptIcon::Information}, {}},
    // Quotes only would leave a blank entry that can be neither chosen nor deleted.
    {{}, "';", Notice{"Please enter User.", PromptIcon::Information}, {}},
    {{"Ann"}, "Ann", Notice{"Following user name is already exist.", PromptIcon::None}, {"Ann"}},
    {{"Anns"}, "Ann's", Notice{"Following user name is already exist.", PromptIcon::None}, {"Anns"}},
    {{"ann"}, "Ann", std::nullopt, {"ann", "Ann"}},
    {{"Ann"}, "Ann ", std::nullopt, {"Ann", "Ann "}},
    {{"Zed"}, "O'Hara;", std::nullopt, {"Zed", "OHara"}},
};

TEST(AddUser, MessagesAndStoredNames) {
    for (const AddCase& c : addCases) {
        SCOPED_TRACE("typed [" + c.typed + "]");
        test::TempDir dir;
        Database db(dir / "kelvane.mdb");
        for (const std::string& name : c.existing)
            ASSERT_EQ(AddUser(db, name), std::nullopt);
        EXPECT_EQ(AddUser(db, c.typed), c.notice);
        EXPECT_EQ(UserNames(db), c.after);
    }
}

TEST_F(UsersTest, NumbersStartAtOneAndTheHighestIsReused) {
    for (const char* name : {"Zed", "Amy", "Bob"})
        ASSERT_EQ(AddUser(db, name), std::nullopt);
    EXPECT_EQ(FindUserNo(db, "Zed"), 1);
    EXPECT_EQ(FindUserNo(db, "Bob"), 3);
    EXPECT_EQ(FindUserNo(db, "bob"), std::nullopt);

    DeleteUser(db, 3);
    EXPECT_FALSE(UserExists(db, 3));
    ASSERT_EQ(AddUser(db, "Cy"), std::nullopt);
    EXPECT_EQ(FindUserNo(db, "Cy"), 3);
    EXPECT_TRUE(UserExists(db, 3));
    EXPECT_EQ(UserNames(db), (Names{"Zed", "Amy", "Cy"})) << "table order, not sorted";
}

TEST_F(UsersTest, DeleteRemovesOnlyThatUsersRowsFromEveryTable) {
    fillUser(db, 1);
    fillUser(db, 2);
    std::map<std::string, int> kept = rowsOf(db, 2);
    ASSERT_EQ(rowsOf(db, 1), kept);

    DeleteUser(db, 1);

    std::map<std::string, int> none;
    for (const std::string& table : ownedTables)
        none[table] = 0;
    EXPECT_EQ(rowsOf(db, 1), none);
    EXPECT_EQ(rowsOf(db, 2), kept);
    EXPECT_EQ(UserNames(db), Names{"user2"});
}

TEST_F(UsersTest, FailedDeleteLeavesTheUserWhole) {
    fillUser(db, 1);
    std::map<std::string, int> before = rowsOf(db, 1);
    // reminderweek comes after userinfo, projects, activity, task and a reminder table.
    db.exec(
        "CREATE TEMP TRIGGER refuse BEFORE DELETE ON reminderweek BEGIN SELECT RAISE(ABORT, 'boom'); END;");

    EXPECT_THROW(DeleteUser(db, 1), DbError);

    EXPECT_EQ(rowsOf(db, 1), before);
    EXPECT_FALSE(db.inTransaction());
}

} // namespace
} // namespace ostrel
