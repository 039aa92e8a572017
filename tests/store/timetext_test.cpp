// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/timetext.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ostrel {
namespace {

using TextOfTwo = std::string (*)(std::string, std::string);
using TextOfOne = std::string (*)(std::string);
using TestOfOne = bool (*)(std::string);

// One row for a routine that takes two texts. The pointer in call picks the routine, so one table
// can mix several of them, and routine is only its name for the failure trace. The duration table
// and the clock span table both use this type.
struct TextCase {
    const char* routine;
    TextOfTwo call;
    std::string a;
    std::string b;
    std::string expected;
};

// DurationDiff takes the first text from the second: 1:45 to 3:10 is 190 - 105 = 85 minutes, so
// 1:25. Minutes are written without a leading zero, as in 2:0, except by DurationAddPadded, which
// fills both parts to two digits and lets hours grow past them, as in 101:00. Minutes above 59
// carry into hours, a missing part or a text without digits counts as 0, and hours may be larger
// than 32 bits hold.
const TextCase durationCases[] = {
    {"DurationDiff", DurationDiff, "1:45", "3:10", "1:25"},
    {"DurationDiff", DurationDiff, "", "2", "2:0"},
    {"DurationDiff", DurationDiff, "2:00", "1:30", "-1:30"}, // negative: minus one hour plus 30
    {"DurationDiff", DurationDiff, "5", "7:15", "2:15"},
    {"DurationDiff", DurationDiff, "0", "0", "0:0"},
    {"DurationDiff", DurationDiff, "0:0", "0:90", "1:30"},
    {"DurationDiff", DurationDiff, "0:30", "1:30", "1:0"},
    {"DurationDiff", DurationDiff, "1:59", "2:0", "0:1"},
    {"DurationDiff", DurationDiff, "100:10", "2500:05", "2399:55"},
    {"DurationAdd", DurationAdd, "1:45", "2:30", "4:15"},
    {"DurationAdd", DurationAdd, "0:90", "0:0", "1:30"},
    {"DurationAdd", DurationAdd, "0:59", "0:1", "1:0"},
    {"DurationAdd", DurationAdd, "0:59", "0:0", "0:59"},
    {"DurationAdd", DurationAdd, "2:30", "3:45", "6:15"},
    {"DurationAdd", DurationAdd, "3", "", "3:0"},
    {"DurationAdd", DurationAdd, "02:05", "01:05", "3:10"},
    {"DurationAdd", DurationAdd, "123456789012:30", "1:45", "123456789014:15"},
    {"DurationAdd", DurationAdd, "abc", "x:y", "0:0"},
    {"DurationAddPadded", DurationAddPadded, "1:45", "2:30", "04:15"},
    {"DurationAddPadded", DurationAddPadded, "99:30", "1:30", "101:00"},
    {"DurationAddPadded", DurationAddPadded, "0", "", "00:00"},
    {"DurationAddPadded", DurationAddPadded, "0:5", "0:0", "00:05"},
    {"DurationAddPadded", DurationAddPadded, "9:55", "0:5", "10:00"},
    {"DurationAddPadded", DurationAddPadded, "12:10", "0:20", "12:30"},
};

// The trace rebuilds the call from the row, so a failure names the routine and both arguments.
// EXPECT lets the remaining rows run after a failure.
TEST(TimeText, DurationArithmetic) {
    for (const TextCase& c : durationCases) {
        SCOPED_TRACE(std::string(c.routine) + "(" + c.a + "; " + c.b + ")");
        EXPECT_EQ(c.call(c.a, c.b), c.expected);
    }
}

// One duration and the text PadDuration must make of it.
struct PadCase {
    std::string duration;
    std::string padded;
};

// Each part is filled to at least two digits, and missing minutes become 00, so 7 gives 07:00. The
// value is not worked out anew: 007:5 keeps its three-digit hour and only the minutes gain a zero.
const PadCase padCases[] = {
    {"1:5", "01:05"},
    {"7", "07:00"},
    {"", "00:00"},
    {"0", "00:00"},
    {"0:0", "00:00"},
    {"12:30", "12:30"},
    {"120:5", "120:05"},
    {"02:30", "02:30"},
    // Parts of two or more characters stay as written.
    {"007:5", "007:05"},
    {"1:005", "01:005"},
    {"00:7", "00:07"},
};

TEST(TimeText, PadDuration) {
    for (const PadCase& c : padCases) {
        SCOPED_TRACE("PadDuration(" + c.duration + ")");
        EXPECT_EQ(PadDuration(c.duration), c.padded);
    }
}

// A pair of durations with the answers to a >= b (notLess) and a > b (greater). A row with greater
// true needs notLess true as well.
struct CompareCase {
    std::string a;
    std::string b;
    bool notLess;
    bool greater;
};

// Both comparisons on each pair: they differ only when the durations are equal.
const CompareCase compareCases[] = {
    {"2:0", "2:00", true, false},  {"", "0", true, false},       {"5", "5:0", true, false},
    {"2:1", "2:0", true, true},    {"2:0", "2:1", false, false}, {"1:59", "2:0", false, false},
    {"3:0", "2:59", true, true},   {"10:0", "9:0", true, true}, // by number, not by text
    {"9:0", "10:0", false, false}, {"0:30", "0:5", true, true},  {"-1:30", "0:0", false, false},
};

// Minutes compare as whole numbers, so 0:30 is greater than 0:5. A minus sign belongs to the hours
// alone: -1:30 is -60 + 30 = -30 minutes, which is less than 0:0.
TEST(TimeText, DurationComparisons) {
    for (const CompareCase& c : compareCases) {
        SCOPED_TRACE(c.a + " against " + c.b);
        EXPECT_EQ(DurationNotLess(c.a, c.b), c.notLess);
        EXPECT_EQ(DurationGreater(c.a, c.b), c.greater);
    }
}

// A clock text and its minutes since midnight, or nullopt where the text must be refused.
struct ClockCase {
    std::string text;
    std::optional<int> minutes;
};

// Hours alone are accepted only with a designator: 9 AM is 540, a bare 9 is refused. With a
// designator the hour runs from 0 to 12, and 00 means the same as 12, so 00 AM is 0 and 00 PM is
// 720. Seconds must be in range but do not count: 23:59:59 gives 23 * 60 + 59 = 1439, while
// 09:30:60 is refused. Blanks around the text and a lower-case designator do no harm.
const ClockCase clockCases[] = {
    {"09:30", 9 * 60 + 30},
    {"09 AM", 9 * 60},
    {"9 AM", 9 * 60},
    {"09:30 AM", 9 * 60 + 30},
    {"21:00:00", 21 * 60},
    {"12 AM", 0},
    {"00 AM", 0},
    {"12 PM", 12 * 60},
    {"00 PM", 12 * 60},
    {"01 PM", 13 * 60},
    {"11:59 PM", 23 * 60 + 59},
    {"9:05 pm", 21 * 60 + 5},
    {"9am", 9 * 60},
    {" 07:15 ", 7 * 60 + 15},
    {"00:00", 0},
    {"23:59:59", 23 * 60 + 59},
    {"", std::nullopt},
    {"9", std::nullopt},
    {"24:00", std::nullopt},
    {"13 PM", std::nullopt},
    {"09:60", std::nullopt},
    {"09:30:60", std::nullopt},
    {"ab:cd", std::nullopt},
    {"09:30:00:00", std::nullopt},
    {"123:00", std::nullopt},
    {":30", std::nullopt},
    {"09:", std::nullopt},
    {"AM", std::nullopt},
    {"12:00 PM PM", std::nullopt},
};

// The brackets in the trace make an empty text and outer blanks visible.
TEST(TimeText, ClockMinutes) {
    for (const ClockCase& c : clockCases) {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(ClockMinutes(c.text), c.minutes);
    }
}

// A clock text with its two normal 24-hour forms, without and with seconds.
struct NormalCase {
    std::string text;
    std::string hhmm;
    std::string hhmmss;
};

// Parts of one digit are filled up, so 9:5 becomes 09:05. Seconds that were not given become 00,
// and given ones survive only in the longer form: 21:07:09 gives 21:07 and 21:07:09.
const NormalCase normalCases[] = {
    {"09 AM", "09:00", "09:00:00"},    {"11 AM", "11:00", "11:00:00"}, {"01 PM", "13:00", "13:00:00"},
    {"03 PM", "15:00", "15:00:00"},    {"12 AM", "00:00", "00:00:00"}, {"9:5", "09:05", "09:05:00"},
    {"21:07:09", "21:07", "21:07:09"},
};

TEST(TimeText, NormalisedClockText) {
    for (const NormalCase& c : normalCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ClockHHMM(c.text), c.hhmm);
        EXPECT_EQ(ClockHHMMSS(c.text), c.hhmmss);
    }
    // Refusals stand outside the table because its columns are plain strings and cannot hold
    // nullopt. One text has an hour out of range, the other is no clock at all.
    EXPECT_EQ(ClockHHMM("25:00"), std::nullopt);
    EXPECT_EQ(ClockHHMMSS("noon"), std::nullopt);
}

