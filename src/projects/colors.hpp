// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>

// Colours are stored as Windows colour numbers, red + 256 * green + 65536 * blue,
// in decimal text ("16777215" is white).

namespace ostrel {

// Six upper-case hex digits, red green blue, as the HTML reports write them:
// "255" -> "FF0000", "32896" -> "808000". The empty text gives "FFFFFF"; so does
// any text that is not a whole number, so a report cell stays plain white.
std::string ColorToHex(const std::string& colour);
std::string ColorNumberToHex(long long colour);

// The colour picker's forty swatches.
struct Swatch {
    int index; // the swatch's own number, 0..39
    long colour;
};

constexpr int PaletteRows = 5;
constexpr int PaletteColumns = 8;
constexpr std::size_t PaletteSize = PaletteRows * PaletteColumns;

// Row by row, as laid out on the picker: position k is row k / 8, column k % 8.
// Column 0 holds the greys from black to white; the other columns one hue each,
// dark in the top row to pale in the bottom one.
const std::array<Swatch, PaletteSize>& PaletteSwatches();

// The colour of swatch number index; -1 when there is no such swatch.
long PaletteColour(int index);

} // namespace ostrel
