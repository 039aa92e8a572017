// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/screenload.hpp"

#include "schedules/forecast.hpp"
#include "support/sampleplan.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"
#include "tasks/ranking.hpp"
#include "timeframes/timefigures.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

bool SameForecast(const ProjectForecast& a, const ProjectForecast& b) {
    return a.outcome == b.outcome && a.tasks == b.tasks && a.finish == b.finish && a.enddate == b.enddate &&
           a.late == b.late && a.lateTasks == b.lateTasks && a.endPassed == b.endPassed &&
           a.daysLate == b.daysLate && a.daysLeft == b.daysLeft && a.shortMinutes == b.shortMinutes;
}

bool SameProject(const std::optional<ProjectInfo>& a, const std::optional<ProjectInfo>& b) {
    if (!a || !b)
        return !a && !b;
    return a->number == b->number && a->name == b->name && a->startdate == b->startdate &&
           a->enddate == b->enddate && a->colour == b->colour;
}

// The screens' loads read in one go what the figures read one by one, on
// every project of the sample plan (and one that does not exist), on
// several days; the task screen's load ranks the project as ranking does.
TEST(ScreenLoads, GiveWhatEachFigureGivesAlone) {
    test::TempDatabase temp;
    Database& db = temp.db;
    test::SeedSamplePlan(db);
    // Out of rank, so that the load has a ranking to write.
    db.exec("UPDATE task SET rank = rank + 50, nextcounter = 7 WHERE finaltask = 'Y'");
    const Key ann = 1;
    for (const Key project : {Key{1}, Key{2}, Key{99}})
        for (const std::string day : {"2026/03/01", "2026/03/14", "2026/04/30", "2026/06/01"}) {
            SCOPED_TRACE(std::to_string(project) + " " + day);
            const std::vector<OutlineNode> outline = ReadOutline(db, ann, project);
            const std::string needed = ProjectTimeNeeded(db, ann, project);
            const ProjectForecast forecast = ForecastFinish(db, ann, project, day);
            const std::optional<Notice> damaged = CheckTaskTree(db, ann, project);
            const std::optional<ProjectInfo> info = ReadProject(db, ann, project);
            const std::string available = TimeframeTimeneed(db, ann, project, day);
            const auto ranks = test::rows(db, "SELECT taskno, rank, nextcounter FROM task ORDER BY taskno");

            const FrameScreenLoad frames = LoadFrameScreen(db, ann, project, day);
            EXPECT_EQ(frames.timeNeeded, needed);
            EXPECT_TRUE(SameProject(frames.project, info));
            EXPECT_EQ(frames.available, available);

            const TaskScreenLoad load = LoadTaskScreen(db, ann, project, day);
            EXPECT_EQ(load.outline, outline);
            EXPECT_EQ(load.timeNeeded, needed);
            EXPECT_TRUE(SameForecast(load.forecast, forecast));
            EXPECT_EQ(load.damaged.has_value(), damaged.has_value());
            EXPECT_TRUE(SameProject(load.project, info));
            EXPECT_EQ(load.available, available);

            // The ranking it did is the one ranking does.
            const auto ranked = test::rows(db, "SELECT taskno, rank, nextcounter FROM task ORDER BY taskno");
            ranking(db, ann, project);
            EXPECT_EQ(test::rows(db, "SELECT taskno, rank, nextcounter FROM task ORDER BY taskno"), ranked);
            if (project != 99 && day == "2026/03/01") {
                EXPECT_NE(ranked, ranks) << "the load ranked nothing";
            }
        }
}

} // namespace
} // namespace ostrel
