// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/tasktree.hpp"

#include "store/cleantext.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

namespace ostrel {

namespace {

// readRecord fetches these columns by position, so a change of their order or number has to be
// made in both places.
const char* const TaskColumns =
    "taskno, taskname, projectno, anterior, Torder, finaltask, duration, notes, done, "
    "rank, nextcounter";

// Expects the row to be selected with TaskColumns and already stepped to. The name and notes go
// through FieldText, so records built here can be compared field by field in StillAsShown.
TaskRecord readRecord(const Statement& row) {
    TaskRecord task;
    task.taskno = row.getInt(0);
    task.taskname = FieldText(row.getText(1), TaskNameChars);
    task.projectno = row.getInt(2);
    task.anterior = row.getInt(3);
    task.order = static_cast<int>(row.getInt(4));
    // Only the exact text "Y" makes a task final; anything else reads as not final.
    task.final = row.getText(5) == "Y";
    task.duration = row.getText(6);
    task.notes = FieldText(row.getText(7), NotesChars);
    task.done = row.getText(8);
    task.rank = static_cast<int>(row.getInt(9));
    task.nextcounter = static_cast<int>(row.getInt(10));
    return task;
}

} // namespace

// The count only sizes reservations, so a wrong or zero value costs speed and not correctness. For
// a server it stays 0, which saves a query of its own. Without a user number the rows of all users
// in the project are counted.
std::size_t ProjectRowCount(Database& db, std::optional<Key> userNo, Key projectNo) {
    if (db.isServer())
        return 0;
    const std::optional<std::int64_t> count =
        userNo
            ? db.queryInt("SELECT COUNT(*) FROM task WHERE projectno = ? AND userno = ?", projectNo, *userNo)
            : db.queryInt("SELECT COUNT(*) FROM task WHERE projectno = ?", projectNo);
    return static_cast<std::size_t>(count.value_or(0));
}

TaskTree TaskTree::read(Database& db, Key userNo, Key projectNo) {
    return read(db, userNo, projectNo, Columns::All);
}

// Leaves the name, duration, notes and done value of each record unset, which is enough for
// ranking, reordering and the damage check.
TaskTree TaskTree::readShape(Database& db, Key userNo, Key projectNo) {
    return read(db, userNo, projectNo, Columns::Shape);
}

TaskTree TaskTree::read(Database& db, Key userNo, Key projectNo, Columns columns) {
    const std::size_t expected = ProjectRowCount(db, userNo, projectNo);
    Statement rows = statementFor(db, userNo, projectNo, columns);
    return from(rows, projectNo, columns, expected);
}

// For callers that run the statement together with others; its rows then go to shapeOf, which
// expects exactly this column list.
Statement TaskTree::shapeStatement(Database& db, Key userNo, Key projectNo) {
    return statementFor(db, userNo, projectNo, Columns::Shape);
}

TaskTree TaskTree::shapeOf(Statement& rows, Key projectNo, std::size_t expected) {
    return from(rows, projectNo, Columns::Shape, expected);
}

Statement TaskTree::statementFor(Database& db, Key userNo, Key projectNo, Columns columns) {
    if (columns == Columns::All)
        return db.prepare(std::string("SELECT ") + TaskColumns +
                              " FROM task WHERE projectno = ? AND userno = ?",
                          projectNo, userNo);
    // The positions of these columns are relied on in from; the project number is left out because
    // the caller knows it.
    return db.prepare("SELECT taskno, anterior, Torder, finaltask, rank, nextcounter FROM task "
                      "WHERE projectno = ? AND userno = ?",
                      projectNo, userNo);
}

// The columns argument must be the one the statement was prepared with, since it decides how
// positions are read: column 1 is the name in one case and the parent in the other.
TaskTree TaskTree::from(Statement& rows, Key projectNo, Columns columns, std::size_t expected) {
    // The rows come in the order of the index; the children are put in order
    // below, a few at a time, which costs less than sorting the whole project.
    std::vector<TaskRecord> tasks;
    // Room for them all at once: a record is large, and a list of a large
    // project grown step by step is copied again and again.
    tasks.reserve(expected);
    if (columns == Columns::All) {
        while (rows.step())
            tasks.push_back(readRecord(rows));
    } else {
        while (rows.step()) {
            // Filled in place, which avoids building a large record and moving it into the list.
            TaskRecord& task = tasks.emplace_back();
            task.taskno = rows.getInt(0);
            task.projectno = projectNo;
            task.anterior = rows.getInt(1);
            task.order = static_cast<int>(rows.getInt(2));
            task.final = rows.getText(3) == "Y";
            task.rank = static_cast<int>(rows.getInt(4));
            task.nextcounter = static_cast<int>(rows.getInt(5));
        }
    }
    return of(std::move(tasks));
}

// Maps each task number to the position of its first row and answers whether the numbers were all
// different. Numbers lying close together go into a table addressed directly, scattered ones into
// a sorted list searched by halves.
bool NumberIndex::build(const std::vector<Key>& numbers) {
    const std::size_t count = numbers.size();
    // Both are emptied first because find chooses between them by whether the table has entries.
    m_table.clear();
    m_sorted.clear();
    if (count == 0)
        return true;
    const auto [lowest, highest] = std::minmax_element(numbers.begin(), numbers.end());
    bool unique = true;
    // A table of at most a few times as many entries as rows.
    const auto span = static_cast<unsigned long long>(*highest) - static_cast<unsigned long long>(*lowest);
    // Ten rows allow a distance below 104. Numbers 101 to 110 are 9 apart and get a table of 10
    // entries; 1 to 500 are 499 apart and go into the sorted list.
    if (span < 4 * static_cast<unsigned long long>(count) + 64) {
        m_first = *lowest;
        m_table.assign(static_cast<std::size_t>(span) + 1, None);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t& place = m_table[static_cast<std::size_t>(numbers[i] - m_first)];
            // A place already taken belongs to an earlier row, which keeps it; the repeat only
            // clears the flag.
            if (place == None)
                place = i;
            else
                unique = false;
        }
        return unique;
    }
    m_sorted.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_sorted.emplace_back(numbers[i], i);
    // By number, and a number's rows in the order they were read.
    if (!std::is_sorted(m_sorted.begin(), m_sorted.end()))
        std::sort(m_sorted.begin(), m_sorted.end());
    std::size_t kept = 0;
    // Closes the gaps in place. The write position never passes the read position, so no entry is
    // lost before it is looked at, and the first entry of each number is the row read earliest.
    for (std::size_t i = 0; i < m_sorted.size(); ++i) {
        if (kept > 0 && m_sorted[kept - 1].first == m_sorted[i].first) {
            unique = false;
            continue;
        }
        m_sorted[kept++] = m_sorted[i];
    }
    m_sorted.resize(kept);
    return unique;
}

