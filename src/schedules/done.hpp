// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <string>

namespace ostrel {

// Ticks a task off or back on: done "Yes" with `day` ("yyyy/mm/dd", the day
// the user was looking at) as its done date, or done "No" with a done date of
// a single blank. False when the user has no such task.
bool SetTaskDone(Database& db, Key userNo, Key taskNo, bool done, const std::string& day);

} // namespace ostrel
