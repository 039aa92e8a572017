// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/engineversions.hpp"

#include "store/module.hpp"
#include "store/serverengine.hpp"

#include <sqlite3.h>

namespace ostrel {

std::string SqliteVersion() {
    return sqlite3_libversion();
}

std::string LibpqVersion() {
    // Asked of the server module, which is loaded for it: the program itself does not link libpq.
    try {
        return PostgresVersionText(ServerLibraryVersion());
    } catch (const ModuleError&) {
        return "not installed";
    }
}

std::string PostgresVersionText(int number) {
    const int major = number / 10000;
    if (major >= 10)
        return std::to_string(major) + "." + std::to_string(number % 10000);
    return std::to_string(major) + "." + std::to_string(number / 100 % 100) + "." +
           std::to_string(number % 100);
}

} // namespace ostrel
