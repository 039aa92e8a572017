// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Durations and clock times are kept as text ("h:m" durations, clock texts such
// as "09 AM" or "21:00"); all arithmetic on them goes through these routines.
// Nothing here depends on the machine's locale.
//
// Duration arguments are read like this: "" and "0" mean "0:0"; a text without
// ":" is a number of hours ("5" is "5:0"); otherwise hours before the ":" and
// minutes after it. A part that is not a number counts as 0.

namespace ostrel {

// The leading whole number of a text, as a typed box shows it: blanks before
// it are skipped, a sign is allowed, anything after the digits is ignored.
// "05" -> 5, "-3" -> -3, "3a" -> 3, "abc" -> 0. Values beyond 18 digits give 0.
long long LeadingNumber(const std::string& text);

std::string DurationDiff(std::string a, std::string b); // b - a
std::string DurationAdd(std::string a, std::string b);
std::string DurationAddPadded(std::string a, std::string b);
std::string PadDuration(std::string a);
bool DurationNotLess(std::string a, std::string b);
bool DurationGreater(std::string a, std::string b);

// A duration read once, for sums and comparisons in long loops: exactly the
// arithmetic of the routines above (one carry per sum, hours compared before
// minutes), without making text at every step.
struct DurationValue {
    long long hours = 0;
    long long minutes = 0;
    friend bool operator==(const DurationValue&, const DurationValue&) = default;
};
DurationValue ParseDuration(const std::string& text);
DurationValue DurationSum(const DurationValue& a, const DurationValue& b);        // as DurationAdd
DurationValue DurationDifference(const DurationValue& a, const DurationValue& b); // b - a, as DurationDiff
bool DurationNotLess(const DurationValue& a, const DurationValue& b);
bool DurationGreater(const DurationValue& a, const DurationValue& b);
std::string DurationValueText(const DurationValue& d); // "h:m"

// A time of day read from clock text.
struct ClockTime {
    int hour = 0; // 0..23
    int minute = 0;
    int second = 0;
    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

// Reads clock text: "HH:MM", "HH:MM:SS", "H AM", "HH:MM PM", "HH:MM:SS AM"
// (one or two digits per part, designator in either case, blanks before it
// optional). A bare number without a designator is not a clock text.
// With a designator the hour is 0..12: 12 AM and 00 AM are midnight, 12 PM and
// 00 PM are noon (an hour of 0 with PM is read as 12, as HourTo24 does).
std::optional<ClockTime> ParseClock(const std::string& text);
// Minutes since midnight (seconds dropped).
std::optional<int> ClockMinutes(const std::string& text);
// The clock as "HH:MM" (what ClockSpan works on) and as "HH:MM:SS" (what
// ClockSpanText works on).
std::optional<std::string> ClockHHMM(const std::string& text);
std::optional<std::string> ClockHHMMSS(const std::string& text);

// Number of hour slots from start to end when end names the last slot taken:
// a whole-hour span counts its last hour too ("09 AM".."11 AM" is "3:0"),
// a span shorter than an hour does not ("09:30".."10:00" is "0:30").
// Text that is not a clock counts as midnight.
std::string ClockSpan(std::string start, std::string end);
std::string ClockSpanText(std::string start, std::string end);

// True when second is not earlier than first; both "time AM" / "time PM".
bool AmPmNotEarlier(std::string first, std::string second);

// "HH:MM" (24-hour) to "hh:mm AM/PM". Times up to 11:59 keep their hour, so
// 00:30 gives "00:30 AM"; 12:30 gives "12:30 PM", 13:05 "01:05 PM".
std::string To12Hour(std::string t);
// For the hour labels of the time-frame grid ("1:00 PM"): the hour stays as
// written, two digits, and " PM" is appended again ("01:00 PM PM"). Callers
// read only the first two characters and the last two.
std::string To12HourKeepHour(std::string label);
// "09" AM -> "09:00", "12" AM -> "00:00", "12" PM -> "12:00", "09" PM -> "21:00";
// no value for any designator other than "AM" or "PM".
std::optional<std::string> HourTo24(std::string hour, std::string designator);

// Checks of the masked entries: a two-character hour ("00".."12") and "##:##".
bool ValidHourEntry(std::string text);
bool ValidTimeEntry(std::string text);

bool HasColon(const std::string& text);
bool HasMaskBlank(const std::string& text); // the masks show a blank as "_"

} // namespace ostrel
