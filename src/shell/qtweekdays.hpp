#pragma once

#include "timeframes/weeks.hpp"

namespace ostrel {

// The full weekday names of the user's locale, Sunday first.
WeekdayNames LocaleWeekdayNames();

} // namespace ostrel
