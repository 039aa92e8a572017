// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <string>
#include <vector>

// When will a project be finished? The unfinished final tasks are laid, in
// rank order and one after another, into the project's frames from today on,
// the way the placement lays a project's stream: a task cut off at the end of
// a frame goes on in the next one. Done tasks need no more time. Single-date
// frames count up to the end date; weekly frames go on past it, so a project
// that is running late still gets a date.
namespace ostrel {

// When one unfinished final task is forecast to end.
struct TaskEnd {
    Key taskno = 0;
    std::string date;  // "yyyy/mm/dd"
    std::string clock; // "hh:mm", 24-hour; work that ends at midnight ends at 00:00 of the next day
    bool operator==(const TaskEnd&) const = default;
};

enum class ForecastOutcome {
    Finishes,     // every unfinished task gets an end
    NothingLeft,  // no unfinished final task
    NoFrames,     // the project has no time frame at all
    FramesRunOut, // its frames end before the work does (single-date frames only)
};

struct ProjectForecast {
    ForecastOutcome outcome = ForecastOutcome::NothingLeft;
    std::vector<TaskEnd> tasks; // the tasks the frames reach, in rank order
    std::string finish;         // date of the last task's end, when it finishes
    std::string enddate;        // the project's end date
    bool late = false;          // the frames up to the end date are too few for the work
    bool endPassed = false;     // today is after the end date
    long long daysLate = 0;     // finish date minus end date, when late and finishing
    long long daysLeft = 0;     // days from today (or the start) to the end date, both included
    long long shortMinutes = 0; // work beyond the frames up to the end date
};

// The forecast of the user's project as of today ("yyyy/mm/dd"); today's
// frames count whole, as the Available figure counts them.
ProjectForecast ForecastFinish(Database& db, Key userNo, Key projectNo, const std::string& today);

// The line the task screen shows, e.g. "Forecast finish: 2027/04/12 — 3 weeks
// after the end date; about 4 more hours a week would finish on time".
std::string ForecastLine(const ProjectForecast& forecast);

// The tool tip of a task in the outline: "ends 2027/03/02 10:30 AM".
std::string TaskEndTip(const TaskEnd& end);

} // namespace ostrel
