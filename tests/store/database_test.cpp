// SPDX-License-Identifier: GPL-3.0-or-later
// Test labels: file-only (about the SQLite file itself; not run again on the test server)
#include "schedules/schedulechanges.hpp"
#include "store/database.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace ostrel {
namespace {

using Columns = std::vector<std::string>;

// Every table a new database must hold, columns in insert order.
const std::map<std::string, Columns>& expectedTables() {
    // The map is built on the first call and shared by reference afterwards. Names are in lower
    // case because the test passes the database's own column names through lower() before it
    // compares them.
    static const std::map<std::string, Columns> tables = {
        {"userinfo", {"userno", "username"}},
        {"projects", {"projectno", "projectname", "startdate", "enddate", "userno"}},
        {"activity", {"activityno", "activityname", "userno"}},
        {"colorinfo", {"projectno", "activityno", "colors", "userno"}},
        {"task",
         {"taskno", "taskname", "projectno", "anterior", "torder", "sumnext", "rank", "finaltask", "duration",
          "nextcounter", "notes", "spareno", "userno", "done", "donedate"}},
        {"timeframeweek",
         {"timeframeno", "projectno", "activityno", "starttime", "endtime", "day", "userno"}},
        {"timeframesingle",
         {"timeframeno", "projectno", "activityno", "starttime", "endtime", "tdate", "userno"}},
        {"remindersingle", {"reminderno", "reminder", "notes", "rdate", "rtime", "userno"}},
        {"reminderdaily", {"reminderno", "reminder", "notes", "startdate", "enddate", "rtime", "userno"}},
        {"reminderweek", {"reminderno", "reminder", "notes", "rweekday", "rtime", "userno"}},
        {"remindermonth", {"reminderno", "reminder", "notes", "rday", "rtime", "userno"}},
        {"reminderannual", {"reminderno", "reminder", "notes", "rmonth", "rday", "rtime", "userno"}},
        {"temptime", {"projectno", "timeframe"}},
        {"tempdisplayreminder", {"reminderno", "rtime", "reminder", "notes", "userno", "remindertype"}},
        {"temp", {"colors"}},
        {"tempcolor", {"projectno", "activityno", "colors"}},
        {"sc", {"scno", "scflag"}},
    };
    return tables;
}

// Takes its argument by value, so the caller's string stays as it was.
std::string lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Reads the whole file in binary mode, so two results can be compared byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// GoogleTest makes a new fixture object for each test, so no test sees another's file. The fixture
// only names the file; tests open it themselves because they differ in password and in how often
// they reopen it.
class DatabaseTest : public ::testing::Test {
protected:
    // Must stay declared before file, which is built from it: members are initialised in the order
    // of their declaration.
    test::TempDir dir;
    std::filesystem::path file = dir / "kelvane.mdb";
};

// Checks the tables listed in expectedTables() and no others, so an additional table in the schema
// does not fail here.
TEST_F(DatabaseTest, NewFileHasEveryTableWithColumnsInOrder) {
    Database db(file);
    for (const auto& [table, columns] : expectedTables()) {
        SCOPED_TRACE(table);
        Statement info = db.prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid");
        info.bind(1, table);
        Columns actual;
        while (info.step())
            actual.push_back(lower(info.getText(0)));
        EXPECT_EQ(actual, columns);
    }
    EXPECT_EQ(db.queryInt("PRAGMA user_version"), Database::SchemaVersion);

    // The mask drops the file type bits that st_mode also carries. What remains must be read and
    // write for the owner and nothing for group or others.
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DatabaseTest, RowsSurviveReopen) {
    {
        // The block closes this connection before the next one opens, so the rows read below come
        // from the file and not from a connection still open.
        Database db(file);
        db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", 1, "Ann");
        db.run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno) VALUES (?, ?, ?, "
               "?, ?)",
               4, "Home", "2026/01/01", "2026/02/01", 1);
    }
    Database db(file);
    Statement rows = db.prepare("SELECT username FROM userinfo WHERE userno = ?", 1);
    ASSERT_TRUE(rows.step());
    // The query names the column in lower case and the lookup in upper case: finding a column by
    // name must ignore case.
    EXPECT_EQ(rows.getText("USERNAME"), "Ann");
    EXPECT_EQ(db.queryInt("SELECT projectno FROM projects WHERE projectname = ?", "Home"), 4);
}

