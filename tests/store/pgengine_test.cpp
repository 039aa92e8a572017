// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/copystore.hpp"
#include "store/database.hpp"
#include "store/pgengine.hpp"
#include "store/schema.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace ostrel {
namespace {

// Checks the libpq engine and the Database layer above it on a real test server, apart from the
// first test, which checks the rewriting of parameters as plain text. The ServerEngine fixture
// gives each test a database of its own with an item table, and statements, nested transactions
// and errors are then run through it. What SQLite's callers rely on is held to here as well: how
// values are read, when a statement must be reset and which kind an error has. The last tests open
// connections that must be refused and work under roles with fewer rights.
TEST(NumberParameters, QuestionMarksOutsideQuotesAndCommentsBecomeNumbered) {
    struct Case {
        std::string sql, expected;
        int count;
    };
    // A doubled quote keeps its literal open, so the mark in 'it''s ?' is text and the one after
    // it becomes $1. A literal left open runs to the end of the text, and its mark counts for
    // nothing.
    const Case cases[] = {
        {"SELECT 1", "SELECT 1", 0},
        {"UPDATE t SET a = ?, b = ? WHERE c = ?", "UPDATE t SET a = $1, b = $2 WHERE c = $3", 3},
        {"SELECT '?' || ? FROM t", "SELECT '?' || $1 FROM t", 1},
        {"SELECT 'it''s ?', ?", "SELECT 'it''s ?', $1", 1},
        {"SELECT \"odd?\"\"name\" FROM t WHERE x = ?", "SELECT \"odd?\"\"name\" FROM t WHERE x = $1", 1},
        {"SELECT ? -- why?\n, ?", "SELECT $1 -- why?\n, $2", 2},
        {"SELECT /* ? */ ?", "SELECT /* ? */ $1", 1},
        {"SELECT 'open ?", "SELECT 'open ?", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Starts at a value no statement can have, so a count that was not written shows even
        // where 0 is expected.
        int count = -1;
        EXPECT_EQ(NumberParameters(c.sql, count), c.expected);
        EXPECT_EQ(count, c.count);
    }
    int count = 0;
    // Numbering the bare mark would turn "?1" into "$11", another parameter altogether, so the
    // numbered form is refused.
    EXPECT_THROW(NumberParameters("SELECT ?1", count), DbError);
}

// The libpq engine as the store uses it, on a table of its own beside the plan's.
class ServerEngine : public ::testing::Test {
protected:
    // Declared before db, so it is made first and destroyed last: the connection is closed before
    // its database goes.
    test::TempServerDatabase server;
    Database db{StoreLocation::Server(server.conninfo())};

    void SetUp() override {
        // The index has a name of its own because the test of duplicate keys looks for it in the
        // server's message.
        db.exec("CREATE TABLE item (itemno BIGINT NOT NULL, label TEXT, amount BIGINT);"
                "CREATE UNIQUE INDEX item_key ON item (itemno)");
    }

    // No row at all would give -1, which no real count can be mistaken for.
    std::int64_t count() { return db.queryInt("SELECT COUNT(*) FROM item").value_or(-1); }
};

TEST_F(ServerEngine, ValuesComeBackAsBound) {
    // 2 to the power of 40 does not fit in 32 bits, so a value cut short on the way would show.
    const std::int64_t big = std::int64_t{1} << 40;
    // Quotes, a semicolon, letters beyond ASCII and a question mark: a bound value must reach the
    // server as data, and its mark must not be numbered as a parameter.
    const std::string text = "O'Brien; \"Ltd\" \xC3\xA9t\xC3\xA9 ?";
    db.run("INSERT INTO item (itemno, label, amount) VALUES (?, ?, ?)", big, text, nullptr);
    db.run("INSERT INTO item (itemno, label, amount) VALUES (?, ?, ?)", 2, "", -7);

    Statement rows = db.prepare("SELECT itemno, label, amount FROM item ORDER BY itemno DESC");
    ASSERT_TRUE(rows.step());
    // Column names are found whatever their case, as the spellings here and below differ from the
    // table's.
    EXPECT_EQ(rows.getInt("ITEMNO"), big);
    EXPECT_EQ(rows.getText("Label"), text);
    EXPECT_TRUE(rows.isNull("amount"));
    // A null reads as 0, so isNull is the way to tell it from a stored zero.
    EXPECT_EQ(rows.getInt(2), 0);
    ASSERT_TRUE(rows.step());
    EXPECT_FALSE(rows.isNull(1)) << "the empty text is not null";
    EXPECT_EQ(rows.getText(1), "");
    EXPECT_EQ(rows.getInt(2), -7);
    EXPECT_FALSE(rows.step());
    EXPECT_THROW(rows.columnIndex("nosuch"), DbError);
}

TEST_F(ServerEngine, NumbersAreReadAsSqliteReadsThem) {
    db.run("INSERT INTO item (itemno, label, amount) VALUES (1, ?, 2), (2, ?, 4)", "16777215", "12abc");
    struct Case {
        std::string sql;
        std::int64_t expected;
    };
    // The server answers with other types than SQLite: SUM and AVG over BIGINT give numeric values
    // and a comparison gives a boolean. They must still read as integers, true as 1 and false as
    // 0, and a text gives its leading digits, so "12abc" is 12.
    const Case cases[] = {
        {"SELECT SUM(amount) FROM item", 6}, // a numeric result
        {"SELECT amount = 2 FROM item WHERE itemno = 1", 1},
        {"SELECT amount = 2 FROM item WHERE itemno = 2", 0},
        {"SELECT label FROM item WHERE itemno = 1", 16777215},
        {"SELECT label FROM item WHERE itemno = 2", 12},
        {"SELECT AVG(amount) FROM item", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(db.queryInt(c.sql), c.expected);
    }
    // A text parameter takes the type of the column it meets, as a number
    // column's affinity turns it into a number in SQLite.
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM item WHERE amount = ?", "4"), 1);
    // The same kind of parameter meets a text column here and must stay text, as "12abc" is no
    // number.
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM item WHERE label = ?", "12abc"), 1);
}

TEST_F(ServerEngine, StatementRunsAgainAfterReset) {
    Statement insert = db.prepare("INSERT INTO item (itemno, label) VALUES (?, ?)");
    for (int i = 1; i <= 3; ++i) {
        insert.bindAll(i, "x").run();
        // A statement that has run takes new values after a reset and not before, which the
        // refused bind below shows.
        insert.reset();
    }
    EXPECT_EQ(count(), 3);
    insert.bindAll(4, "y").run();
    EXPECT_THROW(insert.bind(1, 5), DbError) << "bound again without a reset";
    insert.reset();
    EXPECT_THROW(insert.bind(3, 5), DbError) << "there is no third parameter";
    // The three rows of the loop have the label "x" and the fourth has "y", so three are changed.
    EXPECT_EQ(db.run("UPDATE item SET amount = ? WHERE label = ?", 9, "x"), 3);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM item"), 4);
    EXPECT_EQ(db.changes(), 3) << "a query leaves the count of the last change";
}

TEST_F(ServerEngine, TransactionsAndSavepoints) {
    {
        // Never committed, so the end of the block rolls it back through the destructor.
        Transaction tx = db.transaction();
        db.run("INSERT INTO item (itemno) VALUES (1)");
    }
    EXPECT_EQ(count(), 0) << "rolled back unless committed";
    EXPECT_FALSE(db.inTransaction());

    {
        Transaction outer = db.transaction();
        db.run("INSERT INTO item (itemno) VALUES (1)");
        {
            // A transaction inside another is a savepoint. This one ends without a commit, so row
            // 2 goes while row 1 stays.
            Transaction inner = db.transaction();
            db.run("INSERT INTO item (itemno) VALUES (2)");
            // Refused without harm to the outer transaction, which goes on and is committed
            // further down.
            EXPECT_THROW(outer.commit(), DbError) << "an inner transaction is open";
        }
        {
            // After a failed statement the server refuses everything until
            // the savepoint is rolled back; then the outer work goes on.
            Transaction inner = db.transaction();
            EXPECT_THROW(db.run("INSERT INTO item (itemno) VALUES (1)"), PgError);
        }
        db.run("INSERT INTO item (itemno) VALUES (3)");
        outer.commit();
    }
    // Rows 1 and 3 make 4; with row 2 kept the sum would be 6.
    EXPECT_EQ(db.queryInt("SELECT SUM(itemno) FROM item"), 4);

    {
        Transaction tx = db.transaction();
        EXPECT_THROW(db.run("INSERT INTO item (itemno) VALUES (1)"), PgError);
        // PostgreSQL answers the COMMIT of a failed transaction with a rollback and no error. The
        // engine has to turn that into an exception, or the caller would take the work as stored.
        EXPECT_THROW(tx.commit(), PgError) << "the server rolled the failed transaction back";
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(), 2);
}

TEST_F(ServerEngine, ErrorsTellWhatHappened) {
    db.run("INSERT INTO item (itemno) VALUES (1)");
    try {
        db.run("INSERT INTO item (itemno) VALUES (?)", 1);
        ADD_FAILURE() << "a duplicate key was stored";
    } catch (const DbError& error) {
        EXPECT_EQ(error.kind(), DbError::Kind::DuplicateKey);
        EXPECT_FALSE(error.isSerializationFailure());
        EXPECT_FALSE(error.isTemporary());
        // The message names the index that was violated, which tells the duplicate apart from one
        // on another key.
        EXPECT_NE(std::string(error.what()).find("item_key"), std::string::npos) << error.what();
    }
    try {
        db.run("SELECT nosuch FROM item");
        ADD_FAILURE() << "a wrong column was accepted";
    } catch (const PgError& error) {
        // The server's code for an undefined column. Such a mistake has no kind of its own and is
        // not temporary, so trying again would not help.
        EXPECT_EQ(error.sqlState(), "42703");
        EXPECT_EQ(error.kind(), DbError::Kind::Other);
        EXPECT_FALSE(error.isTemporary());
    }
}

// Two transactions that each read what the other writes: one of them must fail.
TEST_F(ServerEngine, SerializableWritesConflict) {
    Database other(StoreLocation::Server(server.conninfo()));
    db.run("INSERT INTO item (itemno, amount) VALUES (1, 0)");
    // The read is what makes the two transactions conflict. With the inserts alone they would
    // store different keys and both could commit.
    auto addBelowLimit = [](Database& c, int number) {
        c.queryInt("SELECT SUM(amount) FROM item");
        c.run("INSERT INTO item (itemno, amount) VALUES (?, 1)", number);
    };
    Transaction first = db.transaction();
    Transaction second = other.transaction();
    addBelowLimit(db, 2);
    addBelowLimit(other, 3);
    // The first commit wins. The second transaction read a sum without the row stored here, so no
    // serial order fits both and the server refuses its commit.
    first.commit();
    try {
        second.commit();
        ADD_FAILURE() << "both transactions committed";
    } catch (const PgError& error) {
        EXPECT_EQ(error.kind(), DbError::Kind::Serialization) << error.sqlState() << " " << error.what();
        EXPECT_TRUE(error.isTemporary());
    }
    // The row from the start and the first transaction's row; nothing of the refused one is left.
    EXPECT_EQ(count(), 2);
}

TEST_F(ServerEngine, RoundTripsAreOnePerStatementRun) {
    db.run("INSERT INTO item (itemno) VALUES (1), (2), (3)");
    const std::uint64_t before = db.roundTrips();
    Statement rows = db.prepare("SELECT itemno FROM item WHERE itemno > ?", 0);
    EXPECT_EQ(db.roundTrips(), before) << "preparing sends nothing";
    int seen = 0;
    // Four calls, three rows and the end, cost one request, since stepping reads a result that has
    // arrived already.
    while (rows.step())
        ++seen;
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(db.roundTrips(), before + 1);
}

TEST(ServerRefuses, MessagesNameTheServerButNeverThePassword) {
    const std::string server = test::TestServer();
    struct Case {
        std::string conninfo;
        std::vector<std::string> named; // parts the message must show
        bool connectionFailure;
    };
    // The third row has a word without an equals sign, so the string cannot even be parsed, and
    // the fourth uses the URI form. Both must keep the password out of the message, and so must
    // the rows that reach for a socket.
    const Case cases[] = {
        {server + " dbname=nosuchbase password=Hunter2x", {"nosuchbase", "@/tmp/"}, true},
        {"host=/nonexistent-dir port=5433 user=ostrel dbname=plan password=Hunter2x",
         {"/nonexistent-dir:5433/plan", "ostrel@"},
         true},
        {"host=/tmp password=Hunter2x stray", {"connection string"}, true},
        {"postgresql://ostrel:Hunter2x@/plan?host=/nonexistent-dir", {"/nonexistent-dir"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conninfo);
        try {
            PgEngine refused(c.conninfo);
            ADD_FAILURE() << "connected";
        } catch (const PgError& error) {
            const std::string message = error.what();
            for (const std::string& part : c.named)
                EXPECT_NE(message.find(part), std::string::npos) << message;
            EXPECT_EQ(message.find("Hunter2x"), std::string::npos) << message;
            // A stray word may be a piece of a password with a blank in it, so the message must
            // not quote it either.
            EXPECT_EQ(message.find("stray"), std::string::npos) << message;
            EXPECT_EQ(error.isConnectionLost(), c.connectionFailure);
        }
    }
}

// A login role of the test server, made for one test and dropped after it.
class TempRole {
public:
    // Roles belong to the whole server and not to one database, so the process id keeps test runs
    // at the same time apart. A role of the same name left by an earlier run is dropped first.
    explicit TempRole(const std::string& purpose)
        : m_name("ostrel_" + purpose + "_" + std::to_string(::getpid())) {
        PgEngine admin(test::TestServer());
        admin.exec("DROP ROLE IF EXISTS " + m_name + "; CREATE ROLE " + m_name + " LOGIN");
    }
    ~TempRole() {
        // An exception leaving a destructor would end the whole test program, so a role that
        // cannot be dropped is left behind.
        try {
            PgEngine admin(test::TestServer());
            admin.exec("DROP ROLE IF EXISTS " + m_name);
        } catch (const DbError&) {
        }
    }
    // A copy would drop the same role a second time.
    TempRole(const TempRole&) = delete;
    TempRole& operator=(const TempRole&) = delete;
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

// A role that may only read is refused at open, as a read-only file is; a
// right taken away later makes the write fail as a refusal the program goes
// on after, never as an engine failure.
TEST(ServerRefuses, ARoleThatMayNotWriteIsToldAtOpenAndAtTheWrite) {
    // Both roles are declared before the server's database and so are dropped after it. PostgreSQL
    // refuses to drop a role that still has rights on something.
    TempRole reader("reader");
    TempRole writer("writer");
    test::TempServerDatabase server;
    {
        Database owner(StoreLocation::Server(server.conninfo()));
        // A grant on all tables covers the tables that exist at that moment, so it has to come
        // after the owner's open.
        owner.exec("GRANT USAGE ON SCHEMA public TO " + reader.name() + ", " + writer.name() +
                   "; GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + reader.name() +
                   "; GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO " +
                   writer.name() + "; GRANT TEMPORARY ON DATABASE " + server.name() + " TO " + reader.name() +
                   ", " + writer.name());
    }
    try {
        // In a libpq connection string the last of a repeated keyword counts, so the added user
        // replaces one named earlier.
        Database refused(StoreLocation::Server(server.conninfo() + " user=" + reader.name()));
        ADD_FAILURE() << "a role that may only read was accepted";
    } catch (const OpenError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.problem(), OpenError::Problem::NotWritable) << message;
        EXPECT_NE(message.find(reader.name() + "@"), std::string::npos) << message;
        EXPECT_NE(message.find("may not change the tables"), std::string::npos) << message;
        EXPECT_NE(message.find("userinfo"), std::string::npos) << message;
    }
    // Reading is all a copy from the server needs.
    test::TempDir dir;
    // The reader's rights are enough to copy from. The expected number leaves out the scratch
    // tables, which are not copied.
    EXPECT_EQ(CopyPlan(StoreLocation::Server(server.conninfo() + " user=" + reader.name()),
                       StoreLocation::File(dir / "copy.mdb"), "")
                  .tables,
              static_cast<int>(std::count_if(SchemaTables().begin(), SchemaTables().end(),
                                             [](const TableDef& table) { return !table.scratch; })));

    // Opened while the role still has all its rights. The revoke below comes afterwards, so the
    // refusal has to show at the write and not at the open.
    Database db(StoreLocation::Server(server.conninfo() + " user=" + writer.name()));
    {
        PgEngine admin(server.conninfo());
        admin.exec("REVOKE INSERT ON userinfo FROM " + writer.name());
    }
    int tries = 0;
    try {
        retryWrite(db, [&] {
            ++tries;
            // When the insert throws, this transaction is rolled back on the way out, before
            // retryWrite decides whether to run the function again.
            Transaction tx = db.transaction();
            db.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Ann')",
                   db.nextKey("userinfo", "userno"));
            tx.commit();
        });
        ADD_FAILURE() << "the write was stored";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.isPermissionDenied()) << error.what();
        EXPECT_NE(std::string(error.what()).find("permission denied for table userinfo"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(tries, 1) << "a refusal does not pass by trying again";
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo"), 0);
}

} // namespace
} // namespace ostrel
