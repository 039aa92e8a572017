// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projects/projects.hpp"
#include "reminders/reminders.hpp"
#include "schedules/done.hpp"
#include "store/database.hpp"
#include "tasks/tasktree.hpp"

#include <string>
#include <vector>

// What a screen reads before a write that names a row by its number: the row
// as the core's own reads give it now, or the bare number when there is no
// such row (which then matches nothing stored).
namespace ostrel::test {

// A row with only its number, as if read and then gone.
template <class Row, class Number> Row Bare(Number Row::*field, Key number) {
    Row row{};
    row.*field = number;
    return row;
}

inline TaskRecord ShownTask(Database& db, Key userNo, Key projectNo, Key taskNo) {
    return ReadTask(db, userNo, projectNo, taskNo).value_or(Bare(&TaskRecord::taskno, taskNo));
}

inline DoneLine ShownLine(Database& db, Key userNo, Key taskNo) {
    Statement row =
        db.prepare("SELECT taskname, done FROM task WHERE taskno = ? AND userno = ?", taskNo, userNo);
    if (!row.step())
        return DoneLine{taskNo, "", ""};
    return DoneLine{taskNo, row.getText(0), row.getText(1)};
}

inline ReminderShown ShownReminder(Database& db, Key userNo, ReminderKind kind, Key reminderNo,
                                   const std::string& today) {
    return ReadReminder(db, userNo, kind, reminderNo, today)
        .value_or(Bare(&ReminderShown::reminderno, reminderNo));
}

inline ProjectInfo ShownProject(Database& db, Key userNo, Key projectNo) {
    return ReadProject(db, userNo, projectNo).value_or(Bare(&ProjectInfo::number, projectNo));
}

inline ActivityInfo ShownActivity(Database& db, Key userNo, Key activityNo) {
    return ReadActivity(db, userNo, activityNo).value_or(Bare(&ActivityInfo::number, activityNo));
}

inline std::vector<ListEntry> ShownEntries(Database& db, Key userNo, EntryKind kind,
                                           const std::vector<Key>& numbers) {
    const std::vector<ListEntry> listed = ListEntries(db, userNo, kind);
    std::vector<ListEntry> shown;
    for (Key number : numbers) {
        ListEntry entry{number, ""};
        for (const ListEntry& row : listed)
            if (row.number == number)
                entry = row;
        shown.push_back(entry);
    }
    return shown;
}

} // namespace ostrel::test
