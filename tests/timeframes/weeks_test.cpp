// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/weeks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using Week = std::array<std::string, 8>;

// Each date with its weekday, the weekday of 1 January of its year and its week.
struct WorkedExample {
    std::string date;
    // Counted from 1 for Sunday to 7 for Saturday: 2006/01/01, a Sunday, has 1.
    int weekday;
    int newYearWeekday;
    // Week 1 starts on 1 January whatever its weekday, and each Sunday after that opens a new
    // week. With the day of the year d and the weekday of 1 January w, the week is (d + w - 2) / 7
    // + 1 in whole numbers: 2004/01/04 gives (4 + 5 - 2) / 7 + 1 = 2.
    int week;
};

const WorkedExample workedExamples[] = {
    {"2004/01/01", 5, 5, 1},  {"2004/01/03", 7, 5, 1},  {"2004/01/04", 1, 5, 2},  {"2004/12/31", 6, 5, 53},
    {"2006/01/01", 1, 1, 1},  {"2006/01/07", 7, 1, 1},  {"2006/01/08", 1, 1, 2},  {"2005/12/31", 7, 7, 53},
    {"2000/12/31", 1, 7, 54}, {"2028/12/31", 1, 7, 54}, {"2005/01/01", 7, 7, 1},  {"2005/01/02", 1, 7, 2},
    {"1753/01/01", 2, 2, 1},  {"1753/01/07", 1, 2, 2},  {"9999/12/31", 6, 6, 53}, {"2004/02/29", 1, 5, 10},
    {"1900/03/01", 5, 2, 9},
};

TEST(Weeks, WorkedExamples) {
    for (const WorkedExample& c : workedExamples) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(WeekdayNumber(c.date), c.weekday);
        EXPECT_EQ(WeekdayNumber(c.date.substr(0, 4) + "/01/01"), c.newYearWeekday);
        EXPECT_EQ(weekfind(c.date), c.week);
    }
}

