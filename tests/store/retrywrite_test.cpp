// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/database.hpp"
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

} // namespace
} // namespace ostrel
