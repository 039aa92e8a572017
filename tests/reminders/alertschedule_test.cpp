// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/alertschedule.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ostrel {
namespace {

// One check after another on the same schedule: what each one looks at.
struct Step {
    const char* what;
    int user;
    std::string day;
    ClockTime now;
    std::optional<MinuteSpan> looks;
};

constexpr int at(int hour, int minute) {
    return hour * 60 + minute;
}

TEST(AlertSchedule, EveryMinuteIsLookedAtOnce) {
    const std::string day = "2026/12/15";
    const std::string next = "2026/12/16";
    const Step steps[] = {
        {"no user yet", 0, day, {9, 28, 0}, std::nullopt},
        {"a user chosen since: from the check before",
         1,
         day,
         {9, 29, 0},
         MinuteSpan{day, at(9, 28), at(9, 29)}},
        {"the next minute", 1, day, {9, 30, 0}, MinuteSpan{day, at(9, 30), at(9, 30)}},
        {"the same minute again", 1, day, {9, 30, 45}, std::nullopt},
        {"after a sleep: every minute since", 1, day, {9, 40, 2}, MinuteSpan{day, at(9, 31), at(9, 40)}},
        {"clock set back", 1, day, {9, 35, 0}, std::nullopt},
        {"back where it was", 1, day, {9, 41, 0}, MinuteSpan{day, at(9, 41), at(9, 41)}},
        {"another user: from the check before", 2, day, {9, 42, 0}, MinuteSpan{day, at(9, 41), at(9, 42)}},
        {"the late evening", 2, day, {23, 59, 0}, MinuteSpan{day, at(9, 43), at(23, 59)}},
        {"a new day from midnight", 2, next, {0, 0, 1}, MinuteSpan{next, 0, 0}},
        {"a new day after a sleep", 2, "2026/12/18", {7, 5, 0}, MinuteSpan{"2026/12/18", 0, at(7, 5)}},
        {"nobody chosen any more", 0, "2026/12/18", {7, 6, 0}, std::nullopt},
        {"chosen again", 2, "2026/12/18", {7, 7, 0}, MinuteSpan{"2026/12/18", at(7, 6), at(7, 7)}},
    };
    AlertSchedule schedule;
    for (const Step& step : steps) {
        const std::optional<MinuteSpan> looks = schedule.pending(step.user, step.day, step.now);
        EXPECT_EQ(looks, step.looks) << step.what;
        if (looks)
            schedule.covered(*looks);
    }
}

TEST(AlertSchedule, FirstCheckOfTheDayLooksAtItsOwnMinute) {
    const struct {
        const char* what;
        std::string checkedDay;
        ClockTime checked;
    } cases[] = {
        {"no check before", "", {0, 0, 0}},
        {"the check before was yesterday", "2026/12/14", {9, 0, 0}},
        {"the check before was later (clock set back)", "2026/12/15", {10, 0, 0}},
    };
    for (const auto& c : cases) {
        AlertSchedule schedule;
        if (!c.checkedDay.empty()) {
            EXPECT_EQ(schedule.pending(0, c.checkedDay, c.checked), std::nullopt) << c.what;
        }
        EXPECT_EQ(schedule.pending(1, "2026/12/15", {9, 29, 0}),
                  (MinuteSpan{"2026/12/15", at(9, 29), at(9, 29)}))
            << c.what;
    }
}

TEST(AlertSchedule, UncoveredSpanIsLookedAtAgain) {
    // A check that failed (the database was busy) does not count as covered,
    // also when it was the first one.
    const std::string day = "2026/12/15";
    AlertSchedule schedule;
    ASSERT_EQ(schedule.pending(1, day, {9, 28, 0}), (MinuteSpan{day, at(9, 28), at(9, 28)}));
    const std::optional<MinuteSpan> retry = schedule.pending(1, day, {9, 29, 0});
    ASSERT_EQ(retry, (MinuteSpan{day, at(9, 28), at(9, 29)}));
    schedule.covered(*retry);
    EXPECT_EQ(schedule.pending(1, day, {9, 30, 0}), (MinuteSpan{day, at(9, 30), at(9, 30)}));

    // A failure just after midnight keeps the new day's minutes from midnight on.
    ASSERT_EQ(schedule.pending(1, "2026/12/16", {0, 0, 0}), (MinuteSpan{"2026/12/16", 0, 0}));
    EXPECT_EQ(schedule.pending(1, "2026/12/16", {0, 1, 0}), (MinuteSpan{"2026/12/16", 0, 1}));
}

TEST(AlertSchedule, ReminderStoredInACheckedMinuteIsRaisedOnce) {
    const std::string day = "2026/12/15";
    const DueReminder dentist{'S', 1, "Dentist", "", "09:30 AM"};
    const DueReminder call{'D', 1, "Call back", "", "09:30 AM"};
    const std::vector<DueReminder> none;
    AlertSchedule schedule;
    // Stored before the minute's check: that check raises it.
    EXPECT_EQ(schedule.recheck(1, day, {9, 29, 50}), std::nullopt);
    ASSERT_EQ(schedule.pending(1, day, {9, 29, 55}), (MinuteSpan{day, at(9, 29), at(9, 29)}));
    schedule.covered(MinuteSpan{day, at(9, 29), at(9, 29)});
    EXPECT_EQ(schedule.recheck(1, day, {9, 30, 0}), std::nullopt);

    const MinuteSpan minute{day, at(9, 30), at(9, 30)};
    ASSERT_EQ(schedule.pending(1, day, {9, 30, 0}), minute);
    schedule.covered(minute);
    EXPECT_EQ(schedule.fresh(minute, {dentist}), std::vector{dentist});
    // Stored at 09:30:40 for 09:30: the minute is looked at again and only
    // what was not raised yet is raised, once.
    ASSERT_EQ(schedule.recheck(1, day, {9, 30, 40}), minute);
    EXPECT_EQ(schedule.fresh(minute, {call, dentist}), std::vector{call});
    EXPECT_EQ(schedule.fresh(minute, {call, dentist}), none);
    // Only the user whose minute it was, on its day.
    EXPECT_EQ(schedule.recheck(2, day, {9, 30, 40}), std::nullopt);
    EXPECT_EQ(schedule.recheck(1, "2026/12/16", {9, 30, 40}), std::nullopt);

    // The next minute's check looks from 09:31 on; a look at 09:31 knows
    // nothing of 09:30's reminders.
    const MinuteSpan next{day, at(9, 31), at(9, 31)};
    ASSERT_EQ(schedule.pending(1, day, {9, 31, 0}), next);
    schedule.covered(next);
    const DueReminder later{'S', 3, "Later", "", "09:31 AM"};
    EXPECT_EQ(schedule.fresh(next, {later}), std::vector{later});
    EXPECT_EQ(schedule.fresh(next, {later}), none);
}

TEST(AlertSchedule, WaitLastsToTheNextMinute) {
    EXPECT_EQ(MillisecondsToNextMinute({9, 29, 0}), 60000);
    EXPECT_EQ(MillisecondsToNextMinute({9, 29, 45}), 15000);
    EXPECT_EQ(MillisecondsToNextMinute({9, 29, 59}), 1000);
}

} // namespace
} // namespace ostrel
