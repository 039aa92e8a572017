// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace ostrel {

class Database;

enum class ColumnType { Integer, Text };

struct ColumnDef {
    std::string name;
    ColumnType type;
    bool notNull = true;
    // Numbered by the database when an insert leaves it out.
    bool autoNumber = false;
};

struct TableDef {
    std::string name;
    std::vector<ColumnDef> columns; // in the order the program's inserts fill them
    // Holds one screen's rows for a moment, never anything a user keeps.
    bool scratch = false;
};

struct IndexDef {
    std::string name;
    std::string table;
    std::string columns; // comma-separated
    // A key: no two rows may share these values.
    bool unique = false;
};

// A table whose rows the program numbers itself (Database::nextKey), and its key column.
struct NumberedTable {
    std::string table, column;
};
const std::vector<NumberedTable>& NumberedTables();

// Every table and index of the current schema version.
const std::vector<TableDef>& SchemaTables();
const std::vector<IndexDef>& SchemaIndexes();

// The statements that make an empty SQLite database of the current version.
const std::string& SchemaSql();
// The same tables, columns and indexes on a PostgreSQL server: 64-bit
// numbers as SQLite keeps them, and texts compared byte by byte as SQLite
// compares them, whatever the server database's locale.
const std::string& ServerSchemaSql();
// The scratch tables again, as temporary tables of one server connection:
// they hide the shared ones, so two machines never see each other's rows.
const std::string& ServerScratchSql();

// Brings a database of an older version (a file, or a server database) up to
// the current one, inside the caller's transaction. Throws DbError, changing nothing, when the data
// cannot be carried over.
void MigrateSchema(Database& db, int fromVersion);

} // namespace ostrel
