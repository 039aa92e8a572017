// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/placement.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"
#include "timeframes/weeks.hpp"

#include <gtest/gtest.h>

#include <map>

namespace ostrel {
namespace {

using test::Seed;
using Lines = std::vector<std::string>;

// Checks how the ranked tasks of a project run on as one stream through its time frames: which
// task is listed at which time on a day, and how much frame time lies before that day. The tests
// seed a database with users, projects, tasks and frames, then compare what LayDay, LayDays,
// usedtm and UsedTimeBefore return with values worked out by hand. A frame includes the whole of
// its end hour, so 09 AM to 10 AM lasts two hours and 02 PM to 02 PM lasts one. Table tests that
// need a different project in each case build their own database inside the loop, so no case sees
// another's rows.
class PlacementTest : public ::testing::Test {
protected:
    // These four members are initialised in the order they are declared, and each needs the ones
    // before it: db refers into temp, seed writes through db, and user is a row made by seed.
    // Reordering them would use a member before it exists.
    test::TempDatabase temp;
    Database& db = temp.db;
    Seed seed{db};
    int user = seed.user("Ann");

    // A project with final tasks of these durations, named T1, T2 ... by rank.
    int project(const std::string& name, const std::string& start, const std::string& end,
                const std::vector<std::string>& durations, const std::string& colour = "255") {
        // The tasks hang directly under the project's root, and their rank follows the order of
        // the durations, which is the order the expected lines rely on. An empty list leaves a
        // project without final tasks.
        int number = seed.project(user, name, start, end, colour);
        int rank = 0;
        for (const std::string& duration : durations) {
            ++rank;
            seed.finalTask(user, number, seed.root(number), name + "-T" + std::to_string(rank), duration,
                           rank);
        }
        return number;
    }
    // The 0 stands where an activity number would go, since a frame belongs here to a project. The
    // day is a number as text: "2" is Monday, "3" Tuesday and "4" Wednesday.
    void weekly(Key projectNo, const std::string& day, const std::string& start, const std::string& end) {
        seed.weeklyFrame(user, projectNo, 0, {day, start, end});
    }
    void single(Key projectNo, const std::string& date, const std::string& start, const std::string& end) {
        seed.singleFrame(user, projectNo, 0, {date, start, end});
    }