std::size_t NumberIndex::find(Key number) const {
    // After building from an empty list both containers are empty; the search below then ends at
    // once with None.
    if (!m_table.empty()) {
        // The lower bound is tested first, so the unsigned difference is only formed for numbers
        // at or above the first one. Gaps inside the table hold None and need no extra test.
        if (number < m_first ||
            static_cast<unsigned long long>(number) - static_cast<unsigned long long>(m_first) >=
                m_table.size())
            return None;
        return m_table[static_cast<std::size_t>(number - m_first)];
    }
    const auto found =
        std::lower_bound(m_sorted.begin(), m_sorted.end(), number,
                         [](const std::pair<Key, std::size_t>& entry, Key key) { return entry.first < key; });
    return found == m_sorted.end() || found->first != number ? None : found->second;
}

bool TaskTree::indexTasks() {
    std::vector<Key> numbers;
    numbers.reserve(m_tasks.size());
    for (const TaskRecord& task : m_tasks)
        numbers.push_back(task.taskno);
    return m_index.build(numbers);
}

std::size_t TaskTree::placeOf(Key taskNo) const {
    return m_index.find(taskNo);
}

// Builds the tree from rows in any order: drops repeated numbers, links each row to its parent,
// packs the children into one shared list and looks for circles. Records stay at fixed positions
// afterwards, and the other methods refer to them by position.
TaskTree TaskTree::of(std::vector<TaskRecord> tasks) {
    TaskTree tree;
    tree.m_tasks = std::move(tasks);
    // Task numbers are unique; should a number appear twice, the first row counts.
    if (!tree.indexTasks()) {
        tree.m_damaged = true;
        std::size_t kept = 0;
        // The index still holds the positions from before the closing up, so a row is kept exactly
        // when the index names it as the first with its number.
        for (std::size_t i = 0; i < tree.m_tasks.size(); ++i)
            if (tree.placeOf(tree.m_tasks[i].taskno) == i) {
                if (kept != i)
                    tree.m_tasks[kept] = std::move(tree.m_tasks[i]);
                ++kept;
            }
        tree.m_tasks.resize(kept);
        // Closing the gaps has shifted positions, so the index is built again for the shortened
        // list.
        tree.indexTasks();
    }
    // Siblings by their order, ties by number; the root likewise.
    const auto before = [&tree](std::size_t a, std::size_t b) {
        const TaskRecord& x = tree.m_tasks[a];
        const TaskRecord& y = tree.m_tasks[b];
        return x.order != y.order ? x.order < y.order : x.taskno < y.taskno;
    };
    const std::size_t count = tree.m_tasks.size();
    tree.m_parent.assign(count, NoTask);
    // One entry more than there are tasks, so that the end of the last run can be read like any
    // other.
    tree.m_firstChild.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const TaskRecord& task = tree.m_tasks[i];
        // Of several rows with anterior 0 the first by order and number becomes the root; the rest
        // have no parent and appear in no child list.
        if (task.anterior == 0) {
            if (!tree.m_root || before(i, *tree.m_root))
                tree.m_root = i;
            continue;
        }
        const std::size_t parent = tree.placeOf(task.anterior);
        if (parent == NoTask) {
            // A row whose parent is absent is kept under the missing number. It cannot be reached
            // from the root, but its siblings can still be listed; on its own it does not mark the
            // tree as damaged.
            tree.m_orphans[task.anterior].push_back(i);
            continue;
        }
        tree.m_parent[i] = parent;
        // Counted one entry further on, so that the running sum below turns the counts into
        // starting positions.
        ++tree.m_firstChild[parent + 1];
    }
    // Each task's children side by side in one list, then each run in order.
    for (std::size_t i = 0; i < count; ++i)
        tree.m_firstChild[i + 1] += tree.m_firstChild[i];
    tree.m_childPlaces.resize(tree.m_firstChild[count]);
    // A separate copy serves as write positions, because the starts themselves are still needed.
    std::vector<std::size_t> next(tree.m_firstChild.begin(), tree.m_firstChild.end() - 1);
    for (std::size_t i = 0; i < count; ++i)
        if (tree.m_parent[i] != NoTask)
            tree.m_childPlaces[next[tree.m_parent[i]]++] = i;
    for (std::size_t i = 0; i < count; ++i) {
        const auto first = tree.m_childPlaces.begin() + static_cast<std::ptrdiff_t>(tree.m_firstChild[i]);
        const auto last = tree.m_childPlaces.begin() + static_cast<std::ptrdiff_t>(tree.m_firstChild[i + 1]);
        // Siblings are mostly stored in their order already.
        if (last - first > 1 && !std::is_sorted(first, last, before))
            std::sort(first, last, before);
    }
    // The ends are held apart from the starts so that renumberChildren can shorten one run without
    // moving the runs after it.
    tree.m_childEnd.assign(tree.m_firstChild.begin() + 1, tree.m_firstChild.end());
    for (auto& [parent, children] : tree.m_orphans)
        std::sort(children.begin(), children.end(), before);
    // Needs the parent links complete. Damage found through repeated numbers is kept whatever this
    // search finds.
    tree.m_damaged = tree.m_damaged || tree.hasCircle();
    return tree;
}

