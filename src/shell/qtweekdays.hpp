// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace ostrel {

// The full weekday names in the program's language (the default locale), Sunday first: a WeekdayNames
// (timeframes/weeks.hpp), spelled out so that the shell needs no feature header.
std::array<std::string, 7> LocaleWeekdayNames();

} // namespace ostrel
