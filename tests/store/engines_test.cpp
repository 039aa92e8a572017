// SPDX-License-Identifier: GPL-3.0-or-later
// What the store does above its two engines, shown on a file and on a
// server side by side: the same transactions, faults, errors and migrations.
#include "store/database.hpp"
#include "store/engine.hpp"
#include "store/filemaintenance.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

// One store of each engine, fresh for each test.
struct Stores {
    // The first two members must stay declared before locations, which is built from both. Tests
    // open their connections after making a Stores, so these close before the folder and the
    // server database go.
    test::TempDir dir;
    test::TempServerDatabase server;
    std::vector<StoreLocation> locations = {StoreLocation::File(dir / "kelvane.mdb"),
                                            StoreLocation::Server(server.conninfo())};
};

// Labels failed checks with the engine, and keeps the two copy names apart in the file maintenance
// test.
std::string named(const StoreLocation& where) {
    return where.isServer() ? "server" : "file";
}

// Gives -1 when the query has no value, a count that no table can have, so it cannot pass for an
// empty table.
std::int64_t users(Database& db) {
    return db.queryInt("SELECT COUNT(*) FROM userinfo").value_or(-1);
}

// Asked before every statement, the transaction's own included: a write that
// fails at any of them leaves nothing, and the connection goes on.
TEST(Engines, TheFaultHookReachesEveryStatementOfATransaction) {
    Stores stores;
    for (const StoreLocation& where : stores.locations) {
        SCOPED_TRACE(named(where));
        Database db(where);
        const auto write = [&db] {
            Transaction tx = db.transaction();
            db.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Ann')",
                   db.nextKey("userinfo", "userno"));
            tx.commit();
        };
        // First run: the hook only counts and returns no fault, so the write succeeds and shows
        // how many statements there are to fail.
        int asked = 0;
        db.setFaultHook([&asked] {
            ++asked;
            return Fault();
        });
        write();
        db.setFaultHook({});
        // BEGIN, the two reads and the write of the key mark, the insert, COMMIT.
        ASSERT_EQ(asked, 6);
        // Removes the row of the counting run, so that zero users below means the failed write
        // left nothing.
        db.run("DELETE FROM userinfo");
        // Round 1 fails BEGIN, rounds 2 to 4 the key mark's statements, round 5 the insert and
        // round 6 COMMIT.
        for (int n = 1; n <= asked; ++n) {
            SCOPED_TRACE("failure at statement " + std::to_string(n));
            int statements = 0;
            // The counter equals n only once, so statements after the failed one, such as a
            // rollback, are let through.
            db.setFaultHook([&] { return ++statements == n ? Fault(DbError::Kind::Other) : std::nullopt; });
            EXPECT_THROW(write(), DbError);
            // The hook refers to the local counter, which ends with this round, so it must be
            // removed before then.
            db.setFaultHook({});
            EXPECT_FALSE(db.inTransaction());
            EXPECT_EQ(users(db), 0);
        }
        write();
        EXPECT_EQ(users(db), 1);
    }
}

