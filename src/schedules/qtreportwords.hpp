// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/reportwords.hpp"

namespace ostrel {

// The printed pages' words and weekday names in the program's language.
ReportWords ShownReportWords();

} // namespace ostrel
