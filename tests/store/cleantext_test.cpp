// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/cleantext.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ostrel {
namespace {

// Checks CleanText against a table of typed and stored texts: apostrophes and semicolons go,
// whatever else was typed stays, byte for byte. Both tests run over the same table, so a new row
// is checked for its result and for stability.
struct CleanCase {
    std::string typed;
    std::string stored;
};

const CleanCase cleanCases[] = {
    {"O'Brien; Ltd", "OBrien Ltd"},
    {"", ""},
    {"plain words, no quotes", "plain words, no quotes"},
    {"'", ""},
    {";", ""},
    {"';';", ""},
    {"it's;;done'", "itsdone"},
    // Only those two characters go: no trimming, other quotes and separators stay.
    {"  a'b  ", "  ab  "},
    {"say \"hi\", a:b, `c`", "say \"hi\", a:b, `c`"},
    {"line one;\nline two", "line one\nline two"},
    {"caf\xC3\xA9's", "caf\xC3\xA9s"},
};

TEST(CleanText, RemovesApostrophesAndSemicolonsOnly) {
    for (const CleanCase& c : cleanCases) {
        SCOPED_TRACE("typed: [" + c.typed + "]");
        EXPECT_EQ(CleanText(c.typed), c.stored);
    }
}

// This compares CleanText with itself, so it shows that a second pass changes nothing, not that
// the first was right.
TEST(CleanText, CleanedTextIsStable) {
    for (const CleanCase& c : cleanCases) {
        SCOPED_TRACE("typed: [" + c.typed + "]");
        EXPECT_EQ(CleanText(CleanText(c.typed)), CleanText(c.typed));
    }
}

} // namespace
} // namespace ostrel
