// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/weeks.hpp"
#include "input.hpp"
#include "timeframes/weekinput.hpp"

using namespace ostrel;

// weekfind and wcal agree: a date lies in the week wcal gives for its week number. Week 1 holds 1
// January and the days after it up to the first Saturday from place 0; every later week holds real
// dates one day apart, Sunday to Saturday, each at its weekday's place.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::Texts(data, size, 3);
    const std::string& date = texts[0];
    const std::string& year = texts[1];
    const int number = fuzz::NumberOf(texts[2]);

    const std::optional<CivilDate> parsed = ParseDate(date);
    FUZZ_CHECK(parsed.has_value() == IsValidDate(date));
    const int week = weekfind(date);
    if (parsed) {
        FUZZ_CHECK(FormatDate(*parsed) == date);
        FUZZ_CHECK(week >= 1 && week <= 54);
        const std::array<std::string, 8> days = wcal(date.substr(0, 4), week);
        const int place = week == 1 ? DayOfYear(*parsed) - 1 : WeekdayNumber(date) - 1;
        FUZZ_CHECK(days[static_cast<std::size_t>(place)] == date);
        FUZZ_CHECK(WeekOfDate(date) == days);
        const long long shift = LeadingNumber(year);
        if (const std::optional<std::string> later = AddDays(date, shift))
            FUZZ_CHECK(AddDays(*later, -shift) == date);
    } else {
        FUZZ_CHECK(week == 0 && WeekdayNumber(date) == 0);
        FUZZ_CHECK(WeekOfDate(date) == (std::array<std::string, 8>{}));
    }

    const std::array<std::string, 8> days = wcal(year, number);
    FUZZ_CHECK(days[7].empty());
    std::optional<std::string> previous;
    for (std::size_t place = 0; place < 7; ++place) {
        if (days[place].empty())
            continue;
        const std::optional<CivilDate> day = ParseDate(days[place]);
        FUZZ_CHECK(day.has_value());
        if (number == 1)
            FUZZ_CHECK(day->month == 1 && day->day == static_cast<int>(place) + 1 &&
                       (place == 0 || WeekdayNumber(*day) != 1));
        else
            FUZZ_CHECK(WeekdayNumber(*day) == static_cast<int>(place) + 1);
        if (previous)
            FUZZ_CHECK(AddDays(*previous, 1) == days[place]);
        previous = days[place];
        if (day->year == LeadingNumber(year))
            FUZZ_CHECK(weekfind(days[place]) == number);
    }
    return 0;
}
