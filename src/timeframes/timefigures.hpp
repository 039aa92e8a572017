// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/notice.hpp"
#include "tasks/tasktree.hpp"

#include <optional>
#include <string>
#include <vector>

// The two figures shown beside a project's frames: the work still to do and
// the frame hours left until the project ends. Both are "h:m" durations.

namespace ostrel {

// The durations of the project's final tasks whose done mark is exactly
// "No", over its root task and ten levels below it. "0:0" when there is none.
// A task met twice in a damaged tree counts once.
std::string ProjectTimeNeeded(Database& db, Key userNo, Key projectNo);

// The hours of the project's weekly and single-date frames from today (today
// included) to the project's end date; the whole span's hours when today is
// before the start. No value ("") when today is past the end date, when the
// project has no frame at all, or when it does not exist.
std::string TimeframeTimeneed(Database& db, Key userNo, Key projectNo, const std::string& today);

// The message shown when the available hours fall short of the needed ones
// (an empty text counts as none); nothing when they suffice.
std::optional<Notice> TimeShortNotice(const std::string& available, const std::string& needed);

struct TimeFigures {
    std::string needed;
    std::string available;
    std::optional<Notice> notice; // a damaged tree, then TimeShortNotice of the two
};

// Both figures of a project and the comparison, as a screen shows them.
TimeFigures ProjectTimeFigures(Database& db, Key userNo, Key projectNo, const std::string& today);

// What the task screen reads on opening, from one read of the project's
// tasks in one transaction: the ranking of the user's tree (as `ranking`
// gives it), then its outline (as ReadOutline reads it), whether it is
// damaged, and the time needed (as ProjectTimeNeeded says).
struct OpenedTaskTree {
    std::vector<OutlineNode> outline;
    bool damaged = false;
    std::string needed;
};
OpenedTaskTree OpenTaskTree(Database& db, Key userNo, Key projectNo);

} // namespace ostrel
