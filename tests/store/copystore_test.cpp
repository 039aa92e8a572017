// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/copystore.hpp"

#include "support/sampleplan.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace ostrel {
namespace {

int storedTables() {
    int count = 0;
    for (const TableDef& table : SchemaTables())
        count += table.scratch ? 0 : 1;
    return count;
}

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
        EXPECT_EQ(db->nextKey("userinfo", "userno"), deleted + 1);
    }
}

TEST(CopyStore, ARefusedCopyLeavesTheTargetAsItWas) {
    struct Case {
        const char* what;
        bool serverTarget;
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
             target.exec("CREATE RULE lose AS ON INSERT TO reminderweek DO INSTEAD NOTHING");
         },
         "the table reminderweek has 1 rows in"},
        {"a file that loses a row on the way", false,
         [](Database&, Database& target) {
             target.exec("CREATE TRIGGER lose BEFORE INSERT ON task WHEN NEW.taskno = 2 BEGIN SELECT "
                         "RAISE(IGNORE); END");
         },
         "the table task has 8 rows in"},
        {"a source with text in a number column", true,
         [](Database& source, Database&) { source.run("UPDATE task SET rank = 'first' WHERE taskno = 3"); },
         "the column rank of the table task holds a value that is not a whole number"},
        {"a source text the server cannot hold", true,
         [](Database& source, Database&) {
             source.run("UPDATE task SET notes = 'bad \xff byte' WHERE taskno = 3");
         },
         "Ostrel could not copy the plan from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        std::optional<test::TempServerDatabase> server;
        if (c.serverTarget)
            server.emplace();
        Database source(dir / "kelvane.mdb");
        test::SeedSamplePlan(source);
        Database target(c.serverTarget ? StoreLocation::Server(server->conninfo())
                                       : StoreLocation::File(dir / "target.mdb"),
                        "secret");
        c.prepare(source, target);
        const test::Snapshot before = test::StoredSnapshot(target);
        try {
            CopyStore(source, target);
            ADD_FAILURE() << "the copy was made";
        } catch (const DbError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            EXPECT_NE(message.find(target.location()), std::string::npos) << message;
        }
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
            CopyPlan(c.from, StoreLocation::File(dir / "copy.mdb"), "");
            ADD_FAILURE() << "a copy was made";
        } catch (const DbError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "copy.mdb"));
        EXPECT_FALSE(std::filesystem::exists(dir / "missing.mdb"));
    }
    PgConnection check(empty.conninfo());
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

} // namespace
} // namespace ostrel
