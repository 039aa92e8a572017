// SPDX-License-Identifier: GPL-3.0-or-later
// The server store sends as few requests as it can: statements started
// together go in one, a BEGIN travels with the first statement, and each
// statement is prepared once per connection.
#include "store/pgengine.hpp"
#include "support/tempdatabase.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>

namespace ostrel {
namespace {

// Counts the requests the server store sends, and checks that saving them changes no result. Each
// test takes db.roundTrips() before and after some work on a small item table; the difference is
// what the work cost. Statements go out through runTogether, a BEGIN waits for the first
// statement, and a change notice travels with the write or its COMMIT. The later tests look at the
// engine's prepared statements, which are kept per connection and have to follow a reconnect or a
// changed table.
class Pipeline : public ::testing::Test {
protected:
    test::TempServerDatabase server;
    Database db{StoreLocation::Server(server.conninfo())};
    // Set after db, as the order of declaration demands. The cast to a reference throws if the
    // store does not run on a PgEngine, so no test goes on with the wrong engine.
    PgEngine& engine = dynamic_cast<PgEngine&>(db.engine());

    void SetUp() override {
        db.exec("CREATE TABLE item (itemno BIGINT NOT NULL, label TEXT);"
                "CREATE UNIQUE INDEX item_key ON item (itemno)");
        db.run("INSERT INTO item (itemno, label) VALUES (1, 'one'), (2, 'two'), (3, 'three')");
    }