// A password that differs only in letter case or by a trailing space must be refused too, and a
// refused open must not alter the file.
TEST_F(DatabaseTest, PasswordLocksTheFile) {
    {
        Database db(file, "s3cret");
        db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", 1, "Ann");
    }
    // Read after the block has closed the connection, so these are the finished bytes. Each
    // refused attempt is compared with them.
    std::string before = fileBytes(file);
    for (std::string wrong : {"", "S3cret", "s3cret "}) {
        SCOPED_TRACE(wrong);
        try {
            Database refused(file, wrong);
            // Reached only if the constructor did not throw. ADD_FAILURE records the failure and
            // lets the remaining passwords be tried.
            ADD_FAILURE() << "opened with a wrong password";
        } catch (const DbError& error) {
            EXPECT_NE(std::string(error.what()).find("wrong database password"), std::string::npos);
        }
        EXPECT_EQ(fileBytes(file), before);
    }
    Database db(file, "s3cret");
    // The right password still works after the failed attempts, and the row is readable.
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo"), 1);
    // The password itself is never stored.
    EXPECT_EQ(before.find("s3cret"), std::string::npos);
}

TEST_F(DatabaseTest, NewerFileIsRefused) {
    {
        Database db(file);
        db.exec("PRAGMA user_version = " + std::to_string(Database::SchemaVersion + 1));
    }
    EXPECT_THROW(Database db(file), DbError);
}

// Two sources decide the next number: a remembered mark and the highest row stored. After row 3 is
// deleted the highest row is 2, yet 4 follows, so the mark counts. When row 9 is then inserted by
// hand, the mark stands at 5, yet 10 follows, so the rows count as well.
TEST_F(DatabaseTest, KeyNumbersAreHighestPlusOneAndNeverGivenTwice) {
    Database db(file);
    EXPECT_THROW(db.nextKey("userinfo", "userno"), DbError) << "outside a transaction";
    // Takes the number and stores the row in one transaction, so both are kept or both are undone.
    auto add = [&](const std::string& name) {
        Transaction tx = db.transaction();
        int number = db.nextKey("userinfo", "userno");
        db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", number, name);
        tx.commit();
        return number;
    };
    EXPECT_EQ(add("Ann"), 1);
    EXPECT_EQ(add("Bob"), 2);
    EXPECT_EQ(add("Cy"), 3);
    db.run("DELETE FROM userinfo WHERE userno = ?", 3);
    EXPECT_EQ(add("Dee"), 4) << "a deleted number is not given again";
    db.run("DELETE FROM userinfo WHERE userno = ?", 1);
    EXPECT_EQ(add("Eve"), 5) << "a lower gap is not filled";
    db.run("INSERT INTO userinfo (userno, username) VALUES (9, 'Fay')");
    EXPECT_EQ(add("Gus"), 10) << "a row numbered past the mark by other means still counts";

    // Opened first so that the refusal below is about the table name and not about the missing
    // transaction checked at the top.
    Transaction tx = db.transaction();
    EXPECT_THROW(db.nextKey("userinfo; DROP TABLE task", "userno"), DbError);
}

// The exception leaves the try block, which destroys tx uncommitted and so rolls back before the
// handler runs. The two good inserts must be gone by the time the rows are counted.
TEST_F(DatabaseTest, FailureInMultiRowWriteLeavesNothing) {
    Database db(file);
    try {
        Transaction tx = db.transaction();
        db.run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno) VALUES (?, ?, ?, "
               "?, ?)",
               1, "Home", "2026/01/01", "2026/01/01", 1);
        db.run("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (?, ?, ?, ?)", 1, 0,
               "16777215", 1);
        db.run("INSERT INTO no_such_table VALUES (1)");
        tx.commit();
        // Reached only if nothing threw. FAIL also returns from the test, so the checks below are
        // skipped.
        FAIL() << "the third statement must fail";
    } catch (const DbError& error) {
        EXPECT_NE(std::string(error.what()).find("no_such_table"), std::string::npos) << error.what();
    }
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM projects"), 0);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM colorinfo"), 0);
    EXPECT_FALSE(db.inTransaction());
}

