// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/timefigures.hpp"

#include "store/inputchecks.hpp"
#include "store/timetext.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framereader.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ostrel {

namespace {

// The root task and ten levels below it, as far as the task screen lets a
// tree grow.
constexpr int DeepestLevel = 11;

struct TaskNode {
    Key taskno;
    bool countable; // final and not done
    DurationValue duration;
};

struct Walk {
    const std::unordered_map<Key, std::vector<TaskNode>>& children;
    std::unordered_set<Key> seen;
    DurationValue total;
};

// A task met a second time (a number stored twice, or a task below itself)
// is counted once and its subtree not walked again, so the walk always ends.
void AddSubtree(Walk& walk, const TaskNode& task, int level) {
    if (!walk.seen.insert(task.taskno).second)
        return;
    if (task.countable)
        walk.total = DurationSum(walk.total, task.duration);
    if (level >= DeepestLevel)
        return;
    const auto below = walk.children.find(task.taskno);
    if (below == walk.children.end())
        return;
    for (const TaskNode& child : below->second)
        AddSubtree(walk, child, level + 1);
}

// The project's tasks of every user, read once: the time needed finds
// children by their parent's number whoever entered them, as the task screen
// links them; the check of the tree looks at the user's own.
struct ProjectTasks {
    std::vector<TaskNode> roots; // the user's tasks without a parent
    std::unordered_map<Key, std::vector<TaskNode>> children;
    std::vector<TaskRecord> own; // the user's tasks, their shape only
};

Statement ExistsStatement(Database& db, Key projectNo) {
    return db.prepare("SELECT 1 FROM projects WHERE projectno = ?", projectNo);
}

Statement TasksStatement(Database& db, Key projectNo) {
    return db.prepare("SELECT taskno, anterior, finaltask, duration, done, userno, Torder, rank, "
                      "nextcounter FROM task WHERE projectno = ?",
                      projectNo);
}

ProjectTasks ProjectTasksFrom(Statement& exists, Statement& rows, Key userNo, Key projectNo) {
    // Tasks left behind by a project that is gone count for nothing.
    const bool projectExists = exists.step();
    ProjectTasks tasks;
    // Orders kept beside the nodes, so that siblings can be put in order.
    std::vector<std::pair<int, TaskNode>> roots;
    std::unordered_map<Key, std::vector<std::pair<int, TaskNode>>> children;
    while (rows.step()) {
        const bool final = rows.getText(2) == "Y";
        // Only an unfinished final task's duration counts; a damaged one counts as nothing.
        TaskNode node{rows.getInt(0), false, {}};
        if (final && rows.getText(4) == "No") {
            const std::string duration = rows.getText(3);
            node.countable = IsSoundDuration(duration);
            if (node.countable)
                node.duration = ParseDuration(duration);
        }
        const Key parent = rows.getInt(1);
        const int order = static_cast<int>(rows.getInt(6));
        const bool own = rows.getInt(5) == userNo;
        if (projectExists && parent == 0 && own)
            roots.emplace_back(order, node);
        else if (projectExists && parent != 0)
            children[parent].emplace_back(order, node);
        if (own) {
            TaskRecord record;
            record.taskno = node.taskno;
            record.projectno = projectNo;
            record.anterior = parent;
            record.order = order;
            record.final = final;
            record.rank = static_cast<int>(rows.getInt(7));
            record.nextcounter = static_cast<int>(rows.getInt(8));
            tasks.own.push_back(std::move(record));
        }
    }
    const auto inOrder = [](std::vector<std::pair<int, TaskNode>>& nodes) {
        std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.taskno < b.second.taskno;
        });
        std::vector<TaskNode> sorted;
        sorted.reserve(nodes.size());
        for (auto& [order, node] : nodes)
            sorted.push_back(node);
        return sorted;
    };
    tasks.roots = inOrder(roots);
    tasks.children.reserve(children.size());
    for (auto& [parent, nodes] : children)
        tasks.children.emplace(parent, inOrder(nodes));
    return tasks;
}

ProjectTasks ReadProjectTasks(Database& db, Key userNo, Key projectNo) {
    Statement exists = ExistsStatement(db, projectNo);
    Statement rows = TasksStatement(db, projectNo);
    db.runTogether({&exists, &rows});
    return ProjectTasksFrom(exists, rows, userNo, projectNo);
}

std::string TimeNeeded(const ProjectTasks& tasks) {
    Walk walk{tasks.children, {}, {}};
    for (const TaskNode& root : tasks.roots)
        AddSubtree(walk, root, 1);
    return DurationValueText(walk.total);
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
    return TimeNeeded(ReadProjectTasks(db, userNo, projectNo));
}

std::string TimeframeTimeneed(Database& db, Key userNo, Key projectNo, const std::string& today) {
    AvailableTimeReads reads(db, userNo, projectNo, today);
    db.runTogether(reads.statements());
    return reads.read();
}

TimeNeededReads::TimeNeededReads(Database& db, Key userNo, Key projectNo)
    : m_userNo(userNo), m_projectNo(projectNo), m_exists(ExistsStatement(db, projectNo)),
      m_rows(TasksStatement(db, projectNo)) {}

std::string TimeNeededReads::read() {
    return TimeNeeded(ProjectTasksFrom(m_exists, m_rows, m_userNo, m_projectNo));
}

AvailableTimeReads::AvailableTimeReads(Database& db, Key userNo, Key projectNo, std::string today)
    : m_today(std::move(today)),
      m_project(db.prepare("SELECT startdate, enddate FROM projects WHERE projectno = ? AND userno = ?",
                           projectNo, userNo)),
      m_frames(db, userNo, FrameSelection::OfProject(projectNo)) {}

std::string AvailableTimeReads::read() {
    const std::string& today = m_today;
    if (!m_project.step())
        return "";
    const auto start = ParseDate(m_project.getText(0));
    const auto end = ParseDate(m_project.getText(1));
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
    const UserFrames frames = m_frames.read();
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
    Statement exists = ExistsStatement(db, projectNo);
    Statement rows = TasksStatement(db, projectNo);
    AvailableTimeReads available(db, userNo, projectNo, today);
    std::vector<Statement*> together = available.statements();
    together.insert(together.begin(), {&exists, &rows});
    db.runTogether(together);
    ProjectTasks tasks = ProjectTasksFrom(exists, rows, userNo, projectNo);
    const std::string needed = TimeNeeded(tasks);
    const bool damaged = TaskTree::of(std::move(tasks.own)).damaged();
    TimeFigures figures{needed, available.read(),
                        damaged ? std::optional(DamagedTreeNotice()) : std::nullopt};
    AppendNotice(figures.notice, TimeShortNotice(figures.available, figures.needed));
    return figures;
}

} // namespace ostrel