    // The day as "shown time, task name" lines.
    Lines laid(const std::string& day) {
        // Only the shown time and the name are kept, in the order LayDay returns them, so
        // comparing two lists also checks the order of the tasks.
        Lines lines;
        for (const PlacedTask& task : LayDay(db, user, day))
            lines.push_back(task.shownTime + " " + task.taskname);
        return lines;
    }
};

// Monday 09 AM-10 AM and Wednesday 02 PM-02 PM from Monday 2004/06/07.
class WorkedExampleTest : public PlacementTest {
protected:
    // This initialiser can call project() because the base fixture, with its database and user, is
    // already built. The four tasks come to 5:15, while the frames give 3 hours a week, so the
    // stream ends in the second week.
    int p = project("P", "2004/06/07", "2004/06/30", {"1:30", "1:0", "0:45", "2:0"});
    void SetUp() override {
        weekly(p, "2", "09 AM", "10 AM");
        weekly(p, "4", "02 PM", "02 PM");
    }
};

TEST_F(WorkedExampleTest, TimeUsedBeforeEachDay) {
    // Before 2004/06/15 lie two Mondays of 2 hours and one Wednesday of 1 hour, hence 5:0. Before
    // 2004/07/31 lie eight of each, 8 x 2 + 8 x 1 = 24, although the project ends on 2004/06/30.
    const struct {
        std::string day, used;
    } cases[] = {
        {"2004/06/01", "0:0"}, // before the start
        {"2004/06/07", "0:0"}, // the start day's own frames do not count
        {"2004/06/08", "2:0"}, {"2004/06/09", "2:0"}, {"2004/06/10", "3:0"},
        {"2004/06/14", "3:0"}, {"2004/06/15", "5:0"}, {"2004/07/31", "24:0"}, // the end date plays no part
    };
    for (const auto& c : cases)
        EXPECT_EQ(usedtm(db, user, p, c.day), c.used) << c.day;
}

TEST_F(WorkedExampleTest, TasksCarryOverFromFrameToFrame) {
    // Monday's two hours hold T1 (1:30) and the first 0:30 of T2. Wednesday's hour takes the other
    // 0:30 of T2 and 0:30 of T3. The next Monday starts with the last 0:15 of T3 and gives T4
    // 1:45, which leaves 0:15 for 2004/06/16. Before 2004/06/21 six hours have gone by, more than
    // the 5:15 of tasks, so nothing is left to list.
    const struct {
        std::string day;
        Lines lines;
    } cases[] = {
        {"2004/06/07", {"09:00 AM P-T1", "10:30 AM P-T2"}},
        {"2004/06/08", {}},
        // T2's last half hour, then T3, which does not fit and carries on.
        {"2004/06/09", {"02:00 PM P-T2", "02:30 PM P-T3"}},
        {"2004/06/14", {"09:00 AM P-T3", "09:15 AM P-T4"}},
        // T4 is listed again at the start of the next frame.
        {"2004/06/16", {"02:00 PM P-T4"}},
        // The stream is used up: the frame stays empty.
        {"2004/06/21", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laid(c.day), c.lines) << c.day;
}

TEST_F(WorkedExampleTest, DaysLaidTogetherMatchEachDayAndGiveThePartsLengths) {
    // A second project that starts and ends inside the range.
    const int q = project("Q", "2004/06/09", "2004/06/14", {"3:0"});
    // Q gets one hour on 2004/06/09 and one on 2004/06/14. Its weekly frame would come round again
    // on 2004/06/16, but the project is over by then, so the third hour of its task is not laid.
    weekly(q, "4", "08 AM", "08 AM");
    single(q, "2004/06/14", "08 AM", "08 AM");
    // The range runs from 2004/06/06 to 2004/06/17 and begins a day before P does. The result has
    // one entry for each day, also for days with nothing laid, so the index is the number of days
    // after the first.
    const auto days = LayDays(db, user, "2004/06/06", 12);
    ASSERT_EQ(days.size(), 12u);
    std::map<std::string, Lines> parts;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::string day = *AddDays("2004/06/06", static_cast<long long>(i));
        std::vector<PlacedTask> tasks;
        // Each part is split in two ways: the bare task is compared with LayDay's answer for the
        // same day, and its length goes into the text checked below. LayDay's tasks carry no
        // length, so the lengths need their own check.
        for (const LaidPart& part : days[i]) {
            tasks.push_back(part.task);
            parts[day].push_back(part.task.shownTime + " " + part.task.taskname + " " + part.length);
        }
        EXPECT_EQ(tasks, LayDay(db, user, day)) << day;
    }
    // A length is the share of the task that falls in that frame and not its full duration: T2
    // lasts 1:0 but has 0:30 here and 0:30 on 2004/06/09.
    EXPECT_EQ(parts["2004/06/07"], (Lines{"09:00 AM P-T1 1:30", "10:30 AM P-T2 0:30"}));
    EXPECT_EQ(parts["2004/06/09"], (Lines{"08:00 AM Q-T1 1:0", "02:00 PM P-T2 0:30", "02:30 PM P-T3 0:30"}));
    EXPECT_EQ(parts["2004/06/14"], (Lines{"08:00 AM Q-T1 1:0", "09:00 AM P-T3 0:15", "09:15 AM P-T4 1:45"}));
    EXPECT_EQ(parts["2004/06/16"], (Lines{"02:00 PM P-T4 0:15"})); // Q has ended
}

TEST_F(WorkedExampleTest, PlacedTaskCarriesClockColourAndStoredTexts) {
    db.run("UPDATE task SET notes = 'bring keys', done = 'Yes' WHERE taskname = 'P-T2'");
    const auto day = LayDay(db, user, "2004/06/09");
    ASSERT_EQ(day.size(), 2u);
    // The task number is given out by the database, so it is looked up here and not written into
    // the expected value.
    const int t2 = static_cast<int>(db.queryInt("SELECT taskno FROM task WHERE taskname = 'P-T2'").value());
    EXPECT_EQ(day[0],
              (PlacedTask{t2, p, "14:00", "02:00 PM", std::string("255"), "Yes", "P-T2", "bring keys"}));
    EXPECT_EQ(day[1].startClock, "14:30");
    EXPECT_EQ(day[1].done, "No");
}

TEST_F(PlacementTest, FramesFilledAndOverfilled) {
    // Both frames last two hours, so Tuesday starts two hours into the stream. The 5:0 task
    // therefore fills Monday and Tuesday alone, and X-T2 would not come before its five hours are
    // over. With "1", "" and "0:45" the stream is 1:45 long: the empty duration counts as zero, so
    // X-T2 and X-T3 share 10:00, and by Tuesday nothing is left.
    const struct {
        std::string what;
        std::vector<std::string> durations;
        Lines first, second; // Monday 2024/03/04 09-10 AM, Tuesday 2024/03/05 09-10 AM
    } cases[] = {
        {"filled exactly: the next task waits for the next frame",
         {"1:0", "1:0", "1:0"},
         {"09:00 AM X-T1", "10:00 AM X-T2"},
         {"09:00 AM X-T3"}},
        {"a rest that fills the frame exactly ends it",
         {"0:30", "1:30", "1:0"},
         {"09:00 AM X-T1", "09:30 AM X-T2"},
         {"09:00 AM X-T3"}},
        {"longer than a whole frame: alone in each", {"5:0", "1:0"}, {"09:00 AM X-T1"}, {"09:00 AM X-T1"}},
        {"tasks run out: the rest of the frame stays empty", {"0:20"}, {"09:00 AM X-T1"}, {}},
        {"whole-hour and empty durations are read as the duration routines read them",
         {"1", "", "0:45"},
         {"09:00 AM X-T1", "10:00 AM X-T2", "10:00 AM X-T3"},
         {}},
        {"a zero task at the very start of the stream is never listed",
         {"0:0", "0:30"},
         {"09:00 AM X-T2"},
         {}},
    };
    for (const auto& c : cases) {
        // A new database for each case keeps the tasks and frames of earlier cases out of this
        // one. The fixture's own user and data are not used in the loop.
        test::TempDatabase fresh;
        Seed other(fresh.db);
        const int u = other.user("Bo");
        const int x = other.project(u, "X", "2024/03/04", "2024/03/31");
        int rank = 0;
        for (const auto& d : c.durations) {
            ++rank;
            other.finalTask(u, x, other.root(x), "X-T" + std::to_string(rank), d, rank);
        }
        other.weeklyFrame(u, x, 0, {"2", "09 AM", "10 AM"});
        other.weeklyFrame(u, x, 0, {"3", "09 AM", "10 AM"});
        auto lines = [&](const std::string& day) {
            Lines result;
            for (const PlacedTask& t : LayDay(fresh.db, u, day))
                result.push_back(t.shownTime + " " + t.taskname);
            return result;
        };
        EXPECT_EQ(lines("2024/03/04"), c.first) << c.what;
        EXPECT_EQ(lines("2024/03/05"), c.second) << c.what;
    }
}

TEST_F(PlacementTest, DoneTaskKeepsItsPlaceAndTime) {
    // The finished task still takes 09:00 to 10:00. If done tasks were left out, P-T2 would move
    // up to 09:00.
    int p = project("P", "2024/03/04", "2024/03/31", {"1:0", "0:30"});
    db.run("UPDATE task SET done = 'Yes', donedate = '2024/03/01' WHERE taskname = 'P-T1'");
    weekly(p, "2", "09 AM", "10 AM");
    const auto day = LayDay(db, user, "2024/03/04");
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].done, "Yes");
    EXPECT_EQ(day[1].shownTime, "10:00 AM");
}

