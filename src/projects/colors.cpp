// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colors.hpp"

#include <optional>

namespace ostrel {

namespace {

// A whole number, blanks around it allowed; no value for anything else.
std::optional<long long> WholeNumber(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const std::size_t last = text.find_last_not_of(" \t");
    bool negative = false;
    if (text[first] == '-' || text[first] == '+') {
        negative = text[first] == '-';
        ++first;
    }
    // A sign alone ends here: for "-", first has moved to 1 while last is still 0.
    if (first > last)
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        // Far beyond any colour; stop before the arithmetic overflows.
        if (value > 99'999'999'999'999'999LL)
            return std::nullopt;
        // The check above lets at most 99,999,999,999,999,999 through, so the result has at most
        // 18 digits and fits, also when negated below.
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Uses the low eight bits only, four for each digit.
std::string HexByte(long long value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[(value >> 4) & 15], digits[value & 15]};
}

// One line per row of the picker, left to right.
// clang-format off
constexpr std::array<Swatch, PaletteSize> swatches = {{
    {0, 0},         {9, 128},       {14, 16512},     {19, 32896},     {24, 32768},     {29, 8421376},   {34, 8388608},   {39, 8388736},
    {2, 8421504},   {8, 192},       {13, 16576},     {18, 49344},     {23, 49152},     {28, 12632064},  {33, 12582912},  {38, 12583104},
    {3, 12632256},  {7, 255},       {12, 33023},     {17, 65535},     {22, 65280},     {27, 16776960},  {32, 16711680},  {37, 16711935},
    {4, 14737632},  {6, 8421631},   {11, 8438015},   {16, 8454143},   {21, 8454016},   {26, 16777088},  {31, 16744576},  {36, 16744703},
    {5, 16777215},  {1, 12632319},  {10, 12640511},  {15, 12648447},  {20, 12648384},  {25, 16777152},  {30, 16761024},  {35, 16761087},
}};
// clang-format on

} // namespace

// Each mask picks one byte and the division moves it down: 33023 has red 255, green 32768 / 256 =
// 128 and blue 0, giving "FF8000". Bits above the lowest 24 are dropped.
std::string ColorNumberToHex(long long colour) {
    const long long red = colour & 255;
    const long long green = (colour & 65280) / 256;
    const long long blue = (colour & 16711680) / 65536;
    return HexByte(red) + HexByte(green) + HexByte(blue);
}

std::string ColorToHex(const std::string& colour) {
    const auto number = WholeNumber(colour);
    // Tests whether there is a number, not whether it is zero, so "0" gives black, "000000".
    return number ? ColorNumberToHex(*number) : "FFFFFF";
}

const std::array<Swatch, PaletteSize>& PaletteSwatches() {
    return swatches;
}

// A swatch's number is not its place in the array: number 1 stands at position 33. The search
// therefore compares numbers instead of indexing. No swatch has a negative colour, so -1 cannot be
// mistaken for one.
long PaletteColour(int index) {
    for (const Swatch& s : swatches)
        if (s.index == index)
            return s.colour;
    return -1;
}

} // namespace ostrel
