#include "projects/projects.hpp"
#include "store/database.hpp"
#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace ostrel {
namespace {

// The highest key number a table can hold.
constexpr Key HighestKey = std::numeric_limits<Key>::max();

class KeyNumberTest : public test::TempDatabase, public ::testing::Test {};

TEST_F(KeyNumberTest, ATableAtItsHighestNumberRefusesTheInsertAndNothingIsWritten) {
    test::Seed seed(db);
    const int user = seed.user("Ann");
    {
        Transaction tx = db.transaction();
        db.run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno) "
               "VALUES (?, 'Near', '2026/01/01', '2026/01/02', ?)",
               HighestKey - 1, user);
        EXPECT_EQ(db.nextKey("projects", "projectno"), HighestKey) << "the last number is still given";
    }
    db.run("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
           "duration, nextcounter, notes, spareno, userno, done, donedate) "
           "VALUES (?, 'Top', 0, 0, 0, 0, 0, 'N', '0:0', 0, '', 0, ?, 'No', '')",
           HighestKey, user);
    {
        Transaction tx = db.transaction();
        try {
            db.nextKey("task", "taskno");
            FAIL() << "a number past the highest was given";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.isTemporary()) << "the program goes on after the refusal";
            EXPECT_NE(std::string(error.what()).find("task"), std::string::npos) << error.what();
        }
    }
    // A project needs a root task, so the whole project is refused.
    EXPECT_THROW(AddProject(db, user, "Garden", "2026/03/01", "2026/03/31"), DbError);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM projects"), 0);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM colorinfo"), 0);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM task WHERE taskno < 0"), 0);
}

} // namespace
} // namespace ostrel
