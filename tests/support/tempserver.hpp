// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/pgengine.hpp"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace ostrel::test {

// The test server's connection string (key=value form), which CTest hands
// to the tests after starting the server with scripts/pgserver.
inline std::string TestServer() {
    const char* conninfo = std::getenv("OSTREL_TEST_SERVER");
    if (conninfo == nullptr || *conninfo == '\0')
        throw std::runtime_error("OSTREL_TEST_SERVER is not set: run the tests through ctest, which starts "
                                 "the test server, or start one with scripts/pgserver start DIR and set "
                                 "OSTREL_TEST_SERVER to the text of DIR/conninfo");
    return conninfo;
}

// A fresh, empty database on the test server, dropped again afterwards.
class TempServerDatabase {
public:
    TempServerDatabase() : m_name(uniqueName()) {
        PgEngine admin(TestServer());
        admin.exec("CREATE DATABASE " + m_name);
        m_conninfo = TestServer() + " dbname=" + m_name;
    }
    ~TempServerDatabase() {
        try {
            PgEngine admin(TestServer());
            admin.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        } catch (const DbError&) {
            // The server going away with the database is as good.
        }
    }
    TempServerDatabase(const TempServerDatabase&) = delete;
    TempServerDatabase& operator=(const TempServerDatabase&) = delete;

    const std::string& conninfo() const { return m_conninfo; }
    const std::string& name() const { return m_name; }

private:
    static std::string uniqueName() {
        static std::atomic<int> counter{0};
        return "ostrel_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    }

    std::string m_name;
    std::string m_conninfo;
};

} // namespace ostrel::test
