// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <cstdint>
#include <functional>
#include <string>

// Moving a whole plan from one store to another: the SQLite file of a data
// folder onto a PostgreSQL server, or back into a file.
namespace ostrel {

struct CopyCount {
    std::int64_t rows = 0;
    int tables = 0;
    std::string target; // where the copy went, for messages (never a password)
};

// How far a copy has gone: the table being copied (1-based) of all, and
// the rows copied so far in all tables.
struct CopyProgress {
    int table = 0;
    int tables = 0;
    std::int64_t rows = 0;
};
using CopyProgressFn = std::function<void(const CopyProgress&)>;

// Copies every stored table of `source` (not the scratch tables) into
// `target`, in one transaction on the target, table by table in key order
// and many rows to a statement, then compares the row counts of every table.
// The password lock comes along, so the password that opens the source opens
// the copy. A target that already holds a row of a plan, or counts that
// differ after the copy, are refused with a DbError, and the target is left
// as it was. The source is only read, in one transaction of its own so that
// it is copied as it was at one moment. `progress`, if given, is told after
// each batch of rows.
CopyCount CopyStore(Database& source, Database& target, const CopyProgressFn& progress = {});

// Opens both stores with `password` and copies the one into the other. The
// source must exist already: a file that is not there is refused, never made,
// and a file with damaged pages is refused before anything is written. A
// server database that was empty is left empty when the copy fails. A target
// file is written under another name and gets its own name only once the copy
// is whole and checked, so that a copy cut short never looks like a plan.
CopyCount CopyPlan(const StoreLocation& from, const StoreLocation& to, const std::string& password,
                   const CopyProgressFn& progress = {});

// The name a copy into `file` is written under until it is whole.
std::filesystem::path CopyPartFile(const std::filesystem::path& file);

} // namespace ostrel
