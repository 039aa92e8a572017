// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"
#include "store/timetext.hpp"

#include <cstddef>
#include <optional>
#include <string>

// What the core accepts from any caller, screen or not: texts no longer than
// their fields, real dates, and durations and times in the form they are
// stored in. Each check gives the message to show, or nothing when it passes.

namespace ostrel {

inline constexpr std::size_t UserNameLimit = 20;
inline constexpr std::size_t EntryNameLimit = 35; // projects and activities
inline constexpr std::size_t SubtaskNameLimit = 45;
inline constexpr std::size_t NoteLimit = 255; // notes, and the text of a reminder

// Characters, not bytes: a name may be written in UTF-8.
std::size_t CharacterCount(const std::string& text);

// "<what> may be at most <limit> characters long." when the text is longer.
std::optional<Notice> LengthNotice(const std::string& text, std::size_t limit, const std::string& what);

// A real calendar date from 1753/01/01 to 9999/12/31, written "yyyy/mm/dd".
bool IsStoredDate(const std::string& text);
std::optional<Notice> DateNotice(const std::string& text);

// A task's duration as stored: "h:m", both parts digits, the hours at most
// three digits (the hours box), the minutes below 60.
bool IsStoredDuration(const std::string& text);

// A frame's time as stored: "hh AM" or "hh PM", the hour 00 to 12.
bool IsStoredFrameTime(const std::string& text);

// What the plan's figures make of values read back from the file. A
// duration in its stored form, or in the older forms of whole hours ("3")
// and nothing (""), is read as the duration routines read it; any other
// ("5:-90", eighteen digits) was not written by the program and counts as
// zero. A frame whose times cannot be read, or that ends before it starts
// (its end names its last hour), is skipped.
bool IsSoundDuration(const std::string& text);
DurationValue SoundDuration(const std::string& text);
bool IsSoundFrame(const std::string& start, const std::string& end);

} // namespace ostrel
