// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/entrykind.hpp"

#include <optional>
#include <string>

namespace ostrel {

// The colour rows (table colorinfo): one per project (activityno 0) and one
// per activity (projectno 0), holding the colour as a number in text.

inline constexpr const char* WhiteColour = "16777215";

// The stored colour of the entry, white when it has no colour row.
std::string EntryColour(Database& db, Key userNo, EntryKind kind, Key number);

// The entry the colour picker works on, with its stored colour.
struct ColourSubject {
    Key number;
    std::string name;
    std::string colour;
    bool operator==(const ColourSubject&) const = default;
};

// The user's project or activity joined with its colour row; nothing when
// either row is missing.
std::optional<ColourSubject> ReadColourSubject(Database& db, Key userNo, EntryKind kind, Key number);

// Stores the colour in that entry's colour row; without a row nothing happens.
void StoreColour(Database& db, Key userNo, EntryKind kind, Key number, const std::string& colour);

} // namespace ostrel
