// SPDX-License-Identifier: GPL-3.0-or-later
// The week painting for the latency table, in a file of its own: its header
// and the projects' name a colour each in their own way.
#include "schedules/weekgrid.hpp"
#include "timeframes/weekinput.hpp"

namespace ostrel::bench {

void PaintTheWeek(Database& db, Key userNo, const std::string& day) {
    PaintWeek(db, userNo, WeekOfDate(day));
}

} // namespace ostrel::bench
