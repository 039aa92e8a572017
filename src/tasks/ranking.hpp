// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "tasks/tasktree.hpp"

// The work order of a project: its final tasks numbered 1, 2, 3 ... in the
// order of the outline (depth first, siblings in their order), and every task
// below the root given its depth (1 for the root's children, at most 10).

namespace ostrel {

// Writes `rank` of the final tasks and `nextcounter` of every task reached,
// all in one transaction: the whole project or nothing. Tasks that are not
// final keep their rank; the root keeps depth 0. A project without a root
// task is left as it is. Answers whether the tree is damaged
// (TaskTree::damaged), which the same read tells.
bool ranking(Database& db, Key userNo, Key projectNo);

// The same over a tree the caller read (with its ranks and depths) in the
// transaction it is in, and changed in memory as it changed the rows since:
// what ranking would write after reading the rows again. Writes only what
// changed, both columns in one request to a server.
void RankTree(Database& db, const TaskTree& tree);

} // namespace ostrel
