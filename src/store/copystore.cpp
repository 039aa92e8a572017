// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/copystore.hpp"

#include "store/pgconnection.hpp"
#include "store/schema.hpp"

#include <filesystem>

namespace ostrel {

namespace {

// The password lock: the copy takes the source's, whatever lock opening the
// target gave it.
const std::string LockTable = "dbaccess";

std::string columnList(const TableDef& table) {
    std::string columns;
    for (const ColumnDef& column : table.columns)
        columns += (columns.empty() ? "" : ", ") + column.name;
    return columns;
}

// The table's key, or all its columns when it has none: the same order on both engines.
std::string keyOrder(const TableDef& table) {
    for (const IndexDef& index : SchemaIndexes())
        if (index.unique && index.table == table.name)
            return index.columns;
    return columnList(table);
}

std::int64_t rowCount(Database& db, const std::string& table) {
    return db.queryInt("SELECT COUNT(*) FROM " + table).value_or(0);
}

// SQLite keeps whatever a column is given. A number column holding text or a
// fraction could only be carried over changed, so such a file is refused.
void checkWholeNumbers(Database& source, const TableDef& table, const std::string& target) {
    if (source.isServer())
        return;
    for (const ColumnDef& column : table.columns) {
        if (column.type != ColumnType::Integer)
            continue;
        if (source
                .queryInt("SELECT COUNT(*) FROM " + table.name + " WHERE typeof(" + column.name +
                          ") NOT IN ('integer', 'null')")
                .value_or(0) > 0)
            throw DbError("Ostrel cannot copy the plan from " + source.location() + " into " + target +
                          ": the column " + column.name + " of the table " + table.name +
                          " holds a value that is not a whole number.\nNothing was copied.");
    }
}

std::int64_t copyTable(Database& source, Database& target, const TableDef& table) {
    const std::string columns = columnList(table);
    std::string marks;
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        marks += i == 0 ? "?" : ", ?";
    Statement insert =
        target.prepare("INSERT INTO " + table.name + " (" + columns + ") VALUES (" + marks + ")");
    Statement rows =
        source.prepare("SELECT " + columns + " FROM " + table.name + " ORDER BY " + keyOrder(table));
    std::int64_t copied = 0;
    while (rows.step()) {
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const int column = static_cast<int>(i);
            if (rows.isNull(column))
                insert.bind(column + 1, nullptr);
            else if (table.columns[i].type == ColumnType::Integer)
                insert.bind(column + 1, rows.getInt(column));
            else
                insert.bind(column + 1, rows.getText(column));
        }
        insert.run();
        insert.reset();
        ++copied;
    }
    return copied;
}

} // namespace

CopyCount CopyStore(Database& source, Database& target) {
    const std::string from = source.location();
    CopyCount count;
    count.target = target.location();
    // Read in one transaction, so that a plan in use is copied as it was at one moment.
    Transaction reading = source.transaction();
    Transaction writing = target.transaction();
    for (const TableDef& table : SchemaTables()) {
        if (table.scratch || table.name == LockTable || rowCount(target, table.name) == 0)
            continue;
        throw DbError("Ostrel copies a plan only into an empty database, and " + count.target +
                      " already holds one (the table " + table.name + " has rows).\nNothing was changed.");
    }
    for (const TableDef& table : SchemaTables())
        if (!table.scratch)
            checkWholeNumbers(source, table, count.target);
    try {
        target.run("DELETE FROM " + LockTable);
        for (const TableDef& table : SchemaTables()) {
            if (table.scratch)
                continue;
            count.rows += copyTable(source, target, table);
            ++count.tables;
        }
    } catch (const DbError& error) {
        throw DbError("Ostrel could not copy the plan from " + from + " into " + count.target + ": " +
                          error.what() + "\nNothing was copied.",
                      error.code(), error.isSerializationFailure());
    }
    for (const TableDef& table : SchemaTables()) {
        if (table.scratch)
            continue;
        const std::int64_t there = rowCount(source, table.name);
        const std::int64_t copied = rowCount(target, table.name);
        if (there != copied)
            throw DbError("The copy into " + count.target + " was undone: the table " + table.name + " has " +
                          std::to_string(there) + " rows in " + from + " but " + std::to_string(copied) +
                          " in the copy.\nNothing was copied.");
    }
    writing.commit();
    return count;
}

CopyCount CopyPlan(const StoreLocation& from, const StoreLocation& to, const std::string& password) {
    // Opening an empty store would make its tables: the source is only read.
    if (from.isServer()) {
        PgConnection probe(from.server);
        if (probe.queryInt("SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema()")
                .value_or(0) == 0)
            throw DbError("There is no plan to copy: the database " + probe.server() +
                          " holds no Ostrel tables.\nNothing was changed.");
    } else if (!std::filesystem::exists(from.file)) {
        throw DbError("There is no plan to copy: " + from.file.string() + " does not exist.");
    }
    Database source(from, password);
    const bool made = !to.isServer() && !std::filesystem::exists(to.file);
    try {
        Database target(to, password);
        return CopyStore(source, target);
    } catch (...) {
        if (made) {
            std::error_code ignored;
            std::filesystem::remove(to.file, ignored);
            std::filesystem::path journal = to.file;
            journal += "-journal";
            std::filesystem::remove(journal, ignored);
        }
        throw;
    }
}

} // namespace ostrel