TEST_F(PlacementTest, OnlyFramesOfProjectsActiveThatDayAreLaid) {
    // Day 2024/03/06, a Wednesday.
    int active = project("On", "2024/03/06", "2024/03/06", {"1:0"}); // start = end = the day
    // The end date is the day before the tested one and the next project's start is the day after,
    // so being one day off at either edge would let a frame in.
    int ended = project("Old", "2024/01/01", "2024/03/05", {"1:0"});
    int future = project("New", "2024/03/07", "2024/04/01", {"1:0"});
    // A frame that belongs to an activity has project number 0 and no tasks to lay, so its hours
    // must not show up in the day.
    int activity = seed.activity(user, "Gym");
    weekly(active, "4", "08 AM", "08 AM");
    weekly(ended, "4", "10 AM", "10 AM");
    single(future, "2024/03/06", "11 AM", "11 AM");
    seed.weeklyFrame(user, 0, activity, {"4", "01 PM", "02 PM"});
    // Another user's project and frame on the same day.
    const int bo = seed.user("Bo");
    const int theirs = seed.project(bo, "Theirs", "2024/01/01", "2024/12/31");
    seed.finalTask(bo, theirs, seed.root(theirs), "Their task", "1:0", 1);
    seed.weeklyFrame(bo, theirs, 0, {"4", "03 PM", "03 PM"});

    EXPECT_EQ(laid("2024/03/06"), (Lines{"08:00 AM On-T1"}));
    EXPECT_TRUE(LayDay(db, user, "2024/03/09").empty()); // no frame that Saturday
}

