#pragma once

#include <string>

namespace ostrel {

// Removes every apostrophe and every semicolon from typed text; nothing else
// changes (no trimming). Names and notes go through this before they are stored.
std::string CleanText(std::string text);

} // namespace ostrel
