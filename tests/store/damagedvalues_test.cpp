// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/due.hpp"
#include "reminders/reminders.hpp"
#include "schedules/forecast.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "support/seed.hpp"
#include "support/tempdatabase.hpp"
#include "timeframes/timefigures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

// Values no screen could have stored, as a damaged or hand-edited file holds them.
class DamagedValueTest : public test::TempDatabase, public ::testing::Test {
protected:
    test::Seed seed{db};
    int user = seed.user("Ann");
};

TEST_F(DamagedValueTest, ADamagedDurationCountsAsZero) {
    struct Case {
        const char* duration;
        const char* needed;
    };
    const std::vector<Case> cases = {
        {"2:15", "3:45"}, // a sound one is added
        {"5:-90", "1:30"}, {"999999999999999999:0", "1:30"}, {"-3:0", "1:30"}, {"abc", "1:30"},
    };
    for (const Case& c : cases) {
        Transaction scratch = db.transaction(); // rolled back after each case
        const int project = seed.project(user, "House", "2026/03/01", "2026/03/31");
        seed.finalTask(user, project, seed.root(project), "Plan", "1:30", 1);
        seed.finalTask(user, project, seed.root(project), "Odd", c.duration, 2);
        EXPECT_EQ(ProjectTimeNeeded(db, user, project), c.needed) << c.duration;
    }
}

TEST_F(DamagedValueTest, AFrameEndingBeforeItStartsIsSkipped) {
    struct Case {
        const char* start;
        const char* end;
        const char* available;
    };
    const std::vector<Case> cases = {
        {"09 AM", "10 AM", "4:0"}, // two frames of two hours: the end hour is taken too
        {"09 AM", "09 AM", "2:0"}, {"10 AM", "09 AM", "0:0"},
        {"03 PM", "09 AM", "0:0"}, {"xx", "10 AM", "0:0"},
    };
    for (const Case& c : cases) {
        Transaction scratch = db.transaction();
        const int project = seed.project(user, "House", "2026/03/02", "2026/03/02");
        seed.singleFrame(user, project, 0, {"2026/03/02", c.start, c.end});
        seed.weeklyFrame(user, project, 0, {"2", c.start, c.end}); // 2026/03/02 is a Monday
        EXPECT_EQ(TimeframeTimeneed(db, user, project, "2026/03/01"), c.available) << c.start << "-" << c.end;
    }
}

TEST_F(DamagedValueTest, AReminderOnADayNoYearHasIsNeverDueAndShowsNoDate) {
    const int single = seed.singleReminder(user, "Bad single", "2026/02/31", "09:30 AM");
    const int daily = seed.dailyReminder(user, "Bad daily", "2026/02/31", "2026/03/05", "09:30 AM");
    seed.dailyReminder(user, "Good daily", "2026/02/28", "2026/03/05", "09:30 AM");
    const int annual = seed.annualReminder(user, "Bad annual", "02", 31, "09:30 AM");
    const int leap = seed.annualReminder(user, "Leap day", "02", 29, "09:30 AM");

    std::vector<std::string> due;
    for (const DueReminder& r : DueReminders(db, user, "2026/03/01", 9, 30))
        due.push_back(r.reminder);
    EXPECT_EQ(due, std::vector<std::string>{"Good daily"});

    struct Case {
        ReminderKind kind;
        int number;
        const char* date;
    };
    for (const Case& c : std::vector<Case>{{ReminderKind::Single, single, ""},
                                           {ReminderKind::Daily, daily, ""},
                                           {ReminderKind::Annual, annual, ""},
                                           {ReminderKind::Annual, leap, "2026/02/28"}}) {
        const std::optional<ReminderShown> shown = ReadReminder(db, user, c.kind, c.number, "2026/03/01");
        ASSERT_TRUE(shown) << c.number;
        EXPECT_EQ(shown->date, c.date) << shown->reminder;
    }
}

// The day's placement, the late tasks and the forecast read the same values
// by the same rules: the damaged duration is a task of no length, the frame that ends
// before it starts lays nothing.
TEST_F(DamagedValueTest, PlacementLateTasksAndForecastUseTheSameRules) {
    const int project = seed.project(user, "House", "2026/03/02", "2026/03/06");
    int rank = 0;
    for (const auto& [name, duration] : std::vector<std::pair<std::string, std::string>>{
             {"A", "1:0"}, {"Odd", "5:-90"}, {"B", "1:0"}, {"C", "1:0"}})
        seed.finalTask(user, project, seed.root(project), name, duration, ++rank);
    seed.weeklyFrame(user, project, 0, {"2", "09 AM", "10 AM"}); // Mondays, two hours
    seed.singleFrame(user, project, 0, {"2026/03/02", "03 PM", "01 PM"});

    std::vector<std::pair<std::string, std::string>> laid;
    for (const PlacedTask& task : LayDay(db, user, "2026/03/02"))
        laid.emplace_back(task.taskname, task.startClock);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"A", "09:00"}, {"Odd", "10:00"}, {"B", "10:00"}};
    EXPECT_EQ(laid, expected);

    std::vector<std::string> late;
    for (const LateTask& task : latetasks(db, user, "2026/03/03"))
        late.push_back(task.taskname);
    EXPECT_EQ(late, (std::vector<std::string>{"A", "Odd", "B"}));

    // From Monday on: A, Odd and B fill its two hours, C ends on the next Monday.
    const ProjectForecast forecast = ForecastFinish(db, user, project, "2026/03/02");
    std::vector<std::string> ends;
    for (const TaskEnd& end : forecast.tasks)
        ends.push_back(end.date + " " + end.clock);
    EXPECT_EQ(ends, (std::vector<std::string>{"2026/03/02 10:00", "2026/03/02 10:00", "2026/03/02 11:00",
                                              "2026/03/09 10:00"}));
}

} // namespace
} // namespace ostrel
