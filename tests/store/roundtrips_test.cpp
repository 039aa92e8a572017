// SPDX-License-Identifier: GPL-3.0-or-later
// Every request to a server waits for its answer, so a path that sends one
// per reminder, task or frame is slow over any real link however quick the
// server. Each hot path and each screen's load is counted here on a plan of
// one month and on one of ten years with thousands of reminders.
#include "projects/projects.hpp"
#include "reminders/due.hpp"
#include "reminders/reminders.hpp"
#include "schedules/daily.hpp"
#include "schedules/forecast.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "schedules/reports.hpp"
#include "support/seed.hpp"
#include "support/tempserver.hpp"
#include "tasks/ranking.hpp"
#include "tasks/screenload.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/framegrids.hpp"
#include "timeframes/timefigures.hpp"
#include "timeframes/weekinput.hpp"
#include "timeframes/weeks.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace ostrel {
namespace test {
void PaintTheWeekOf(Database& db, Key userNo, const std::string& day); // roundtripsweek_test.cpp
} // namespace test
namespace {

struct PlanSize {
    int days;      // from the first project's start to the last one's end
    int reminders; // of the five kinds together
    int projects;
    int tasksPerProject;
    int framesPerProject; // weekly and single-date ones
};

constexpr PlanSize Month{31, 10, 2, 12, 4};
constexpr PlanSize TenYears{3652, 3000, 30, 150, 24};

struct Plan {
    Key user = 0, project = 0;       // the user and the project the paths look at
    std::string day;                 // a day inside every project
    Key firstPart = 0, lastPart = 0; // the first and the last subtask of that project's root
};

// The two subtasks trade places (and back on the next call): the ranking
// then has the whole project to write again.
void SwapParts(Database& db, const Plan& plan) {
    Transaction tx = db.transaction();
    db.run("UPDATE task SET Torder = 1000 - Torder WHERE taskno IN (?, ?)", plan.firstPart, plan.lastPart);
    tx.commit();
}

std::string DayAfter(const std::string& first, int days) {
    return *AddDays(first, days);
}

std::string Hour(int hour) {
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return (twelve < 10 ? "0" : "") + std::to_string(twelve) + (hour < 12 ? " AM" : " PM");
}

std::string ClockText(int minutes) {
    const int hour = minutes / 60 % 24, minute = minutes % 60;
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(twelve) + ":" + two(minute) + (hour < 12 ? " AM" : " PM");
}

// Projects that all run through the middle day, each a tree of two levels
// under its root with weekly and single-date frames; reminders of the five
// kinds spread over the span, a good part of them on the middle day.
Plan MakePlan(Database& db, const PlanSize& size) {
    test::Seed seed(db);
    Transaction tx = db.transaction();
    Plan plan;
    plan.user = seed.user("Ann");
    seed.user("Bo");
    const std::string first = "2026/01/05";
    const std::string last = DayAfter(first, size.days - 1);
    plan.day = DayAfter(first, size.days / 2);
    for (int p = 0; p < size.projects; ++p) {
        const std::string start = DayAfter(first, p % 7);
        const Key project = seed.project(plan.user, "Project " + std::to_string(p), start, last,
                                         std::to_string(1000 * (p + 1)));
        if (p == 0)
            plan.project = project;
        const Key root = seed.root(project);
        Key parent = root;
        for (int t = 0; t < size.tasksPerProject; ++t) {
            if (t % 10 == 0) {
                parent = seed.task(
                    plan.user, project,
                    test::TaskSeed{.name = "Part " + std::to_string(t), .parent = root, .order = t / 10 + 1});
                if (p == 0)
                    (plan.firstPart == 0 ? plan.firstPart : plan.lastPart) = parent;
                continue;
            }
            seed.finalTask(plan.user, project, parent, "Task " + std::to_string(t),
                           std::to_string(1 + t % 3) + ":" + std::to_string(t % 4 * 15), t % 10,
                           t % 7 == 0 ? "Yes" : "No");
        }
        for (int f = 0; f < size.framesPerProject; ++f) {
            const int hour = 6 + (p * 3 + f) % 14;
            if (f % 2 == 0)
                seed.weeklyFrame(plan.user, project, 0,
                                 {std::to_string(1 + f / 2 % 7), Hour(hour), Hour(hour)});
            else
                seed.singleFrame(plan.user, project, 0,
                                 {DayAfter(start, (f * 37) % (size.days - 7)), Hour(hour), Hour(hour)});
        }
    }
    ranking(db, plan.user, plan.project);
    for (int r = 0; r < size.reminders; ++r) {
        const std::string text = "Reminder " + std::to_string(r);
        const std::string time = ClockText(r * 7 % 1440);
        const std::string on = r % 3 == 0 ? plan.day : DayAfter(first, r % size.days);
        switch (r % 5) {
        case 0:
            seed.singleReminder(plan.user, text, on, time, "notes");
            break;
        case 1:
            seed.dailyReminder(plan.user, text, DayAfter(first, r % 30), on < plan.day ? plan.day : on, time);
            break;
        case 2:
            seed.weeklyReminder(plan.user, text, std::to_string(1 + r % 7), time);
            break;
        case 3:
            seed.monthlyReminder(plan.user, text, 1 + r % 28, time);
            break;
        case 4:
            seed.annualReminder(plan.user, text, on.substr(5, 2), std::stoi(on.substr(8, 2)), time);
            break;
        }
    }
    tx.commit();
    return plan;
}

struct Path {
    std::string name;
    std::function<void(Database&, const Plan&)> run;
    std::function<void(Database&, const Plan&)> before{}; // not counted, before each run
};

// The hot paths, and each screen's load as the screen runs it.
std::vector<Path> Paths() {
    return {
        {"LayDay", [](Database& db, const Plan& p) { LayDay(db, p.user, p.day); }},
        {"latetasks", [](Database& db, const Plan& p) { latetasks(db, p.user, p.day); }},
        {"LateTasksReportHtml",
         [](Database& db, const Plan& p) { LateTasksReportHtml(db, p.user, p.day, EnglishWeekdayNames); }},
        {"outline", [](Database& db, const Plan& p) { ReadOutline(db, p.user, p.project); }},
        {"needed and available",
         [](Database& db, const Plan& p) { ProjectTimeFigures(db, p.user, p.project, p.day); }},
        {"available frame time",
         [](Database& db, const Plan& p) { TimeframeTimeneed(db, p.user, p.project, p.day); }},
        {"week painting", [](Database& db, const Plan& p) { test::PaintTheWeekOf(db, p.user, p.day); }},
        {"weekly frame grid",
         [](Database& db, const Plan& p) {
             PaintWeekGrid(db, p.user, {'P', p.project});
         }},
        {"single-date frame grid",
         [](Database& db, const Plan& p) {
             PaintSingleGrid(db, p.user, {'P', p.project}, WeekOfDate(p.day));
         }},
        {"weekly frame check",
         [](Database& db, const Plan& p) {
             AddWeeklyDayConflict(db, p.user, {'P', p.project}, 3, "02 AM", "02 AM", EnglishWeekdayNames);
         }},
        {"single-date frame check",
         [](Database& db, const Plan& p) {
             SingleFrameConflict(db, p.user, {'P', p.project}, p.day, "02 AM", "02 AM", EnglishWeekdayNames);
         }},
        {"DueReminders", [](Database& db, const Plan& p) { DueReminders(db, p.user, p.day, 9, 0); }},
        {"DueRemindersBetween",
         [](Database& db, const Plan& p) { DueRemindersBetween(db, p.user, p.day, 0, 1439); }},
        {"day screen",
         [](Database& db, const Plan& p) {
             GatherDayReminders(db, p.user, p.day);
             LayDay(db, p.user, p.day);
         }},
        {"reminder screen",
         [](Database& db, const Plan& p) {
             ReminderList(db, p.user, ReminderKind::Single, EnglishWeekdayNames);
         }},
        {"task screen", [](Database& db, const Plan& p) { LoadTaskScreen(db, p.user, p.project, p.day); }},
        {"task screen after an order change",
         [](Database& db, const Plan& p) { LoadTaskScreen(db, p.user, p.project, p.day); }, SwapParts},
        {"time-frame screen",
         [](Database& db, const Plan& p) {
             LoadFrameScreen(db, p.user, p.project, p.day);
             PaintSingleGrid(db, p.user, {'P', p.project}, WeekOfDate(p.day));
         }},
        {"weekly schedule", [](Database& db, const Plan& p) { test::PaintTheWeekOf(db, p.user, p.day); }},
    };
}

std::map<std::string, std::uint64_t> Count(const PlanSize& size) {
    test::TempServerDatabase server;
    Database db(StoreLocation::Server(server.conninfo()));
    const Plan plan = MakePlan(db, size);
    std::map<std::string, std::uint64_t> counts;
    for (const Path& path : Paths()) {
        // Once before counting: the statements are prepared by then, as on a screen opened before.
        if (path.before)
            path.before(db, plan);
        path.run(db, plan);
        if (path.before)
            path.before(db, plan);
        const std::uint64_t before = db.roundTrips();
        path.run(db, plan);
        counts[path.name] = db.roundTrips() - before;
    }
    return counts;
}

TEST(RoundTrips, EveryPathAndScreenLoadTakesAFewWhateverThePlan) {
    const auto small = Count(Month);
    const auto large = Count(TenYears);
    for (const Path& path : Paths()) {
        SCOPED_TRACE(path.name);
        EXPECT_EQ(small.at(path.name), large.at(path.name));
        EXPECT_LE(large.at(path.name), 3u);
        EXPECT_GE(large.at(path.name), 1u);
        std::printf("%-28s %3llu %3llu\n", path.name.c_str(),
                    static_cast<unsigned long long>(small.at(path.name)),
                    static_cast<unsigned long long>(large.at(path.name)));
    }
}

} // namespace
} // namespace ostrel