// A fault fails the statement as the engine's own error of its kind would:
// the user is told the same, and retryWrite runs a server's transaction
// again only past another machine's write or a broken connection.
TEST(Engines, AFaultFailsAsTheEnginesOwnErrorOfItsKind) {
    struct Case {
        DbError::Kind kind;
        std::string told;
        // Temporary and retried are separate answers: Busy is temporary but not retried, while
        // DuplicateKey is retried on a server but not temporary.
        bool temporary;
        bool retriedOnServer;
    };
    // CommitUnknown must not be retried: the first run may have been stored, and a second run
    // would then add another row.
    const Case cases[] = {
        {DbError::Kind::Other, "disk I/O error", false, false},
        {DbError::Kind::Busy, "database is locked", true, false},
        {DbError::Kind::Full, "database or disk is full", true, false},
        {DbError::Kind::ConnectionLost, "the connection to the database broke", true, true},
        {DbError::Kind::Serialization, "could not serialize access due to a concurrent transaction", true,
         true},
        {DbError::Kind::DuplicateKey, "a row with the same key is already stored", false, true},
        {DbError::Kind::Permission, "permission denied", false, false},
        {DbError::Kind::Damaged, "database disk image is malformed", false, false},
        {DbError::Kind::CommitUnknown,
         "the connection broke during the commit: it is not known whether it was stored", false, false},
    };
    Stores stores;
    for (const StoreLocation& where : stores.locations) {
        SCOPED_TRACE(named(where));
        Database db(where);
        const auto write = [&db] {
            Transaction tx = db.transaction();
            db.run("INSERT INTO userinfo (userno, username) VALUES (?, 'Ann')",
                   db.nextKey("userinfo", "userno"));
            tx.commit();
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.told);
            // A case that was retried leaves its row behind, so the table is emptied before the
            // next one.
            db.run("DELETE FROM userinfo");
            const bool retried = db.isServer() && c.retriedOnServer;
            // All cases share one connection and its running count of retries, so only the
            // difference belongs to this case.
            const std::uint64_t retriesBefore = db.retries();
            // Statement 1 is BEGIN and statement 2 the first read of the key mark. The counter
            // runs on through a retry, so the second attempt meets no fault.
            int statements = 0;
            // The first statement inside the transaction fails, once.
            db.setFaultHook([&] { return ++statements == 2 ? Fault(c.kind) : std::nullopt; });
            try {
                retryWrite(db, write);
                // Reached only when retryWrite returned without an error, which is right only if
                // it ran the transaction again.
                EXPECT_TRUE(retried) << "the fault was passed over";
            } catch (const DbError& error) {
                EXPECT_FALSE(retried) << error.what();
                EXPECT_EQ(error.kind(), c.kind);
                EXPECT_EQ(error.isTemporary(), c.temporary);
                EXPECT_EQ(error.what(), c.told);
            }
            db.setFaultHook({});
            EXPECT_EQ(db.retries() - retriesBefore, retried ? 1u : 0u);
            EXPECT_FALSE(db.inTransaction());
            // A retried write must be stored exactly once; one given up must leave nothing.
            EXPECT_EQ(users(db), retried ? 1 : 0);
        }
    }
}

TEST(Engines, SavepointsNestAlike) {
    Stores stores;
    for (const StoreLocation& where : stores.locations) {
        SCOPED_TRACE(named(where));
        Database db(where);
        {
            Transaction outer = db.transaction();
            db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Ann')");
            {
                Transaction inner = db.transaction();
                db.run("INSERT INTO userinfo (userno, username) VALUES (2, 'Bob')");
                // The refused commit leaves both transactions open: Bob still goes with the inner
                // one, and the outer one commits later.
                EXPECT_THROW(outer.commit(), DbError) << "an inner transaction is open";
            }
            {
                // A statement that fails inside a savepoint spoils only the savepoint.
                Transaction inner = db.transaction();
                // PostgreSQL refuses further statements after an error until a rollback. Ending
                // this block rolls back to the savepoint, which makes the next block's insert
                // possible.
                EXPECT_THROW(db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Again')"), DbError);
            }
            {
                Transaction inner = db.transaction();
                db.run("INSERT INTO userinfo (userno, username) VALUES (3, 'Cy')");
                inner.commit();
            }
            outer.commit();
        }
        EXPECT_FALSE(db.inTransaction());
        Statement names = db.prepare("SELECT username FROM userinfo ORDER BY userno");
        std::vector<std::string> kept;
        while (names.step())
            kept.push_back(names.getText("USERNAME"));
        // Ann came from the outer transaction and Cy from the committed inner one. Bob and the
        // second row 1 were undone.
        EXPECT_EQ(kept, (std::vector<std::string>{"Ann", "Cy"}));
    }
}

// The kinds of failure are the store's own, whichever engine met them.
TEST(Engines, FailuresHaveTheSameKindOnBothEngines) {
    Stores stores;
    struct Case {
        const char* what;
        // The failure must come from db; other is there for cases that need a second connection to
        // hold a lock.
        std::function<void(Database& db, Database& other)> fail;
        DbError::Kind kind;
    };
    const Case cases[] = {
        {"a key taken twice",
         [](Database& db, Database&) {
             // Runs outside a transaction, so Ann is stored even though Bob fails. The delete at
             // the end of the loop clears her away.
             db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Ann')");
             db.run("INSERT INTO userinfo (userno, username) VALUES (1, 'Bob')");
         },
         DbError::Kind::DuplicateKey},
        {"a column the schema lacks", [](Database& db, Database&) { db.run("SELECT nothing FROM userinfo"); },
         DbError::Kind::Other},
        {"another connection holds the write lock",
         [](Database& db, Database& other) {
             Transaction holding = other.transaction();
             // On the server this insert locks keymark in a mode that conflicts with the EXCLUSIVE
             // lock asked for below.
             other.run("INSERT INTO keymark (tablename, highest) VALUES ('locked', 1)");
             // PostgreSQL by default waits for a lock without limit. Here the holder is in the
             // same thread, so the wait would not end.
             if (db.isServer())
                 db.exec("SET lock_timeout = 50");
             // SQLite has no table locks: its write lock is met at BEGIN.
             Transaction tx = db.transaction();
             // Only the server gets this far; on the file the line above has already failed.
             db.run("LOCK TABLE keymark IN EXCLUSIVE MODE");
         },
         DbError::Kind::Busy},
    };
    for (const StoreLocation& where : stores.locations) {
        SCOPED_TRACE(named(where));
        Database db(where);
        Database other(where);
        // Shortens SQLite's wait for the write lock to 50 milliseconds; the server's limit is set
        // inside the case that needs it.
        if (!db.isServer())
            db.exec("PRAGMA busy_timeout = 50");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            try {
                c.fail(db, other);
                ADD_FAILURE() << "no failure";
            } catch (const DbError& error) {
                EXPECT_EQ(error.kind(), c.kind) << error.what();
            }
            EXPECT_FALSE(db.inTransaction());
            EXPECT_FALSE(other.inTransaction());
            db.run("DELETE FROM userinfo");
        }
    }
}

