// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/timefigures.hpp"

#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"
#include "store/timetext.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framereader.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>
#include <array>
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

// The project's tasks of every user, read once: the time needed finds
// children by their parent's number whoever entered them, as the task screen
// links them; the check of the tree looks at the user's own.
struct ProjectTasks {
    std::vector<TaskNode> rows;     // as read
    std::vector<std::size_t> roots; // the user's rows without a parent, in order
    // The children of a number, in order, kept at the first row of that number.
    NumberIndex index;
    std::vector<std::size_t> firstChild, childPlaces;
    std::vector<TaskRecord> own; // the user's tasks, their shape only (when asked for)
};

// Which of the user's rows are kept beside the figures.
enum class Own { No, Shape, ShapeAndNames };

Statement ExistsStatement(Database& db, Key projectNo) {
    return db.prepare("SELECT 1 FROM projects WHERE projectno = ?", projectNo);
}

Statement TasksStatement(Database& db, Key projectNo, Own keep) {
    return db.prepare(std::string("SELECT taskno, anterior, finaltask, duration, done, userno, Torder, "
                                  "rank, nextcounter") +
                          (keep == Own::ShapeAndNames ? ", taskname" : "") + " FROM task WHERE projectno = ?",
                      projectNo);
}

// `expected` is how many rows to make room for (ProjectRowCount).
ProjectTasks ProjectTasksFrom(Statement& exists, Statement& rows, Key userNo, Key projectNo, Own keep,
                              std::size_t expected) {
    const bool withOwn = keep != Own::No;
    // Tasks left behind by a project that is gone count for nothing.
    const bool projectExists = exists.step();
    ProjectTasks tasks;
    std::vector<Key> numbers, parents;
    std::vector<int> orders;
    std::vector<char> linked; // a child of its parent's number
    for (auto* list : {&numbers, &parents})
        list->reserve(expected);
    orders.reserve(expected);
    linked.reserve(expected);
    tasks.rows.reserve(expected);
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
            tasks.roots.push_back(tasks.rows.size());
        linked.push_back(projectExists && parent != 0 ? 1 : 0);
        numbers.push_back(node.taskno);
        parents.push_back(parent);
        orders.push_back(order);
        if (withOwn && own) {
            TaskRecord& record = tasks.own.emplace_back();
            record.taskno = node.taskno;
            record.projectno = projectNo;
            record.anterior = parent;
            record.order = order;
            record.final = final;
            record.rank = static_cast<int>(rows.getInt(7));
            record.nextcounter = static_cast<int>(rows.getInt(8));
            if (keep == Own::ShapeAndNames)
                record.taskname = FieldText(rows.getText(9), TaskNameChars);
        }
        tasks.rows.push_back(node);
    }
    // Siblings by order, then number; rows alike in both as they were read.
    const auto before = [&](std::size_t a, std::size_t b) {
        return orders[a] != orders[b] ? orders[a] < orders[b] : numbers[a] < numbers[b];
    };
    std::stable_sort(tasks.roots.begin(), tasks.roots.end(), before);
    tasks.index.build(numbers);
    const std::size_t count = numbers.size();
    std::vector<std::size_t> parentOf(count, NumberIndex::None);
    tasks.firstChild.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        if (linked[i] != 0)
            if (const std::size_t parent = tasks.index.find(parents[i]); parent != NumberIndex::None) {
                parentOf[i] = parent;
                ++tasks.firstChild[parent + 1];
            }
    for (std::size_t i = 0; i < count; ++i)
        tasks.firstChild[i + 1] += tasks.firstChild[i];
    tasks.childPlaces.resize(tasks.firstChild[count]);
    std::vector<std::size_t> next(tasks.firstChild.begin(), tasks.firstChild.end() - 1);
    for (std::size_t i = 0; i < count; ++i)
        if (parentOf[i] != NumberIndex::None)
            tasks.childPlaces[next[parentOf[i]]++] = i;
    for (std::size_t i = 0; i < count; ++i) {
        const auto first = tasks.childPlaces.begin() + static_cast<std::ptrdiff_t>(tasks.firstChild[i]);
        const auto last = tasks.childPlaces.begin() + static_cast<std::ptrdiff_t>(tasks.firstChild[i + 1]);
        if (last - first > 1 && !std::is_sorted(first, last, before))
            std::stable_sort(first, last, before);
    }
    return tasks;
}