// The inner transaction ends without a commit, which undoes Bob alone. The outer one can still
// commit, and Ann's row remains.
TEST_F(DatabaseTest, InnerTransactionRollsBackAlone) {
    Database db(file);
    Transaction outer = db.transaction();
    db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Ann')");
    {
        Transaction inner = db.transaction();
        db.run("INSERT INTO userinfo (userno, username) VALUES (2, 'Bob')");
    }
    outer.commit();
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo"), 1);
    EXPECT_EQ(db.queryInt("SELECT userno FROM userinfo"), 1);
}

TEST_F(DatabaseTest, BoundTextIsNeverSql) {
    Database db(file);
    // Pasted into the statement, this text would close the string and drop the table. Bound as a
    // parameter it must come back unchanged, from a table that still exists.
    std::string name = "x'); DROP TABLE userinfo; --";
    db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", 1, name);
    Statement rows = db.prepare("SELECT username FROM userinfo");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.getText(0), name);
}

// Which engine errors pass (the program shows them and goes on) and which
// mean the database can no longer be trusted.
struct ErrorCase {
    // Label shown with a failed check, to tell which case it belongs to.
    const char* what;
    // Must end in a DbError. It gets the file's path besides the open connection, so that a case
    // can open a second connection to the same database.
    std::function<void(Database& db, const std::filesystem::path& file)> fail;
    DbError::Kind kind;
    bool temporary;
};

const ErrorCase errorCases[] = {
    {"disk full",
     [](Database& db, const std::filesystem::path&) {
         // The file may not grow by a page: as good as a full disk.
         db.exec("PRAGMA max_page_count = " + std::to_string(*db.queryInt("PRAGMA page_count")));
         Transaction tx = db.transaction();
         db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Ann')");
         // The text of 200,000 bytes fills more than three pages even at SQLite's largest page
         // size of 65,536 bytes, so it cannot fit without growing the file. Ann's insert must be
         // undone with it.
         db.run("INSERT INTO remindersingle (reminderno, reminder, notes, rdate, rtime, userno)"
                " VALUES (1, 'r', ?, '2026/01/05', '09:00 AM', 1)",
                std::string(200000, 'x'));
         tx.commit();
     },
     DbError::Kind::Full, true},
    {"busy: another connection writes",
     [](Database& db, const std::filesystem::path& file) {
         // These locals are destroyed in reverse order when the error passes through, so the lock
         // is released before the caller goes on with db.
         Database other(file);
         // This transaction writes nothing, so the clash shows that merely beginning one already
         // takes the write lock.
         Transaction holding = other.transaction();
         Transaction tx = db.transaction();
         db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Ann')");
         tx.commit();
     },
     DbError::Kind::Busy, true},
    {"refused by a trigger",
     [](Database& db, const std::filesystem::path&) {
         // A TEMP trigger belongs to this connection and is not written to the file. RAISE(ABORT)
         // fails the insert that fired it.
         db.exec(
             "CREATE TEMP TRIGGER refuse BEFORE INSERT ON userinfo BEGIN SELECT RAISE(ABORT, 'boom'); END;");
         db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Ann')");
     },
     DbError::Kind::Other, false},
    {"a key taken twice",
     [](Database& db, const std::filesystem::path&) {
         Transaction tx = db.transaction();
         db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Ann')");
         // Fails on the key taken one line above. The rollback then removes the first row too,
         // which the caller checks by counting none.
         db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Bob')");
         tx.commit();
     },
     DbError::Kind::DuplicateKey, false},
    {"statement the schema does not fit",
     [](Database& db, const std::filesystem::path&) { db.run("SELECT nothing FROM userinfo"); },
     DbError::Kind::Other, false},
};