// In these rows a span of an hour or more, or of nothing, counts the end hour in full: 09 AM to 11
// AM is 2:00 + 1:00 = 3:0, and 09 AM to 09 AM is 1:0. A shorter span that is not zero stays as it
// is, so 09:45 to 10:15 is 0:30 although it crosses an hour. Seconds are ignored: 21:00:00 to
// 23:30:59 is 2:30 + 1:00 = 3:30.
const TextCase spanCases[] = {
    {"ClockSpan", ClockSpan, "09 AM", "11 AM", "3:0"},
    {"ClockSpan", ClockSpan, "09 AM", "09 AM", "1:0"},
    {"ClockSpan", ClockSpan, "09:30", "10:00", "0:30"},
    {"ClockSpan", ClockSpan, "09:15", "11:45", "3:30"},
    {"ClockSpan", ClockSpan, "12 AM", "01 AM", "2:0"},
    {"ClockSpan", ClockSpan, "11 AM", "12 PM", "2:0"},
    {"ClockSpan", ClockSpan, "00 AM", "11 PM", "24:0"},
    {"ClockSpan", ClockSpan, "09:45", "10:15", "0:30"},
    {"ClockSpan", ClockSpan, "10:00", "10:45", "0:45"},
    {"ClockSpan", ClockSpan, "09:00", "10:30", "2:30"},
    {"ClockSpan", ClockSpan, "09:30 AM", "01:15 PM", "4:45"},
    {"ClockSpanText", ClockSpanText, "01 PM", "03 PM", "3:0"},
    {"ClockSpanText", ClockSpanText, "09 AM", "09 AM", "1:0"},
    {"ClockSpanText", ClockSpanText, "09:30", "10:00", "0:30"},
    {"ClockSpanText", ClockSpanText, "21:00:00", "23:30:59", "3:30"},
};

