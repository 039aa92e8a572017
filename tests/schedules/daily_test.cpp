// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/daily.hpp"

#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using test::Row;

// Wednesday 2024/03/06: weekday 4, day 6 of month 03.
class DayRemindersTest : public ::testing::Test {
protected:
    test::TempDatabase temp;
    // A reference into temp, so temp has to be declared first. The seed and the two users are
    // built from it in declaration order as well.
    Database& db = temp.db;
    test::Seed seed{db};
    int ann = seed.user("Ann");
    int bo = seed.user("Bo");

    // Each kind gets a reminder that matches 2024/03/06 and at least one near miss, such as the
    // monthly one on day 7 or the annual one in month 04. The daily ranges touch the day with
    // their first and last date, so both ends must count as inside.
    void SetUp() override {
        seed.singleReminder(ann, "S1", "2024/03/06", "08:00 PM", "single");
        seed.singleReminder(ann, "S-other-day", "2024/03/07", "08:00 AM");
        seed.weeklyReminder(ann, "W1", "4", "07:30 AM", "weekly");
        seed.weeklyReminder(ann, "W-thursday", "5", "07:30 AM");
        seed.monthlyReminder(ann, "M1", 6, "12:00 PM");
        seed.monthlyReminder(ann, "M-7th", 7, "12:00 PM");
        seed.annualReminder(ann, "A1", "03", 6, "09:15 AM");
        seed.annualReminder(ann, "A-april", "04", 6, "09:15 AM");
        seed.annualReminder(ann, "A-7th", "03", 7, "09:15 AM");
        seed.dailyReminder(ann, "D1", "2024/03/06", "2024/03/10", "06:00 AM"); // starts that day
        seed.dailyReminder(ann, "D2", "2024/03/01", "2024/03/06", "11:00 PM"); // ends that day
        seed.dailyReminder(ann, "D-later", "2024/03/07", "2024/03/10", "06:00 AM");
        seed.singleReminder(bo, "Bo's", "2024/03/06", "01:00 PM");
    }
};

// The numbers 1 to 6 follow the order of the kinds (single, weekly, monthly, annual, daily), while
// the list is sorted by clock. That is why D1 at 06:00 AM comes first with number 5.
TEST_F(DayRemindersTest, FiveKindsOnTheirDaysInClockOrder) {
    const std::vector<DayReminder> expected = {
        {5, "06:00 AM", "D1", "", ann, 'D'},       {2, "07:30 AM", "W1", "weekly", ann, 'W'},
        {4, "09:15 AM", "A1", "", ann, 'A'},       {3, "12:00 PM", "M1", "", ann, 'M'},
        {1, "08:00 PM", "S1", "single", ann, 'S'}, {6, "11:00 PM", "D2", "", ann, 'D'},
    };
    EXPECT_EQ(DayReminders(db, ann, "2024/03/06"), expected);
    EXPECT_EQ(GatherDayReminders(db, ann, "2024/03/06"), expected);
    EXPECT_EQ(DayReminders(db, ann, "2024/03/05").size(), 1u); // only D2
    // A day that can't be read gives an empty list and no exception.
    EXPECT_TRUE(DayReminders(db, ann, "not a day").empty());
}

TEST_F(DayRemindersTest, GatheringRefillsTheScratchTableWhole) {
    // The stale row belongs to Bo, so the test fails if gathering for Ann clears only her own
    // rows.
    db.run("INSERT INTO TempDisplayReminder (rTime, Reminder, Notes, UserNo, ReminderType) "
           "VALUES ('01:00 AM ', 'stale', '', ?, 'S')",
           bo);
    GatherDayReminders(db, ann, "2024/03/06");
    // Read by reminderno, the rows show the order of the kinds, not of the clock. The stored times
    // keep a trailing blank that the returned list doesn't have, and numbering starts again at 1
    // after the stale row.
    EXPECT_EQ(test::rows(db,
                         "SELECT reminderno, rTime, Reminder, UserNo, ReminderType FROM TempDisplayReminder "
                         "ORDER BY reminderno"),
              (std::vector<Row>{{"1", "08:00 PM ", "S1", "1", "S"},
                                {"2", "07:30 AM ", "W1", "1", "W"},
                                {"3", "12:00 PM ", "M1", "1", "M"},
                                {"4", "09:15 AM ", "A1", "1", "A"},
                                {"5", "06:00 AM ", "D1", "1", "D"},
                                {"6", "11:00 PM ", "D2", "1", "D"}}));
}

TEST(DayReminderTimeTest, StoredTimesWithStrayBlanksAndShortHours) {
    test::TempDatabase temp;
    test::Seed seed(temp.db);
    const int ann = seed.user("Ann");
    seed.singleReminder(ann, "a", "2024/03/06", "  07:05 PM  ");
    seed.singleReminder(ann, "b", "2024/03/06", "12:00 AM");
    seed.singleReminder(ann, "c", "2024/03/06", "12:30 PM");
    std::vector<std::string> times;
    // The order must come from the clock value: sorted as text, 07:05 PM would come before 12:00
    // AM. The blanks around the stored time are gone from the result.
    for (const DayReminder& r : DayReminders(temp.db, ann, "2024/03/06"))
        times.push_back(r.time + "|" + r.reminder);
    EXPECT_EQ(times, (std::vector<std::string>{"12:00 AM|b", "12:30 PM|c", "07:05 PM|a"}));
}

} // namespace
} // namespace ostrel
