// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/inputchecks.hpp"

#include <algorithm>
#include <cctype>

namespace ostrel {

namespace {

// Empty text fails here, because all_of alone would accept it. The plain range test also refuses
// signs, spaces and any byte outside ASCII.
bool digits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks nothing itself: callers pass text that digits() accepted and that is at most four
// characters long, so the sum cannot overflow an int.
int number(const std::string& text) {
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

std::size_t CharacterCount(const std::string& text) {
    // In UTF-8 every byte after a character's first has the form 10xxxxxx, so leaving those out
    // counts characters. "é" is the bytes C3 A9: C3 counts, A9 does not, which gives 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<Notice> LengthNotice(const std::string& text, std::size_t limit, const std::string& what) {
    if (CharacterCount(text) <= limit)
        return std::nullopt;
    return Tell(Say(OSTREL_TEXT("ostrel::core", "%1 may be at most %2 characters long."),
                    {Say(what), std::to_string(limit)}),
                PromptIcon::Information);
}

bool IsStoredDate(const std::string& text) {
    // The size is tested first, so the fixed positions read here and cut out below exist.
    if (text.size() != 10 || text[4] != '/' || text[7] != '/')
        return false;
    const std::string y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
    if (!digits(y) || !digits(m) || !digits(d))
        return false;
    const int year = number(y), month = number(m), day = number(d);
    // Four digits already cap the year at 9999. The month must be known to be 1 to 12 before it
    // indexes the table of lengths.
    if (year < 1753 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // 2024/02/29 passes as 29 <= 28 + 1; 1900/02/29 fails, since 1900 divides by 100 but not by
    // 400.
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<Notice> DateNotice(const std::string& text) {
    if (IsStoredDate(text))
        return std::nullopt;
    return Tell(Say(OSTREL_TEXT("ostrel::core",
                                "\"%1\" is not a date from 1753/01/01 to 9999/12/31 written yyyy/mm/dd."),
                    {text}),
                PromptIcon::Error);
}

bool IsStoredDuration(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string hours = text.substr(0, colon), minutes = text.substr(colon + 1);
    // The length is tested before number() runs, which keeps its input short. A second colon falls
    // into the minutes and fails digits(). "12:5" passes as five minutes, "12:60" does not.
    return digits(hours) && hours.size() <= 3 && digits(minutes) && minutes.size() <= 2 &&
           number(minutes) < 60;
}

bool IsSoundDuration(const std::string& text) {
    return IsStoredDuration(text) || text.empty() || (digits(text) && text.size() <= 3);
}

DurationValue SoundDuration(const std::string& text) {
    // The stored form read in place, as the duration routines read it: this
    // runs for every final task in the longest loops.
    const std::size_t colon = text.find(':');
    const std::size_t minuteDigits = colon == std::string::npos ? 0 : text.size() - colon - 1;
    // Without a colon the position is npos, far above 3, so such text skips this block.
    if (colon >= 1 && colon <= 3 && minuteDigits >= 1 && minuteDigits <= 2) {
        DurationValue value;
        bool stored = true;
        for (std::size_t i = 0; i < text.size() && stored; ++i) {
            if (i == colon)
                continue;
            // A character that is no digit still goes into the sum below, but the loop then ends
            // and the value is dropped.
            stored = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
            long long& part = i < colon ? value.hours : value.minutes;
            part = part * 10 + (text[i] - '0');
        }
        if (stored && value.minutes < 60)
            return value;
    }
    // Whole hours such as "3" and empty text get this far and are parsed; "5:-90" has three
    // characters after its colon, fails both forms and gives the empty value.
    return IsSoundDuration(text) ? ParseDuration(text) : DurationValue{};
}

bool IsSoundFrame(const std::string& start, const std::string& end) {
    const std::optional<int> from = ClockMinutes(start);
    const std::optional<int> to = ClockMinutes(end);
    // Equal times pass: the end names the last hour, so a frame that starts and ends at the same
    // hour lasts that one hour.
    return from && to && *to >= *from;
}

bool IsStoredFrameTime(const std::string& text) {
    if (text.size() != 5 || text[2] != ' ')
        return false;
    const std::string hour = text.substr(0, 2), half = text.substr(3);
    return digits(hour) && number(hour) <= 12 && (half == "AM" || half == "PM");
}

} // namespace ostrel
