// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/database.hpp"
#include "store/pgengine.hpp"
#include "store/schema.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

namespace ostrel {
namespace {

// Checks the schema definitions on both engines, an SQLite file and a PostgreSQL server, and what
// opening an older database does to it. The first helpers build rows and comparisons from the
// definitions themselves, so the tests follow a changed column without being edited. The upgrade
// tests open a database once to get the current schema, take away what the older version lacked,
// write the lower version number and close it. Opening it again runs the upgrade, so the first
// connection must be gone by then.
const TableDef& tableNamed(const std::string& name) {
    for (const TableDef& table : SchemaTables())
        if (table.name == name)
            return table;
    throw std::runtime_error("no table " + name);
}

// SQLite keeps names as they were written while the server folds unquoted ones to lower case, so
// the file's names pass through here before the two are compared. The inner cast is needed because
// tolower is undefined for negative char values.
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An insert of a whole row: the key columns get `key`, every other number 5, every text "x".
std::string insertSql(const IndexDef& index, int key) {
    const TableDef& table = tableNamed(index.table);
    std::string names, values;
    for (const ColumnDef& column : table.columns) {
        // Space and comma are part of the search so that a name which is only the tail of a longer
        // one does not match. The key "a, ba" becomes ", a, ba,": " ba," is found in it, but " b,"
        // is not. The definitions must therefore separate columns by a comma and one space.
        const bool inKey = (", " + index.columns + ",").find(" " + column.name + ",") != std::string::npos;
        names += (names.empty() ? "" : ", ") + column.name;
        values += values.empty() ? "" : ", ";
        values += inKey ? std::to_string(key) : column.type == ColumnType::Integer ? "5" : "'x'";
    }
    return "INSERT INTO " + table.name + " (" + names + ") VALUES (" + values + ")";
}

// Each key takes a second row with another number, and refuses one with the same.
template <class Db> void expectKeysRefuseDuplicates(Db& db) {
    // Works for both Database and PgEngine, since it needs nothing but exec(). The rows it stores
    // stay in the tables, so whatever a caller inserts afterwards has to use other keys than 1 and
    // 2.
    int keys = 0;
    for (const IndexDef& index : SchemaIndexes()) {
        if (!index.unique)
            continue;
        ++keys;
        SCOPED_TRACE(index.name);
        // The two rows differ in the key columns alone, so accepting the second shows that the key
        // looks at those columns, and the third statement repeats the first exactly. No
        // transaction is open, so on the server the refused insert does not make the following
        // ones fail.
        db.exec(insertSql(index, 1));
        db.exec(insertSql(index, 2));
        EXPECT_THROW(db.exec(insertSql(index, 1)), DbError);
    }
    // Without a fixed count the loop would also pass if no index were marked unique. A new unique
    // index means raising this number.
    EXPECT_EQ(keys, 16);
}

TEST(Schema, KeysRefuseDuplicatesOnBothEngines) {
    test::TempDir dir;
    Database file(dir / "kelvane.mdb");
    expectKeysRefuseDuplicates(file);

    test::TempServerDatabase server;
    PgEngine db(server.conninfo());
    // PgEngine is used here without Database around it, so the test creates the tables itself.
    db.exec(ServerSchemaSql());
    expectKeysRefuseDuplicates(db);

    // A colour row is a project's or an activity's.
    file.exec("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (3, 0, 'x', 1), (0, 3, "
              "'x', 1)");
    db.exec("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (3, 0, 'x', 1), (0, 3, "
            "'x', 1)");
}

TEST(Schema, ServerGetsTheSameTablesColumnsAndIndexes) {
    test::TempDir dir;
    Database file(dir / "kelvane.mdb");
    test::TempServerDatabase server;
    PgEngine db(server.conninfo());
    db.exec(ServerSchemaSql());

    std::vector<std::string> onFile, onServer;
    // Sorting by the lowered name matches the server's order; otherwise SQLite would put SC before
    // colorinfo. Within a table cid keeps the declared order, so the comparison also fails when
    // columns are merely in a different order.
    Statement columns =
        file.prepare("SELECT m.name, c.name FROM sqlite_master m, pragma_table_info(m.name) c "
                     "WHERE m.type = 'table' ORDER BY lower(m.name), c.cid");
    while (columns.step())
        onFile.push_back(lower(columns.getText(0) + "." + columns.getText(1)));
    auto serverColumns = db.prepare("SELECT table_name, column_name FROM information_schema.columns "
                                    "WHERE table_schema = 'public' ORDER BY table_name, ordinal_position");
    while (serverColumns->step())
        onServer.push_back(serverColumns->getText(0) + "." + serverColumns->getText(1));
    EXPECT_EQ(onServer, onFile);
    // Two equal lists could still lack the same column, so their length is also held against the
    // definitions.
    std::size_t columnCount = 0;
    for (const TableDef& table : SchemaTables())
        columnCount += table.columns.size();
    EXPECT_EQ(onFile.size(), columnCount);

    onFile.clear();
    onServer.clear();
    Statement indexes =
        file.prepare("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY lower(name)");
    while (indexes.step())
        onFile.push_back(lower(indexes.getText(0)));
    // The server makes an index of its own for each primary key, named with the ending pkey; these
    // have no counterpart in the definitions and are left out.
    auto serverIndexes = db.prepare("SELECT indexname FROM pg_indexes WHERE schemaname = 'public' "
                                    "AND indexname NOT LIKE '%pkey' ORDER BY indexname");
    while (serverIndexes->step())
        onServer.push_back(serverIndexes->getText(0));
    EXPECT_EQ(onServer, onFile);
    EXPECT_EQ(onFile.size(), SchemaIndexes().size());
}

// A server database of version 2 gets the key marks when the first machine
// opens it; the next machine finds them made.
TEST(Schema, AnOlderServerDatabaseGetsItsKeyMarksAtOpen) {
    test::TempServerDatabase server;
    const StoreLocation where = StoreLocation::Server(server.conninfo());
    {
        // Turns a new database back into one of version 2. The server's version is kept as the
        // comment on dbaccess, and the plain inserts store numbers 4 and 9 without asking
        // nextKey() for them.
        Database db(where);
        db.exec("DROP TABLE keymark");
        db.exec("COMMENT ON TABLE dbaccess IS 'Ostrel schema 2'");
        db.exec("INSERT INTO userinfo (userno, username) VALUES (4, 'Ann')");
        db.exec("INSERT INTO remindersingle VALUES (9, 'Call', '', '2026/03/01', '09:00 AM', 4)");
    }
    Database first(where);
    Database second(where);
    PgEngine look(server.conninfo());
    // One mark for each of the two tables that hold rows; empty tables get none.
    EXPECT_EQ(look.queryInt("SELECT COUNT(*) FROM keymark"), 2);
    EXPECT_EQ(look.queryInt("SELECT highest FROM keymark WHERE tablename = 'remindersingle'"), 9);
    EXPECT_EQ(look.queryInt("SELECT highest FROM keymark WHERE tablename = 'userinfo'"), 4);
    Statement version = second.prepare("SELECT obj_description(to_regclass('dbaccess'), 'pg_class')");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.getText(0), "Ostrel schema " + std::to_string(Database::SchemaVersion));
    // With the only user gone the highest number in the table no longer helps, so 5 can only come
    // from the mark of 4. The delete goes through the other connection to show that the mark is
    // shared.
    second.run("DELETE FROM userinfo");
    Transaction tx = first.transaction();
    EXPECT_EQ(first.nextKey("userinfo", "userno"), 5);
}

TEST(Schema, ServerComparesTextsByteByByte) {
    test::TempServerDatabase server;
    PgEngine db(server.conninfo());
    db.exec(ServerSchemaSql());
    db.exec("INSERT INTO userinfo (userno, username) VALUES (1, 'b'), (2, 'B'), (3, 'a b'), (4, 'ab'), (5, "
            "'_a')");
    std::vector<std::string> names;
    auto rows = db.prepare("SELECT username FROM userinfo ORDER BY username");
    while (rows->step())
        names.push_back(rows->getText(0));
    // By byte value 'B' (0x42) comes before '_' (0x5F) and 'a' (0x61), and the space in "a b"
    // (0x20) before the 'b' of "ab". A language's collation would order these differently.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "_a", "a b", "ab", "b"}));
}

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty string,
// not an error.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SchemaMigration : public ::testing::Test {
protected:
    test::TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    std::filesystem::path file = dir / "kelvane.mdb";

