// SPDX-License-Identifier: GPL-3.0-or-later
// The week painting for the round-trip counts, in a file of its own: its
// header and the projects' name a colour each in their own way.
#include "schedules/weekgrid.hpp"
#include "timeframes/weekinput.hpp"

namespace ostrel::test {

void PaintTheWeekOf(Database& db, Key userNo, const std::string& day) {
    PaintWeek(db, userNo, WeekOfDate(day));
}

} // namespace ostrel::test
