// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <cstdint>
#include <string>

// Moving a whole plan from one store to another: the SQLite file of a data
// folder onto a PostgreSQL server, or back into a file.
namespace ostrel {

struct CopyCount {
    std::int64_t rows = 0;
    int tables = 0;
    std::string target; // where the copy went, for messages (never a password)
};

// Copies every stored table of `source` (not the scratch tables) into
// `target`, in one transaction on the target, table by table in key order,
// then compares the row counts of every table. The password lock comes
// along, so the password that opens the source opens the copy. A target that
// already holds a row of a plan, or counts that differ after the copy, are
// refused with a DbError, and the target is left as it was. The source is
// only read, in one transaction of its own so that it is copied as it was at
// one moment.
CopyCount CopyStore(Database& source, Database& target);

// Opens both stores with `password` and copies the one into the other. The
// source must exist already: a file that is not there is refused, never made.
// A target file made here is removed again when the copy fails.
CopyCount CopyPlan(const StoreLocation& from, const StoreLocation& to, const std::string& password);

} // namespace ostrel
