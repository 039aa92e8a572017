// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projects/projects.hpp"
#include "schedules/forecast.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"
#include "tasks/tasktree.hpp"

#include <optional>
#include <string>
#include <vector>

// What the task screen and the time-frame screen read as they open, each in
// one request to a server rather than one per figure.
namespace ostrel {

struct TaskScreenLoad {
    std::vector<OutlineNode> outline; // ReadOutline
    std::string timeNeeded;           // ProjectTimeNeeded
    ProjectForecast forecast;         // ForecastFinish
    std::optional<Notice> damaged;    // CheckTaskTree
    std::optional<ProjectInfo> project;
    std::string available; // TimeframeTimeneed
};

// All of it as of one moment, and the project ranked again (ranking) in the
// same transaction; the figures are those before the ranking, as the screen
// has always shown them. The project's task rows are read once: the outline,
// the damage check, the time needed and the ranking come from the same rows.
TaskScreenLoad LoadTaskScreen(Database& db, Key userNo, Key projectNo, const std::string& today);

struct FrameScreenLoad {
    std::string timeNeeded; // ProjectTimeNeeded
    std::optional<ProjectInfo> project;
    std::string available; // TimeframeTimeneed
};

// A project's figures on the time-frame screen.
FrameScreenLoad LoadFrameScreen(Database& db, Key userNo, Key projectNo, const std::string& today);

} // namespace ostrel