// A database an older Ostrel made, on either engine, is brought up to this
// version when it is opened: the key marks start at the numbers it holds.
TEST(Engines, AnOlderDatabaseIsMigratedAtOpenOnBothEngines) {
    Stores stores;
    for (const StoreLocation& where : stores.locations) {
        SCOPED_TRACE(named(where));
        {
            // Opening creates a database of the present version. It is then turned into an old one
            // by dropping keymark and setting the schema version back to 2.
            Database made(where);
            Transaction tx = made.transaction();
            made.exec("DROP TABLE keymark");
            made.run("INSERT INTO userinfo (userno, username) VALUES (4, 'Ann')");
            made.run(
                "INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
                "duration, nextcounter, notes, spareno, userno, done, donedate) VALUES "
                "(12, 'Root', 1, 0, 0, 0, 0, 'N', '0:0', 0, '', 0, 4, 'No', '')");
            made.engine().setSchemaVersion(2);
            tx.commit();
        }
        // This second opening runs the migration, which must build keymark again from the rows:
        // the highest task number is 12, so its mark is 12.
        Database db(where);
        EXPECT_EQ(db.engine().schemaVersion(), Database::SchemaVersion);
        EXPECT_EQ(db.queryInt("SELECT highest FROM keymark WHERE tablename = 'task'"), 12);
        // With no users left, the 5 expected below can only come from the migrated mark of 4, not
        // from the rows. Projects held no rows, so its numbers start at 1.
        db.run("DELETE FROM userinfo");
        Transaction tx = db.transaction();
        EXPECT_EQ(db.nextKey("userinfo", "userno"), 5) << "a number the old database gave is not given again";
        EXPECT_EQ(db.nextKey("projects", "projectno"), 1);
    }
}

TEST(Engines, OnlyTheFileHasFileMaintenance) {
    Stores stores;
    for (const StoreLocation& where : stores.locations) {
        SCOPED_TRACE(named(where));
        Database db(where);
        EXPECT_EQ(QuickCheck(db), "ok");
        EXPECT_NO_THROW(CheckIntact(db));
        const std::filesystem::path copy = stores.dir / (named(where) + "-copy.mdb");
        if (db.isServer()) {
            // The refusal must come before anything is written, so no file may exist at the target
            // afterwards.
            EXPECT_THROW(BackupTo(db, copy), DbError);
            EXPECT_FALSE(std::filesystem::exists(copy));
        } else {
            BackupTo(db, copy);
            EXPECT_EQ(CheckCopy(copy), "ok");
        }
    }
}

} // namespace
} // namespace ostrel
