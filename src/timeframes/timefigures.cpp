// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/timefigures.hpp"

#include "store/inputchecks.hpp"
#include "store/timetext.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framereader.hpp"
#include "timeframes/weeks.hpp"

#include <array>
#include <map>
#include <set>
#include <vector>

namespace ostrel {

namespace {

// The root task and ten levels below it, as far as the task screen lets a
// tree grow.
constexpr int DeepestLevel = 11;

struct TaskNode {
    Key taskno;
    bool countable; // final and not done
    std::string duration;
};

struct Walk {
    const std::map<Key, std::vector<TaskNode>>& children;
    std::set<Key> seen;
    std::string total;
};

// A task met a second time (a number stored twice, or a task below itself)
// is counted once and its subtree not walked again, so the walk always ends.
void AddSubtree(Walk& walk, const TaskNode& task, int level) {
    if (!walk.seen.insert(task.taskno).second)
        return;
    if (task.countable && IsSoundDuration(task.duration))
        walk.total = DurationAdd(walk.total, task.duration);
    if (level >= DeepestLevel)
        return;
    const auto below = walk.children.find(task.taskno);
    if (below == walk.children.end())
        return;
    for (const TaskNode& child : below->second)
        AddSubtree(walk, child, level + 1);
}

// Minutes of an "h:m" duration text such as ClockSpan gives.
long long DurationMinutes(const std::string& duration) {
    const std::size_t colon = duration.find(':');
    const long long hours = LeadingNumber(duration.substr(0, colon));
    const long long minutes = colon == std::string::npos ? 0 : LeadingNumber(duration.substr(colon + 1));
    return hours * 60 + (hours < 0 ? -minutes : minutes);
}

long long FrameMinutes(const StoredFrame& frame) {
    return DurationMinutes(ClockSpan(frame.starttime, frame.endtime));
}

std::string MinutesText(long long minutes) {
    return DurationAdd("0:0", std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60));
}

// How many dates of weekday (1 = Sunday) lie from first to last, both included.
long long WeekdayCount(long long first, long long last, int weekday) {
    if (last < first)
        return 0;
    const int firstWeekday = WeekdayNumber(CivilFromDays(first));
    const long long offset = ((weekday - firstWeekday) % 7 + 7) % 7;
    if (first + offset > last)
        return 0;
    return (last - first - offset) / 7 + 1;
}

} // namespace

std::string ProjectTimeNeeded(Database& db, Key userNo, Key projectNo) {
    // One read of the project's tasks; the tree is walked in memory. Children
    // are found by their parent's number whoever entered them, as the task
    // screen links them.
    Statement rows = db.prepare("SELECT taskno, anterior, finaltask, duration, done, userno FROM task "
                                "WHERE projectno = ? AND EXISTS (SELECT 1 FROM projects WHERE projectno = ?) "
                                "ORDER BY Torder, taskno",
                                projectNo, projectNo);
    std::vector<TaskNode> roots;
    std::map<Key, std::vector<TaskNode>> children;
    while (rows.step()) {
        const TaskNode node{rows.getInt(0), rows.getText(2) == "Y" && rows.getText(4) == "No",
                            rows.getText(3)};
        const Key parent = rows.getInt(1);
        if (parent == 0) {
            if (rows.getInt(5) == userNo)
                roots.push_back(node);
        } else {
            children[parent].push_back(node);
        }
    }
    Walk walk{children, {}, "0:0"};
    for (const TaskNode& root : roots)
        AddSubtree(walk, root, 1);
    return walk.total;
}

std::string TimeframeTimeneed(Database& db, Key userNo, Key projectNo, const std::string& today) {
    Statement project = db.prepare(
        "SELECT startdate, enddate FROM projects WHERE projectno = ? AND userno = ?", projectNo, userNo);
    if (!project.step())
        return "";
    const auto start = ParseDate(project.getText(0));
    const auto end = ParseDate(project.getText(1));
    const auto now = ParseDate(today);
    if (!start || !end || !now)
        return "";
    const long long endDay = DaysFromCivil(*end);
    if (DaysFromCivil(*now) > endDay)
        return "";

    // Counting from today, or from the start when today is before it, gives
    // what the whole span holds minus what lay before today.
    const long long firstDay = std::max(DaysFromCivil(*start), DaysFromCivil(*now));
    const std::string first = FormatDate(CivilFromDays(firstDay));
    const std::string last = FormatDate(*end);

    // A damaged frame adds nothing, but the project has frames all the same.
    const UserFrames frames = ReadUserFrames(db, userNo, FrameSelection{projectNo, {}, {}});
    const bool anyFrame = !frames.weekly.empty() || !frames.single.empty() || frames.skipped > 0;
    long long minutes = 0;
    for (const StoredFrame& frame : frames.weekly)
        if (frame.weekday != 0)
            minutes += FrameMinutes(frame) * WeekdayCount(firstDay, endDay, frame.weekday);
    for (const StoredFrame& frame : frames.single)
        if (IsValidDate(frame.when) && frame.when >= first && frame.when <= last)
            minutes += FrameMinutes(frame);
    if (!anyFrame)
        return "";
    return MinutesText(minutes);
}

std::optional<Notice> TimeShortNotice(const std::string& available, const std::string& needed) {
    if (DurationNotLess(available, needed))
        return std::nullopt;
    return Notice{"Please add Time Frames or postpone End Date.", PromptIcon::Information};
}

TimeFigures ProjectTimeFigures(Database& db, Key userNo, Key projectNo, const std::string& today) {
    TimeFigures figures{ProjectTimeNeeded(db, userNo, projectNo),
                        TimeframeTimeneed(db, userNo, projectNo, today),
                        CheckTaskTree(db, userNo, projectNo)};
    AppendNotice(figures.notice, TimeShortNotice(figures.available, figures.needed));
    return figures;
}

} // namespace ostrel
