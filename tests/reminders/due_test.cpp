// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/due.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ostrel {
namespace {

// The texts of the reminders due, in their order.
std::vector<std::string> texts(const std::vector<DueReminder>& due) {
    // Cuts the reminders down to their texts without sorting, so a comparison with the result also
    // checks the order in which they came back.
    std::vector<std::string> result;
    for (const DueReminder& reminder : due)
        result.push_back(reminder.reminder);
    return result;
}

using Texts = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so nothing stored by one test reaches another.
// The members are built from top to bottom: temp must come first, because db refers to its
// database, and seed is built from db.
class DueTest : public ::testing::Test {
protected:
    test::TempDatabase temp;
    Database& db = temp.db;
    test::Seed seed{db};
};

// Five reminders share the time 09:30 AM, so at 9:30 the date rules alone decide what is due. A
// daily range counts both its first and its last day, and a date that can't be read gives an empty
// result instead of a failure.
TEST_F(DueTest, DateRuleOfEachKind) {
    seed.dailyReminder(1, "Pills", "2024/03/01", "2024/03/05", "09:30 AM");
    seed.annualReminder(1, "Mum", "03", 5, "09:30 AM");
    // Weekday "1" is Sunday: the cases find Church on 2024/03/03 and 2024/03/10, both Sundays.
    seed.weeklyReminder(1, "Church", "1", "09:30 AM");
    seed.monthlyReminder(1, "Rent", 5, "09:30 AM");
    seed.singleReminder(1, "Dentist", "2024/03/02", "09:30 AM");

    struct Case {
        const char* day;
        Texts due;
    };
    const Case cases[] = {
        {"2024/02/29", {}},                       // Thursday, before the daily range
        {"2024/03/01", {"Pills"}},                // first day of the range
        {"2024/03/02", {"Pills", "Dentist"}},     // Saturday
        {"2024/03/03", {"Pills", "Church"}},      // Sunday
        {"2024/03/05", {"Pills", "Rent", "Mum"}}, // last day of the range, 5 March
        {"2024/03/06", {}},                       // the day after
        {"2024/03/10", {"Church"}},               // the next Sunday
        {"2024/04/05", {"Rent"}},                 // the 5th of another month
        {"2024/05/03", {}},                       // month and day swapped
        {"2025/03/05", {"Mum", "Rent"}},          // Wednesday: annual, every year
        {"not a date", {}},
    };
    for (const Case& c : cases) {
        Texts due = texts(DueReminders(db, 1, c.day, 9, 30));
        // Both sides are sorted because this test is about which reminders are due; their order
        // has a test of its own.
        std::sort(due.begin(), due.end());
        Texts expected = c.due;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(due, expected) << c.day;
        EXPECT_EQ(texts(DueReminders(db, 1, c.day, 9, 31)), Texts{}) << c.day << ", a minute later";
        // 21:30 is the same clock face as 09:30 in the other half of the day, so a match that
        // ignored AM would show up here.
        EXPECT_EQ(texts(DueReminders(db, 1, c.day, 21, 30)), Texts{}) << c.day << ", in the evening";
    }
}

// User 2 is stored first, so in each kind user 1's reminder gets number 2. The D, S, W, M, A order
// can't come from the order of storing, which is the reverse. 2024/03/05 is a Tuesday, weekday
// "3", and the date suits the other four kinds as well.
TEST_F(DueTest, KindsInTheirOrderAndOnlyTheUsersOwn) {
    // Stored in the reverse order, and with another user's reminder of every kind.
    for (int user : {2, 1}) {
        const std::string who = user == 1 ? "" : " (user 2)";
        seed.annualReminder(user, "Annual" + who, "03", 5, "09:30 AM", "a");
        seed.monthlyReminder(user, "Monthly" + who, 5, "09:30 AM", "m");
        seed.weeklyReminder(user, "Weekly" + who, "3", "09:30 AM", "w");
        seed.singleReminder(user, "Single" + who, "2024/03/05", "09:30 AM", "s");
        seed.dailyReminder(user, "Daily" + who, "2024/03/05", "2024/03/05", "09:30 AM", "d");
    }
    const std::vector<DueReminder> due = DueReminders(db, 1, "2024/03/05", 9, 30);
    EXPECT_EQ(due, (std::vector<DueReminder>{{'D', 2, "Daily", "d", "09:30 AM"},
                                             {'S', 2, "Single", "s", "09:30 AM"},
                                             {'W', 2, "Weekly", "w", "09:30 AM"},
                                             {'M', 2, "Monthly", "m", "09:30 AM"},
                                             {'A', 2, "Annual", "a", "09:30 AM"}}));
    EXPECT_EQ(DueReminders(db, 3, "2024/03/05", 9, 30).size(), 0u);
}

// 12:30 AM is due at 0:30 and 09:30 PM at 21:30. The empty cases at 9:30 and 12:30 catch a reading
// that drops the half of the day. 00:45 AM is accepted as 0:45, and the time with blanks in it
// turns up in none of the cases and doesn't stop the others from being found.
TEST_F(DueTest, StoredTimeIsReadAsAClockTime) {
    seed.singleReminder(1, "Half past midnight", "2024/03/05", "12:30 AM");
    seed.singleReminder(1, "Zero hour", "2024/03/05", "00:45 AM");
    seed.singleReminder(1, "Noon", "2024/03/05", "12:00 PM");
    seed.singleReminder(1, "Evening", "2024/03/05", "09:30 PM");
    seed.singleReminder(1, "Broken", "2024/03/05", "__:__ PM");

    struct Case {
        int hour, minute;
        Texts due;
    };
    const Case cases[] = {
        {0, 30, {"Half past midnight"}},
        {0, 45, {"Zero hour"}},
        {12, 0, {"Noon"}},
        {21, 30, {"Evening"}},
        {9, 30, {}},
        {12, 30, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(DueReminders(db, 1, "2024/03/05", c.hour, c.minute)), c.due)
            << c.hour << ":" << c.minute;
}

// Both ends of the span count: 09:30 is found, while 09:29 and 09:41 lie just outside 09:30 to
// 09:40. The minute sorts first and the kind second, so Weekly 09:30 comes before Daily 09:35,
// although daily is the earlier kind.
TEST_F(DueTest, MinutesOfASpanByMinuteThenKind) {
    seed.singleReminder(1, "Single 09:35", "2024/03/05", "09:35 AM");
    seed.weeklyReminder(1, "Weekly 09:30", "3", "09:30 AM");
    seed.dailyReminder(1, "Daily 09:35", "2024/03/01", "2024/03/31", "09:35 AM");
    seed.singleReminder(1, "Single 09:30", "2024/03/05", "09:30 AM");
    seed.singleReminder(1, "Single 09:41", "2024/03/05", "09:41 AM");
    seed.singleReminder(1, "Single 09:29", "2024/03/05", "09:29 AM");

    EXPECT_EQ(texts(DueRemindersBetween(db, 1, "2024/03/05", 9 * 60 + 30, 9 * 60 + 40)),
              (Texts{"Single 09:30", "Weekly 09:30", "Daily 09:35", "Single 09:35"}));
    // A span whose first minute is after its last is empty, even with a reminder stored at that
    // first minute, 09:41.
    EXPECT_EQ(texts(DueRemindersBetween(db, 1, "2024/03/05", 9 * 60 + 41, 9 * 60 + 40)), Texts{});
}

} // namespace
} // namespace ostrel