    // A file as an older version left it: before version 3 no key marks,
    // before version 2 no key was unique.
    void makeOldVersion(int version, const std::string& rows) {
        Database db(file);
        db.exec("DROP TABLE keymark");
        // The indexes go before the rows come in, because rows of version 1 may repeat a key. The
        // index of keymark already went with its table, and dropping it by name would fail.
        for (const IndexDef& index : SchemaIndexes())
            if (index.unique && index.table != "keymark" && version < 2)
                db.exec("DROP INDEX " + index.name);
        db.exec(rows);
        db.exec("PRAGMA user_version = " + std::to_string(version));
    }
    void makeFirstVersion(const std::string& rows) { makeOldVersion(1, rows); }
};

// The map sorts by table name, so the query needs no order of its own.
std::map<std::string, Key> keyMarks(Database& db) {
    std::map<std::string, Key> marks;
    Statement rows = db.prepare("SELECT tablename, highest FROM keymark");
    while (rows.step())
        marks[rows.getText(0)] = rows.getInt(1);
    return marks;
}

// An older file has given at most the numbers it holds: its marks start at
// the highest of each table, and a number deleted after the update is not
// given again.
TEST_F(SchemaMigration, OlderFilesGetTheirKeyMarks) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        // Both rounds use the same path; without this the second would start from the file the
        // first one upgraded, with its rows still in it.
        std::filesystem::remove(file);
        makeOldVersion(version,
                       "INSERT INTO userinfo VALUES (3, 'Ann'), (1, 'Bob');"
                       "INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, "
                       "finaltask, duration, nextcounter, notes, spareno, userno, done, donedate) VALUES "
                       "(7, 'Paint', 1, 0, 0, 0, 0, 'N', '0:0', 0, '', 0, 3, 'No', '');"
                       "INSERT INTO reminderweek VALUES (12, 'Bins', '', '2', '07:00 AM', 3)");
        Database db(file);
        EXPECT_EQ(db.queryInt("PRAGMA user_version"), Database::SchemaVersion);
        EXPECT_EQ(keyMarks(db),
                  (std::map<std::string, Key>{{"reminderweek", 12}, {"task", 7}, {"userinfo", 3}}));
        db.run("DELETE FROM task WHERE taskno = 7");
        Transaction tx = db.transaction();
        // Task 7 is deleted, yet its mark stays at 7 and the next number is 8. The projects table
        // never held a row and has no mark, so it starts at 1.
        EXPECT_EQ(db.nextKey("task", "taskno"), 8);
        EXPECT_EQ(db.nextKey("projects", "projectno"), 1);
    }
}

