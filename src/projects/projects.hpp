// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projects/colorrows.hpp"
#include "store/changedelsewhere.hpp"
#include "store/database.hpp"
#include "store/entrykind.hpp"
#include "store/notice.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// The user home's fields that a notice may send the focus to.
enum class HomeField { None = 0, txtadd };

// A project or activity as the user home lists it.
struct ListEntry {
    Key number;
    std::string name;
    bool operator==(const ListEntry&) const = default;
};

// The user's projects or activities, in the order they were added.
std::vector<ListEntry> ListEntries(Database& db, Key userNo, EntryKind kind);

struct ProjectInfo {
    Key number;
    std::string name, startdate, enddate, colour; // colour white when it has no colour row
};
struct ActivityInfo {
    Key number;
    std::string name, colour;
};

std::optional<ProjectInfo> ReadProject(Database& db, Key userNo, Key projectNo);
// ReadProject's statement, prepared and not yet run, for a path that sends it
// along with its others (Database::runTogether); and what it reads.
Statement ProjectStatement(Database& db, Key userNo, Key projectNo);
std::optional<ProjectInfo> ProjectFrom(Statement& row);
std::optional<ActivityInfo> ReadActivity(Database& db, Key userNo, Key activityNo);

// Adds a project (with its white colour row and the root of its task tree)
// or an activity (with its colour row). Nothing when added, otherwise the
// message to show. Dates are "yyyy/mm/dd".
std::optional<Notice> AddProject(Database& db, Key userNo, const std::string& typedName,
                                 const std::string& startDate, const std::string& endDate);
std::optional<Notice> AddActivity(Database& db, Key userNo, const std::string& typedName);

// The edits and deletes name entries as the screen read them (`shown`) and
// act only while the stored rows still hold the names (and a project's dates)
// the screen showed; otherwise they write nothing and return ChangedElsewhere().

// Renames the entry; a project also gets the new end date and its root task
// the new name. Names are not checked against the others here.
std::optional<Notice> EditProject(Database& db, Key userNo, const ProjectInfo& shown,
                                  const std::string& typedName, const std::string& endDate);
std::optional<Notice> EditActivity(Database& db, Key userNo, const ActivityInfo& shown,
                                   const std::string& typedName);

// Deletes the entries with their frames, tasks and colour rows, all or
// nothing. Nothing when deleted; when the engine refused, everything was
// rolled back and the notice says so with the engine's message.
std::optional<Notice> DeleteEntries(Database& db, Key userNo, EntryKind kind,
                                    const std::vector<ListEntry>& shown);

} // namespace ostrel