TEST_F(DatabaseTest, EngineErrorsSayWhetherTheyPass) {
    for (const ErrorCase& c : errorCases) {
        SCOPED_TRACE(c.what);
        // A new folder and database for each case, so that the limits, locks and rows of one
        // cannot reach the next.
        test::TempDir folder;
        const std::filesystem::path path = folder / "kelvane.mdb";
        Database db(path);
        try {
            c.fail(db, path);
            ADD_FAILURE() << "no engine error";
        } catch (const DbError& error) {
            EXPECT_EQ(error.kind(), c.kind) << error.what();
            EXPECT_EQ(error.isTemporary(), c.temporary) << error.what();
        }
        // Whatever failed rolled back whole and the connection goes on.
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo"), 0);
        // Lifts the page limit that the disk-full case set, or the insert below could fail again.
        // The trigger goes for the same reason, and IF EXISTS lets the other cases pass.
        db.exec("PRAGMA max_page_count = 1073741823");
        db.exec("DROP TRIGGER IF EXISTS refuse");
        db.run("INSERT INTO userinfo (userno, username) VALUES (2, 'Bob')");
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo"), 1);
    }
}

// The traced text has the parameters filled in as SQL literals, so the quote in O'Hara appears
// doubled.
TEST_F(DatabaseTest, TraceGivesEachStatementWithItsParameters) {
    Database db(file);
    std::vector<std::string> traced;
    db.traceStatements([&traced](const std::string& sql) { traced.push_back(sql); });
    db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", 7, "O'Hara");
    db.queryInt("SELECT userno FROM userinfo WHERE username = ?", "O'Hara");
    // An empty function ends the tracing, so the count on the next line must not appear in the
    // expected list.
    db.traceStatements({});
    db.queryInt("SELECT COUNT(*) FROM userinfo");
    const std::vector<std::string> expected = {
        "INSERT INTO userinfo (userno, username) VALUES (7, 'O''Hara')",
        "SELECT userno FROM userinfo WHERE username = 'O''Hara'"};
    EXPECT_EQ(traced, expected);
}

// Each commit that wrote adds one set to heard. The nested transaction is merged into the outer
// one, and the scratch table temptime is left out.
TEST_F(DatabaseTest, CommitWatchersHearWhatEachCommitWrote) {
    Database db(file);
    std::vector<std::set<std::string>> heard;
    const int id =
        db.watchCommits([&heard](const std::set<std::string>& tables) { heard.push_back(tables); });

    db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", 1, "Ann"); // on its own: told at once
    {
        Transaction tx = db.transaction();
        db.run("UPDATE userinfo SET username = ? WHERE userno = ?", "Anne", 1);
        db.run("INSERT OR REPLACE INTO \"activity\" (activityno, activityname, userno) VALUES (1, 'Run', 1)");
        db.run("INSERT INTO temptime (projectno, timeframe) VALUES (1, 1)"); // scratch
        {
            Transaction inner = db.transaction();
            // Matches no row, as projects is empty, yet the table is expected in the set: what
            // counts is the statement's target, not the rows changed.
            db.run("DELETE FROM projects WHERE userno = ?", 9);
            inner.commit();
        }
        EXPECT_EQ(heard.size(), 1U) << "nothing is told before the outer commit";
        tx.commit();
    }
    {
        // Neither this rolled-back delete, nor the read after it, nor the delete after
        // unwatchCommits may add to heard, which therefore ends with two sets.
        Transaction rolledBack = db.transaction();
        db.run("DELETE FROM userinfo WHERE userno = ?", 1);
    }
    db.queryInt("SELECT COUNT(*) FROM userinfo");
    db.unwatchCommits(id);
    db.run("DELETE FROM activity");

    const std::vector<std::set<std::string>> expected = {{"userinfo"}, {"activity", "projects", "userinfo"}};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(MovesSchedule(heard[1]));
    EXPECT_FALSE(MovesSchedule(heard[0]));
    EXPECT_FALSE(MovesSchedule({"keymark", "calendarevent", "dbsetting", "colorinfo"}));
    // One table that moves the schedule is enough: keymark alone does not, as the line above
    // shows, so the answer comes from timeframesingle.
    EXPECT_TRUE(MovesSchedule({"keymark", "timeframesingle"}));
    EXPECT_TRUE(MovesSchedule({"reminderweek"}));
}

// Opening creates a missing file but not the folders above it.
TEST_F(DatabaseTest, MissingFolderGivesEngineError) {
    EXPECT_THROW(Database db(dir / "no/such/folder/kelvane.mdb"), DbError);
}

} // namespace
} // namespace ostrel