std::pair<const std::size_t*, const std::size_t*> TaskTree::childrenAt(std::size_t place) const {
    const std::size_t* places = m_childPlaces.data();
    return {places + m_firstChild[place], places + m_childEnd[place]};
}

// Makes the given list the children of taskNo, in that order. The pointers have to come from this
// tree, and the list may hold at most the children already there, as it is written over their run.
// A task left out stays in the records, and find still returns it, but a walk from the root no
// longer meets it.
void TaskTree::renumberChildren(Key taskNo, const std::vector<const TaskRecord*>& children) {
    std::vector<std::size_t> places;
    places.reserve(children.size());
    int order = 1;
    for (const TaskRecord* child : children) {
        // The distance from the start of the records gives the position, and through it write
        // access to a record the caller sees as const.
        const auto place = static_cast<std::size_t>(child - m_tasks.data());
        m_tasks[place].order = order++;
        places.push_back(place);
    }
    if (const std::size_t parent = placeOf(taskNo); parent != NoTask) {
        std::copy(places.begin(), places.end(),
                  m_childPlaces.begin() + static_cast<std::ptrdiff_t>(m_firstChild[parent]));
        // Removing one of three children moves the end back by one; the unused last place is
        // simply no longer read.
        m_childEnd[parent] = m_firstChild[parent] + places.size();
    } else if (const auto orphans = m_orphans.find(taskNo); orphans != m_orphans.end()) {
        orphans->second = std::move(places);
    }
}

