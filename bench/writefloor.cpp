// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/writefloor.hpp"

#include "store/schema.hpp"

#include <algorithm>
#include <stdexcept>

namespace ostrel::bench {

namespace {

// An unknown name throws, so a mistyped table can't pass for one without changes.
const TableDef& Table(const std::string& name) {
    for (const TableDef& table : SchemaTables())
        if (table.name == name)
            return table;
    throw std::invalid_argument("no table " + name);
}

// The columns come in schema order. Snapshot and write rely on this: value c of a Row belongs to
// table.columns[c].
std::string ColumnList(const TableDef& table) {
    std::string list;
    for (const ColumnDef& column : table.columns)
        list += (list.empty() ? "" : ", ") + column.name;
    return list;
}

using Row = std::vector<std::optional<std::string>>;

// Every row of the table by its key (the first column).
std::map<std::string, Row> Snapshot(Database& db, const TableDef& table) {
    std::map<std::string, Row> rows;
    Statement all = db.prepare("SELECT " + ColumnList(table) + " FROM " + table.name);
    const int columns = static_cast<int>(table.columns.size());
    while (all.step()) {
        Row row;
        row.reserve(static_cast<std::size_t>(columns));
        // NULL is kept apart from empty text, so a change from one to the other counts as a
        // change.
        for (int c = 0; c < columns; ++c)
            row.push_back(all.isNull(c) ? std::nullopt : std::optional(all.getText(c)));
        // The key is copied out before the row is moved, since std::move by itself moves nothing.
        // emplace keeps the first row of a repeated key, so the first column must be unique.
        rows.emplace(row[0].value_or(""), std::move(row));
    }
    return rows;
}

// Values are held as text, so an integer column's value is turned back into a number here.
// std::stoll throws if the text doesn't start with one.
void Bind(Statement& s, int index, const std::optional<std::string>& value, ColumnType type) {
    if (!value)
        s.bind(index, nullptr);
    else if (type == ColumnType::Integer)
        s.bind(index, static_cast<std::int64_t>(std::stoll(*value)));
    else
        s.bind(index, *value);
}

} // namespace

RowChanges RowChanges::Of(Database& db, const std::vector<std::string>& tables,
                          const std::function<void()>& write) {
    std::map<std::string, std::map<std::string, Row>> before;
    for (const std::string& name : tables)
        before[name] = Snapshot(db, Table(name));
    write();
    RowChanges changes;
    for (const std::string& name : tables) {
        const std::map<std::string, Row> after = Snapshot(db, Table(name));
        const std::map<std::string, Row>& old = before[name];
        // Rows are matched by key: a key only in the new snapshot is an insert, one in both with
        // different values an update. The second loop finds the deleted rows.
        for (const auto& [key, row] : after) {
            const auto found = old.find(key);
            if (found == old.end())
                changes.m_changes.push_back(Change{name, std::nullopt, row});
            else if (found->second != row)
                changes.m_changes.push_back(Change{name, found->second, row});
        }
        for (const auto& [key, row] : old)
            if (!after.contains(key))
                changes.m_changes.push_back(Change{name, row, std::nullopt});
    }
    if (changes.m_changes.empty())
        throw std::runtime_error("a measured write changed nothing");
    // Leaves the database as it was before the call, so the caller can start with apply.
    changes.undo(db);
    return changes;
}

void RowChanges::write(Database& db, bool forward) const {
    Transaction tx = db.transaction();
    std::map<std::string, Statement> prepared; // one statement per kind of row written
    // References into a std::map stay valid when more statements are added. The reset readies a
    // statement that has already run for its next values.
    const auto statement = [&](const std::string& sql) -> Statement& {
        auto found = prepared.find(sql);
        if (found == prepared.end())
            found = prepared.emplace(sql, db.prepare(sql)).first;
        found->second.reset();
        return found->second;
    };
    for (const Change& change : m_changes) {
        const TableDef& table = Table(change.table);
        // Undoing swaps the two sides: a row that the write inserted has no before, so `to` is
        // empty and the row is deleted.
        const std::optional<Row>& from = forward ? change.before : change.after;
        const std::optional<Row>& to = forward ? change.after : change.before;
        const ColumnDef& key = table.columns[0];
        if (!to) {
            Statement& s = statement("DELETE FROM " + table.name + " WHERE " + key.name + " = ?");
            Bind(s, 1, (*from)[0], key.type);
            s.run();
        } else if (!from) {
            std::string marks;
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                marks += c == 0 ? "?" : ", ?";
            Statement& s = statement("INSERT INTO " + table.name + " (" + ColumnList(table) + ") VALUES (" +
                                     marks + ")");
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                Bind(s, static_cast<int>(c) + 1, (*to)[c], table.columns[c].type);
            s.run();
        } else {
            // Only the columns that differ, as a plain update of the row would.
            std::string sets;
            // Holds the changed columns in the order of their marks in the SET list. If columns 2
            // and 4 differ, their values are bound at 1 and 2 and the key at 3. The key column is
            // skipped because both rows share it, and Of records only rows that differ, so the
            // list is never empty.
            std::vector<std::size_t> changed;
            for (std::size_t c = 1; c < table.columns.size(); ++c)
                if ((*from)[c] != (*to)[c]) {
                    sets += (sets.empty() ? "" : ", ") + table.columns[c].name + " = ?";
                    changed.push_back(c);
                }
            Statement& s = statement("UPDATE " + table.name + " SET " + sets + " WHERE " + key.name + " = ?");
            int index = 0;
            for (std::size_t c : changed)
                Bind(s, ++index, (*to)[c], table.columns[c].type);
            Bind(s, ++index, (*to)[0], key.type);
            s.run();
        }
    }
    tx.commit();
}

} // namespace ostrel::bench
