// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/engine.hpp"

#include <memory>
#include <string>

namespace ostrel {

// The server store lives in the module ostrel-pg (libpq and what it brings
// along), loaded the first time a server is connected to. These are the C
// functions it exports:
// a new PgEngine connected with `conninfo`, throwing DbError (PgError) as the
// engine's constructor does;
using MakeServerEngineFn = Engine*(const char* conninfo);
// the version number of the libpq the module runs with.
using ServerLibraryVersionFn = int();
inline constexpr const char* ServerModuleName = "ostrel-pg";
inline constexpr const char* MakeServerEngineSymbol = "ostrel_pg_engine";
inline constexpr const char* ServerLibraryVersionSymbol = "ostrel_pg_library_version";

// A connection to the PostgreSQL server named by `conninfo` (see PgEngine).
// A missing server module is a DbError too, naming the file looked for.
std::unique_ptr<Engine> OpenServerEngine(const std::string& conninfo);

// libpq's version number (PQlibVersion) as the module reports it; ModuleError
// when the module is missing.
int ServerLibraryVersion();

} // namespace ostrel