// Returns a half-open range of positions. An unknown number without orphans gives two null
// pointers, over which a loop runs zero times.
std::pair<const std::size_t*, const std::size_t*> TaskTree::childList(Key taskNo) const {
    if (const std::size_t place = placeOf(taskNo); place != NoTask)
        return childrenAt(place);
    const auto orphans = m_orphans.find(taskNo);
    if (orphans == m_orphans.end())
        return {nullptr, nullptr};
    return {orphans->second.data(), orphans->second.data() + orphans->second.size()};
}

std::pair<const std::size_t*, const std::size_t*> TaskTree::childList(const TaskRecord& task) const {
    // A record that lies inside this tree gives its position directly, which spares a search for
    // every task in a walk. A copy, such as one from ReadTask, is looked up by its number.
    if (!m_tasks.empty() && &task >= m_tasks.data() && &task < m_tasks.data() + m_tasks.size())
        return childrenAt(static_cast<std::size_t>(&task - m_tasks.data()));
    return childList(task.taskno);
}

bool TaskTree::hasCircle() const {
    // Follows each task's parents upwards; every task is passed once in all.
    enum State : char { Unseen, OnPath, Settled };
    std::vector<State> state(m_tasks.size(), Unseen);
    std::vector<std::size_t> path;
    for (std::size_t start = 0; start < m_tasks.size(); ++start) {
        path.clear();
        std::size_t at = start;
        bool circle = false;
        // Stops at a row without a parent, at a row settled by an earlier walk, or at one on the
        // present path. Only the last means a circle; a task that is its own parent meets it after
        // one step.
        while (state[at] == Unseen) {
            state[at] = OnPath;
            path.push_back(at);
            if (m_parent[at] == NoTask)
                break;
            at = m_parent[at];
            circle = state[at] == OnPath;
        }
        if (circle)
            return true;
        // The path led to an end without a circle, so later walks may stop as soon as they reach
        // any of these rows.
        for (std::size_t passed : path)
            state[passed] = Settled;
    }
    return false;
}

