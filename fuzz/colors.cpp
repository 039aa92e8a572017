// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colors.hpp"
#include "input.hpp"

#include <algorithm>
#include <cstring>

using namespace ostrel;

namespace {

// Lower-case digits fail, so the upper case is part of the rule.
bool sixHexDigits(const std::string& text) {
    return text.size() == 6 && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

} // namespace

// Any colour text gives six upper-case hex digits; a colour number gives its red, green and blue.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string hex = ColorToHex(text);
    FUZZ_CHECK(sixHexDigits(hex));
    const bool digitsOnly =
        !text.empty() && text.size() <= 8 && text.find_first_not_of("0123456789") == std::string::npos;
    // Only plain decimal numbers up to 256 * 256 * 256 - 1 have their exact result checked; other
    // texts are checked for shape alone.
    if (digitsOnly && LeadingNumber(text) <= 16777215) {
        const long long colour = LeadingNumber(text);
        char expected[7];
        // Red is the lowest byte but is printed first: 255 gives FF0000 and 16711680 gives 0000FF.
        std::snprintf(expected, sizeof expected, "%02llX%02llX%02llX", colour % 256, colour / 256 % 256,
                      colour / 65536);
        FUZZ_CHECK(hex == expected);
    }

    long long number = 0;
    std::memcpy(&number, data, std::min(size, sizeof number));
    FUZZ_CHECK(sixHexDigits(ColorNumberToHex(number)));
    // Only the low 24 bits may count, also for negative numbers: -1 must give the same as
    // 16777215.
    FUZZ_CHECK(ColorNumberToHex(number) == ColorNumberToHex(number & 0xFFFFFF));
    return 0;
}
