// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace ostrel {

// Whether a commit that wrote these tables (as Database::watchCommits names
// them) can move the laid-out schedule or the reminders: tasks and their done
// marks, projects and their dates, activities, frames and reminders. Key
// marks, settings and the calendar's own bookkeeping do not.
inline bool MovesSchedule(const std::set<std::string>& tables) {
    for (const std::string& table : tables) {
        const std::string_view name = table;
        if (name == "task" || name == "projects" || name == "activity" || name.starts_with("timeframe") ||
            name.starts_with("reminder"))
            return true;
    }
    return false;
}

} // namespace ostrel
