// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/forecast.hpp"

#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "support/seed.hpp"
#include "support/tempdatabase.hpp"
#include "timeframes/weeks.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::Seed;
using test::SingleFrameSeed;
using test::WeeklyFrameSeed;

struct TaskCase {
    std::string duration;
    std::string done;
    std::string tip; // empty: no forecast end (done, or not reached)
};

struct ForecastCase {
    std::string name;
    std::string start, end;
    std::vector<WeeklyFrameSeed> weekly;
    std::vector<SingleFrameSeed> singles;
    std::vector<TaskCase> tasks;
    std::string line;
};

// Today is Monday 2027/03/01 in every case; weekday "2" is Monday, "4" Wednesday.
const std::string Today = "2027/03/01";
const WeeklyFrameSeed MondayMorning{"2", "09 AM", "11 AM"}; // 09:00 to 12:00

const ForecastCase Cases[] = {
    {"on time",
     "2027/02/22",
     "2027/03/31",
     {MondayMorning, {"4", "02 PM", "02 PM"}},
     {},
     // The four hours before today went to the two done tasks.
     {{"2:0", "Yes", ""},
      {"2:0", "Yes", ""},
      {"2:30", "No", "ends 2027/03/01 11:30 AM"},
      {"1:0", "No", "ends 2027/03/03 02:30 PM"}, // begun Monday, ended in Wednesday's hour
      {"1:30", "No", "ends 2027/03/08 10:00 AM"}},
     "Forecast finish: 2027/03/08 — on time"},
    {"started in the past, its frames spent on tasks not done",
     "2027/02/01",
     "2027/03/31",
     {MondayMorning},
     {},
     // Four Mondays before today: twelve hours, more than the work. Nothing is
     // laid today, and counting from today would call it on time.
     {{"2:0", "No", "late: was due 2027/02/01 11:00 AM"},
      {"3:0", "Yes", ""},
      {"4:0", "No", "late: was due 2027/02/15 12:00 PM"},
      {"2:0", "No", "late: was due 2027/02/22 11:00 AM"}},
     "Forecast finish: 2027/02/22 — 3 late tasks"},
    {"started in the past, late and coming tasks",
     "2027/02/15",
     "2027/03/31",
     {MondayMorning},
     {},
     {{"4:0", "No", "late: was due 2027/02/22 10:00 AM"},
      {"3:0", "No", "ends 2027/03/01 10:00 AM"},
      {"2:0", "No", "ends 2027/03/01 12:00 PM"}},
     "Forecast finish: 2027/03/01 — 1 late task"},
    {"late by some weeks",
     "2027/03/01",
     "2027/03/14",
     {MondayMorning},
     {},
     {{"10:0", "No", "ends 2027/03/22 10:00 AM"}, {"8:0", "No", "ends 2027/04/05 12:00 PM"}},
     // 6 hours of frames before the end date against 18 needed: 12 more over two weeks
     "Forecast finish: 2027/04/05 — 3 weeks after the end date; about 6 more hours a week would finish on "
     "time"},
    {"late with less than a week left",
     "2027/03/01",
     "2027/03/03",
     {MondayMorning},
     {},
     {{"5:0", "No", "ends 2027/03/08 11:00 AM"}},
     "Forecast finish: 2027/03/08 — 5 days after the end date; about 2 more hours before the end date would "
     "finish on time"},
    {"end date passed",
     "2027/01/04",
     "2027/02/15",
     {MondayMorning},
     {{"2027/02/09", "09 AM", "05 PM"}},
     // Seven Mondays and the Tuesday hold the first task up to the end date;
     // the stream goes on with the Mondays after it.
     {{"30:0", "No", "late: was due 2027/02/15 12:00 PM"}, {"6:0", "No", "late: ends 2027/03/01 12:00 PM"}},
     "Forecast finish: 2027/03/01 — 2 weeks after the end date, which has passed; 2 late tasks"},
    {"no frames left",
     "2027/02/01",
     "2027/03/31",
     {},
     {{"2027/02/10", "09 AM", "10 AM"}, {"2027/02/17", "09 AM", "09 AM"}},
     {{"1:30", "No", "late: was due 2027/02/10 10:30 AM"},
      {"1:0", "No", "late: was due 2027/02/17 09:30 AM"},
      {"2:0", "No", ""}},
     "Forecast finish: the time frames run out before the work is done; about 1 more hour a week would "
     "finish on time; 2 late tasks"},
    {"single-date frames run out",
     "2027/03/01",
     "2027/03/28",
     {},
     {{"2027/03/03", "09 AM", "10 AM"}},
     {{"1:30", "No", "ends 2027/03/03 10:30 AM"}, {"4:0", "No", ""}},
     "Forecast finish: the time frames run out before the work is done; about 1 more hour a week would "
     "finish on time"},
    {"no frames",
     "2027/02/01",
     "2027/03/31",
     {},
     {},
     {{"1:0", "No", ""}},
     "Forecast finish: the project has no time frames"},
    {"no frames and the end date passed",
     "2027/01/04",
     "2027/02/15",
     {},
     {},
     {{"1:0", "No", ""}, {"1:0", "Yes", ""}},
     "Forecast finish: the project has no time frames; 1 late task"},
    {"all done",
     "2027/02/01",
     "2027/03/31",
     {MondayMorning},
     {},
     {{"1:0", "Yes", ""}, {"2:0", "Yes", ""}},
     "Forecast finish: nothing left to do"},
    {"a frame that starts at midnight",
     "2027/03/01",
     "2027/03/31",
     {{"2", "11 PM", "11 PM"}},
     {{"2027/03/02", "12 AM", "01 AM"}},
     {{"1:0", "No", "ends 2027/03/02 00:00 AM"}, // fills Monday's last hour: ends at midnight
      {"1:30", "No", "ends 2027/03/02 01:30 AM"}},
     "Forecast finish: 2027/03/02 — on time"},
    {"a task of no length first, on the start date",
     "2027/03/01",
     "2027/03/31",
     {MondayMorning},
     {},
     // The late-task list shows it from the first day; the placement never lays it.
     {{"0:0", "No", "late: was due 2027/03/01 09:00 AM"}, {"1:0", "No", "ends 2027/03/01 10:00 AM"}},
     "Forecast finish: 2027/03/01 — 1 late task"},
};

