// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/timetext.hpp"
#include "input.hpp"

using namespace ostrel;

namespace {

// A clock text and everything read from it.
void checkClock(const std::string& text) {
    const std::optional<ClockTime> clock = ParseClock(text);
    const std::optional<int> minutes = ClockMinutes(text);
    const std::optional<std::string> hhmm = ClockHHMM(text);
    const std::optional<std::string> hhmmss = ClockHHMMSS(text);
    FUZZ_CHECK(clock.has_value() == minutes.has_value() && clock.has_value() == hhmm.has_value() &&
               clock.has_value() == hhmmss.has_value());
    if (clock) {
        FUZZ_CHECK(clock->hour >= 0 && clock->hour <= 23 && clock->minute >= 0 && clock->minute <= 59 &&
                   clock->second >= 0 && clock->second <= 59);
        FUZZ_CHECK(*minutes == clock->hour * 60 + clock->minute);
        FUZZ_CHECK(hhmm->size() == 5 && hhmmss->size() == 8 && hhmmss->starts_with(*hhmm));
        FUZZ_CHECK(ClockMinutes(*hhmm) == minutes);
        // The 12-hour form reads back as the same minute of the day.
        const std::string twelve = To12Hour(*hhmm);
        FUZZ_CHECK(ClockMinutes(twelve) == minutes);
        FUZZ_CHECK(AmPmNotEarlier(twelve, twelve));
    }
    (void)To12Hour(text);
    (void)To12HourKeepHour(text);
    (void)ValidHourEntry(text);
    (void)ValidTimeEntry(text);
    FUZZ_CHECK(HasColon(text) == (text.find(':') != std::string::npos));
    FUZZ_CHECK(HasMaskBlank(text) == (text.find('_') != std::string::npos));
}

// "h:m" as DurationAdd writes it, with m from 0 to 59 and an hour of at most 17 digits, so that the
// sum and difference of two of them read back whole (LeadingNumber gives 0 beyond 18 digits).
bool plainDuration(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string hours = text.substr(0, colon);
    const long long minutes = LeadingNumber(text.substr(colon + 1));
    return minutes >= 0 && minutes <= 59 && hours.size() - (hours.starts_with('-') ? 1 : 0) <= 17;
}

} // namespace

// Every duration and clock routine on two texts, with the rules that hold for any input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::Texts(data, size, 2);
    const std::string& a = texts[0];
    const std::string& b = texts[1];

    (void)LeadingNumber(a);
    (void)DurationDiff(a, b);
    (void)DurationAddPadded(a, b);
    (void)PadDuration(a);
    FUZZ_CHECK(DurationAdd(a, b) == DurationAdd(b, a));
    FUZZ_CHECK(DurationNotLess(a, b) == !DurationGreater(b, a));
    FUZZ_CHECK(DurationNotLess(a, a) && !DurationGreater(a, a));
    // Durations of whole minutes (0 to 59 past the hour): the difference added back gives the later one.
    const std::string na = DurationAdd(a, "0");
    const std::string nb = DurationAdd(b, "0");
    if (plainDuration(na) && plainDuration(nb))
        FUZZ_CHECK(DurationAdd(na, DurationDiff(na, nb)) == nb);

    checkClock(a);
    checkClock(b);
    (void)ClockSpan(a, b);
    (void)ClockSpanText(a, b);
    (void)AmPmNotEarlier(a, b);
    for (const char* designator : {"AM", "PM"}) {
        const std::optional<std::string> hour = HourTo24(a, designator);
        FUZZ_CHECK(hour.has_value());
        if (ValidHourEntry(a) && a.size() == 2 && a[0] >= '0' && a[0] <= '9' && a[1] >= '0' && a[1] <= '9')
            FUZZ_CHECK(ClockMinutes(*hour).has_value());
    }
    FUZZ_CHECK(!HourTo24(a, b).has_value() || b == "AM" || b == "PM");
    return 0;
}