TEST_F(PlacementTest, ProjectWithoutColourOrTasks) {
    int plain = project("Plain", "2024/03/01", "2024/03/31", {"1:0"});
    int empty = project("Empty", "2024/03/01", "2024/03/31", {});
    // The project keeps its task and frame and loses only its colour row. It must still be laid,
    // with a colour of nullopt, while the frame of the project without tasks adds no entry.
    db.run("DELETE FROM colorinfo WHERE projectno = ?", plain);
    weekly(plain, "4", "09 AM", "09 AM");
    weekly(empty, "4", "10 AM", "10 AM");
    const auto day = LayDay(db, user, "2024/03/06");
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].colour, std::nullopt);
}

TEST_F(PlacementTest, TwoFramesOfOneProjectContinueOneStream) {
    // The morning frame lasts one hour and the afternoon frame two. T1 needs 1:30, so it is listed
    // at 09:00 and again at 02:00 PM for its last 0:30. T2 then takes 02:30 to 04:00 PM, which
    // fills the frame and keeps T3 out.
    const struct {
        std::string what;
        bool morningWeekly, afternoonWeekly;
    } cases[] = {
        {"weekly then single", true, false},
        {"single then weekly", false, true},
        {"two single-date frames", false, false},
    };
    for (const auto& c : cases) {
        test::TempDatabase fresh;
        Seed other(fresh.db);
        const int u = other.user("Bo");
        const int p = other.project(u, "P", "2024/03/06", "2024/03/31");
        for (int rank = 1; rank <= 3; ++rank)
            other.finalTask(u, p, other.root(p), "T" + std::to_string(rank), "1:30", rank);
        auto frame = [&](bool weeklyKind, const std::string& start, const std::string& end) {
            if (weeklyKind)
                other.weeklyFrame(u, p, 0, {"4", start, end});
            else
                other.singleFrame(u, p, 0, {"2024/03/06", start, end});
        };
        // Added afternoon first, so the order comes from the start times.
        frame(c.afternoonWeekly, "02 PM", "03 PM");
        frame(c.morningWeekly, "09 AM", "09 AM");
        Lines lines;
        for (const PlacedTask& t : LayDay(fresh.db, u, "2024/03/06"))
            lines.push_back(t.shownTime + " " + t.taskname);
        EXPECT_EQ(lines, (Lines{"09:00 AM T1", "02:00 PM T1", "02:30 PM T2"})) << c.what;
    }
}

TEST_F(PlacementTest, DayFramesInStartOrderWhateverTheirKindAndProject) {
    // Wednesday 2024/03/06; each project has one task per frame it owns.
    int a = project("A", "2024/03/06", "2024/03/31", {"1:0", "2:0"});
    int b = project("B", "2024/03/06", "2024/03/31", {"1:0"});
    int c = project("C", "2024/03/06", "2024/03/31", {"1:0", "1:0"});
    weekly(a, "4", "09 AM", "09 AM");          // W1
    weekly(b, "4", "02 PM", "03 PM");          // W2
    single(c, "2024/03/06", "07 AM", "07 AM"); // S1
    single(a, "2024/03/06", "12 PM", "12 PM"); // S2, continues A after W1
    single(c, "2024/03/06", "06 PM", "07 PM"); // S3
    single(c, "2024/03/13", "06 AM", "06 AM"); // another day
    EXPECT_EQ(laid("2024/03/06"),
              (Lines{"07:00 AM C-T1", "09:00 AM A-T1", "12:00 PM A-T2", "02:00 PM B-T1", "06:00 PM C-T2"}));
}

