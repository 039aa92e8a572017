// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace ostrel {

// Removes every apostrophe and every semicolon from typed text; nothing else
// changes (no trimming). Names and notes go through this before they are stored.
std::string CleanText(std::string text);

// The most characters the entry fields take.
inline constexpr std::size_t TaskNameChars = 45;
inline constexpr std::size_t NotesChars = 255; // notes of tasks and reminders
inline constexpr std::size_t ReminderChars = 255;

// A stored text cut to the limit of its field, in characters (UTF-8
// sequences kept whole). Entry keeps texts within it; only a file edited by
// hand holds more, and megabytes of it in a text box would hang the screen.
std::string FieldText(std::string text, std::size_t limit);

} // namespace ostrel