TEST(TimeText, ClockSpans) {
    for (const TextCase& c : spanCases) {
        SCOPED_TRACE(std::string(c.routine) + "(" + c.a + "; " + c.b + ")");
        EXPECT_EQ(c.call(c.a, c.b), c.expected);
    }
}

// Two twelve-hour texts; notEarlier says whether the second is at or after the first.
struct OrderCase {
    std::string first;
    std::string second;
    bool notEarlier;
};

// Both times lie on the same day, with no wrap over midnight: 11 PM then 01 AM is false, and so is
// 11:59 PM then 12 AM. Equal times are true, and 00 AM equals 12 AM in both directions.
const OrderCase orderCases[] = {
    {"11 PM", "01 AM", false},       {"11 AM", "01 PM", true},       {"10 AM", "09 AM", false},
    {"09 AM", "09 AM", true},        {"12 AM", "01 AM", true}, // 12 AM is midnight
    {"01 AM", "12 AM", false},       {"12 PM", "01 PM", true}, // 12 PM is noon
    {"01 PM", "12 PM", false},       {"00 AM", "12 AM", true},       {"12 AM", "00 AM", true},
    {"09:30 AM", "09:15 AM", false}, {"09:15 AM", "09:30 AM", true}, {"11:59 PM", "12 AM", false},
};

