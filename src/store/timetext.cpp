// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/timetext.hpp"

#include <utility>
#include <vector>

namespace ostrel {

namespace {

using Duration = DurationValue;

// Plain ASCII, independent of the locale.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// For text of blanks alone the two ends meet and the result is empty.
std::string Trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// Pads a single character and cuts nothing: 5 gives "05", 100 stays "100" and -3 stays "-3".
std::string TwoDigits(long long value) {
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

// The hours and minutes texts of a duration, after the normalisation every
// duration routine applies: "" and "0" mean "0:0", no colon means whole hours.
std::pair<std::string, std::string> DurationParts(std::string text) {
    if (text.empty() || text == "0")
        text = "0:0";
    if (!HasColon(text))
        text += ":0";
    const std::size_t colon = text.find(':');
    const std::size_t next = text.find(':', colon + 1);
    // Text after a second colon is dropped: "1:30:45" gives "1" and "30". Without a second colon
    // `next` is npos, and the huge length that results is cut by substr to the end of the text.
    return {text.substr(0, colon), text.substr(colon + 1, next - colon - 1)};
}

// Parts that are not numbers count as 0, and minutes are taken as written: "1:75" stays 1 hour and
// 75 minutes.
Duration ReadDuration(std::string text) {
    const auto [hours, minutes] = DurationParts(std::move(text));
    return {LeadingNumber(hours), LeadingNumber(minutes)};
}

// Minutes are not padded: one hour and five minutes reads "1:5".
std::string DurationText(const Duration& d) {
    return std::to_string(d.hours) + ":" + std::to_string(d.minutes);
}

// to - from, borrowing an hour for the minutes; the result is not normalised
// further, so a negative difference reads "-1:30" for minus one hour plus 30.
Duration Difference(const Duration& from, Duration to) {
    // From 1:45 to 3:15: 2 hours, then 15 is less than 45, so an hour is borrowed and 75 - 45
    // leaves 1:30.
    Duration result{to.hours - from.hours, 0};
    if (to.minutes < from.minutes) {
        to.minutes += 60;
        --result.hours;
    }
    result.minutes = to.minutes - from.minutes;
    // Reached when a part came in with more than 59 minutes: from 0:10 to 0:90 the difference of
    // 80 becomes 1:20.
    if (result.minutes >= 60) {
        result.minutes -= 60;
        ++result.hours;
    }
    return result;
}

// Only one carry: callers never hold more than 59 minutes per part.
Duration Sum(const Duration& a, const Duration& b) {
    // For example 1:45 and 2:30 make 3:75, carried to 4:15.
    Duration result{a.hours + b.hours, a.minutes + b.minutes};
    if (result.minutes > 59) {
        result.minutes -= 60;
        ++result.hours;
    }
    return result;
}

int DayMinutes(const ClockTime& t) {
    return t.hour * 60 + t.minute;
}
int DaySeconds(const ClockTime& t) {
    return DayMinutes(t) * 60 + t.second;
}

// Unreadable clock text counts as midnight rather than failing.
ClockTime ClockOrMidnight(const std::string& text) {
    return ParseClock(text).value_or(ClockTime{});
}

std::string SpanOf(const std::string& start, const std::string& end) {
    const ClockTime from = ClockOrMidnight(start);
    const ClockTime to = ClockOrMidnight(end);
    // Seconds are left out. 09:00 to 11:00 differs by 2:0 and gives "3:0", 09:00 to 10:30 gives
    // "2:30" and equal times give "1:0". A difference of minutes alone, such as 09:00 to 09:30,
    // stays "0:30".
    Duration span = Difference({from.hour, from.minute}, {to.hour, to.minute});
    // The end names the last hour slot taken, so a whole-hour span includes it.
    if (!(span.hours == 0 && span.minutes != 0))
        ++span.hours;
    return DurationText(span);
}

// The designator of "09:30 AM": the word after the first blank.
std::string DesignatorOf(const std::string& text) {
    // A blank is required: "09:30 am" gives "AM", but "09:30AM" gives an empty string, although
    // ParseClock reads both.
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return {};
    const std::size_t next = text.find(' ', blank + 1);
    std::string word = text.substr(blank + 1, next - blank - 1);
    for (char& c : word)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return word;
}

std::string HHMM(const ClockTime& t) {
    return TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
}

// The last minute marked AM, 719; 12:00 is minute 720 and gets PM. Being in whole minutes, it also
// covers 11:59:59.
constexpr int LastMorningMinute = 11 * 60 + 59;

} // namespace

// Reads blanks, a sign and digits, and stops at the first other character: " -12abc" gives -12.
// Text without a number gives 0, so callers cannot tell it from a written zero.
long long LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    int significant = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Leading zeros do not count towards the 18 digits, so a long run of them before a short
        // number is still read.
        if (value == 0 && text[i] == '0')
            continue;
        // 18 digits keep every sum and difference of two values inside long long.
        if (++significant > 18)
            return 0;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// The first argument is taken from the second: "1:45" and "3:15" give "1:30".
std::string DurationDiff(std::string a, std::string b) {
    return DurationText(Difference(ReadDuration(std::move(a)), ReadDuration(std::move(b))));
}

std::string DurationAdd(std::string a, std::string b) {
    return DurationText(Sum(ReadDuration(std::move(a)), ReadDuration(std::move(b))));
}

// Both parts get at least two digits, "0:5" and "0:3" giving "00:08"; hours above 99 keep their
// length.
std::string DurationAddPadded(std::string a, std::string b) {
    const Duration sum = Sum(ReadDuration(std::move(a)), ReadDuration(std::move(b)));
    return TwoDigits(sum.hours) + ":" + TwoDigits(sum.minutes);
}

std::string PadDuration(std::string a) {
    // Works on the parts as written: a part of two or more characters is kept
    // as it is ("007:5" gives "007:05"), not read as a number and rewritten.
    const auto [hours, minutes] = DurationParts(std::move(a));
    // An empty part is left empty: "1:" gives "01:", while empty text has become "0:0" before this
    // and gives "00:00".
    auto pad = [](const std::string& part) { return part.size() == 1 ? "0" + part : part; };
    return pad(hours) + ":" + pad(minutes);
}

bool DurationNotLess(std::string a, std::string b) {
    // The argument types select the DurationValue overload, so this is no recursion.
    return DurationNotLess(ReadDuration(std::move(a)), ReadDuration(std::move(b)));
}

bool DurationGreater(std::string a, std::string b) {
    return DurationGreater(ReadDuration(std::move(a)), ReadDuration(std::move(b)));
}

// Lets a caller read the text once and then add or compare the values without parsing again.
DurationValue ParseDuration(const std::string& text) {
    return ReadDuration(text);
}

DurationValue DurationSum(const DurationValue& a, const DurationValue& b) {
    return Sum(a, b);
}

DurationValue DurationDifference(const DurationValue& a, const DurationValue& b) {
    return Difference(a, b);
}

// Hours decide first and minutes break the tie, so the minutes must be below 60 for the order to
// be that of the lengths. Equal durations give true.
bool DurationNotLess(const DurationValue& x, const DurationValue& y) {
    if (x.hours != y.hours)
        return x.hours > y.hours;
    return x.minutes >= y.minutes;
}

// As DurationNotLess, except that equal durations give false.
bool DurationGreater(const DurationValue& x, const DurationValue& y) {
    if (x.hours != y.hours)
        return x.hours > y.hours;
    return x.minutes > y.minutes;
}

std::string DurationValueText(const DurationValue& d) {
    return DurationText(d);
}

// Reads "9:30", "09:30:15", "9 AM" or "9:30pm" into a 24-hour time. Text that does not fit gives
// nullopt, which leaves the choice to the caller; ClockOrMidnight makes it midnight.
std::optional<ClockTime> ParseClock(const std::string& text) {
    std::string body = Trimmed(text);
    enum class Half { None, Am, Pm } half = Half::None;
    if (body.size() >= 2) {
        const char a = body[body.size() - 2];
        const char m = body[body.size() - 1];
        if (m == 'M' || m == 'm') {
            if (a == 'A' || a == 'a')
                half = Half::Am;
            else if (a == 'P' || a == 'p')
                half = Half::Pm;
        }
        // The blank before the designator goes too. "AM" alone leaves an empty body, which the
        // loop below refuses.
        if (half != Half::None)
            body = Trimmed(body.substr(0, body.size() - 2));
    }

    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = body.find(':', start);
        const std::string part = body.substr(start, colon == std::string::npos ? colon : colon - start);
        // With at most two characters, testing the first and the last tests the whole part, so
        // std::stoi cannot fail. "9:" is refused for its empty second part.
        if (part.empty() || part.size() > 2 || !IsDigit(part[0]) || !IsDigit(part.back()))
            return std::nullopt;
        parts.push_back(std::stoi(part));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    // A lone number needs AM or PM: "9 AM" is a time, "9" is not.
    if (parts.size() > 3 || (parts.size() == 1 && half == Half::None))
        return std::nullopt;

    ClockTime t{parts[0], parts.size() > 1 ? parts[1] : 0, parts.size() > 2 ? parts[2] : 0};
    if (t.minute > 59 || t.second > 59)
        return std::nullopt;
    // Without a designator the hour runs from 0 to 23, so "24:00" is refused.
    if (half == Half::None)
        return t.hour <= 23 ? std::optional(t) : std::nullopt;
    if (t.hour > 12)
        return std::nullopt;
    // 12:30 AM becomes 00:30 and 1:15 PM becomes 13:15, while 12 PM stays 12.
    if (half == Half::Am && t.hour == 12)
        t.hour = 0;
    else if (half == Half::Pm && t.hour != 12)
        t.hour += 12; // so 00 PM is noon too
    return t;
}

// Minutes since midnight, 0 to 1439: "1:15 PM" gives 795.
std::optional<int> ClockMinutes(const std::string& text) {
    const auto t = ParseClock(text);
    return t ? std::optional(DayMinutes(*t)) : std::nullopt;
}

std::optional<std::string> ClockHHMM(const std::string& text) {
    const auto t = ParseClock(text);
    return t ? std::optional(HHMM(*t)) : std::nullopt;
}

std::optional<std::string> ClockHHMMSS(const std::string& text) {
    const auto t = ParseClock(text);
    return t ? std::optional(HHMM(*t) + ":" + TwoDigits(t->second)) : std::nullopt;
}

std::string ClockSpan(std::string start, std::string end) {
    return SpanOf(start, end);
}

// Works on the "HH:MM:SS" form; the seconds play no part, so the count is
// that of ClockSpan.
std::string ClockSpanText(std::string start, std::string end) {
    return SpanOf(start, end);
}

bool AmPmNotEarlier(std::string first, std::string second) {
    const std::string firstHalf = DesignatorOf(first);
    const std::string secondHalf = DesignatorOf(second);
    // The halves are compared before the clock times: PM followed by AM is earlier, and other
    // unequal halves, also when one is missing, count as not earlier.
    if (secondHalf == "AM" && firstHalf == "PM")
        return false;
    if (firstHalf != secondHalf)
        return true;
    // Both texts have the same half here. 12:30 PM and 1:00 PM compare as 45000 and 46800 seconds,
    // which gives true, as do equal times.
    return DaySeconds(ClockOrMidnight(second)) >= DaySeconds(ClockOrMidnight(first));
}

// Expects 24-hour text. Before noon the parsed time is written out, so "0:30" gives "00:30 AM" and
// unreadable text "00:00 AM".
std::string To12Hour(std::string t) {
    const ClockTime clock = ClockOrMidnight(t);
    if (DayMinutes(clock) <= LastMorningMinute)
        return HHMM(clock) + " AM";
    const std::size_t colon = t.find(':');
    // From noon on the parts are cut from the text itself: "13:05" gives 1 and so "01:05 PM", and
    // "12:00" gives 0, written as 12. Minutes stay as typed and seconds are dropped.
    const long long hour = LeadingNumber(t.substr(0, colon)) - 12;
    const std::string hourText = hour == 0 ? "12" : TwoDigits(hour);
    std::string minutes;
    if (colon != std::string::npos) {
        const std::size_t next = t.find(':', colon + 1);
        minutes = t.substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
    }
    return hourText + ":" + minutes + " PM";
}

// As To12Hour, but the afternoon hour is not lowered: "13:05" gives "13:05 PM". What follows the
// first colon is kept whole, so seconds survive in the afternoon but not in the morning.
std::string To12HourKeepHour(std::string label) {
    const ClockTime clock = ClockOrMidnight(label);
    if (DayMinutes(clock) <= LastMorningMinute)
        return HHMM(clock) + " AM";
    const std::size_t colon = label.find(':');
    const std::string rest = colon == std::string::npos ? std::string() : label.substr(colon + 1);
    return TwoDigits(LeadingNumber(label.substr(0, colon))) + ":" + rest + " PM";
}

// The designator must be exactly "AM" or "PM"; anything else gives nullopt. "1" with PM gives
// "13:00", and a morning hour is not padded, so "9" gives "9:00".
std::optional<std::string> HourTo24(std::string hour, std::string designator) {
    if (designator == "AM")
        return hour == "12" ? "00:00" : hour + ":00";
    if (designator == "PM")
        return hour == "12" ? "12:00" : std::to_string(LeadingNumber(hour) + 12) + ":00";
    return std::nullopt;
}

bool ValidHourEntry(std::string text) {
    // An underscore marks a place of the entry mask not yet filled in. 12 is the highest hour
    // accepted.
    return !HasMaskBlank(text) && LeadingNumber(text) < 13;
}

bool ValidTimeEntry(std::string text) {
    // Takes the first two and the last two characters, so it relies on a fixed-width entry such as
    // "09:30". What stands between them is not looked at.
    const std::string hours = text.substr(0, 2);
    const std::string minutes = text.size() > 2 ? text.substr(text.size() - 2) : text;
    if (HasMaskBlank(hours) || HasMaskBlank(minutes))
        return false;
    return LeadingNumber(minutes) < 60 && LeadingNumber(hours) < 13;
}

bool HasColon(const std::string& text) {
    return text.find(':') != std::string::npos;
}

bool HasMaskBlank(const std::string& text) {
    return text.find('_') != std::string::npos;
}

} // namespace ostrel
