// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colors.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ostrel {
namespace {

// Checks how a colour number, whose low byte is red, becomes RRGGBB text, and how the picker's
// palette is laid out and looked up. Two constant tables drive the tests: decimal texts with the
// hex they give, and palette cells that tie a grid place to a swatch index, a colour and its hex.
// Palette colours are also passed through the text conversion, which ties both halves together.
// Nothing is changed by a test, so they can run in any order.
struct HexCase {
    std::string colour;
    std::string hex;
};

// Spaces around a number are ignored, but letters after it are not: " 255 " is red, "12ab" is
// white. A number too long for the integer type also ends as white.
const HexCase hexCases[] = {
    {"255", "FF0000"},
    {"32896", "808000"},
    {"", "FFFFFF"},
    {"16711680", "0000FF"},
    {"16777215", "FFFFFF"},
    {"0", "000000"},
    {"65280", "00FF00"},
    {"1", "010000"},
    {"256", "000100"},
    {"65536", "000001"},
    {"1193046", "563412"},  // 0x123456: the bytes come out low first
    {"11259375", "EFCDAB"}, // 0xABCDEF: letters upper-case
    {"16777216", "000000"}, // bits above blue play no part
    {"-1", "FFFFFF"},
    {" 255 ", "FF0000"},
    // Not a number: white, like the empty text.
    {"white", "FFFFFF"},
    {"12ab", "FFFFFF"},
    {"-", "FFFFFF"},
    {"1.5", "FFFFFF"},
    {"99999999999999999999999", "FFFFFF"},
};

TEST(Colors, ColorToHex) {
    for (const HexCase& c : hexCases) {
        SCOPED_TRACE("[" + c.colour + "]");
        EXPECT_EQ(ColorToHex(c.colour), c.hex);
    }
}

TEST(Colors, NumberAndTextAgree) {
    // The last number is 0x12345678, with bits above the three colour bytes, so both routes must
    // drop the same top byte: 785634.
    for (const long long colour : {0LL, 128LL, 16512LL, 8421504LL, 16777215LL, 305419896LL}) {
        SCOPED_TRACE(colour);
        EXPECT_EQ(ColorNumberToHex(colour), ColorToHex(std::to_string(colour)));
    }
}

// Row and column count from 1. The index is the swatch's own number, not its place: row 1, column
// 2 is the second swatch but has index 9.
struct PaletteCell {
    int row;
    int column;
    int index;
    long colour;
    std::string hex;
};

// The picker's palette as laid out: five rows of eight.
const PaletteCell paletteCells[] = {
    {1, 1, 0, 0, "000000"},         {1, 2, 9, 128, "800000"},       {1, 3, 14, 16512, "804000"},
    {1, 4, 19, 32896, "808000"},    {1, 5, 24, 32768, "008000"},    {1, 6, 29, 8421376, "008080"},
    {1, 7, 34, 8388608, "000080"},  {1, 8, 39, 8388736, "800080"},  {2, 1, 2, 8421504, "808080"},
    {2, 2, 8, 192, "C00000"},       {2, 3, 13, 16576, "C04000"},    {2, 4, 18, 49344, "C0C000"},
    {2, 5, 23, 49152, "00C000"},    {2, 6, 28, 12632064, "00C0C0"}, {2, 7, 33, 12582912, "0000C0"},
    {2, 8, 38, 12583104, "C000C0"}, {3, 1, 3, 12632256, "C0C0C0"},  {3, 2, 7, 255, "FF0000"},
    {3, 3, 12, 33023, "FF8000"},    {3, 4, 17, 65535, "FFFF00"},    {3, 5, 22, 65280, "00FF00"},
    {3, 6, 27, 16776960, "00FFFF"}, {3, 7, 32, 16711680, "0000FF"}, {3, 8, 37, 16711935, "FF00FF"},
    {4, 1, 4, 14737632, "E0E0E0"},  {4, 2, 6, 8421631, "FF8080"},   {4, 3, 11, 8438015, "FFC080"},
    {4, 4, 16, 8454143, "FFFF80"},  {4, 5, 21, 8454016, "80FF80"},  {4, 6, 26, 16777088, "80FFFF"},
    {4, 7, 31, 16744576, "8080FF"}, {4, 8, 36, 16744703, "FF80FF"}, {5, 1, 5, 16777215, "FFFFFF"},
    {5, 2, 1, 12632319, "FFC0C0"},  {5, 3, 10, 12640511, "FFE0C0"}, {5, 4, 15, 12648447, "FFFFC0"},
    {5, 5, 20, 12648384, "C0FFC0"}, {5, 6, 25, 16777152, "C0FFFF"}, {5, 7, 30, 16761024, "C0C0FF"},
    {5, 8, 35, 16761087, "FFC0FF"},
};

TEST(Colors, PaletteLayout) {
    const auto& swatches = PaletteSwatches();
    // Must stop the test on a mismatch, because the loop below subscripts the swatches by place.
    ASSERT_EQ(std::size(paletteCells), swatches.size());
    for (const PaletteCell& cell : paletteCells) {
        SCOPED_TRACE("row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column));
        // Row by row: row 2, column 1 is (2 - 1) * 8 + 0 = 8, the ninth swatch.
        const Swatch& swatch = swatches[(cell.row - 1) * PaletteColumns + (cell.column - 1)];
        EXPECT_EQ(swatch.index, cell.index);
        EXPECT_EQ(swatch.colour, cell.colour);
        EXPECT_EQ(PaletteColour(cell.index), cell.colour);
        EXPECT_EQ(ColorToHex(std::to_string(swatch.colour)), cell.hex);
    }
}

TEST(Colors, PaletteIndexesAreZeroToThirtyNineOnce) {
    std::set<int> indexes;
    for (const Swatch& swatch : PaletteSwatches())
        indexes.insert(swatch.index);
    // Forty different whole numbers from 0 to 39 leave no gap. The set hides repeats, so "once"
    // also rests on the swatch count checked in PaletteLayout.
    EXPECT_EQ(indexes.size(), 40u);
    EXPECT_EQ(*indexes.begin(), 0);
    EXPECT_EQ(*indexes.rbegin(), 39);
}

TEST(Colors, PaletteColourOfSwatches) {
    // The last two cases lie just outside 0 to 39 and give -1, which no swatch holds. Callers must
    // test for it before converting, since ColorToHex turns "-1" into white.
    const std::pair<int, long> cases[] = {{32, 16711680}, {5, 16777215}, {0, 0},  {7, 255},
                                          {39, 8388736},  {-1, -1},      {40, -1}};
    for (const auto& [index, colour] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(PaletteColour(index), colour);
    }
    EXPECT_EQ(ColorToHex(std::to_string(PaletteColour(32))), "0000FF");
}

} // namespace
} // namespace ostrel
