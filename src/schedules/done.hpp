// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/changedelsewhere.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"

#include <optional>

#include <string>

namespace ostrel {

// A task's line as the daily schedule or the late list showed it: its
// number, its name and its done mark, as stored.
struct DoneLine {
    Key taskno = 0;
    std::string taskname, done;
};

// Ticks a task off or back on: done "Yes" with `day` ("yyyy/mm/dd", the day
// the user was looking at) as its done date, or done "No" with a done date of
// a single blank. Only while the task still has the name and the done mark
// its line showed; otherwise nothing is written and the notice is
// ChangedElsewhere().
std::optional<Notice> SetTaskDone(Database& db, Key userNo, const DoneLine& shown, bool done,
                                  const std::string& day);

} // namespace ostrel