TEST(TimeText, AmPmNotEarlier) {
    for (const OrderCase& c : orderCases) {
        SCOPED_TRACE(c.first + " then " + c.second);
        EXPECT_EQ(AmPmNotEarlier(c.first, c.second), c.notEarlier);
    }
}

// One row for a routine that turns one text into another, with the routine chosen by call as in
// TextCase.
struct ConvertCase {
    const char* routine;
    TextOfOne call;
    std::string text;
    std::string expected;
};

// To12Hour keeps the midnight hour as 00, not 12, and drops seconds: 14:30:00 gives 02:30 PM.
// To12HourKeepHour is given text that already has a designator and leaves the hour's value alone,
// only filling it to two digits. Its afternoon results end in PM twice, so a reader of the
// designator must take the last two characters.
const ConvertCase convertCases[] = {
    {"To12Hour", To12Hour, "00:30", "00:30 AM"},
    {"To12Hour", To12Hour, "13:05", "01:05 PM"},
    {"To12Hour", To12Hour, "11:59", "11:59 AM"},
    {"To12Hour", To12Hour, "00:00", "00:00 AM"},
    {"To12Hour", To12Hour, "9:5", "09:05 AM"},
    {"To12Hour", To12Hour, "12:00", "12:00 PM"},
    {"To12Hour", To12Hour, "12:30", "12:30 PM"},
    {"To12Hour", To12Hour, "22:10", "10:10 PM"},
    {"To12Hour", To12Hour, "23:59", "11:59 PM"},
    {"To12Hour", To12Hour, "14:30:00", "02:30 PM"},
    {"To12HourKeepHour", To12HourKeepHour, "1:00 PM", "01:00 PM PM"},
    {"To12HourKeepHour", To12HourKeepHour, "12:00 PM", "12:00 PM PM"},
    {"To12HourKeepHour", To12HourKeepHour, "11:00 PM", "11:00 PM PM"},
    {"To12HourKeepHour", To12HourKeepHour, "0:00 AM", "00:00 AM"},
    {"To12HourKeepHour", To12HourKeepHour, "9:00 AM", "09:00 AM"},
    {"To12HourKeepHour", To12HourKeepHour, "11:00 AM", "11:00 AM"},
};

TEST(TimeText, TwelveHourText) {
    for (const ConvertCase& c : convertCases) {
        SCOPED_TRACE(std::string(c.routine) + "(" + c.text + ")");
        EXPECT_EQ(c.call(c.text), c.expected);
    }
}

// The grid's hour labels go through To12HourKeepHour into an hour box (first
// two characters) and a designator (last two); HourTo24 must then give back
// the hour the label stands for.
TEST(TimeText, GridLabelsRoundTripToTheirHour) {
    for (int hour = 0; hour < 24; ++hour) {
        // Hour 0 stays 0 and hour 12 stays 12, so the labels run 0:00 AM to 11:00 AM, then 12:00
        // PM, 1:00 PM and on to 11:00 PM.
        const int shown = hour > 12 ? hour - 12 : hour;
        const std::string label = std::to_string(shown) + ":00" + (hour < 12 ? " AM" : " PM");
        SCOPED_TRACE(label);
        const std::string kept = To12HourKeepHour(label);
        // Stops before the cuts below: on a text shorter than two characters size() - 2 would wrap
        // round and substr would throw. From four characters on the two pieces do not overlap.
        ASSERT_GE(kept.size(), 4u);
        const std::string expected = (hour < 10 ? "0" : "") + std::to_string(hour) + ":00";
        // For hour 13 the label 1:00 PM becomes 01:00 PM PM, the pieces are 01 and PM, and the
        // result must be 13:00.
        EXPECT_EQ(HourTo24(kept.substr(0, 2), kept.substr(kept.size() - 2)), expected);
        EXPECT_EQ(ClockHHMM(label), expected);
    }
}

// An hour box and its designator with the 24-hour text they give, or nullopt without a usable
// designator.
struct HourCase {
    std::string hour;
    std::string designator;
    std::optional<std::string> clock;
};