ProjectTasks ReadProjectTasks(Database& db, Key userNo, Key projectNo, Own keep) {
    const std::size_t expected = ProjectRowCount(db, std::nullopt, projectNo);
    Statement exists = ExistsStatement(db, projectNo);
    Statement rows = TasksStatement(db, projectNo, keep);
    db.runTogether({&exists, &rows});
    return ProjectTasksFrom(exists, rows, userNo, projectNo, keep, expected);
}

struct Walk {
    const ProjectTasks& tasks;
    std::vector<char> seen; // by the first row of a number
    DurationValue total;
};

// A task met a second time (a number stored twice, or a task below itself)
// is counted once and its subtree not walked again, so the walk always ends.
void AddSubtree(Walk& walk, std::size_t place, int level) {
    const TaskNode& task = walk.tasks.rows[place];
    const std::size_t first = walk.tasks.index.find(task.taskno);
    if (walk.seen[first] != 0)
        return;
    walk.seen[first] = 1;
    if (task.countable)
        walk.total = DurationSum(walk.total, task.duration);
    if (level >= DeepestLevel)
        return;
    for (std::size_t i = walk.tasks.firstChild[first]; i < walk.tasks.firstChild[first + 1]; ++i)
        AddSubtree(walk, walk.tasks.childPlaces[i], level + 1);
}

std::string TimeNeeded(const ProjectTasks& tasks) {
    Walk walk{tasks, std::vector<char>(tasks.rows.size(), 0), {}};
    for (std::size_t root : tasks.roots)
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
    return TimeNeeded(ReadProjectTasks(db, userNo, projectNo, Own::No));
}

std::string TimeframeTimeneed(Database& db, Key userNo, Key projectNo, const std::string& today) {
    AvailableTimeReads reads(db, userNo, projectNo, today);
    db.runTogether(reads.statements());
    return reads.read();
}

TimeNeededReads::TimeNeededReads(Database& db, Key userNo, Key projectNo, bool tree)
    : m_userNo(userNo), m_projectNo(projectNo), m_tree(tree),
      m_expected(ProjectRowCount(db, std::nullopt, projectNo)), m_exists(ExistsStatement(db, projectNo)),
      m_rows(TasksStatement(db, projectNo, tree ? Own::ShapeAndNames : Own::No)) {}

std::string TimeNeededReads::read() {
    ProjectTasks tasks = ProjectTasksFrom(m_exists, m_rows, m_userNo, m_projectNo,
                                          m_tree ? Own::ShapeAndNames : Own::No, m_expected);
    m_own = std::move(tasks.own);
    return TimeNeeded(tasks);
}

TaskTree TimeNeededReads::tree() {
    // The user's rows among them, in the order they came, are the rows of
    // the user's tree.
    return TaskTree::of(std::move(m_own));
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
    const std::size_t expected = ProjectRowCount(db, std::nullopt, projectNo);
    Statement exists = ExistsStatement(db, projectNo);
    Statement rows = TasksStatement(db, projectNo, Own::Shape);
    AvailableTimeReads available(db, userNo, projectNo, today);
    std::vector<Statement*> together = available.statements();
    together.insert(together.begin(), {&exists, &rows});
    db.runTogether(together);
    ProjectTasks tasks = ProjectTasksFrom(exists, rows, userNo, projectNo, Own::Shape, expected);
    const std::string needed = TimeNeeded(tasks);
    const bool damaged = TaskTree::of(std::move(tasks.own)).damaged();
    TimeFigures figures{needed, available.read(),
                        damaged ? std::optional(DamagedTreeNotice()) : std::nullopt};
    AppendNotice(figures.notice, TimeShortNotice(figures.available, figures.needed));
    return figures;
}

} // namespace ostrel
