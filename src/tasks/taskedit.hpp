// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/changedelsewhere.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"
#include "tasks/tasktree.hpp"

#include <functional>
#include <optional>
#include <string>

// Changes to a project's task tree: adding, saving and deleting subtasks and
// changing their order. Each change is one transaction that also gives the
// project its ranks and depths again (a save that changes neither the shape
// of the tree nor which tasks are final leaves them as they are), so a
// failure leaves every row as it was.
// Each returns nothing when the change was made, otherwise the message to show.

namespace ostrel {

// What the editor holds for a subtask. Hours and minutes are the texts of the
// two duration boxes (digits only; anything else is dropped).
struct SubtaskEntry {
    std::string name;
    bool final = false;
    std::string hours, minutes, notes;
};

// Answers a Yes/No question (text and title of the notice); true for Yes.
using AskUser = std::function<bool(const Notice& question)>;

// Adds a subtask as the last child of the parent.
std::optional<Notice> AddSubtask(Database& db, Key userNo, Key projectNo, Key parentNo,
                                 const SubtaskEntry& entry);

// The writes below name the subtask as the screen read it (`shown`) and act
// only while the stored row is still that task (StillAsShown); otherwise they
// write nothing and return ChangedElsewhere().

// Saves the subtask. Turning a final task into an ordinary one asks first,
// since it erases the duration and notes; when the user says No the result is
// a notice with an empty text: nothing written and nothing to show.
std::optional<Notice> SaveSubtask(Database& db, Key userNo, Key projectNo, const TaskRecord& shown,
                                  const SubtaskEntry& entry, const AskUser& ask);

// Deletes the subtask with everything below it and closes the gap among its
// siblings. The caller asks DeleteQuestion() first.
std::optional<Notice> DeleteSubtask(Database& db, Key userNo, Key projectNo, const TaskRecord& shown);
Notice DeleteQuestion();
Notice NoSubtaskChosen();

// Moves the subtask to the order typed in the order box, shifting the
// siblings in between.
struct OrderOutcome {
    enum class Kind {
        Ignored, // empty box or 0: nothing happens
        Refused, // see notice; clearOrder empties the box
        Moved,   // written (or already in place); the list selects restoreIndex
    };
    Kind kind = Kind::Ignored;
    std::optional<Notice> notice;
    bool clearOrder = false;
    int restoreIndex = 0;
};
OrderOutcome SetOrder(Database& db, Key userNo, Key projectNo, const TaskRecord& shown,
                      const std::string& typed);

// The order box after an arrow press (direction -1 up, +1 down) for a list of
// rowCount subtasks, or nothing when the subtask cannot move that way.
std::optional<std::string> ArrowOrder(const std::string& typed, int direction, int rowCount);

} // namespace ostrel
