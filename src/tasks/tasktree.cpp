// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/tasktree.hpp"

#include "store/cleantext.hpp"

#include <algorithm>
#include <unordered_set>

namespace ostrel {

namespace {

const char* const TaskColumns =
    "taskno, taskname, projectno, anterior, Torder, finaltask, duration, notes, done, "
    "rank, nextcounter";

TaskRecord readRecord(const Statement& row) {
    TaskRecord task;
    task.taskno = row.getInt(0);
    task.taskname = FieldText(row.getText(1), TaskNameChars);
    task.projectno = row.getInt(2);
    task.anterior = row.getInt(3);
    task.order = static_cast<int>(row.getInt(4));
    task.final = row.getText(5) == "Y";
    task.duration = row.getText(6);
    task.notes = FieldText(row.getText(7), NotesChars);
    task.done = row.getText(8);
    task.rank = static_cast<int>(row.getInt(9));
    task.nextcounter = static_cast<int>(row.getInt(10));
    return task;
}

} // namespace

TaskTree TaskTree::read(Database& db, Key userNo, Key projectNo) {
    return read(db, userNo, projectNo, Columns::All);
}

TaskTree TaskTree::readShape(Database& db, Key userNo, Key projectNo) {
    return read(db, userNo, projectNo, Columns::Shape);
}

TaskTree TaskTree::readNames(Database& db, Key userNo, Key projectNo) {
    return read(db, userNo, projectNo, Columns::Names);
}

TaskTree TaskTree::read(Database& db, Key userNo, Key projectNo, Columns columns) {
    Statement rows = statementFor(db, userNo, projectNo, columns);
    return from(rows, projectNo, columns);
}

Statement TaskTree::shapeStatement(Database& db, Key userNo, Key projectNo) {
    return statementFor(db, userNo, projectNo, Columns::Shape);
}

TaskTree TaskTree::shapeOf(Statement& rows, Key projectNo) {
    return from(rows, projectNo, Columns::Shape);
}

Statement TaskTree::statementFor(Database& db, Key userNo, Key projectNo, Columns columns) {
    if (columns == Columns::All)
        return db.prepare(std::string("SELECT ") + TaskColumns +
                              " FROM task WHERE projectno = ? AND userno = ?",
                          projectNo, userNo);
    const bool names = columns == Columns::Names;
    return db.prepare(std::string("SELECT taskno, anterior, Torder, finaltask, ") +
                          (names ? "taskname" : "rank, nextcounter") +
                          " FROM task WHERE projectno = ? AND userno = ?",
                      projectNo, userNo);
}

TaskTree TaskTree::from(Statement& rows, Key projectNo, Columns columns) {
    // The rows come in the order of the index; the children are put in order
    // below, a few at a time, which costs less than sorting the whole project.
    std::vector<TaskRecord> tasks;
    if (columns == Columns::All) {
        while (rows.step())
            tasks.push_back(readRecord(rows));
    } else {
        const bool names = columns == Columns::Names;
        while (rows.step()) {
            TaskRecord task;
            task.taskno = rows.getInt(0);
            task.projectno = projectNo;
            task.anterior = rows.getInt(1);
            task.order = static_cast<int>(rows.getInt(2));
            task.final = rows.getText(3) == "Y";
            if (names) {
                task.taskname = FieldText(rows.getText(4), TaskNameChars);
            } else {
                task.rank = static_cast<int>(rows.getInt(4));
                task.nextcounter = static_cast<int>(rows.getInt(5));
            }
            tasks.push_back(std::move(task));
        }
    }
    return of(std::move(tasks));
}

TaskTree TaskTree::of(std::vector<TaskRecord> tasks) {
    TaskTree tree;
    tree.m_tasks = std::move(tasks);
    tree.m_index.reserve(tree.m_tasks.size());
    // Task numbers are unique; should a number appear twice, the first row counts.
    std::vector<bool> twice(tree.m_tasks.size(), false);
    for (std::size_t i = 0; i < tree.m_tasks.size(); ++i)
        if (!tree.m_index.emplace(tree.m_tasks[i].taskno, i).second) {
            tree.m_damaged = true;
            twice[i] = true;
        }
    if (tree.m_damaged) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < tree.m_tasks.size(); ++i)
            if (!twice[i]) {
                if (kept != i)
                    tree.m_tasks[kept] = std::move(tree.m_tasks[i]);
                ++kept;
            }
        tree.m_tasks.resize(kept);
        tree.m_index.clear();
        for (std::size_t i = 0; i < tree.m_tasks.size(); ++i)
            tree.m_index.emplace(tree.m_tasks[i].taskno, i);
    }
    // Siblings by their order, ties by number; the root likewise.
    const auto before = [&tree](std::size_t a, std::size_t b) {
        const TaskRecord& x = tree.m_tasks[a];
        const TaskRecord& y = tree.m_tasks[b];
        return x.order != y.order ? x.order < y.order : x.taskno < y.taskno;
    };
    const std::size_t count = tree.m_tasks.size();
    tree.m_parent.assign(count, NoTask);
    tree.m_firstChild.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const TaskRecord& task = tree.m_tasks[i];
        if (task.anterior == 0) {
            if (!tree.m_root || before(i, *tree.m_root))
                tree.m_root = i;
            continue;
        }
        const auto parent = tree.m_index.find(task.anterior);
        if (parent == tree.m_index.end()) {
            tree.m_orphans[task.anterior].push_back(i);
            continue;
        }
        tree.m_parent[i] = parent->second;
        ++tree.m_firstChild[parent->second + 1];
    }
    // Each task's children side by side in one list, then each run in order.
    for (std::size_t i = 0; i < count; ++i)
        tree.m_firstChild[i + 1] += tree.m_firstChild[i];
    tree.m_childPlaces.resize(tree.m_firstChild[count]);
    std::vector<std::size_t> next(tree.m_firstChild.begin(), tree.m_firstChild.end() - 1);
    for (std::size_t i = 0; i < count; ++i)
        if (tree.m_parent[i] != NoTask)
            tree.m_childPlaces[next[tree.m_parent[i]]++] = i;
    for (std::size_t i = 0; i < count; ++i)
        if (tree.m_firstChild[i + 1] - tree.m_firstChild[i] > 1)
            std::sort(tree.m_childPlaces.begin() + static_cast<std::ptrdiff_t>(tree.m_firstChild[i]),
                      tree.m_childPlaces.begin() + static_cast<std::ptrdiff_t>(tree.m_firstChild[i + 1]),
                      before);
    for (auto& [parent, children] : tree.m_orphans)
        std::sort(children.begin(), children.end(), before);
    tree.m_damaged = tree.m_damaged || tree.hasCircle();
    return tree;
}

