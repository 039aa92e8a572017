// SPDX-License-Identifier: GPL-3.0-or-later
// A module of the tests' own, built as the program's modules are: it throws the core's errors and
// hands out one of the core's objects, so that a test sees which copy of the core a module uses.
#include "store/database.hpp"
#include "store/schema.hpp"

extern "C" {

[[gnu::visibility("default")]] void ostrel_probe_throw(int which) {
    switch (which) {
    case 0:
        throw ostrel::DbError("the probe's busy error", ostrel::DbError::Kind::Busy);
    case 1:
        throw ostrel::OpenError(ostrel::OpenError::Problem::NotWritable, "the probe's open error");
    default:
        throw std::out_of_range("the probe's other error");
    }
}

// The core's schema text as the module sees it.
[[gnu::visibility("default")]] const std::string* ostrel_probe_schema() {
    return &ostrel::ServerSchemaSql();
}
}
