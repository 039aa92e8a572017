// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the module ostrel-pg (see store/serverengine.hpp).
#include "store/pgengine.hpp"
#include "store/serverengine.hpp"

#include <libpq-fe.h>
#include <type_traits>

extern "C" {

// Ownership passes to the caller through the plain pointer; OpenServerEngine puts it into a
// unique_ptr at once.
[[gnu::visibility("default")]] ostrel::Engine* ostrel_pg_engine(const char* conninfo) {
    return new ostrel::PgEngine(conninfo);
}

[[gnu::visibility("default")]] int ostrel_pg_library_version() {
    return PQlibVersion();
}
}

// The functions are looked up by name at run time, where a wrong signature would go unnoticed, so
// it is checked here.
static_assert(std::is_same_v<decltype(ostrel_pg_engine), ostrel::MakeServerEngineFn>);
static_assert(std::is_same_v<decltype(ostrel_pg_library_version), ostrel::ServerLibraryVersionFn>);
