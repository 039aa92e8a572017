// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/weekinput.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ostrel {
namespace {

// Checks how a week typed as text and a year from a masked box become either a notice or a week of
// dates. The enum is the caller's own set of fields: Field::Year goes into CheckWeekNumber and
// comes back through focusField when the year is refused, while a refused week leaves None. One
// table drives the refused input and one the accepted input; WeekOfDate is then checked from a
// date alone.
enum class Field { None = 0, Week, Year };

using Week = std::array<std::string, 8>;

TEST(WeekInput, RefusedInputGivesItsMessageIconAndFocus) {
    struct Case {
        std::string week, year;
        std::string shown;
        std::string message;
        PromptIcon icon;
        Field focus;
    };
    // The week is judged before the year: "00" with an unfilled year box gets the week message.
    // "0999" has four digits, so it passes the form check and fails on the range.
    const Case cases[] = {
        {"", "2026", "", "Please enter the week number.", PromptIcon::Information, Field::None},
        {"ab", "2026", "0", "Please enter the week number.", PromptIcon::Information, Field::None},
        {"00", "____", "0", "Please enter the week number.", PromptIcon::Information, Field::None},
        {"5", "20_6", "5", "Invalid form.  Please enter yyyy.", PromptIcon::Error, Field::Year},
        {"5", "1752", "5", "Invalid Year Range.  Please enter between 1753-9999.", PromptIcon::Error,
         Field::Year},
        {"05", "0999", "5", "Invalid Year Range.  Please enter between 1753-9999.", PromptIcon::Error,
         Field::Year},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("week '" + c.week + "' year '" + c.year + "'");
        const WeekSelection input = CheckWeekNumber(c.week, c.year, "2026", Field::Year);
        EXPECT_FALSE(input.dates);
        EXPECT_EQ(input.weekText, c.shown);
        ASSERT_TRUE(input.notice);
        EXPECT_EQ(input.notice->text, c.message);
        EXPECT_EQ(input.notice->icon, c.icon);
        EXPECT_EQ(input.notice->title, "Ostrel");
        EXPECT_EQ(input.notice->focusField<Field>(), c.focus);
    }
}

TEST(WeekInput, AcceptedInputGivesTheWeeksDates) {
    struct Case {
        std::string week, year;
        std::string shown, usedYear;
        Week dates;
    };
    // 2026 starts on a Thursday, so week 1 ends on 3 January and week 5 starts 22 days later, on
    // the 25th. Week -3 is accepted too: its dates are present but all blank.
    const Case cases[] = {
        {"05",
         "____",
         "5",
         "2026",
         {"2026/01/25", "2026/01/26", "2026/01/27", "2026/01/28", "2026/01/29", "2026/01/30", "2026/01/31",
          ""}},
        {"1", "2003", "1", "2003", {"2003/01/01", "2003/01/02", "2003/01/03", "2003/01/04", "", "", "", ""}},
        {"-3", "2004", "-3", "2004", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("week '" + c.week + "' year '" + c.year + "'");
        const WeekSelection input = CheckWeekNumber(c.week, c.year, "2026", Field::Year);
        EXPECT_FALSE(input.notice);
        EXPECT_EQ(input.weekText, c.shown);
        EXPECT_EQ(input.year, c.usedYear);
        ASSERT_TRUE(input.dates);
        EXPECT_EQ(*input.dates, c.dates);
    }
}

TEST(WeekInput, WeekOfADate) {
    // A Saturday 1 January is the whole of week 1 of its own year, although week 53 of 2004, in
    // the next check, ends with that same date.
    EXPECT_EQ(WeekOfDate("2005/01/01"), (Week{"2005/01/01", "", "", "", "", "", "", ""}));
    EXPECT_EQ(WeekOfDate("2004/12/28"), (Week{"2004/12/26", "2004/12/27", "2004/12/28", "2004/12/29",
                                              "2004/12/30", "2004/12/31", "2005/01/01", ""}));
    EXPECT_EQ(WeekOfDate("2004/13/01"), Week{});
}

} // namespace
} // namespace ostrel
