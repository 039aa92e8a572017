// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/notice.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A user's plan as an iCalendar file that other calendars import: the task
// parts the placement lays into the coming weeks, and the reminders with
// their repetition and an alarm at their time.
namespace ostrel {

inline constexpr int CalendarWeeks = 8;

struct CalendarRequest {
    std::string today;         // "yyyy/mm/dd": the first day of tasks; repeating reminders start from it
    int weeks = CalendarWeeks; // how many weeks of tasks, from today
    std::string timeZone;      // the system's zone ("Europe/Berlin"); empty or unknown: times without a zone
    std::int64_t stamp = 0;    // now, in seconds since 1970 UTC: when the events were made
};

struct CalendarExport {
    std::string text; // the whole file
    int tasks = 0;    // events of laid task parts
    int reminders = 0;
};

// One event per task part laid in the weeks asked for (its start, the length
// laid there, the project's name as category) and one per reminder: a single
// one on its date, a daily one every day from its start to its end date, a
// weekly one on all its weekdays, a monthly one on its day and an annual one
// on its month and day, each with a display alarm at its time.
// Times are in the zone, whose definition covers the exported times only, or
// in UTC. An event keeps its UID from one export to the next (a task's parts
// by their order within the task, a reminder by its number, each with the
// database's identifier); its SEQUENCE and LAST-MODIFIED move when what it
// says changed since the last export, which the database remembers.
CalendarExport MakeCalendar(Database& db, Key userNo, const CalendarRequest& request);

// Whose calendar it is: the user's name as stored, nothing when there is no such user.
std::optional<std::string> CalendarOwner(Database& db, Key userNo);

// The database's own random identifier in its events' UIDs, made at first need.
std::string CalendarIdentifier(Database& db);

// "Calendar-2026-12-15.ics" for today "2026/12/15".
std::string CalendarFileName(const std::string& today);

// A short digest of a text (32 hex digits), for telling whether an event changed.
std::string ContentDigest(std::string_view text);

// Writes the text into the file as ReplaceFile does (calendarfeed.hpp): beside
// it first, then renamed over it, so a failure leaves no half-written file.
// Nothing when written, otherwise the message to show.
std::optional<Notice> WriteCalendarFile(const std::filesystem::path& file, const std::string& text);

// What the user is told after the file was written.
Notice CalendarWritten(const CalendarExport& calendar, const std::filesystem::path& file);

} // namespace ostrel
