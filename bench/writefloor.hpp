// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a write changes, found by comparing the tables before and after it
// once, so that the benchmark can put the rows back between two runs and
// measure the floor of the write: the same rows written in one plain
// transaction of prepared one-row statements.
namespace ostrel::bench {

class RowChanges {
public:
    // Runs `write` once on `db`, finds the rows it changed in `tables` (all
    // numbered or keyed by their first column) and puts them back. Throws
    // when the write changed nothing, since its floor would mean nothing.
    static RowChanges Of(Database& db, const std::vector<std::string>& tables,
                         const std::function<void()>& write);

    // Writes the rows as the write left them, or as they were before it; one
    // transaction each.
    void apply(Database& db) const { write(db, true); }
    void undo(Database& db) const { write(db, false); }

    std::size_t rows() const { return m_changes.size(); }

private:
    using Row = std::vector<std::optional<std::string>>; // by column; none for NULL
    struct Change {
        std::string table;
        std::optional<Row> before, after; // none: the row was not there
    };
    void write(Database& db, bool forward) const;

    std::vector<Change> m_changes;
};

} // namespace ostrel::bench
