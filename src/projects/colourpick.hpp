#pragma once

#include "store/database.hpp"

#include <optional>
#include <string>

namespace ostrel {

// The entry the colour picker works on, with its stored colour.
struct ColourSubject {
    int number;
    std::string name;
    std::string colour;
    bool operator==(const ColourSubject&) const = default;
};

// The user's project (kind 'P') or activity ('A') joined with its colour row;
// nothing when either row is missing.
std::optional<ColourSubject> ReadColourSubject(Database& db, int userNo, char kind, int number);

// Stores the colour in that entry's colour row; without a row nothing happens.
void StoreColour(Database& db, int userNo, char kind, int number, const std::string& colour);

} // namespace ostrel