    std::int64_t count() { return db.queryInt("SELECT COUNT(*) FROM item").value_or(-1); }
};

TEST_F(Pipeline, StatementsRunTogetherAreOneRequestAndKeepTheirOwnRows) {
    Statement a = db.prepare("SELECT label FROM item WHERE itemno = ?", 1);
    Statement b = db.prepare("SELECT label FROM item WHERE itemno >= ? ORDER BY itemno", 2);
    // No row has the key 9. An empty result in the middle of a request must stay with its own
    // statement and not shift the rows of the others.
    Statement none = db.prepare("SELECT label FROM item WHERE itemno = ?", 9);
    // Taken after the three are prepared, so the count covers runTogether alone.
    const std::uint64_t before = db.roundTrips();
    db.runTogether({&a, &b, &none});
    EXPECT_EQ(db.roundTrips(), before + 1);
    ASSERT_TRUE(a.step());
    EXPECT_EQ(a.getText(0), "one");
    EXPECT_FALSE(a.step());
    ASSERT_TRUE(b.step());
    EXPECT_EQ(b.getText(0), "two");
    ASSERT_TRUE(b.step());
    EXPECT_EQ(b.getText(0), "three");
    EXPECT_FALSE(b.step());
    EXPECT_FALSE(none.step());
    EXPECT_EQ(db.roundTrips(), before + 1) << "the rows were there already";
}

TEST_F(Pipeline, OneFailureSendsNoneOfTheOthersOutsideATransaction) {
    // The request is one transaction of its own: the first insert goes too.
    Statement first = db.prepare("INSERT INTO item (itemno, label) VALUES (?, ?)", 10, "ten");
    // Key 1 is there from SetUp, so the unique index refuses this row after the first insert has
    // already gone through.
    Statement twice = db.prepare("INSERT INTO item (itemno, label) VALUES (?, ?)", 1, "again");
    Statement after = db.prepare("SELECT COUNT(*) FROM item");
    try {
        db.runTogether({&first, &twice, &after});
        FAIL() << "a key stored twice was taken";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.isDuplicateKey()) << error.what();
    }
    // The statement behind the failed one got no rows, and stepping it neither runs it late nor
    // throws.
    EXPECT_FALSE(after.step());
    EXPECT_EQ(count(), 3);
    // The connection goes on as before.
    EXPECT_EQ(db.run("INSERT INTO item (itemno, label) VALUES (?, ?)", 10, "ten"), 1);
    // Key 10 could be stored now, which shows that the first try left nothing behind.
    EXPECT_EQ(count(), 4);
}

TEST_F(Pipeline, ABeginTravelsWithTheFirstStatement) {
    struct Case {
        std::string name;
        std::function<void()> run;
        std::uint64_t requests;
    };
    // With no statement run there is no BEGIN on the server, so a commit or rollback has nothing
    // to send. Otherwise the cost is two: the BEGIN with the first statement or batch, then the
    // COMMIT. A BEGIN sent alone would make it three.
    const std::vector<Case> cases = {
        {"nothing run", [&] { db.transaction().commit(); }, 0},
        {"nothing run, rolled back", [&] { Transaction tx = db.transaction(); }, 0},
        {"one read, then the commit",
         [&] {
             Transaction tx = db.transaction();
             db.queryInt("SELECT COUNT(*) FROM item");
             tx.commit();
         },
         2},
        {"two reads together, then the commit",
         [&] {
             Transaction tx = db.transaction();
             Statement a = db.prepare("SELECT 1"), b = db.prepare("SELECT 2");
             db.runTogether({&a, &b});
             tx.commit();
         },
         2},
        {"a write, then the commit",
         [&] {
             Transaction tx = db.transaction();
             db.run("UPDATE item SET label = 'uno' WHERE itemno = 1");
             tx.commit();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = db.roundTrips();
        c.run();
        EXPECT_EQ(db.roundTrips() - before, c.requests);
    }
    // The saved request must not cost the write itself: the update of the last case is really
    // stored.
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM item WHERE label = 'uno'"), 1);
}

// A write's change notice costs no request of its own: it goes with the
// COMMIT, or outside a transaction with the write itself.
TEST_F(Pipeline, AWritesNoticeTravelsWithItAndAnotherConnectionHearsIt) {
    struct Case {
        const char* what;
        std::function<void()> write;
        std::uint64_t requests;
    };
    const Case cases[] = {
        {"in a transaction",
         [&] {
             Transaction tx = db.transaction();
             const std::uint64_t before = db.roundTrips();
             db.run("UPDATE item SET label = 'uno' WHERE itemno = 1");
             EXPECT_EQ(db.roundTrips() - before, 1u) << "the BEGIN goes with the write";
             tx.commit();
         },
         2},
        {"outside a transaction", [&] { db.run("UPDATE item SET label = 'one' WHERE itemno = 1"); }, 1},
    };
    Database other{StoreLocation::Server(server.conninfo())};
    // Asked for before the first write, because PostgreSQL delivers a notice just to sessions that
    // listen already when it is sent.
    ASSERT_GE(other.listenSocket(), 0);
    // The key given here comes back in the change the other connection hears, so the test can tell
    // whose write it was.
    db.setAnnouncer([] { return Key{5}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = db.roundTrips();
        c.write();
        EXPECT_EQ(db.roundTrips() - before, c.requests);

        std::vector<CommittedChange> heard;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // A notice arrives some time after the commit, so the loop waits in steps of a tenth of a
        // second, for two seconds at most, and leaves as soon as something is heard.
        while (heard.empty() && std::chrono::steady_clock::now() < until) {
            pollfd socket{other.listenSocket(), POLLIN, 0};
            ::poll(&socket, 1, 100);
            heard = other.takeChanges();
        }
        // One write gives one notice, also where the transaction sends it with the COMMIT.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], (CommittedChange{5, {"item"}}));
    }
}

TEST_F(Pipeline, ANoticeTheServerRefusesFailsTheWriteAndStoresNothing) {
    // pg_notify takes under 8000 bytes: the names of many long tables are more.
    const std::string stem = "item_whose_long_name_makes_the_change_notice_too_long_";
    std::string create;
    for (int i = 0; i < 160; ++i)
        create += "CREATE TABLE " + stem + std::to_string(i) + " (n BIGINT);";
    db.exec(create);
    const auto writeAll = [&] {
        std::vector<Statement> writes;
        for (int i = 0; i < 160; ++i)
            writes.push_back(db.prepare("INSERT INTO " + stem + std::to_string(i) + " (n) VALUES (1)"));
        writes.push_back(db.prepare("UPDATE item SET label = 'uno' WHERE itemno = 1"));
        // The pointers are taken once the vector is full; a later push_back could move the
        // statements and leave them dangling.
        std::vector<Statement*> all;
        for (Statement& write : writes)
            all.push_back(&write);
        db.runTogether(all);
    };
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"in a transaction",
         [&] {
             Transaction tx = db.transaction();
             writeAll();
             tx.commit();
         }},
        {"outside a transaction", writeAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.write();
            ADD_FAILURE() << "a notice too long was taken";
        } catch (const DbError& error) {
            EXPECT_NE(std::string(error.what()).find("too long"), std::string::npos) << error.what();
        }
        // The update stood last in the batch and the two tables below stood first and last among
        // the inserts, so together they show that no part was stored.
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM item WHERE label = 'uno'"), 0);
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM " + stem + "0"), 0);
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM " + stem + "159"), 0);
    }
    // The connection goes on as before, and a write with a notice of a usual size is stored.
    Transaction tx = db.transaction();
    db.run("UPDATE item SET label = 'uno' WHERE itemno = 1");
    tx.commit();
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM item WHERE label = 'uno'"), 1);
}

TEST_F(Pipeline, AStatementIsPreparedOncePerConnectionAndAgainAfterAReconnect) {
    // The Statement ends with each call, so what stays prepared is kept by the engine and not by
    // the object.
    const auto label = [&](std::int64_t number) {
        Statement row = db.prepare("SELECT label FROM item WHERE itemno = ?", number);
        return row.step() ? row.getText(0) : std::string();
    };
    EXPECT_EQ(label(1), "one");
    // Taken after the first run, since it is running a statement that prepares it on the server.
    const std::size_t kept = engine.preparedCount();
    EXPECT_EQ(label(2), "two");
    EXPECT_EQ(label(3), "three");
    EXPECT_EQ(engine.preparedCount(), kept) << "the same text is prepared once";
    // The same text with a text parameter is another statement for the server.
    Statement byText = db.prepare("SELECT label FROM item WHERE itemno = ?", "2");
    ASSERT_TRUE(byText.step());
    EXPECT_EQ(byText.getText(0), "two");
    // The parameter types are part of what makes a prepared statement the same, so equal text
    // alone does not share one.
    EXPECT_EQ(engine.preparedCount(), kept + 1);

    // A new session knows none of them.
    engine.reconnect();
    EXPECT_EQ(engine.preparedCount(), 0u);
    EXPECT_EQ(label(3), "three");
    // Statements are prepared again when they are next used and not all at once, so just the one
    // that ran is there.
    EXPECT_EQ(engine.preparedCount(), 1u);
}

TEST_F(Pipeline, ATableChangedUnderAPreparedStatementIsReadAsItIsNow) {
    const auto everything = [&] {
        // The text is the same in both calls, so the second meets the statement prepared before
        // the column was added. PostgreSQL refuses to run such a statement when its result columns
        // have changed, and the engine has to get past that unseen.
        Statement rows = db.prepare("SELECT * FROM item WHERE itemno = ?", 1);
        EXPECT_TRUE(rows.step());
        return rows.columnCount();
    };
    EXPECT_EQ(everything(), 2);
    db.exec("ALTER TABLE item ADD COLUMN amount BIGINT");
    EXPECT_EQ(everything(), 3);
}

TEST_F(Pipeline, AStatementOfManyRowsIsNotKeptPrepared) {
    std::string sql = "INSERT INTO item (itemno, label) VALUES ";
    for (int i = 0; i < 100; ++i)
        sql += i == 0 ? "(?, ?)" : ", (?, ?)";
    Statement many = db.prepare(sql);
    for (int i = 0; i < 100; ++i) {
        // Parameters count from 1: row 0 takes 1 and 2, row 99 takes 199 and 200. The keys run
        // from 100 to 199, clear of the three rows from SetUp.
        many.bind(2 * i + 1, 100 + i);
        many.bind(2 * i + 2, "many");
    }
    const std::size_t kept = engine.preparedCount();
    many.run();
    EXPECT_EQ(db.changes(), 100);
    // The insert ran and stored its 100 rows, yet the number of kept statements is the same as
    // before it.
    EXPECT_EQ(engine.preparedCount(), kept);
}

} // namespace
} // namespace ostrel
