// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/placement.hpp"
#include "store/database.hpp"

#include <optional>
#include <string>
#include <vector>

// When will a project be finished? The forecast runs the stream the placement
// runs: the project's frames from its start date on, all frame time before
// today counted as spent on the final tasks in rank order, done or not. So a
// task ends where the placement lays its last part, and an unfinished task
// whose time has passed is late, as the late-task list says. Past the end
// date the stream goes on with the frames usedtm goes on counting, so a
// project that is running late still gets a date.
namespace ostrel {

// When one unfinished final task is forecast to end.
struct TaskEnd {
    Key taskno = 0;
    std::string date;    // "yyyy/mm/dd"
    std::string clock;   // "hh:mm", 24-hour; work that ends at midnight ends at 00:00 of the next day
    bool late = false;   // the late-task list shows it today
    bool passed = false; // late because its time in the stream ended before today
    bool operator==(const TaskEnd&) const = default;
};

enum class ForecastOutcome {
    Finishes,     // every unfinished task gets an end
    NothingLeft,  // no unfinished final task
    NoFrames,     // the project has no time frame it can use
    FramesRunOut, // its frames end before the work does (single-date frames only)
};

struct ProjectForecast {
    ForecastOutcome outcome = ForecastOutcome::NothingLeft;
    std::vector<TaskEnd> tasks; // the unfinished tasks the frames reach, in rank order
    std::string finish;         // date of the last unfinished task's end, when it finishes
    std::string enddate;        // the project's end date
    bool late = false;          // not on time: late tasks, or work past the end date
    long long lateTasks = 0;    // unfinished tasks the late-task list shows today
    bool endPassed = false;     // today is after the end date
    long long daysLate = 0;     // finish date minus end date, when it finishes after it
    long long daysLeft = 0;     // days from today (or the start) to the end date, both included
    long long shortMinutes = 0; // work beyond the frames up to the end date (while it is ahead)
};

// The forecast of the user's project as of today ("yyyy/mm/dd"), from one
// read of its frames and tasks; today's frames are still to come.
ProjectForecast ForecastFinish(Database& db, Key userNo, Key projectNo, const std::string& today);
// The same for a project's stream already read (ReadProjectStream).
ProjectForecast ForecastOf(const std::optional<ProjectStream>& stream, const std::string& today);

// More frame time that would finish by the end date: whole hours a week while
// a week or more is left, else whole hours in all; nothing when the end date
// has passed or the frames suffice.
struct ExtraTime {
    long long hours = 0;
    bool perWeek = false;
};
std::optional<ExtraTime> ExtraTimeNeeded(const ProjectForecast& forecast);

// How far the finish falls after the end date: days under a week, else the
// nearest number of weeks.
struct Lateness {
    long long count = 0;
    bool weeks = false;
};
Lateness LateBy(const ProjectForecast& forecast);

// The line the task screen shows, e.g. "Forecast finish: 2027/04/12 — 3 weeks
// after the end date; about 4 more hours a week would finish on time".
std::string ForecastLine(const ProjectForecast& forecast);

// The tool tip of a task in the outline: "ends 2027/03/02 10:30 AM", or for a
// late task "late: was due 2027/02/22 11:00 AM" (its time has passed) and
// "late: ends 2027/03/08 10:00 AM" (its project's end date has passed).
std::string TaskEndTip(const TaskEnd& end);

} // namespace ostrel