// A file of version 3 gets the index by which a task's children are found,
// its rows untouched.
TEST_F(SchemaMigration, AVersionFourFileGetsTheParentIndex) {
    const auto hasIndex = [](Database& db) {
        return db.queryInt(
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'task_parent'");
    };
    {
        Database db(file);
        // The block closes this connection before the file is opened again, which is when the
        // index is made anew.
        db.exec("DROP INDEX task_parent");
        db.exec("INSERT INTO userinfo VALUES (3, 'Ann')");
        db.exec("PRAGMA user_version = 4");
        EXPECT_EQ(hasIndex(db), 0);
    }
    Database db(file);
    EXPECT_EQ(db.queryInt("PRAGMA user_version"), Database::SchemaVersion);
    EXPECT_EQ(hasIndex(db), 1);
    EXPECT_EQ(db.queryInt("SELECT userno FROM userinfo WHERE username = 'Ann'"), 3);
}

TEST_F(SchemaMigration, CopiesOfRowsGoAndKeysBecomeUnique) {
    makeFirstVersion("INSERT INTO userinfo VALUES (1, 'Ann');"
                     "INSERT INTO colorinfo VALUES (4, 0, '255', 1), (4, 0, '255', 1), (0, 4, '255', 1);"
                     "INSERT INTO SC VALUES (1, 1), (1, 1);"
                     "INSERT INTO timeframeweek VALUES (2, 4, 0, '09 AM', '10 AM', '2', 1), "
                     "(2, 4, 0, '09 AM', '10 AM', '2', 1), (3, 4, 0, '09 AM', '10 AM', '3', 1)");
    Database db(file);
    EXPECT_EQ(db.queryInt("PRAGMA user_version"), Database::SchemaVersion);
    // Only rows alike in all columns count as copies: the two (4, 0) colours become one, while (0,
    // 4) is another key and stays.
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM colorinfo"), 2);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM SC"), 1);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM timeframeweek"), 2);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM userinfo"), 1);
    // The same number with another name is refused, which shows that the unique index exists and
    // not just that the copies are gone.
    EXPECT_THROW(db.exec("INSERT INTO userinfo VALUES (1, 'Bob')"), DbError);
    EXPECT_THROW(db.exec("INSERT INTO timeframeweek VALUES (3, 4, 0, '09 AM', '10 AM', '4', 1)"), DbError);
}

TEST_F(SchemaMigration, TwoDifferentRowsUnderOneNumberAreRefusedAndTheFileKept) {
    makeFirstVersion(
        "INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
        "duration, nextcounter, notes, spareno, userno, done, donedate) VALUES "
        "(7, 'Paint', 1, 0, 0, 0, 0, 'N', '0:0', 0, '', 0, 1, 'No', ''), "
        "(7, 'Sand', 1, 0, 0, 0, 0, 'N', '0:0', 0, '', 0, 1, 'No', '')");
    // Read after makeFirstVersion() has closed its connection, so the file is complete on disk.
    const std::string before = fileBytes(file);
    try {
        // The two tasks share number 7 but differ in name, so neither can be dropped as a copy,
        // and the constructor has to throw.
        Database db(file);
        ADD_FAILURE() << "opened";
    } catch (const DbError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("table task with the number 7"), std::string::npos) << message;
    }
    // SQLite keeps user_version inside the file, so equal bytes also mean that the version was not
    // raised.
    EXPECT_EQ(fileBytes(file), before);
}

} // namespace
} // namespace ostrel