std::pair<const std::size_t*, const std::size_t*> TaskTree::childList(Key taskNo) const {
    const auto found = m_index.find(taskNo);
    if (found != m_index.end()) {
        const std::size_t* places = m_childPlaces.data();
        return {places + m_firstChild[found->second], places + m_firstChild[found->second + 1]};
    }
    const auto orphans = m_orphans.find(taskNo);
    if (orphans == m_orphans.end())
        return {nullptr, nullptr};
    return {orphans->second.data(), orphans->second.data() + orphans->second.size()};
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
        for (std::size_t passed : path)
            state[passed] = Settled;
    }
    return false;
}

const TaskRecord* TaskTree::root() const {
    return m_root ? &m_tasks[*m_root] : nullptr;
}

const TaskRecord* TaskTree::find(Key taskNo) const {
    auto found = m_index.find(taskNo);
    return found == m_index.end() ? nullptr : &m_tasks[found->second];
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
    Statement row = db.prepare(std::string("SELECT ") + TaskColumns +
                                   " FROM task WHERE taskno = ? AND projectno = ? AND userno = ?",
                               taskNo, projectNo, userNo);
    if (!row.step())
        return std::nullopt;
    return readRecord(row);
}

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
    : m_projectNo(projectNo),
      m_project(db.prepare("SELECT projectname FROM projects WHERE projectno = ? AND userno = ?", projectNo,
                           userNo)),
      m_tasks(TaskTree::statementFor(db, userNo, projectNo, TaskTree::Columns::Names)) {}

std::vector<OutlineNode> OutlineReads::read() {
    std::vector<OutlineNode> nodes;
    if (!m_project.step())
        return nodes;
    std::string projectName = m_project.getText(0);

    TaskTree tree = TaskTree::from(m_tasks, m_projectNo, TaskTree::Columns::Names);
    const TaskRecord* root = tree.root();
    if (!root)
        return nodes;
    auto marker = [](const TaskRecord& task) { return task.final ? OutlineFinalMarker : ""; };
    nodes.reserve(tree.size());
    nodes.push_back({root->taskno, 0, 0, projectName + marker(*root)});

    // Depth first: a node, then its whole subtree, then its next sibling.
    auto visit = [&](auto& self, const TaskRecord& parent, int level) -> void {
        tree.eachChild(parent.taskno, [&](const TaskRecord& child) {
            nodes.push_back({child.taskno, parent.taskno, level, child.taskname + marker(child)});
            if (level < MaxTaskDepth)
                self(self, child, level + 1);
        });
    };
    visit(visit, *root, 1);
    return nodes;
}

std::vector<SubtaskRow> ReadSubtasks(Database& db, Key userNo, Key projectNo, Key parentNo) {
    std::vector<SubtaskRow> result;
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

std::optional<Notice> CheckTaskTree(Database& db, Key userNo, Key projectNo) {
    if (TaskTree::readShape(db, userNo, projectNo).damaged())
        return DamagedTreeNotice();
    return std::nullopt;
}

DurationParts SplitDuration(const std::string& duration) {
    std::size_t colon = duration.find(':');
    if (colon == std::string::npos)
        return {duration, ""};
    return {duration.substr(0, colon), duration.substr(colon + 1)};
}

} // namespace ostrel