TEST(Weeks, WeekfindOfTextThatIsNotADate) {
    // Month and day need two digits and the separators must be slashes. The answer 0 cannot be
    // mistaken for a week, since weeks count from 1.
    for (const std::string text : {"", "2004/1/5", "2004-01-05", "2005/02/29", "2004/13/01", "yyyy/mm/dd"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(weekfind(text), 0);
    }
}

struct WcalCase {
    std::string year;
    int week;
    Week dates;
};

// Dates are packed from place 0, not put under their weekday: week 1 of 2004 begins with a
// Thursday in place 0. Place 7 stays empty throughout. Week numbers may run past the end of the
// year: week 60 of 2004 starts 49 days after week 53, on 2005/02/13. A week below 1 or a year that
// cannot be used gives eight empty places.
const WcalCase wcalCases[] = {
    {"2004", 1, {"2004/01/01", "2004/01/02", "2004/01/03", "", "", "", "", ""}},
    {"2004",
     2,
     {"2004/01/04", "2004/01/05", "2004/01/06", "2004/01/07", "2004/01/08", "2004/01/09", "2004/01/10", ""}},
    {"2004",
     53,
     {"2004/12/26", "2004/12/27", "2004/12/28", "2004/12/29", "2004/12/30", "2004/12/31", "2005/01/01", ""}},
    {"2000",
     54,
     {"2000/12/31", "2001/01/01", "2001/01/02", "2001/01/03", "2001/01/04", "2001/01/05", "2001/01/06", ""}},
    {"2028",
     54,
     {"2028/12/31", "2029/01/01", "2029/01/02", "2029/01/03", "2029/01/04", "2029/01/05", "2029/01/06", ""}},
    {"2004",
     60,
     {"2005/02/13", "2005/02/14", "2005/02/15", "2005/02/16", "2005/02/17", "2005/02/18", "2005/02/19", ""}},
    // Leap day inside a week, and 1900, which is not a leap year.
    {"2004",
     10,
     {"2004/02/29", "2004/03/01", "2004/03/02", "2004/03/03", "2004/03/04", "2004/03/05", "2004/03/06", ""}},
    {"1900",
     9,
     {"1900/02/25", "1900/02/26", "1900/02/27", "1900/02/28", "1900/03/01", "1900/03/02", "1900/03/03", ""}},
    // 1 January a Sunday: week 1 is a whole week.
    {"2006",
     1,
     {"2006/01/01", "2006/01/02", "2006/01/03", "2006/01/04", "2006/01/05", "2006/01/06", "2006/01/07", ""}},
    // 1 January a Saturday: week 1 is that single day.
    {"2005", 1, {"2005/01/01", "", "", "", "", "", "", ""}},
    {"1753", 1, {"1753/01/01", "1753/01/02", "1753/01/03", "1753/01/04", "1753/01/05", "1753/01/06", "", ""}},
    {"2004", 0, {}},
    {"2004", -3, {}},
    // Past 9999/12/31 nothing is filled.
    {"9999",
     53,
     {"9999/12/26", "9999/12/27", "9999/12/28", "9999/12/29", "9999/12/30", "9999/12/31", "", ""}},
    {"9999", 54, {}},
    {"2004", 2147483647, {}},
    {"abcd", 1, {}},
    {"", 1, {}},
    {"0", 1, {}},
};

TEST(Weeks, WcalFillsTheWeeksDates) {
    for (const WcalCase& c : wcalCases) {
        SCOPED_TRACE("year " + c.year + ", week " + std::to_string(c.week));
        EXPECT_EQ(wcal(c.year, c.week), c.dates);
    }
}

// The week-by-week walk from 1 January: an independent way to number the days.
std::vector<std::pair<std::string, int>> WalkYear(int year) {
    std::vector<std::pair<std::string, int>> days;
    std::string day = std::to_string(year) + "/01/01";
    int week = 1;
    // The walk stops at the first day whose year text differs, so the days of a last week that
    // fall in the next year are left out.
    while (day.substr(0, 4) == std::to_string(year)) {
        days.emplace_back(day, week);
        // Saturday still belongs to the week it closes, so the count goes up only after the day
        // has been stored.
        if (WeekdayNumber(day) == 7)
            ++week;
        // There is no day after 9999/12/31; without this way out the walk of 9999 would read an
        // empty optional.
        const auto next = AddDays(day, 1);
        if (!next)
            break;
        day = *next;
    }
    return days;
}

TEST(Weeks, WeekfindAndWcalAgreeOverWholeYears) {
    // The years cover both ends of the accepted range, century years with and without a leap day,
    // and years starting on a Saturday, both leap (2000, 2028) and common (2005).
    for (const int year : {1753, 1900, 2000, 2004, 2005, 2006, 2028, 2100, 9999}) {
        SCOPED_TRACE(year);
        const auto days = WalkYear(year);
        // The length is checked first: it shows that the walk skipped no day and makes the call to
        // back() below valid.
        ASSERT_EQ(days.size(), IsLeapYear(year) ? 366u : 365u);
        // A 54th week needs both conditions. In a leap year starting on a Saturday the last day
        // gives (366 + 7 - 2) / 7 + 1 = 54; with one day fewer it is 370 / 7 + 1 = 53.
        const bool longYear = IsLeapYear(year) && WeekdayNumber(std::to_string(year) + "/01/01") == 7;
        EXPECT_EQ(days.back().second, longYear ? 54 : 53);
        for (const auto& [date, week] : days) {
            SCOPED_TRACE(date);
            // An assertion rather than an expectation, so that a wrong rule stops at the first bad
            // date instead of reporting hundreds.
            ASSERT_EQ(weekfind(date), week);
            const Week dates = wcal(std::to_string(year), week);
            // Only places 0 to 6 are searched; a date that is not there makes find return the end
            // of that range.
            EXPECT_NE(std::find(dates.begin(), dates.begin() + 7, date), dates.begin() + 7);
            EXPECT_EQ(dates[7], "");
        }
    }
}

TEST(Weeks, WeeksAfterTheFirstAreSundayToSaturday) {
    for (const int year : {2000, 2004, 2005, 2006}) {
        // Week 1 may be short, so the whole weeks start at 2. Going on to 60 takes each year past
        // its end, where the weeks must still join without a gap.
        for (int week = 2; week <= 60; ++week) {
            SCOPED_TRACE(std::to_string(year) + " week " + std::to_string(week));
            const Week dates = wcal(std::to_string(year), week);
            EXPECT_EQ(WeekdayNumber(dates[0]), 1);
            for (int place = 1; place < 7; ++place)
                EXPECT_EQ(AddDays(dates[place - 1], 1), dates[place]);
            // Each week follows on from the one before it.
            const Week before = wcal(std::to_string(year), week - 1);
            // The place before the first empty one holds the last date. Week 1 has at least one
            // day, so the step back stays inside the array: for 2005 the first empty place is 1
            // and the last date is in place 0.
            const auto lastBefore = std::find(before.begin(), before.end(), "") - 1;
            EXPECT_EQ(WeekdayNumber(*lastBefore), 7);
            EXPECT_EQ(AddDays(*lastBefore, 1), dates[0]);
        }
    }
}

struct DateCase {
    std::string text;
    bool valid;
};

// Years run from 0001 to 9999. The text must fit exactly: a single trailing blank is enough to
// refuse it.
const DateCase dateCases[] = {
    {"2004/02/29", true},  {"2000/02/29", true},   {"2005/02/29", false}, {"1900/02/29", false},
    {"2004/04/30", true},  {"2004/04/31", false},  {"2004/12/31", true},  {"2004/13/01", false},
    {"2004/00/10", false}, {"2004/01/00", false},  {"0001/01/01", true},  {"9999/12/31", true},
    {"0000/01/01", false}, {"2004/1/05", false},   {"2004-01-05", false}, {"2004/01/0a", false},
    {"", false},           {"2004/01/05 ", false}, {"20040105", false},
};

TEST(Weeks, DateValidity) {
    for (const DateCase& c : dateCases) {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(IsValidDate(c.text), c.valid);
        if (c.valid) {
            // Only valid texts get here, because the parsed date is dereferenced at once.
            EXPECT_EQ(FormatDate(*ParseDate(c.text)), c.text);
        }
    }
}

struct DayNumberCase {
    CivilDate date;
    long long days;
};

// Days count from 1970/01/01 as 0. The negative numbers matter for the way back, where a division
// that rounds towards zero would put days before 1970 in the wrong place.
const DayNumberCase dayNumberCases[] = {
    {{1970, 1, 1}, 0},         {{2000, 3, 1}, 11017}, {{1900, 1, 1}, -25567}, {{1753, 1, 1}, -79257},
    {{9999, 12, 31}, 2932896}, {{2005, 1, 1}, 12784}, {{1969, 12, 31}, -1},
};

TEST(Weeks, CivilDayNumbers) {
    for (const DayNumberCase& c : dayNumberCases) {
        SCOPED_TRACE(FormatDate(c.date));
        EXPECT_EQ(DaysFromCivil(c.date), c.days);
        EXPECT_EQ(CivilFromDays(c.days), c.date);
    }
}

struct AddCase {
    std::string date;
    long long days;
    std::optional<std::string> result;
};

// The result is empty when the sum leaves the years 0001 to 9999, and also when the start is no
// date: 2004/13/01 is refused even with 0 days to add. From 2004/01/01, 366 days reach the next
// new year because 2004 has a leap day.
const AddCase addCases[] = {
    {"2004/02/28", 1, "2004/02/29"}, {"1900/02/28", 1, "1900/03/01"},       {"2000/02/28", 1, "2000/02/29"},
    {"2004/12/31", 1, "2005/01/01"}, {"2005/03/01", -1, "2005/02/28"},      {"2004/01/01", 366, "2005/01/01"},
    {"2004/01/04", 0, "2004/01/04"}, {"9999/12/31", 1, std::nullopt},       {"0001/01/01", -1, std::nullopt},
    {"2004/13/01", 0, std::nullopt}, {"1753/01/01", 3100000, std::nullopt},
};

TEST(Weeks, AddDays) {
    for (const AddCase& c : addCases) {
        SCOPED_TRACE(c.date + " + " + std::to_string(c.days));
        EXPECT_EQ(AddDays(c.date, c.days), c.result);
    }
}

TEST(Weeks, EnglishWeekdayNamesStartOnSunday) {
    // 2006/01/01 was a Sunday: the names follow that week's days in order.
    const Week days = wcal("2006", 1);
    const char* expected[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int place = 0; place < 7; ++place) {
        SCOPED_TRACE(days[place]);
        ASSERT_TRUE(IsValidDate(days[place]));
        // Weekday numbers start at 1 and the array at 0, hence the step down. The validity check
        // above keeps an empty place from being turned into an index.
        EXPECT_EQ(EnglishWeekdayNames[WeekdayNumber(days[place]) - 1], expected[place]);
    }
}

// The texts are compared in full, so the double blanks after the full stops in the two year
// messages count.
const std::string weekMessage = "Please enter the week number.";
const std::string formMessage = "Invalid form.  Please enter yyyy.";
const std::string rangeMessage = "Invalid Year Range.  Please enter between 1753-9999.";

struct SelectionCase {
    std::string weekText;
    // Underscores are the places not yet filled in. With nothing but underscores, or no text at
    // all, currentYear is used instead.
    std::string yearMask;
    std::string currentYear;
    // Empty when the input passes; the test takes this as the sign that dates and no notice are
    // due.
    std::string message;
    PromptIcon icon;
    WeekField focus;
    // The week as it is shown afterwards, also on refusal: "05" becomes "5", "3a" keeps its
    // leading 3 and "ab" becomes "0", but an empty box stays empty.
    std::string shownWeek;
    std::string year;     // set when the checks pass
    std::string firstDay; // place 0 of the week, when the checks pass
    int dateCount;
};

// The checks run as week, form of the year, then range, and the first to fail decides the message:
// an empty week with the year 1752 gets the week message. "10000" is all digits and so fails on
// the range, not the form. Week 1 of 9999 has two dates because 1 January is a Friday. A negative
// week passes the checks and yields no dates.
const SelectionCase selectionCases[] = {
    {"", "____", "2004", weekMessage, PromptIcon::Information, WeekField::None, "", "", "", 0},
    {"", "1752", "2004", weekMessage, PromptIcon::Information, WeekField::None, "", "", "", 0},
    {"ab", "____", "2004", weekMessage, PromptIcon::Information, WeekField::None, "0", "", "", 0},
    {"ab", "20__", "2004", weekMessage, PromptIcon::Information, WeekField::None, "0", "", "", 0},
    {"0", "2004", "2004", weekMessage, PromptIcon::Information, WeekField::None, "0", "", "", 0},
    {"00", "2004", "2004", weekMessage, PromptIcon::Information, WeekField::None, "0", "", "", 0},
    {"1", "20__", "2004", formMessage, PromptIcon::Error, WeekField::Year, "1", "", "", 0},
    {"1", "_004", "2004", formMessage, PromptIcon::Error, WeekField::Year, "1", "", "", 0},
    {"1", "2 04", "2004", formMessage, PromptIcon::Error, WeekField::Year, "1", "", "", 0},
    {"05", "1752", "2004", rangeMessage, PromptIcon::Error, WeekField::Year, "5", "", "", 0},
    {"1", "0000", "2004", rangeMessage, PromptIcon::Error, WeekField::Year, "1", "", "", 0},
    {"1", "10000", "2004", rangeMessage, PromptIcon::Error, WeekField::Year, "1", "", "", 0},
    {"05", "2004", "2006", "", PromptIcon::None, WeekField::None, "5", "2004", "2004/01/25", 7},
    {"5", "____", "2006", "", PromptIcon::None, WeekField::None, "5", "2006", "2006/01/29", 7},
    {"5", "", "2006", "", PromptIcon::None, WeekField::None, "5", "2006", "2006/01/29", 7},
    {"3a", "2004", "2006", "", PromptIcon::None, WeekField::None, "3", "2004", "2004/01/11", 7},
    {"1", "1753", "2004", "", PromptIcon::None, WeekField::None, "1", "1753", "1753/01/01", 6},
    {"1", "9999", "2004", "", PromptIcon::None, WeekField::None, "1", "9999", "9999/01/01", 2},
    {"54", "2000", "2004", "", PromptIcon::None, WeekField::None, "54", "2000", "2000/12/31", 7},
    {"-3", "2004", "2004", "", PromptIcon::None, WeekField::None, "-3", "2004", "", 0},
};

TEST(Weeks, SelectWeekByNumber) {
    for (const SelectionCase& c : selectionCases) {
        SCOPED_TRACE("week [" + c.weekText + "], year box [" + c.yearMask + "], this year " + c.currentYear);
        const WeekSelection s = SelectWeekByNumber(c.weekText, c.yearMask, c.currentYear);
        // Notice and dates exclude each other: this line and the matching one for the dates below
        // require exactly one of them to be set.
        ASSERT_EQ(s.notice.has_value(), !c.message.empty());
        if (s.notice) {
            EXPECT_EQ(s.notice->text, c.message);
            EXPECT_EQ(s.notice->icon, c.icon);
            EXPECT_EQ(s.notice->title, "Ostrel");
            EXPECT_EQ(s.notice->focusField<WeekField>(), c.focus);
        }
        EXPECT_EQ(s.weekText, c.shownWeek);
        EXPECT_EQ(s.year, c.year);
        ASSERT_EQ(s.dates.has_value(), c.message.empty());
        // A refused case has nothing more to compare, and reading its dates would dereference an
        // empty optional.
        if (!s.dates)
            continue;
        EXPECT_EQ((*s.dates)[0], c.firstDay);
        EXPECT_EQ(
            std::count_if(s.dates->begin(), s.dates->end(), [](const std::string& d) { return !d.empty(); }),
            c.dateCount);
    }
}

} // namespace
} // namespace ostrel
