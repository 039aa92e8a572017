// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/forecast.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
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
     "2027/02/01",
     "2027/03/31",
     {MondayMorning, {"4", "02 PM", "02 PM"}},
     {},
     {{"2:0", "Yes", ""},
      {"2:30", "No", "ends 2027/03/01 11:30 AM"},
      {"1:0", "No", "ends 2027/03/03 02:30 PM"}, // begun Monday, ended in Wednesday's hour
      {"1:30", "No", "ends 2027/03/08 10:00 AM"}},
     "Forecast finish: 2027/03/08 — on time"},
    {"late by some weeks",
     "2027/02/01",
     "2027/03/14",
     {MondayMorning},
     {},
     {{"10:0", "No", "ends 2027/03/22 10:00 AM"}, {"8:0", "No", "ends 2027/04/05 12:00 PM"}},
     // 6 hours of frames before the end date against 18 needed: 12 more over two weeks
     "Forecast finish: 2027/04/05 — 3 weeks after the end date; about 6 more hours a week would finish on "
     "time"},
    {"late with less than a week left",
     "2027/02/01",
     "2027/03/03",
     {MondayMorning},
     {},
     {{"5:0", "No", "ends 2027/03/08 11:00 AM"}},
     "Forecast finish: 2027/03/08 — 5 days after the end date; about 2 more hours before the end date would "
     "finish on time"},
    {"no frames",
     "2027/02/01",
     "2027/03/31",
     {},
     {},
     {{"1:0", "No", ""}},
     "Forecast finish: the project has no time frames"},
    {"all done",
     "2027/02/01",
     "2027/03/31",
     {MondayMorning},
     {},
     {{"1:0", "Yes", ""}, {"2:0", "Yes", ""}},
     "Forecast finish: nothing left to do"},
    {"a frame that starts at midnight",
     "2027/02/01",
     "2027/03/31",
     {{"2", "11 PM", "11 PM"}},
     {{"2027/03/02", "12 AM", "01 AM"}},
     {{"1:0", "No", "ends 2027/03/02 00:00 AM"}, // fills Monday's last hour: ends at midnight
      {"1:30", "No", "ends 2027/03/02 01:30 AM"}},
     "Forecast finish: 2027/03/02 — on time"},
    {"end date passed",
     "2027/01/04",
     "2027/02/15",
     {MondayMorning},
     {{"2027/02/08", "09 AM", "05 PM"}}, // before today: spent
     {{"4:0", "No", "ends 2027/03/08 10:00 AM"}, {"2:0", "No", "ends 2027/03/08 12:00 PM"}},
     "Forecast finish: 2027/03/08 — 3 weeks after the end date, which has passed"},
    {"single-date frames run out",
     "2027/03/01",
     "2027/03/28",
     {},
     {{"2027/03/03", "09 AM", "10 AM"}},
     {{"1:30", "No", "ends 2027/03/03 10:30 AM"}, {"4:0", "No", ""}},
     "Forecast finish: the time frames run out before the work is done; about 1 more hour a week would "
     "finish on time"},
};

class Forecast : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(Forecast, TaskEndsAndTheLine) {
    const ForecastCase& c = GetParam();
    test::TempDatabase temp;
    Seed seed(temp.db);
    const int user = seed.user("Ann");
    const int project = seed.project(user, "Garden", c.start, c.end);
    // Another project's and another user's frames stay out of it.
    const int other = seed.project(user, "Attic", c.start, c.end);
    seed.weeklyFrame(user, other, 0, {"3", "08 AM", "05 PM"});
    seed.weeklyFrame(seed.user("Bob"), project, 0, {"5", "08 AM", "05 PM"});
    for (const WeeklyFrameSeed& frame : c.weekly)
        seed.weeklyFrame(user, project, 0, frame);
    for (const SingleFrameSeed& frame : c.singles)
        seed.singleFrame(user, project, 0, frame);
    // Stored last task first, so the order of work can only come from the rank.
    std::vector<int> tasks(c.tasks.size());
    for (std::size_t i = c.tasks.size(); i-- > 0;)
        tasks[i] = seed.finalTask(user, project, seed.root(project), "T" + std::to_string(i + 1),
                                  c.tasks[i].duration, static_cast<int>(i) + 1, c.tasks[i].done);

    const ProjectForecast forecast = ForecastFinish(temp.db, user, project, Today);
    std::map<int, std::string> tips;
    for (const TaskEnd& end : forecast.tasks)
        tips[end.taskno] = TaskEndTip(end);
    for (std::size_t i = 0; i < c.tasks.size(); ++i) {
        SCOPED_TRACE("task " + std::to_string(i + 1));
        const auto found = tips.find(tasks[i]);
        EXPECT_EQ(found == tips.end() ? std::string() : found->second, c.tasks[i].tip);
    }
    EXPECT_EQ(ForecastLine(forecast), c.line);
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
