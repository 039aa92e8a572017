// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/notice.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Reading a project's task tree: the outline, the subtask list and the task
// chosen in the outline. Every read takes the project's tasks in one query and
// walks them in memory.

namespace ostrel {

// The fields of the task screen that a notice can send the focus to.
enum class TaskField { None = 0, txtsubtask, txtduration1, Text4 };

// The outline shows the root and this many levels below it; deeper tasks
// cannot be made.
inline constexpr int MaxTaskDepth = 10;

// Markers written after the name of a final task.
inline constexpr const char* OutlineFinalMarker = "...[F]..";
inline constexpr const char* ListFinalMarker = "..[F]..";

struct TaskRecord {
    Key taskno = 0;
    std::string taskname;
    Key projectno = 0;
    Key anterior = 0; // the parent; 0 for the project's root
    int order = 0;    // Torder among the siblings
    bool final = false;
    std::string duration; // "h:m"
    std::string notes;
    std::string done; // "Yes" or "No"
    int rank = 0;
    int nextcounter = 0; // depth below the root
};

// The places of task numbers in a list of rows: a table by number when the
// numbers lie close together, as those of a project do; otherwise the
// numbers with their places, sorted. A number stored twice is found at its
// first row.
class NumberIndex {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    // Answers whether every number is there once.
    bool build(const std::vector<Key>& numbers);
    std::size_t find(Key number) const;

private:
    Key m_first = 0;
    std::vector<std::size_t> m_table;
    std::vector<std::pair<Key, std::size_t>> m_sorted;
};

// All tasks of one project of one user, with the children of each task in
// their order (ties in the order the rows were stored).
class TaskTree {
public:
    static TaskTree read(Database& db, Key userNo, Key projectNo);
    // The same tree without the texts, for the walks that need only its
    // shape (taskname, duration, notes and done are left empty).
    static TaskTree readShape(Database& db, Key userNo, Key projectNo);
    // A tree of tasks already read.
    static TaskTree of(std::vector<TaskRecord> tasks);
    // The statement of readShape, prepared and not yet run, for a path that
    // sends it along with its others (Database::runTogether); and the tree it
    // reads, with room made for `expected` rows (ProjectRowCount).
    static Statement shapeStatement(Database& db, Key userNo, Key projectNo);
    static TaskTree shapeOf(Statement& rows, Key projectNo, std::size_t expected);

    // The project's root task (the first with no parent), or none.
    const TaskRecord* root() const;
    const TaskRecord* find(Key taskNo) const;
    std::size_t size() const { return m_tasks.size(); }
    std::vector<const TaskRecord*> children(Key taskNo) const;
    // Calls f(const TaskRecord&) for each child in order, without a list.
    template <class F> void eachChild(Key taskNo, F&& f) const {
        const auto [first, last] = childList(taskNo);
        for (const std::size_t* i = first; i != last; ++i)
            f(m_tasks[*i]);
    }
    // The same for a task of this tree, found by its place rather than its number.
    template <class F> void eachChildOf(const TaskRecord& parent, F&& f) const {
        const auto [first, last] = childList(parent);
        for (const std::size_t* i = first; i != last; ++i)
            f(m_tasks[*i]);
    }
    // Every task below the given one, at any depth, deepest last.
    std::vector<Key> below(Key taskNo) const;
    // Gives the task's children the orders 1..n in the order given, as the
    // task screen writes them after a move or a delete: `children` are tasks
    // of this tree among its children now (the others are left below no
    // task, as when deleted).
    void renumberChildren(Key taskNo, const std::vector<const TaskRecord*>& children);
    // A task number stored twice, or a task that is its own parent or
    // ancestor. Such rows are never reached from the root, so every walk down
    // the tree still ends; the project's figures leave them out.
    bool damaged() const { return m_damaged; }

private:
    bool hasCircle() const;
    // The places of the task's children, in order: a range of m_childPlaces
    // or of an orphans' list; empty when it has none.
    std::pair<const std::size_t*, const std::size_t*> childList(Key taskNo) const;
    std::pair<const std::size_t*, const std::size_t*> childList(const TaskRecord& task) const;
    std::pair<const std::size_t*, const std::size_t*> childrenAt(std::size_t place) const;
    // The place of a task number in m_tasks, or NoTask.
    std::size_t placeOf(Key taskNo) const;
    // Fills the index from m_tasks; true when every number is there once.
    bool indexTasks();
    static constexpr std::size_t NoTask = static_cast<std::size_t>(-1);
    enum class Columns { All, Shape };
    static TaskTree read(Database& db, Key userNo, Key projectNo, Columns columns);
    static Statement statementFor(Database& db, Key userNo, Key projectNo, Columns columns);
    static TaskTree from(Statement& rows, Key projectNo, Columns columns, std::size_t expected);