// A morning hour passes through as written, so 9 gives 9:00 and not 09:00; only 12 turns into 00.
// An afternoon hour gains 12, as 09 becomes 21, except that 12 and 00 both give 12:00.
const HourCase hourCases[] = {
    {"12", "AM", "00:00"}, {"12", "PM", "12:00"},    {"09", "AM", "09:00"},      {"9", "AM", "9:00"},
    {"00", "AM", "00:00"}, {"09", "PM", "21:00"},    {"11", "PM", "23:00"},      {"01", "PM", "13:00"},
    {"00", "PM", "12:00"}, {"09", "", std::nullopt}, {"09", "XM", std::nullopt},
};

TEST(TimeText, HourTo24) {
    for (const HourCase& c : hourCases) {
        SCOPED_TRACE(c.hour + " " + c.designator);
        EXPECT_EQ(HourTo24(c.hour, c.designator), c.clock);
    }
}

// One row for a yes-or-no check of what was typed into a masked box.
struct CheckCase {
    const char* routine;
    TestOfOne call;
    std::string text;
    bool expected;
};

// An underscore is a place not yet filled, and one anywhere fails the entry. Hours run from 00 to
// 12 and minutes from 00 to 59, so 12:59 passes while 13:00 and 09:60 do not.
const CheckCase checkCases[] = {
    {"ValidHourEntry", ValidHourEntry, "13", false},    {"ValidHourEntry", ValidHourEntry, "1_", false},
    {"ValidHourEntry", ValidHourEntry, "_1", false},    {"ValidHourEntry", ValidHourEntry, "__", false},
    {"ValidHourEntry", ValidHourEntry, "00", true},     {"ValidHourEntry", ValidHourEntry, "09", true},
    {"ValidHourEntry", ValidHourEntry, "12", true},     {"ValidHourEntry", ValidHourEntry, "99", false},
    {"ValidTimeEntry", ValidTimeEntry, "12:59", true},  {"ValidTimeEntry", ValidTimeEntry, "09:60", false},
    {"ValidTimeEntry", ValidTimeEntry, "00:00", true},  {"ValidTimeEntry", ValidTimeEntry, "13:00", false},
    {"ValidTimeEntry", ValidTimeEntry, "12:00", true},  {"ValidTimeEntry", ValidTimeEntry, "1_:30", false},
    {"ValidTimeEntry", ValidTimeEntry, "12:5_", false}, {"ValidTimeEntry", ValidTimeEntry, "__:__", false},
};

TEST(TimeText, MaskedEntryChecks) {
    for (const CheckCase& c : checkCases) {
        SCOPED_TRACE(std::string(c.routine) + "(" + c.text + ")");
        EXPECT_EQ(c.call(c.text), c.expected);
    }
}

// A text with the answers of two independent scans, one for a colon and one for an underscore.
struct ScanCase {
    std::string text;
    bool colon;
    bool blank;
};

const ScanCase scanCases[] = {
    {"", false, false}, {"12", false, false},  {"1:30", true, false},   {":", true, false},
    {"_", false, true}, {"1_:3_", true, true}, {"12 AM", false, false}, {"ab_", false, true},
};

TEST(TimeText, CharacterScans) {
    for (const ScanCase& c : scanCases) {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(HasColon(c.text), c.colon);
        EXPECT_EQ(HasMaskBlank(c.text), c.blank);
    }
}

// A text and the whole number read from its start.
struct NumberCase {
    std::string text;
    long long value;
};

// Reading skips leading blanks, takes a sign and stops at the first character that is no digit, so
// 1:30 gives 1 and a lone minus gives 0. Eighteen significant digits are still read; the
// nineteen-digit row gives 0 although long long could hold it. Leading zeros do not use up that
// limit, as the row giving 42 shows.
const NumberCase numberCases[] = {
    {"05", 5},
    {"-3", -3},
    {"3a", 3},
    {"abc", 0},
    {"", 0},
    {" 12", 12},
    {"+7", 7},
    {"-", 0},
    {"1:30", 1},
    {"0000000000000000000042", 42},
    {"123456789012345678", 123456789012345678LL},
    {"1234567890123456789", 0},
};

TEST(TimeText, LeadingNumber) {
    for (const NumberCase& c : numberCases) {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(LeadingNumber(c.text), c.value);
    }
}

} // namespace
} // namespace ostrel
