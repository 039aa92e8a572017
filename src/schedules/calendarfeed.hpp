// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/calendarexport.hpp"
#include "store/database.hpp"
#include "store/key.hpp"

#include "store/message.hpp"

#include <filesystem>
#include <optional>
#include <string>

// A calendar file that follows the plan: the same calendar as the export,
// written again over the same file whenever the plan moves, so that calendar
// programs subscribed to the file (directly or through a synced folder) show
// the plan as it is now.
namespace ostrel {

// The most weeks a calendar holds, in the export and in the feed alike.
inline constexpr int MaxCalendarWeeks = 52;

// Why a file could not be written. Whatever the reason, the file that was
// there is left as it was and nothing of the attempt remains beside it.
struct FileProblem {
    enum class Kind {
        NoFolder,    // the folder does not exist (or is no folder)
        NotWritable, // the folder or the file may not be written, or is on a read-only disk
        Other,       // the disk is full, the name is a folder ...: see detail
    };
    Kind kind = Kind::Other;
    std::filesystem::path file;
    std::string detail; // the system's own words
};

// The problem in English, for the core's notices ("... could not be written
// to FILE: the folder does not exist.").
Message FileProblemReason(const FileProblem& problem);

// Replaces the file's content in one step: the text goes into a temporary
// file in the same folder, which is flushed to the disk and then renamed over
// the file, so that a reader (a calendar program, a folder synchroniser) sees
// the old file or the new one, never a part. An existing file keeps its mode
// (a link is followed and its target replaced); a new one is private (0600).
// Nothing when written, otherwise why not.
std::optional<FileProblem> ReplaceFile(const std::filesystem::path& file, const std::string& text);

// What one write of the feed did: the calendar made, and the problem when it
// could not be written.
struct FeedWrite {
    CalendarExport calendar;
    std::optional<FileProblem> problem;
};

// Makes the user's calendar as the export does (MakeCalendar with the same
// request) and replaces the feed file with it.
FeedWrite WriteCalendarFeed(Database& db, Key userNo, const std::filesystem::path& file,
                            const CalendarRequest& request);

// Where the settings keep the user's feed: a group of its own per user and
// database ("CalendarFeed/<database identifier>-<user number>"), so that a
// user of another plan (another file, a server) never gets this one's feed.
std::string FeedSettingsGroup(Database& db, Key userNo);

// The weeks a feed holds: a stored number, kept within 1 .. MaxCalendarWeeks;
// CalendarWeeks when none is stored.
int FeedWeeks(std::optional<long long> stored);

} // namespace ostrel
