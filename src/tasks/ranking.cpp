// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/ranking.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ostrel {

namespace {

using Change = std::pair<Key, std::int64_t>; // task number, new value

// A project of a few thousand tasks in one statement; a larger one in
// several, since a statement of tens of thousands of rows costs more to
// parse and gather than the round trips it saves.
constexpr std::size_t Batch = 4000;

std::string UpdateSql(const char* column, std::size_t rows) {
    std::string sql = std::string("UPDATE task SET ") + column + " = v.column2 FROM (VALUES ";
    for (std::size_t i = 0; i < rows; ++i)
        sql += i == 0 ? "(?, ?)" : ", (?, ?)";
    return sql + ") AS v WHERE task.taskno = v.column1";
}

void BindChanges(Statement& update, const std::vector<Change>& changes, std::size_t from, std::size_t rows) {
    int index = 0;
    for (std::size_t i = from; i < from + rows; ++i) {
        update.bind(++index, changes[i].first);
        update.bind(++index, changes[i].second);
    }
}

// Writes the changed values of one column a batch of rows per statement, so
// that a re-ranked project costs a few statements rather than one per task
// (each of which is a round trip to a server). `column` is fixed by the caller.
void WriteColumn(Database& db, const char* column, const std::vector<Change>& changes) {
    std::optional<Statement> full, partial;
    for (std::size_t from = 0; from < changes.size(); from += Batch) {
        const std::size_t rows = std::min(Batch, changes.size() - from);
        std::optional<Statement>& kept = rows == Batch ? full : partial;
        if (!kept)
            kept.emplace(db.prepare(UpdateSql(column, rows)));
        Statement& update = *kept;
        BindChanges(update, changes, from, rows);
        update.run();
        update.reset();
    }
}

} // namespace

bool ranking(Database& db, Key userNo, Key projectNo) {
    return retryWrite(db, [&] {
        Transaction tx = db.transaction();
        const TaskTree tree = TaskTree::readShape(db, userNo, projectNo);
        RankTree(db, tree);
        tx.commit();
        return tree.damaged();
    });
}

void RankTree(Database& db, const TaskTree& tree) {
    const TaskRecord* root = tree.root();
    if (!root)
        return;

    std::vector<Change> ranks, depths;
    int nextRank = 1;
    // Only values that change are written; the result is the same as writing all.
    auto visit = [&](auto& self, const TaskRecord& parent, int level) -> void {
        tree.eachChildOf(parent, [&](const TaskRecord& child) {
            if (child.final) {
                if (child.rank != nextRank)
                    ranks.emplace_back(child.taskno, nextRank);
                ++nextRank;
            } else if (level < MaxTaskDepth) {
                self(self, child, level + 1);
            }
            if (child.nextcounter != level)
                depths.emplace_back(child.taskno, level);
        });
    };
    visit(visit, *root, 1);
    if (ranks.size() > Batch || depths.size() > Batch) {
        WriteColumn(db, "rank", ranks);
        WriteColumn(db, "nextcounter", depths);
        return;
    }
    // One statement for each column, both sent in one request.
    std::vector<Statement> updates;
    for (const auto& [column, changes] : {std::pair{"rank", &ranks}, std::pair{"nextcounter", &depths}}) {
        if (changes->empty())
            continue;
        updates.push_back(db.prepare(UpdateSql(column, changes->size())));
        BindChanges(updates.back(), *changes, 0, changes->size());
    }
    std::vector<Statement*> together;
    for (Statement& update : updates)
        together.push_back(&update);
    db.runTogether(together);
    for (Statement& update : updates)
        update.run();
}

} // namespace ostrel
