// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/taskedit.hpp"

#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"
#include "tasks/ranking.hpp"

#include <algorithm>
#include <iterator>
#include <variant>

namespace ostrel {

namespace {

const Notice& noName() {
    // Built on the first call and kept; the callers hand back copies of it.
    static const Notice notice =
        NoticeFor(TaskField::txtsubtask, "Please insert Subtask name.", PromptIcon::Information);
    return notice;
}

const Notice& badMinute() {
    static const Notice notice = NoticeFor(
        TaskField::txtduration1, "Invalid minute.  Please enter less than 60.", PromptIcon::Critical);
    return notice;
}

// Shared by the catch blocks of the four writes. The promise that nothing was changed rests on
// each of them committing as its last database step, so an error leaves the transaction
// uncommitted.
Notice notWritten(const DbError& error) {
    return Tell(
        Say(OSTREL_TEXT("ostrel::core", "The change could not be written; nothing was changed.\n\n%1"),
            {MessageOf(error)}),
        PromptIcon::Critical);
}

// Keeps the digits in their order and joins them: "1h 30" becomes "130" and "-5" becomes "5". A
// text without digits gives an empty string, which prepareEntry turns into "0".
std::string digitsOnly(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

// An empty text does not count as digits. smallNumber would read it as 0, so callers that must
// tell empty from zero test here first.
bool allDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a text of digits, or -1 when it is too long to be a small number.
int smallNumber(const std::string& digits) {
    // Leading zeros are skipped before the length is judged, so "00000012" is 12 and not too long.
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    // Six digits reach at most 999999, which fits an int, so std::stoi cannot throw here.
    // "1000000" gives -1, and callers treat a negative value as out of range.
    if (digits.size() - first > 6)
        return -1;
    return std::stoi(digits.substr(first));
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    // A non-blank character is known to exist, so the search from the end succeeds. For "  ab "
    // the first is at 2 and the last at 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The subtask as it is stored: a task that is not final carries no duration
// and no notes.
struct StoredEntry {
    std::string name, finalFlag, duration, notes;
};

// Turns the editor's texts into column values, or returns the first notice that applies: name
// missing, name too long, minute, hour, then notes. It touches no rows, so the callers can run it
// before their first write.
std::variant<StoredEntry, Notice> prepareEntry(const SubtaskEntry& entry) {
    // These are the values of a task that is not final; the duration and notes are replaced below
    // only when the entry is final.
    StoredEntry stored{CleanText(entry.name), entry.final ? "Y" : "N", "0:0", ""};
    // The trimmed copy serves this test only; the name is stored as CleanText returned it.
    if (trimmed(stored.name).empty())
        return noName();
    if (auto tooLong =
            LengthNotice(stored.name, SubtaskNameLimit, OSTREL_TEXT("ostrel::core", "The subtask name"))) {
        tooLong->focus = static_cast<int>(TaskField::txtsubtask);
        return *tooLong;
    }
    if (entry.final) {
        std::string hours = digitsOnly(entry.hours);
        std::string minutes = digitsOnly(entry.minutes);
        if (hours.empty())
            hours = "0";
        if (minutes.empty())
            minutes = "0";
        int minuteValue = smallNumber(minutes);
        // A negative value means more than six significant digits. Empty boxes have become "0" by
        // now, so leaving the minutes blank is accepted.
        if (minuteValue < 0 || minuteValue > 59)
            return badMinute();
        // The digits are joined as typed, without padding: 2 hours and 5 minutes are stored as
        // "2:5".
        stored.duration = hours + ":" + minutes;
        // Judged by length, so "999" passes and "1000" is refused without converting the text to a
        // number.
        if (hours.size() > 3)
            return Notice{"Invalid hour.  Please enter less than 1000.", PromptIcon::Critical};
        stored.notes = CleanText(entry.notes);
        if (auto tooLong = LengthNotice(stored.notes, NoteLimit, OSTREL_TEXT("ostrel::core", "The notes")))
            return *tooLong;
    }
    return stored;
}

// Gives the siblings the orders 1..n in the order given, writing only those that change.
void renumber(Database& db, const std::vector<const TaskRecord*>& siblings) {
    // Prepared once for the whole list; the reset after each run makes it ready for the next pair
    // of values.
    Statement setOrder = db.prepare("UPDATE task SET Torder = ? WHERE taskno = ?");
    int order = 1;
    for (const TaskRecord* sibling : siblings) {
        // Compares with the order held in the tree, so this has to run before
        // TaskTree::renumberChildren overwrites those orders; afterwards no row would seem to need
        // a write.
        if (sibling->order != order) {
            setOrder.bindAll(order, sibling->taskno).run();
            setOrder.reset();
        }
        // Advances for skipped siblings too, since the position in the list is what counts.
        ++order;
    }
}

// The chosen task as stored and the shape of its tree, sent together.
struct ChosenAndShape {
    ChosenAndShape(Database& db, Key userNo, Key projectNo, Key taskNo)
        : projectNo(projectNo), expected(ProjectRowCount(db, userNo, projectNo)),
          chosen(TaskStatement(db, userNo, projectNo, taskNo)),
          shape(TaskTree::shapeStatement(db, userNo, projectNo)) {
        // Both statements are members and stay in place while their rows are read: TaskFrom steps
        // through chosen, tree() through shape.
        db.runTogether({&chosen, &shape});
    }
    // Steps through the shape rows to their end, so it is called once for each object.
    TaskTree tree() { return TaskTree::shapeOf(shape, projectNo, expected); }

    Key projectNo;
    std::size_t expected;
    Statement chosen, shape;
};

} // namespace

Notice DeleteQuestion() {
    return Notice{"               Are you sure ?", PromptIcon::None, "Kelvane"};
}

Notice NoSubtaskChosen() {
    return Notice{"Select item in subtask list.", PromptIcon::None};
}

std::optional<Notice> AddSubtask(Database& db, Key userNo, Key projectNo, Key parentNo,
                                 const SubtaskEntry& entry) {
    // Tested before a transaction is opened, so an empty name costs no database work. prepareEntry
    // applies the same test again to what is stored.
    if (trimmed(CleanText(entry.name)).empty())
        return noName();
    try {
        return retryWrite(db, [&]() -> std::optional<Notice> {
            Transaction tx = db.transaction();
            // Read inside the transaction, so the checks on the parent and the insert belong to
            // the same attempt.
            std::optional<TaskRecord> parent = ReadTask(db, userNo, projectNo, parentNo);
            if (!parent)
                return ChangedElsewhere();
            if (parent->final)
                return Notice{"Final Task.", PromptIcon::Information};
            // A parent one level above the limit still takes a child, which then sits at
            // MaxTaskDepth; a parent already at the limit takes none.
            if (parent->nextcounter >= MaxTaskDepth)
                return TooDeepNotice();
            auto prepared = prepareEntry(entry);
            if (auto* notice = std::get_if<Notice>(&prepared))
                return *notice;
            const StoredEntry& stored = std::get<StoredEntry>(prepared);

            Key taskNo = db.nextKey("task", "taskno");
            // Children with orders 1 to 3 give the new one 4. Without a maximum value_or supplies
            // 0, and the first child gets 1.
            int order = static_cast<int>(
                db.queryInt("SELECT MAX(Torder) FROM task WHERE anterior = ?", parentNo).value_or(0) + 1);
            // The zeros for rank and nextcounter are placeholders that the ranking below replaces:
            // the depth for any task it reaches, the rank for a final one.
            db.run(
                "INSERT INTO task (taskno, taskname, projectno, anterior, Torder, sumnext, rank, finaltask, "
                "duration, nextcounter, notes, spareno, userno, done, donedate) "
                "VALUES (?, ?, ?, ?, ?, 0, 0, ?, ?, 0, ?, 0, ?, 'No', '')",
                taskNo, stored.name, projectNo, parentNo, order, stored.finalFlag, stored.duration,
                stored.notes, userNo);
            // Counted from the rows after the insert, so the new child is included.
            db.run(
                "UPDATE task SET sumnext = (SELECT COUNT(*) FROM task WHERE anterior = ?) WHERE taskno = ?",
                parentNo, parentNo);
            // Reads the project's rows afresh, so it has to follow the insert to see the new task.
            ranking(db, userNo, projectNo);
            tx.commit();
            return std::nullopt;
        });
    } catch (const DbError& error) {
        return notWritten(error);
    }
}

std::optional<Notice> SaveSubtask(Database& db, Key userNo, Key projectNo, const TaskRecord& shown,
                                  const SubtaskEntry& entry, const AskUser& ask) {
    const Key taskNo = shown.taskno;
    if (trimmed(CleanText(entry.name)).empty())
        return noName();
    // Lives outside the lambda so that the user's answer survives a repeated attempt.
    std::optional<bool> answer;
    try {
        return retryWrite(db, [&]() -> std::optional<Notice> {
            Transaction tx = db.transaction();
            std::optional<TaskRecord> task = ReadTask(db, userNo, projectNo, taskNo);
            if (!task || !StillAsShown(*task, shown))
                return ChangedElsewhere();
            // The root carries the project's name and is changed on the user home only.
            if (task->anterior == 0)
                return NoSubtaskChosen();
            if (task->final && !entry.final) {
                Notice question{
                    "               Are you sure?\nUndoing final task will erase duration and notes.",
                    PromptIcon::None, "Kelvane"};
                // Asked once, also when a conflict with another machine runs this again.
                if (!answer)
                    answer = ask(question);
                // Leaves before any write and without a commit; the empty notice tells the caller
                // that there is nothing to show.
                if (!*answer)
                    return Notice{};
            } else if (entry.final &&
                       db.queryInt("SELECT 1 FROM task WHERE anterior = ? AND userno = ? LIMIT 1", taskNo,
                                   userNo)) {
                // A task with children cannot be final, because the ranking does not descend below
                // a final task and would leave those children without rank or depth.
                return Notice{"Does not qualify for Final Task.", PromptIcon::Critical};
            }
            auto prepared = prepareEntry(entry);
            if (auto* notice = std::get_if<Notice>(&prepared))
                return *notice;
            const StoredEntry& stored = std::get<StoredEntry>(prepared);

            db.run("UPDATE task SET taskname = ?, notes = ?, duration = ?, finaltask = ? "
                   "WHERE projectno = ? AND taskno = ? AND userno = ?",
                   stored.name, stored.notes, stored.duration, stored.finalFlag, projectNo, taskNo, userNo);
            // The ranks follow the shape of the tree and which tasks are final;
            // a save that keeps both leaves them as the last ranking wrote them.
            if (task->final != entry.final)
                ranking(db, userNo, projectNo);
            tx.commit();
            return std::nullopt;
        });
    } catch (const DbError& error) {
        return notWritten(error);
    }
}

std::optional<Notice> DeleteSubtask(Database& db, Key userNo, Key projectNo, const TaskRecord& shown) {
    const Key taskNo = shown.taskno;
    try {
        return retryWrite(db, [&]() -> std::optional<Notice> {
            Transaction tx = db.transaction();
            // The texts of the task chosen only; of the others the shape is
            // enough. Both go to a server in one request.
            ChosenAndShape read(db, userNo, projectNo, taskNo);
            const std::optional<TaskRecord> stored = TaskFrom(read.chosen);
            // The full row is compared here because the shape rows carry no name, duration, notes
            // or done value.
            if (!stored || !StillAsShown(*stored, shown))
                return ChangedElsewhere();
            TaskTree tree = read.tree();
            const TaskRecord* task = tree.find(taskNo);
            if (!task)
                return ChangedElsewhere();
            if (task->anterior == 0)
                return NoSubtaskChosen();

            // Collected before anything is deleted. The list comes breadth first with the chosen
            // task added at the end, so walking it backwards removes that task first and then its
            // subtree from the deepest level up.
            std::vector<Key> doomed = tree.below(taskNo);
            doomed.push_back(taskNo);
            Statement remove = db.prepare("DELETE FROM task WHERE taskno = ? AND userno = ?");
            for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
                remove.bindAll(*it, userNo).run();
                remove.reset();
            }
            std::vector<const TaskRecord*> siblings = tree.children(task->anterior);
            // Compares pointers, which works because find and children both point into the same
            // tree.
            std::erase(siblings, task);
            // With orders 1, 2, 3, 4 and the second task gone, the last two are written as 2 and
            // 3.
            renumber(db, siblings);
            // The tree as the rows now stand: the task and its subtree no longer reached.
            tree.renumberChildren(task->anterior, siblings);
            // Ranks from the tree in memory, which spares a second read of the project; it depends
            // on the renumbering above having dropped the deleted branch.
            RankTree(db, tree);
            tx.commit();
            return std::nullopt;
        });
    } catch (const DbError& error) {
        return notWritten(error);
    }
}

OrderOutcome SetOrder(Database& db, Key userNo, Key projectNo, const TaskRecord& shown,
                      const std::string& typed) {
    const Key taskNo = shown.taskno;
    using Kind = OrderOutcome::Kind;
    std::string text = trimmed(typed);
    // Zeros in any number, such as "000", count as an empty box; the default outcome is Ignored.
    if (text.empty() || (allDigits(text) && smallNumber(text) == 0))
        return {};
    const Notice invalid = NoticeFor(TaskField::Text4, "Please enter valid order.", PromptIcon::Information);
    // A text with other characters is refused before the database is touched, and this is the one
    // refusal that asks for the box to be emptied.
    if (!allDigits(text))
        return {Kind::Refused, NoticeFor(TaskField::None, invalid.text, invalid.icon), true, 0};
    try {
        return retryWrite(db, [&]() -> OrderOutcome {
            Transaction tx = db.transaction();
            ChosenAndShape read(db, userNo, projectNo, taskNo);
            const std::optional<TaskRecord> stored = TaskFrom(read.chosen);
            if (!stored || !StillAsShown(*stored, shown))
                return {Kind::Refused, ChangedElsewhere(), false, 0};
            TaskTree tree = read.tree();
            const TaskRecord* task = tree.find(taskNo);
            if (!task)
                return {Kind::Refused, ChangedElsewhere(), false, 0};
            std::vector<const TaskRecord*> siblings = tree.children(task->anterior);
            int wanted = smallNumber(text);
            // The list still contains the task itself, so its size is the highest valid order.
            // Zero was dealt with above, and a negative value stands for a number too long to
            // convert.
            if (task->anterior == 0 || wanted < 0 || wanted > static_cast<int>(siblings.size()))
                return {Kind::Refused, invalid, false, 0};

            std::erase(siblings, task);
            // Moving D to 2 in A, B, C, D leaves A, B, C after the erase and A, D, B, C after the
            // insert. For the last order the position equals the end of the shortened list, where
            // inserting is still valid.
            siblings.insert(siblings.begin() + (wanted - 1), task);
            // The rows are written first, while the tree still holds the old orders to compare
            // with; then the tree takes the new ones and is ranked.
            renumber(db, siblings);
            tree.renumberChildren(task->anterior, siblings);
            RankTree(db, tree);
            tx.commit();
            // Orders count from 1 and list rows from 0.
            return {Kind::Moved, std::nullopt, false, wanted - 1};
        });
    } catch (const DbError& error) {
        return {Kind::Refused, notWritten(error), false, 0};
    }
}

// Works on the text alone and writes nothing. In a list of 3, "2" gives "1" upwards and "3"
// downwards, while "1" upwards and "3" downwards give nothing.
std::optional<std::string> ArrowOrder(const std::string& typed, int direction, int rowCount) {
    std::string text = trimmed(typed);
    if (!allDigits(text))
        return std::nullopt;
    int order = smallNumber(text);
    // Covers zero as well as the -1 of a number that is too long.
    if (order < 1)
        return std::nullopt;
    if (direction < 0 && order > 1)
        return std::to_string(order - 1);
    if (direction > 0 && order <= rowCount - 1)
        return std::to_string(order + 1);
    return std::nullopt;
}

} // namespace ostrel