const TaskRecord* TaskTree::root() const {
    return m_root ? &m_tasks[*m_root] : nullptr;
}

// The pointer leads into the tree's own records and is valid only as long as the tree is.
const TaskRecord* TaskTree::find(Key taskNo) const {
    const std::size_t place = placeOf(taskNo);
    return place == NoTask ? nullptr : &m_tasks[place];
}

std::vector<const TaskRecord*> TaskTree::children(Key taskNo) const {
    std::vector<const TaskRecord*> result;
    const auto [first, last] = childList(taskNo);
    for (const std::size_t* i = first; i != last; ++i)
        result.push_back(&m_tasks[*i]);
    return result;
}

std::vector<Key> TaskTree::below(Key taskNo) const {
    // Breadth first, so the deepest tasks come last. The set guards against a
    // damaged table whose parent chain runs in a circle.
    std::vector<Key> result;
    // Starts with the task itself, so a circle leading back to it does not put it in the result.
    std::unordered_set<Key> seen{taskNo};
    std::vector<Key> level{taskNo};
    while (!level.empty()) {
        std::vector<Key> next;
        for (Key parent : level)
            for (const TaskRecord* child : children(parent))
                if (seen.insert(child->taskno).second)
                    next.push_back(child->taskno);
        result.insert(result.end(), next.begin(), next.end());
        level = std::move(next);
    }
    return result;
}

std::optional<TaskRecord> ReadTask(Database& db, Key userNo, Key projectNo, Key taskNo) {
    Statement row = TaskStatement(db, userNo, projectNo, taskNo);
    return TaskFrom(row);
}

Statement TaskStatement(Database& db, Key userNo, Key projectNo, Key taskNo) {
    return db.prepare(std::string("SELECT ") + TaskColumns +
                          " FROM task WHERE taskno = ? AND projectno = ? AND userno = ?",
                      taskNo, projectNo, userNo);
}

std::optional<TaskRecord> TaskFrom(Statement& row) {
    if (!row.step())
        return std::nullopt;
    return readRecord(row);
}

// Order, rank and depth are left out on purpose of the comparison, so a moved sibling or a new
// ranking does not make an edit fail. Both records need all columns read, since a shape record has
// no texts.
bool StillAsShown(const TaskRecord& stored, const TaskRecord& shown) {
    return stored.taskno == shown.taskno && stored.anterior == shown.anterior &&
           stored.taskname == shown.taskname && stored.duration == shown.duration &&
           stored.notes == shown.notes && stored.final == shown.final && stored.done == shown.done;
}

std::vector<OutlineNode> ReadOutline(Database& db, Key userNo, Key projectNo) {
    OutlineReads reads(db, userNo, projectNo);
    db.runTogether(reads.statements());
    return reads.read();
}

OutlineReads::OutlineReads(Database& db, Key userNo, Key projectNo)
    : m_expected(ProjectRowCount(db, userNo, projectNo)),
      m_project(db.prepare("SELECT projectname FROM projects WHERE projectno = ? AND userno = ?", projectNo,
                           userNo)),
      m_tasks(db.prepare("SELECT taskno, anterior, Torder, finaltask, taskname FROM task WHERE projectno = ? "
                         "AND userno = ?",
                         projectNo, userNo)) {}

