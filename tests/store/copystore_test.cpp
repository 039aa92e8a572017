// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/copystore.hpp"

#include "store/backups.hpp"
#include "store/pgengine.hpp"
#include "support/sampleplan.hpp"
#include "support/seed.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

namespace ostrel {
namespace {

// These tests copy a small seeded plan between a SQLite file and a PostgreSQL database and compare
// the two ends by snapshot. CopyPlan is given locations and opens or makes the stores itself,
// while CopyStore is given two databases that are already open. The refusal tests take a snapshot
// or count tables and files around a copy that must throw DbError, then check that the target has
// not changed. Databases that a test seeds for CopyPlan are closed by an inner scope first, so the
// copy starts from what is stored.
int storedTables() {
    int count = 0;
    for (const TableDef& table : SchemaTables())
        count += table.scratch ? 0 : 1;
    return count;
}

// The plan makes a round trip, file to server to second file, and both copies are held against the
// original. An error in one direction shows up as a difference in that copy's trace.
TEST(CopyStore, APlanGoesToTheServerAndBackUnchanged) {
    test::TempDir dir;
    test::TempServerDatabase server;
    const StoreLocation file = StoreLocation::File(dir / "kelvane.mdb");
    const StoreLocation back = StoreLocation::File(dir / "back.mdb");
    Key deleted = 0;
    {
        Database db(file, "secret");
        test::SeedSamplePlan(db);
        // A user added and deleted again: the copies must not give the number again.
        Transaction tx = db.transaction();
        // The number is taken and committed but no user row is written with it. Only the stored
        // counter knows it was used, so a copy that worked out the next number from the highest
        // row would hand it out again.
        deleted = db.nextKey("userinfo", "userno");
        tx.commit();
    }
    const CopyCount there = CopyPlan(file, StoreLocation::Server(server.conninfo()), "secret");
    const CopyCount home = CopyPlan(StoreLocation::Server(server.conninfo()), back, "secret");

    Database original(file, "secret");
    Database onServer(StoreLocation::Server(server.conninfo()), "secret");
    Database copy(back, "secret");
    const test::Snapshot expected = test::StoredSnapshot(original);
    const std::vector<std::string> placed = test::Placements(original, test::SampleDays());
    // Without this floor, two empty lists of placements would compare equal and the check in the
    // loop would prove nothing.
    ASSERT_GE(placed.size(), 6U);
    EXPECT_EQ(there.rows, test::StoredRowCount(original));
    EXPECT_EQ(home.rows, there.rows);
    EXPECT_EQ(there.tables, storedTables());
    EXPECT_EQ(there.target, onServer.location());
    EXPECT_EQ(home.target, back.file.string());
    for (Database* db : {&onServer, &copy}) {
        SCOPED_TRACE(db->location());
        const test::Snapshot copied = test::StoredSnapshot(*db);
        EXPECT_EQ(copied, expected) << test::difference(expected, copied);
        EXPECT_EQ(test::Placements(*db, test::SampleDays()), placed);
        EXPECT_TRUE(db->passwordOpens("secret"));
        EXPECT_FALSE(db->passwordOpens("other"));
        Transaction tx = db->transaction();
        // If the number taken above was 4, both copies must now give 5. The transaction is not
        // committed here, as only the answer matters.
        EXPECT_EQ(db->nextKey("userinfo", "userno"), deleted + 1);
    }
}

TEST(CopyStore, ARefusedCopyLeavesTheTargetAsItWas) {
    struct Case {
        // Names the case in the trace of a failure.
        const char* what;
        bool serverTarget;
        // Runs after both databases are open and before the snapshot, so whatever it puts into the
        // target counts as the state to be kept.
        std::function<void(Database& source, Database& target)> prepare;
        const char* says;
    };
    const Case cases[] = {
        {"a server database that holds a user", true,
         [](Database&, Database& target) {
             target.run("INSERT INTO userinfo (userno, username) VALUES (7, 'Eve')");
         },
         "already holds one (the table userinfo has rows)"},
        {"a file that holds only an SC row", false,
         [](Database&, Database& target) { target.run("INSERT INTO SC (scno, scflag) VALUES (1, 0)"); },
         "already holds one (the table SC has rows)"},
        {"a server database that loses a row on the way", true,
         [](Database&, Database& target) {
             // A PostgreSQL rule of this kind drops the insert without an error. The loss can be
             // noticed only by counting the rows afterwards.
             target.exec("CREATE RULE lose AS ON INSERT TO reminderweek DO INSTEAD NOTHING");
         },
         "the table reminderweek has 1 rows in"},
        {"a file that loses a row on the way", false,
         [](Database&, Database& target) {
             // RAISE(IGNORE) makes SQLite skip this one row and carry on without an error, so
             // again only a count of the rows shows that task 2 is gone.
             target.exec("CREATE TRIGGER lose BEFORE INSERT ON task WHEN NEW.taskno = 2 BEGIN SELECT "
                         "RAISE(IGNORE); END");
         },
         "the table task has 8 rows in"},
        {"a source with text in a number column", true,
         [](Database& source, Database&) { source.run("UPDATE task SET rank = 'first' WHERE taskno = 3"); },
         "the column rank of the table task holds a value that is not a whole number"},
        {"a source text the server cannot hold", true,
         [](Database& source, Database&) {
             // The byte 0xff never occurs in valid UTF-8. SQLite stores it unchecked, and the
             // failure comes when the text reaches the server.
             source.run("UPDATE task SET notes = 'bad \xff byte' WHERE taskno = 3");
         },
         "Ostrel could not copy the plan from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        // Filled only for the server cases. It is declared before the target so that it is
        // destroyed after it, when the target's connection is already closed.
        std::optional<test::TempServerDatabase> server;
        if (c.serverTarget)
            server.emplace();
        Database source(dir / "kelvane.mdb");
        test::SeedSamplePlan(source);
        Database target(c.serverTarget ? StoreLocation::Server(server->conninfo())
                                       : StoreLocation::File(dir / "target.mdb"),
                        "secret");
        c.prepare(source, target);
        // Taken after prepare: in the first case user 7 is part of it and must still be there
        // after the refusal.
        const test::Snapshot before = test::StoredSnapshot(target);
        try {
            CopyStore(source, target);
            // This records a failure without throwing, so the checks after the try block still
            // run.
            ADD_FAILURE() << "the copy was made";
        } catch (const DbError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            EXPECT_NE(message.find(target.location()), std::string::npos) << message;
        }
        // A transaction left open on either side would block later work, and it could also make
        // the snapshot below show rows that were never committed.
        EXPECT_FALSE(target.inTransaction());
        EXPECT_FALSE(source.inTransaction());
        const test::Snapshot after = test::StoredSnapshot(target);
        EXPECT_EQ(after, before) << test::difference(before, after);
    }
}

TEST(CopyStore, NothingIsMadeWithoutAPlanToCopy) {
    test::TempDir dir;
    test::TempServerDatabase empty;
    struct Case {
        const char* what;
        StoreLocation from;
        const char* says;
    };
    const Case cases[] = {
        {"no file in the data folder", StoreLocation::File(dir / "missing.mdb"), "does not exist"},
        {"a server database without tables", StoreLocation::Server(empty.conninfo()),
         "holds no Ostrel tables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Both cases aim at the same copy.mdb, which must not exist after either of them.
            CopyPlan(c.from, StoreLocation::File(dir / "copy.mdb"), "");
            ADD_FAILURE() << "a copy was made";
        } catch (const DbError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "copy.mdb"));
        // SQLite by default creates a file that it is asked to open and cannot find. Looking for
        // the source must not leave an empty one behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "missing.mdb"));
    }
    // Opening a Database on an empty server makes the tables, so the count goes through the bare
    // engine, which leaves the emptiness as it was found.
    PgEngine check(empty.conninfo());
    EXPECT_EQ(check.queryInt("SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema()"), 0);
}

TEST(CopyStore, ATargetFileMadeForAFailedCopyIsRemoved) {
    test::TempDir dir;
    test::TempServerDatabase server;
    {
        Database db(StoreLocation::Server(server.conninfo()));
        test::SeedSamplePlan(db);
        // Changed by other means: a task number twice, which a file refuses.
        db.exec("DROP INDEX task_key");
        db.run("INSERT INTO task SELECT * FROM task WHERE taskno = 2");
    }
    EXPECT_THROW(
        CopyPlan(StoreLocation::Server(server.conninfo()), StoreLocation::File(dir / "copy.mdb"), ""),
        DbError);
    EXPECT_FALSE(std::filesystem::exists(dir / "copy.mdb"));
}

// The sample plan and a few hundred more tasks: enough rows for many pages
// and several batches.
void seedLargePlan(Database& db, int tasks) {
    // With 400 tasks the notes alone come to 80,000 bytes, about 20 pages of 4096 bytes.
    test::SeedSamplePlan(db);
    test::Seed seed(db);
    const Key user = seed.user("Bea");
    const Key project = seed.project(user, "Barn", "2026/03/01", "2026/03/31");
    Transaction tx = db.transaction();
    for (int i = 0; i < tasks; ++i)
        seed.task(user, project,
                  {.name = "Task " + std::to_string(i),
                   .parent = 1,
                   .order = i + 1,
                   .notes = std::string(200, 'n')});
    tx.commit();
}

std::int64_t serverTables(const std::string& conninfo) {
    PgEngine check(conninfo);
    // A query without an answer gives -1, so it cannot pass for the 0 that the caller expects.
    return check.queryInt("SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema()").value_or(-1);
}

// A copy to an empty server database that fails, at the start or half-way,
// leaves it empty: no Ostrel tables that would make the next try refuse it.
// A damaged file is found out before anything is written, and told as such.
TEST(CopyStore, AFailedCopyLeavesAnEmptyServerDatabaseEmpty) {
    struct Case {
        const char* what;
        // Called once the seeding database is closed, so it can write to the file directly or open
        // it anew.
        std::function<void(const std::filesystem::path& file)> spoil;
        std::vector<std::string> says;
        bool namesBackups;
    };
    const Case cases[] = {
        {"a damaged page",
         [](const std::filesystem::path& file) {
             // A page of task rows three quarters in, which opening alone never reads.
             const std::uintmax_t pages = std::filesystem::file_size(file) / 4096;
             // Opening for reading as well as writing keeps the contents. Output mode alone would
             // cut the file to nothing.
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             // The division rounds down to a whole page: 101 pages give 75, and the offset 307200
             // is the start of a page. The 300 bytes therefore overwrite the page's header too.
             out.seekp(static_cast<std::streamoff>(pages * 3 / 4 * 4096));
             out << std::string(300, '\xff');
         },
         {"is damaged", "Restore a backup"},
         true},
        {"a text the server cannot hold",
         [](const std::filesystem::path& file) {
             Database db(file);
             db.run("UPDATE task SET notes = 'bad \xff byte' WHERE taskno = 3");
         },
         {"Ostrel could not copy the plan from", "Nothing was copied."},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::TempServerDatabase server;
        const std::filesystem::path file = dir / "kelvane.mdb";
        {
            Database db(file);
            seedLargePlan(db, 400);
        }
        c.spoil(file);
        try {
            CopyPlan(StoreLocation::File(file), StoreLocation::Server(server.conninfo()), "");
            ADD_FAILURE() << "the copy was made";
        } catch (const DbError& error) {
            for (const std::string& part : c.says)
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
            // A damaged source must also tell the user where the backups of this file are.
            if (c.namesBackups) {
                EXPECT_NE(std::string(error.what()).find(BackupFolder(file).string()), std::string::npos)
                    << error.what();
            }
        }
        EXPECT_EQ(serverTables(server.conninfo()), 0);
    }
}

// Rows go to the server many to a statement, and the copy says how far it is.
TEST(CopyStore, RowsGoAcrossInBatchesAndTheCopyTellsHowFarItIs) {
    test::TempDir dir;
    test::TempServerDatabase server;
    Database source(dir / "kelvane.mdb");
    seedLargePlan(source, 2500);
    const std::int64_t rows = test::StoredRowCount(source);
    Database target(StoreLocation::Server(server.conninfo()));
    // Read after the target is open, so the trips that make its tables are not counted.
    const std::uint64_t before = target.roundTrips();
    std::vector<CopyProgress> told;
    const CopyCount count = CopyStore(source, target, [&](const CopyProgress& at) { told.push_back(at); });
    const std::uint64_t trips = target.roundTrips() - before;
    EXPECT_EQ(count.rows, rows);
    // Two counts and a batch or so for each table, and the transaction.
    EXPECT_LE(trips, 5U * static_cast<std::uint64_t>(count.tables) + 5) << rows << " rows";
    ASSERT_FALSE(told.empty());
    // The first report comes before any row has gone across, and tables are numbered from 1.
    EXPECT_EQ(told.front().table, 1);
    EXPECT_EQ(told.front().rows, 0);
    EXPECT_EQ(told.back().table, count.tables);
    EXPECT_EQ(told.back().tables, count.tables);
    EXPECT_EQ(told.back().rows, rows);
    // Equal neighbours are allowed: the table number stays the same between batches of one table,
    // and the row count stays the same over an empty table.
    for (std::size_t i = 1; i < told.size(); ++i) {
        EXPECT_GE(told[i].rows, told[i - 1].rows);
        EXPECT_GE(told[i].table, told[i - 1].table);
    }
    EXPECT_GT(told.size(), static_cast<std::size_t>(count.tables)) << "the long table is told batch by batch";
    EXPECT_EQ(test::StoredSnapshot(target), test::StoredSnapshot(source));
}

} // namespace
} // namespace ostrel