    bool m_damaged = false;
    std::vector<TaskRecord> m_tasks; // in the order they were read
    std::optional<std::size_t> m_root;
    NumberIndex m_index;
    std::vector<std::size_t> m_parent; // by task: its parent's place, or NoTask
    // The children of the task at place i are m_childPlaces[m_firstChild[i] .. m_childEnd[i]).
    std::vector<std::size_t> m_firstChild;
    std::vector<std::size_t> m_childEnd; // by task: where its run ends (shorter after renumberChildren)
    std::vector<std::size_t> m_childPlaces;
    // Children of a number that is no task of the tree, by that number.
    std::unordered_map<Key, std::vector<std::size_t>> m_orphans;
};

// How many task rows the project has (the user's, or every user's without
// one), for making room for them before reading them: on a file, where it
// costs little; 0 on a server, where it would cost a round trip.
std::size_t ProjectRowCount(Database& db, std::optional<Key> userNo, Key projectNo);

std::optional<TaskRecord> ReadTask(Database& db, Key userNo, Key projectNo, Key taskNo);
// The statement of ReadTask, prepared and not yet run, and the task it reads.
Statement TaskStatement(Database& db, Key userNo, Key projectNo, Key taskNo);
std::optional<TaskRecord> TaskFrom(Statement& row);

// Whether the stored task is still the one a screen read as `shown`: the same
// number, parent, name, duration, notes, final and done flags. Its order and
// rank may have moved with its siblings.
bool StillAsShown(const TaskRecord& stored, const TaskRecord& shown);

struct OutlineNode {
    Key taskno = 0;
    Key parent = 0; // 0 for the root node
    int level = 0;  // 0 for the root
    std::string text;
    bool operator==(const OutlineNode&) const = default;
};

// The project's outline, depth first, siblings in order: the root (named
// after the project) and at most ten levels below it. Empty when the project
// or its root task is missing.
std::vector<OutlineNode> ReadOutline(Database& db, Key userNo, Key projectNo);

// The statements of ReadOutline, prepared and not yet run, for a path that
// sends them along with its others (Database::runTogether).
class OutlineReads {
public:
    OutlineReads(Database& db, Key userNo, Key projectNo);
    std::vector<Statement*> statements() { return {&m_project, &m_tasks}; }
    std::vector<OutlineNode> read();

private:
    std::size_t m_expected; // the rows counted, on a file
    Statement m_project, m_tasks;
};

// The same outline of a tree read with its names.
std::vector<OutlineNode> OutlineOf(const TaskTree& tree, const std::string& projectName);

struct SubtaskRow {
    Key taskno = 0;
    std::string text;
    bool operator==(const SubtaskRow&) const = default;
};

// The direct subtasks of a task, in their order.
std::vector<SubtaskRow> ReadSubtasks(Database& db, Key userNo, Key projectNo, Key parentNo);

// A task chosen in the outline: whether subtasks may be added under it, and
// the message that says why not.
struct OutlineChoice {
    TaskRecord task;
    bool editable = true;
    std::optional<Notice> notice;
};
std::optional<OutlineChoice> ChooseOutlineTask(Database& db, Key userNo, Key projectNo, Key taskNo);

// Shown when the task chosen in the outline (or found again there after a
// change) is final.
Notice FinalTaskNotice();
// Shown when the task chosen in the outline is ten levels deep.
Notice TooDeepNotice();

// The message when the project's task tree is damaged (see TaskTree::damaged),
// or nothing when it is sound.
std::optional<Notice> CheckTaskTree(Database& db, Key userNo, Key projectNo);
Notice DamagedTreeNotice();

// The hours and minutes of a stored duration, for the two duration boxes.
struct DurationParts {
    std::string hours, minutes;
    bool operator==(const DurationParts&) const = default;
};
DurationParts SplitDuration(const std::string& duration);

} // namespace ostrel
