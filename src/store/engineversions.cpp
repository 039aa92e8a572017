// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/engineversions.hpp"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace ostrel {

std::string SqliteVersion() {
    return sqlite3_libversion();
}

std::string LibpqVersion() {
    return PostgresVersionText(PQlibVersion());
}

std::string PostgresVersionText(int number) {
    const int major = number / 10000;
    if (major >= 10)
        return std::to_string(major) + "." + std::to_string(number % 10000);
    return std::to_string(major) + "." + std::to_string(number / 100 % 100) + "." +
           std::to_string(number % 100);
}

} // namespace ostrel
