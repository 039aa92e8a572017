// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/weekinput.hpp"
#include "input.hpp"
#include "timeframes/framechecks.hpp"

#include <algorithm>

using namespace ostrel;

// Choosing a week by number and year: either the week's dates or a message, never both; an accepted
// year box lies between 1753 and 9999; the week box shows the number it was read as.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::Texts(data, size, 3);
    const std::string& weekText = texts[0];
    const std::string& yearMask = texts[1];
    const std::string& currentYear = texts[2];

    const WeekSelection selection =
        CheckWeekNumber(weekText, yearMask, currentYear, TimeframeField::MaskEdBox2);
    FUZZ_CHECK(selection.dates.has_value() != selection.notice.has_value());
    if (!weekText.empty())
        FUZZ_CHECK(selection.weekText == std::to_string(LeadingNumber(weekText)));
    if (selection.notice) {
        const int focus = selection.notice->focus;
        FUZZ_CHECK(focus == 0 || focus == static_cast<int>(TimeframeField::MaskEdBox2));
        FUZZ_CHECK(selection.year.empty());
        return 0;
    }
    const bool yearBlank =
        std::all_of(yearMask.begin(), yearMask.end(), [](char c) { return c == '_' || c == ' '; });
    if (yearBlank) {
        FUZZ_CHECK(selection.year == currentYear);
    } else {
        FUZZ_CHECK(selection.year == yearMask);
        FUZZ_CHECK(LeadingNumber(yearMask) >= 1753 && LeadingNumber(yearMask) <= 9999);
    }
    FUZZ_CHECK(*selection.dates == wcal(selection.year, fuzz::NumberOf(weekText)));
    return 0;
}
