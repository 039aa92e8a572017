// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/serverengine.hpp"

#include "store/database.hpp"
#include "store/module.hpp"

namespace ostrel {

// A module that cannot be loaded or lacks the function becomes a DbError, so callers handle one
// family of errors. The engine is made outside the try block, and what its constructor throws
// reaches the caller unchanged.
std::unique_ptr<Engine> OpenServerEngine(const std::string& conninfo) {
    MakeServerEngineFn* make = nullptr;
    try {
        const LoadedModule server(ServerModuleName);
        make = server.function<MakeServerEngineFn>(MakeServerEngineSymbol);
    } catch (const ModuleError& error) {
        throw DbError(std::string("Ostrel cannot connect to database servers. ") + error.what(),
                      DbError::Kind::Other);
    }
    return std::unique_ptr<Engine>(make(conninfo.c_str()));
}

int ServerLibraryVersion() {
    const LoadedModule server(ServerModuleName);
    return server.function<ServerLibraryVersionFn>(ServerLibraryVersionSymbol)();
}

} // namespace ostrel
