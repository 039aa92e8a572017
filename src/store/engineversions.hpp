// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ostrel {

// The versions of the database libraries Ostrel runs with (not the ones it was built against), as
// `ostrel --version` names them in bug reports.
std::string SqliteVersion();
std::string LibpqVersion();

// libpq's version number as people write it: 150005 is "15.5", and before version 10, 90624 is "9.6.24".
std::string PostgresVersionText(int number);

} // namespace ostrel
