// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/notice.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framereader.hpp"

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

// The statements of ProjectTimeNeeded and of TimeframeTimeneed, prepared and
// not yet run, for a path that sends them along with its others
// (Database::runTogether); read() gives the figure.
// With `tree`, the same rows (every user's, read once) also give the
// user's task tree with its names, ranks and depths: tree(), after read(),
// is the tree TaskTree::read would give, for the ranking, the outline and
// the damage check.
class TimeNeededReads {
public:
    TimeNeededReads(Database& db, Key userNo, Key projectNo, bool tree = false);
    std::vector<Statement*> statements() { return {&m_exists, &m_rows}; }
    std::string read();
    TaskTree tree();

private:
    Key m_userNo, m_projectNo;
    bool m_tree;
    std::size_t m_expected; // the rows counted, on a file
    Statement m_exists, m_rows;
    std::vector<TaskRecord> m_own;
};

class AvailableTimeReads {
public:
    AvailableTimeReads(Database& db, Key userNo, Key projectNo, std::string today);
    std::vector<Statement*> statements() {
        return {&m_project, m_frames.statements()[0], m_frames.statements()[1]};
    }
    std::string read();

private:
    std::string m_today;
    Statement m_project;
    FrameStatements m_frames;
};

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

} // namespace ostrel