std::vector<OutlineNode> OutlineReads::read() {
    // Stays empty when the project row or a root task is missing.
    std::vector<OutlineNode> nodes;
    if (!m_project.step())
        return nodes;
    std::string projectName = m_project.getText(0);

    // The rows side by side in plain lists, read once; the names are handed
    // on to the nodes. The tree is the task tree's: a number stored twice
    // counts at its first row, siblings by order then number, the first root
    // by the same rule, and rows not reached from the root left out.
    std::vector<Key> numbers, parents;
    std::vector<int> orders;
    std::vector<char> finals;
    std::vector<std::string> names;
    const std::size_t expected = m_expected;
    for (auto* list : {&numbers, &parents})
        list->reserve(expected);
    orders.reserve(expected);
    finals.reserve(expected);
    names.reserve(expected);
    Statement& rows = m_tasks;
    while (rows.step()) {
        // The lists grow together, so one position means the same row in all of them.
        numbers.push_back(rows.getInt(0));
        parents.push_back(rows.getInt(1));
        orders.push_back(static_cast<int>(rows.getInt(2)));
        finals.push_back(rows.getText(3) == "Y" ? 1 : 0);
        names.push_back(FieldText(rows.getText(4), TaskNameChars));
    }
    constexpr std::size_t None = NumberIndex::None;
    const std::size_t count = numbers.size();
    NumberIndex index;
    const bool unique = index.build(numbers);
    // With unique numbers the lookup is skipped. Otherwise only the first row of a number counts,
    // and children of that number are attached to it.
    const auto counts = [&](std::size_t i) { return unique || index.find(numbers[i]) == i; };
    const auto before = [&](std::size_t a, std::size_t b) {
        return orders[a] != orders[b] ? orders[a] < orders[b] : numbers[a] < numbers[b];
    };
    std::size_t root = None;
    std::vector<std::size_t> parentOf(count, None), firstChild(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (!counts(i))
            continue;
        if (parents[i] == 0) {
            if (root == None || before(i, root))
                root = i;
        } else if (const std::size_t parent = index.find(parents[i]); parent != None) {
            parentOf[i] = parent;
            ++firstChild[parent + 1];
        }
    }
    // Left before the child list is built, since nothing would be reached without a root.
    if (root == None)
        return nodes;
    for (std::size_t i = 0; i < count; ++i)
        firstChild[i + 1] += firstChild[i];
    std::vector<std::size_t> childPlaces(firstChild[count]);
    {
        // Write positions for each parent, advanced as its children are placed, while firstChild
        // keeps the starts.
        std::vector<std::size_t> next(firstChild.begin(), firstChild.end() - 1);
        for (std::size_t i = 0; i < count; ++i)
            if (parentOf[i] != None)
                childPlaces[next[parentOf[i]]++] = i;
    }
    // Sorts a run only when its parent is visited, so rows not reached from the root are never
    // sorted. Iterators of outer calls stay valid, as the list keeps its size and deeper calls
    // reorder other runs.
    const auto childrenOf = [&](std::size_t place) {
        const auto first = childPlaces.begin() + static_cast<std::ptrdiff_t>(firstChild[place]);
        const auto last = childPlaces.begin() + static_cast<std::ptrdiff_t>(firstChild[place + 1]);
        // Siblings are mostly stored in their order already.
        if (last - first > 1 && !std::is_sorted(first, last, before))
            std::sort(first, last, before);
        return std::make_pair(first, last);
    };

    // The name and the marker of a final task.
    const auto text = [](std::string name, bool final) {
        if (final)
            name += OutlineFinalMarker;
        return name;
    };
    nodes.reserve(count);
    // The root shows the project's name and not its own task name; its parent number and level are
    // 0.
    nodes.push_back({numbers[root], 0, 0, text(std::move(projectName), finals[root] != 0)});
    // Depth first: a node, then its whole subtree, then its next sibling.
    auto visit = [&](auto& self, std::size_t parent, int level) -> void {
        const auto [first, last] = childrenOf(parent);
        for (auto child = first; child != last; ++child) {
            // Each row hangs under a single parent and is visited once, so its name can be moved
            // out.
            nodes.push_back({numbers[*child], numbers[parent], level,
                             text(std::move(names[*child]), finals[*child] != 0)});
            // A task at MaxTaskDepth is still listed, but nothing below it is.
            if (level < MaxTaskDepth)
                self(self, *child, level + 1);
        }
    };
    visit(visit, root, 1);
    return nodes;
}

