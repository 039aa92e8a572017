// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <cstdlib>
#include <memory>
#include <string>

namespace ostrel::test {

// True when the tests run against the test server rather than SQLite files
// (OSTREL_TEST_STORE=server, set by the second run of the core tests).
inline bool OnTestServer() {
    const char* store = std::getenv("OSTREL_TEST_STORE");
    return store != nullptr && std::string(store) == "server";
}

// A fresh database for core tests: a file in a temporary folder, or an empty
// database of the test server when the tests run against the server.
struct TempDatabase {
    TempDir dir;
    std::unique_ptr<TempServerDatabase> server =
        OnTestServer() ? std::make_unique<TempServerDatabase>() : nullptr;
    Database db{location()};

    // Where db is, for a second connection to the same store (another machine).
    StoreLocation location() const {
        return server ? StoreLocation::Server(server->conninfo()) : StoreLocation::File(dir / "kelvane.mdb");
    }
};

} // namespace ostrel::test