TEST_F(PlacementTest, FramesAtMidnightAreLaid) {
    // The first hour of the day may be written "12 AM" or "00 AM", and both show as "00:00 AM".
    // Read as noon, "12 AM" would put the night task after the 09 AM one in the second case.
    const struct {
        std::string what;
        bool weeklyToo;
        std::string start, end;
    } cases[] = {
        {"starting at 00:00 on a day without weekly frames", false, "12 AM", "01 AM"},
        {"only the 00:00 hour on a day with weekly frames", true, "12 AM", "12 AM"},
        {"written 00 AM", false, "00 AM", "00 AM"},
    };
    for (const auto& c : cases) {
        test::TempDatabase fresh;
        Seed other(fresh.db);
        const int u = other.user("Bo");
        const int night = other.project(u, "Night", "2024/03/06", "2024/03/31");
        other.finalTask(u, night, other.root(night), "Night task", "0:30", 1);
        other.singleFrame(u, night, 0, {"2024/03/06", c.start, c.end});
        if (c.weeklyToo) {
            const int day = other.project(u, "Day", "2024/03/06", "2024/03/31");
            other.finalTask(u, day, other.root(day), "Day task", "0:30", 1);
            other.weeklyFrame(u, day, 0, {"4", "09 AM", "09 AM"});
        }
        const auto placed = LayDay(fresh.db, u, "2024/03/06");
        // This stops the test when nothing was laid, because placed[0] below must not be read from
        // an empty vector.
        ASSERT_FALSE(placed.empty()) << c.what;
        EXPECT_EQ(placed[0].taskname, "Night task") << c.what;
        EXPECT_EQ(placed[0].shownTime, "00:00 AM") << c.what;
        EXPECT_EQ(placed.size(), c.weeklyToo ? 2u : 1u) << c.what;
    }
}

TEST_F(PlacementTest, UsedTimeCountsWeekdaysAndSingleDatesOverLongRanges) {
    // 2024/01/01 is a Monday. Monday 1 h and Wednesday 2 h every week.
    int p = project("Long", "2024/01/01", "2026/12/31", {"1:0"});
    weekly(p, "2", "09 AM", "09 AM");
    weekly(p, "4", "02 PM", "03 PM");
    single(p, "2023/12/31", "09 AM", "05 PM"); // before the start: never counted
    single(p, "2024/06/01", "01 PM", "03 PM"); // 3 h
    single(p, "2024/12/31", "09 AM", "09 AM"); // on the day itself: not yet
    int other = project("Other", "2024/01/01", "2026/12/31", {"1:0"});
    weekly(other, "2", "10 AM", "10 AM");
    // Before 2024/06/02 that is 22 x 1 + 22 x 2 + 3 = 69 hours, and before 2024/12/31 it is 53 x 1
    // + 52 x 2 + 3 = 160. By 2026/01/01 come 52 + 53 x 2 = 158 for 2025 and the one hour of
    // 2024/12/31, which makes 319.
    const struct {
        std::string day, used;
    } cases[] = {
        {"2024/01/02", "1:0"},   // the first Monday
        {"2024/01/04", "3:0"},   // and the first Wednesday
        {"2024/01/08", "3:0"},   // the next Monday not yet
        {"2024/06/02", "69:0"},  // 22 Mondays, 22 Wednesdays, the single date
        {"2024/12/31", "160:0"}, // 53 Mondays, 52 Wednesdays, the single date
        {"2026/01/01", "319:0"}, // 2025 adds 52 Mondays, 53 Wednesdays; 2024/12/31 counts now
    };
    for (const auto& c : cases)
        EXPECT_EQ(usedtm(db, user, p, c.day), c.used) << c.day;
    // The totals of all the user's projects in one call must agree with the single answers and
    // stay apart by project: the other one has just its 53 Mondays of one hour.
    const auto all = UsedTimeBefore(db, user, "2024/12/31");
    EXPECT_EQ(all, (std::map<Key, std::string>{{p, "160:0"}, {other, "53:0"}}));
    // Someone else's project number gives nothing.
    const int bo = seed.user("Bo");
    EXPECT_EQ(usedtm(db, bo, p, "2024/12/31"), "0:0");
}

} // namespace
} // namespace ostrel