// Gives the nodes OutlineReads::read would, but from a tree already in memory, which must have
// been read with its names. The names are copied, because the tree is const and its caller may go
// on using it.
std::vector<OutlineNode> OutlineOf(const TaskTree& tree, const std::string& projectName) {
    std::vector<OutlineNode> nodes;
    const TaskRecord* root = tree.root();
    if (!root)
        return nodes;
    const auto text = [](const std::string& name, bool final) {
        std::string text;
        text.reserve(name.size() + (final ? std::strlen(OutlineFinalMarker) : 0));
        text += name;
        if (final)
            text += OutlineFinalMarker;
        return text;
    };
    nodes.reserve(tree.size());
    nodes.push_back({root->taskno, 0, 0, text(projectName, root->final)});
    // Depth first: a node, then its whole subtree, then its next sibling.
    auto visit = [&](auto& self, const TaskRecord& parent, int level) -> void {
        tree.eachChildOf(parent, [&](const TaskRecord& child) {
            nodes.push_back({child.taskno, parent.taskno, level, text(child.taskname, child.final)});
            if (level < MaxTaskDepth)
                self(self, child, level + 1);
        });
    };
    visit(visit, *root, 1);
    return nodes;
}

std::vector<SubtaskRow> ReadSubtasks(Database& db, Key userNo, Key projectNo, Key parentNo) {
    std::vector<SubtaskRow> result;
    // Number 0 is what the root has as its parent, so the query would list the root itself as a
    // subtask.
    if (parentNo == 0)
        return result;
    Statement rows = db.prepare("SELECT taskno, taskname, finaltask FROM task WHERE anterior = ? AND "
                                "projectno = ? AND userno = ? ORDER BY Torder, taskno",
                                parentNo, projectNo, userNo);
    while (rows.step()) {
        std::string text = FieldText(rows.getText(1), TaskNameChars);
        if (rows.getText(2) == "Y")
            text += ListFinalMarker;
        result.push_back({rows.getInt(0), text});
    }
    return result;
}

// Gives the task with its editing state, or nothing when the row is gone. The final flag is tested
// before the depth, so a final task at the depth limit gets the final-task notice.
std::optional<OutlineChoice> ChooseOutlineTask(Database& db, Key userNo, Key projectNo, Key taskNo) {
    std::optional<TaskRecord> task = ReadTask(db, userNo, projectNo, taskNo);
    if (!task)
        return std::nullopt;
    OutlineChoice choice{*task, true, std::nullopt};
    if (task->final) {
        choice.editable = false;
        choice.notice = FinalTaskNotice();
    } else if (task->nextcounter >= MaxTaskDepth) {
        choice.editable = false;
        choice.notice = TooDeepNotice();
    }
    return choice;
}

Notice FinalTaskNotice() {
    return Notice{"Final task.", PromptIcon::Information};
}

Notice TooDeepNotice() {
    return Notice{"Can not break-down further.", PromptIcon::Critical};
}

Notice DamagedTreeNotice() {
    return Notice{"The task tree of this project is damaged: some tasks are stored twice or are their own "
                  "parent. They are left out of the outline, the ranks and the time needed.",
                  PromptIcon::Warning};
}

// Reads the shape only, since repeated numbers and circles show without any texts.
std::optional<Notice> CheckTaskTree(Database& db, Key userNo, Key projectNo) {
    if (TaskTree::readShape(db, userNo, projectNo).damaged())
        return DamagedTreeNotice();
    return std::nullopt;
}

// Splits at the first colon: "12:30" gives "12" and "30", and "45" gives "45" with empty minutes.
// The parts are not checked to be numbers.
DurationParts SplitDuration(const std::string& duration) {
    std::size_t colon = duration.find(':');
    if (colon == std::string::npos)
        return {duration, ""};
    return {duration.substr(0, colon), duration.substr(colon + 1)};
}

} // namespace ostrel
