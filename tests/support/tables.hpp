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

inline int countRows(Database& db, const std::string& table) {
    return static_cast<int>(db.queryInt("SELECT COUNT(*) FROM " + table).value_or(-1));
}

} // namespace ostrel::test
