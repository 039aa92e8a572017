// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/database.hpp"
#include "support/ownserver.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace ostrel {
namespace {

// Adds a user under the next number, after `meanwhile` ran on another
// connection during the first try only.
int addUser(Database& db, int& tries, const std::function<void(int key)>& meanwhile) {
    return retryWrite(db, [&] {
        ++tries;
        Transaction tx = db.transaction();
        const int key = db.nextKey("userinfo", "userno");
        if (tries == 1)
            meanwhile(key);
        db.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Ann')", key);
        tx.commit();
        return key;
    });
}

TEST(RetryWrite, AWriteThatMetAnotherMachinesIsRunAgainWhole) {
    struct Case {
        const char* what;
        std::function<void(Database& other, int key)> meanwhile;
    };
    const Case cases[] = {
        // The number read was taken and stored first.
        {"duplicate key",
         [](Database& other, int key) {
             other.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Bob')", key);
         }},
        // Each read what the other writes: the server cannot put them in an order.
        {"serialisation failure",
         [](Database& other, int key) {
             Transaction tx = other.transaction();
             other.queryInt("SELECT MAX(userno) FROM userinfo");
             other.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Bob')", key + 5);
             tx.commit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempServerDatabase server;
        Database db(StoreLocation::Server(server.conninfo()));
        Database other(StoreLocation::Server(server.conninfo()));
        int tries = 0;
        const int key = addUser(db, tries, [&](int taken) { c.meanwhile(other, taken); });
        EXPECT_EQ(tries, 2);
        EXPECT_EQ(db.retries(), 1U);
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo WHERE username = 'Ann' AND userno = ?", key), 1);
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo"), 2);
    }
}

TEST(RetryWrite, WhatCannotPassIsThrownAfterOneTry) {
    test::TempDir dir;
    test::TempServerDatabase server;
    struct Case {
        const char* what;
        StoreLocation where;
        bool inOuterTransaction;
    };
    const Case cases[] = {
        {"SQLite: one writer at a time, a duplicate is a real one", StoreLocation::File(dir / "kelvane.mdb"),
         false},
        {"server, inside the caller's transaction", StoreLocation::Server(server.conninfo()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Database db(c.where);
        db.run("DELETE FROM userinfo");
        std::optional<Transaction> outer;
        if (c.inOuterTransaction)
            outer.emplace(db.transaction());
        int tries = 0;
        try {
            addUser(db, tries, [&](int key) {
                db.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Bob')", key);
            });
            ADD_FAILURE() << "the duplicate key was stored";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.isDuplicateKey()) << error.what();
        }
        EXPECT_EQ(tries, 1);
    }
}

std::int64_t users(Database& db) {
    return db.queryInt("SELECT COUNT(*) FROM userinfo").value_or(-1);
}

void expectLostConnectionTold(const DbError& error, const Database& db) {
    const std::string message = error.what();
    EXPECT_TRUE(error.isConnectionLost()) << message;
    EXPECT_TRUE(error.isTemporary()) << "the program goes on: " << message;
    EXPECT_NE(message.find(db.location()), std::string::npos) << message;
    EXPECT_EQ(message.find("Hunter2x"), std::string::npos) << message;
}

// A restart between two actions and one in the middle of a write: the write
// is run again whole on a new connection, a read fails once and the next
// one connects again, and the connection's scratch tables are there again.
TEST(RetryWrite, AServerRestartIsMetByConnectingAgain) {
    test::OwnServer server;
    Database db(StoreLocation::Server(server.conninfo() + " password=Hunter2x"));
    int tries = 0;
    addUser(db, tries, [](int) {});

    server.restart();
    tries = 0;
    addUser(db, tries, [](int) {});
    EXPECT_EQ(tries, 2) << "the write that met the closed connection ran again";
    EXPECT_EQ(db.retries(), 1U);
    EXPECT_EQ(users(db), 2);

    // In the middle of one: the first half's row went with the connection.
    tries = 0;
    retryWrite(db, [&] {
        ++tries;
        Transaction tx = db.transaction();
        db.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Cy')", db.nextKey("userinfo", "userno"));
        if (tries == 1)
            server.restart();
        db.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Di')", db.nextKey("userinfo", "userno"));
        tx.commit();
    });
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo WHERE username IN ('Cy', 'Di')"), 2);

    server.restart();
    try {
        users(db);
        ADD_FAILURE() << "a read on the closed connection succeeded";
    } catch (const DbError& error) {
        expectLostConnectionTold(error, db);
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(users(db), 4) << "the next action connects again, and nothing is lost";
    // The scratch rows stay with this connection, never in the shared table.
    Database other(StoreLocation::Server(server.conninfo()));
    db.run("INSERT INTO temp (colors) VALUES (1)");
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM temp"), 1);
    EXPECT_EQ(other.queryInt("SELECT COUNT(*) FROM temp"), 0);
}

// While the server is away every action fails with a message naming it and
// the program goes on; once it is back everything is where it was.
TEST(RetryWrite, WhileTheServerIsAwayActionsAreToldAndNothingIsLost) {
    test::OwnServer server;
    Database db(StoreLocation::Server(server.conninfo() + " password=Hunter2x"));
    int tries = 0;
    addUser(db, tries, [](int) {});

    server.stop();
    for (const bool write : {true, false}) {
        SCOPED_TRACE(write ? "a write" : "a read");
        tries = 0;
        try {
            if (write)
                addUser(db, tries, [](int) {});
            else
                users(db);
            ADD_FAILURE() << "the action succeeded without a server";
        } catch (const DbError& error) {
            expectLostConnectionTold(error, db);
        }
        EXPECT_EQ(tries, write ? detail::WriteAttempts : 0) << "a write is tried again a few times";
        EXPECT_FALSE(db.inTransaction());
    }
    server.start();
    EXPECT_EQ(users(db), 1);
    tries = 0;
    addUser(db, tries, [](int) {});
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(users(db), 2);
}

// The connection breaks while COMMIT is on its way: the server is asked what
// became of the transaction before it is run again, and when it cannot be
// asked the change is not run again but told as not known.
TEST(RetryWrite, ACommitCutOffIsRunAgainOnlyWhenTheServerDidNotStoreIt) {
    test::OwnServer server;
    Database db(StoreLocation::Server(server.conninfo()));
    struct Case {
        const char* what;
        std::string atCommit; // what the first commit runs, ending its connection
        bool unknown;
    };
    const Case cases[] = {
        {"the connection ends", "PERFORM pg_terminate_backend(pg_backend_pid())", false},
        {"the server shuts down",
         // From outside the transaction's own process group, once the commit waits.
         // The program takes the copied row first: a program gone before the row is
         // written fails the COPY instead of the commit.
         "COPY (SELECT 1) TO PROGRAM 'cat >/dev/null; (sleep 0.2; kill -INT " + std::to_string(server.pid()) +
             ") >/dev/null 2>&1 &'; PERFORM pg_sleep(10)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec("DROP SEQUENCE IF EXISTS once; CREATE SEQUENCE once;"
                "CREATE OR REPLACE FUNCTION cut() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "IF nextval('once') = 1 THEN " +
                c.atCommit +
                "; END IF; RETURN NULL; END $$;"
                "DROP TRIGGER IF EXISTS cut ON userinfo;"
                "CREATE CONSTRAINT TRIGGER cut AFTER INSERT ON userinfo DEFERRABLE INITIALLY DEFERRED "
                "FOR EACH ROW EXECUTE FUNCTION cut()");
        const std::int64_t before = users(db);
        int tries = 0;
        try {
            addUser(db, tries, [](int) {});
            EXPECT_FALSE(c.unknown) << "stored although the server could not be asked";
        } catch (const DbError& error) {
            EXPECT_TRUE(c.unknown) << error.what();
            EXPECT_TRUE(error.isCommitUnknown()) << error.what();
            EXPECT_NE(std::string(error.what()).find("cannot tell whether"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(tries, c.unknown ? 1 : 2);
        if (c.unknown)
            server.start();
        EXPECT_EQ(users(db), before + (c.unknown ? 0 : 1)) << "stored once, or not at all";
    }
}

} // namespace
} // namespace ostrel
