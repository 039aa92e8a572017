// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/schema.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrel::test {

using Row = std::vector<std::string>;

// Every column of every row the query gives, as text.
inline std::vector<Row> rows(Database& db, const std::string& sql) {
    std::vector<Row> result;
    Statement statement = db.prepare(sql);
    while (statement.step()) {
        Row row;
        for (int i = 0; i < statement.columnCount(); ++i)
            row.push_back(statement.getText(i));
        result.push_back(row);
    }
    return result;
}

// The tables that hold what users keep (not the scratch tables).
inline const std::vector<std::string>& UserTables() {
    static const std::vector<std::string> tables = {"userinfo",        "projects",       "activity",
                                                    "colorinfo",       "task",           "timeframeweek",
                                                    "timeframesingle", "remindersingle", "reminderDaily",
                                                    "reminderweek",    "remindermonth",  "reminderannual"};
    return tables;
}

// Every column of the table, in order, so that rows sort alike on both engines
// whatever order they were stored in.
inline std::string everyColumn(const std::string& table) {
    for (const TableDef& def : SchemaTables())
        if (def.name == table) {
            std::string columns;
            for (const ColumnDef& column : def.columns)
                columns += (columns.empty() ? "" : ", ") + column.name;
            return columns;
        }
    throw std::invalid_argument("no table named " + table);
}

using Snapshot = std::map<std::string, std::vector<Row>>;

// The whole content of the user tables, to compare before and after a change.
inline Snapshot snapshot(Database& db) {
    Snapshot all;
    for (const std::string& table : UserTables())
        all[table] = rows(db, "SELECT * FROM " + table + " ORDER BY " + everyColumn(table));
    return all;
}

// Everything the file holds: every table (scratch tables and the password
// lock too), the schema and its version.
inline Snapshot wholeSnapshot(Database& db) {
    Snapshot all;
    all["(schema)"] = rows(db, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name");
    all["(version)"] = rows(db, "PRAGMA user_version");
    for (const Row& table : rows(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        all[table[0]] = rows(db, "SELECT * FROM " + table[0] + " ORDER BY rowid");
    return all;
}

// Every table of the schema, the scratch tables and the password lock too,
// read alike on either engine.
inline Snapshot everyTableSnapshot(Database& db) {
    Snapshot all;
    for (const TableDef& def : SchemaTables())
        all[def.name] = rows(db, "SELECT * FROM " + def.name + " ORDER BY " + everyColumn(def.name));
    return all;
}

// The tables in which two snapshots differ, with both contents, for a
// failure message that shows only what matters.
inline std::string difference(const Snapshot& a, const Snapshot& b) {
    auto text = [](const std::vector<Row>& table) {
        std::string all;
        for (const Row& row : table) {
            all += "  (";
            for (std::size_t i = 0; i < row.size(); ++i)
                all += (i ? ", " : "") + row[i];
            all += ")\n";
        }
        return all;
    };
    std::string out;
    Snapshot both = a;
    both.insert(b.begin(), b.end());
    for (const auto& [table, ignored] : both) {
        auto x = a.find(table);
        auto y = b.find(table);
        const std::vector<Row> none;
        const auto& left = x == a.end() ? none : x->second;
        const auto& right = y == b.end() ? none : y->second;
        if (left != right)
            out += table + ":\n" + text(left) + " but\n" + text(right);
    }
    return out;
}

// The engine's own check of every page and index: "ok" when the file is sound.
inline std::string integrity(Database& db) {
    std::string result;
    for (const Row& line : rows(db, "PRAGMA integrity_check"))
        result += (result.empty() ? "" : "\n") + line[0];
    return result;
}

inline int countRows(Database& db, const std::string& table) {
    return static_cast<int>(db.queryInt("SELECT COUNT(*) FROM " + table).value_or(-1));
}

} // namespace ostrel::test