void PrintTo(const ForecastCase& c, std::ostream* out) {
    *out << c.name;
}

long long DurationMinutesOf(const std::string& text) {
    const std::size_t colon = text.find(':');
    return std::stoll(text.substr(0, colon)) * 60 + std::stoll(text.substr(colon + 1));
}

// "yyyy/mm/dd hh:mm" of a clock so many minutes into a day, past midnight on the next day.
std::string Moment(const std::string& day, long long minutes) {
    const std::string date = *AddDays(day, minutes / (24 * 60));
    minutes %= 24 * 60;
    const std::string hh = std::to_string(minutes / 60), mm = std::to_string(minutes % 60);
    return date + " " + (hh.size() < 2 ? "0" : "") + hh + ":" + (mm.size() < 2 ? "0" : "") + mm;
}

class Forecast : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(Forecast, RunsTheStreamThePlacementLaysAndTheLateListReads) {
    const ForecastCase& c = GetParam();
    test::TempDatabase temp;
    Seed seed(temp.db);
    const Key user = seed.user("Ann");
    const Key project = seed.project(user, "Garden", c.start, c.end);
    // Another project's and another user's frames stay out of it.
    const Key other = seed.project(user, "Attic", c.start, c.end);
    seed.weeklyFrame(user, other, 0, {"3", "08 AM", "05 PM"});
    seed.weeklyFrame(seed.user("Bob"), project, 0, {"5", "08 AM", "05 PM"});
    for (const WeeklyFrameSeed& frame : c.weekly)
        seed.weeklyFrame(user, project, 0, frame);
    for (const SingleFrameSeed& frame : c.singles)
        seed.singleFrame(user, project, 0, frame);
    // Stored last task first, so the order of work can only come from the rank.
    std::vector<Key> tasks(c.tasks.size());
    for (std::size_t i = c.tasks.size(); i-- > 0;)
        tasks[i] = seed.finalTask(user, project, seed.root(project), "T" + std::to_string(i + 1),
                                  c.tasks[i].duration, static_cast<int>(i) + 1, c.tasks[i].done);

    const ProjectForecast forecast = ForecastFinish(temp.db, user, project, Today);
    std::map<Key, TaskEnd> ends;
    for (const TaskEnd& end : forecast.tasks)
        ends[end.taskno] = end;
    for (std::size_t i = 0; i < c.tasks.size(); ++i) {
        SCOPED_TRACE("task " + std::to_string(i + 1));
        const auto found = ends.find(tasks[i]);
        EXPECT_EQ(found == ends.end() ? std::string() : TaskEndTip(found->second), c.tasks[i].tip);
    }
    EXPECT_EQ(ForecastLine(forecast), c.line);

    // The days from the start to the end date as the placement lays them: a
    // task it finishes ends where the forecast says, one it does not finish
    // is forecast past the end date or not at all.
    const long long days = DaysFromCivil(*ParseDate(c.end)) - DaysFromCivil(*ParseDate(c.start)) + 1;
    std::map<Key, long long> laidMinutes;
    std::map<Key, std::string> lastPartEnds;
    long long day = 0;
    for (const std::vector<LaidPart>& laid : LayDays(temp.db, user, c.start, static_cast<int>(days))) {
        const std::string date = *AddDays(c.start, day++);
        for (const LaidPart& part : laid) {
            if (part.task.projectno != project)
                continue;
            laidMinutes[part.task.taskno] += DurationMinutesOf(part.length);
            lastPartEnds[part.task.taskno] =
                Moment(date, DurationMinutesOf(part.task.startClock) + DurationMinutesOf(part.length));
        }
    }
    for (std::size_t i = 0; i < c.tasks.size(); ++i) {
        if (c.tasks[i].done != "No")
            continue;
        SCOPED_TRACE("task " + std::to_string(i + 1));
        const auto end = ends.find(tasks[i]);
        const long long duration = DurationMinutesOf(c.tasks[i].duration);
        if (duration > 0 && laidMinutes[tasks[i]] == duration) {
            ASSERT_NE(end, ends.end());
            EXPECT_EQ(end->second.date + " " + end->second.clock, lastPartEnds[tasks[i]]);
        } else if (end != ends.end() && duration > 0) {
            EXPECT_GT(end->second.date, c.end);
        }
    }

    // The late-task list and the forecast say the same of every task.
    std::set<Key> listed;
    for (const LateTask& task : latetasks(temp.db, user, Today))
        if (task.projectno == project)
            listed.insert(task.taskno);
    EXPECT_EQ(forecast.lateTasks, static_cast<long long>(listed.size()));
    for (const auto& [taskno, end] : ends)
        EXPECT_EQ(end.late, listed.contains(taskno)) << "task number " << taskno;
    if (!listed.empty()) {
        EXPECT_TRUE(forecast.late);
        EXPECT_FALSE(ForecastLine(forecast).ends_with(" — on time"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Forecast, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
});

} // namespace
} // namespace ostrel
