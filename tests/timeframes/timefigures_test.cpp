// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/timefigures.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::Seed;
using test::SingleFrameSeed;
using test::TaskSeed;
using test::WeeklyFrameSeed;

// Google Test builds a new fixture for each test, so every test starts with its own temporary
// database holding one user and one project without frames or final tasks. Tests may therefore
// change rows freely.
class TimeNeeded : public ::testing::Test {
protected:
    test::TempDatabase temp;
    // Members are initialised in the order of declaration, and each one below uses those above it.
    // Reordering them would read members that are not yet initialised.
    Database& db = temp.db;
    Seed seed{db};
    int user = seed.user("Ann");
    // The span runs from a Monday to a Sunday and holds each weekday exactly twice, which the
    // expected hours further down rely on.
    int project = seed.project(user, "Garden", "2004/03/01", "2004/03/14");
    int root = seed.root(project);
};

TEST_F(TimeNeeded, UnfinishedFinalTasksAddUpWithMinutesCarried) {
    const int dig = seed.finalTask(user, project, root, "Dig", "2:30", 1);
    seed.finalTask(user, project, root, "Sow", "1:45", 2);
    // 2:30 and 1:45 make 3 hours and 75 minutes, which carries to 4:15.
    EXPECT_EQ(ProjectTimeNeeded(db, user, project), "4:15");

    db.run("UPDATE task SET done = 'Yes' WHERE taskno = ?", dig);
    EXPECT_EQ(ProjectTimeNeeded(db, user, project), "1:45");
}

TEST_F(TimeNeeded, OnlyFinalTasksMarkedExactlyNoCount) {
    struct Case {
        bool final;
        std::string done;
        std::string expected;
    };
    // The done value must equal "No" to the letter, so lower case and a blank both count as not
    // open. A zero sum reads "0:0", with minutes not padded.
    const Case cases[] = {
        {true, "No", "3:45"}, {true, "Yes", "0:0"}, {false, "No", "0:0"},
        {true, "no", "0:0"},  {true, " ", "0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done + (c.final ? " final" : " not final"));
        // Removes the task of the previous case so that sums don't pile up. Rows whose anterior is
        // 0 stay.
        db.run("DELETE FROM task WHERE anterior <> 0");
        seed.task(
            user, project,
            TaskSeed{.name = "Plant", .parent = root, .final = c.final, .duration = "3:45", .done = c.done});
        EXPECT_EQ(ProjectTimeNeeded(db, user, project), c.expected);
    }
}

TEST_F(TimeNeeded, CountsTheRootAndTenLevelsBelowIt) {
    // A chain of levels under the root (level 1), each with one final task.
    int parent = root;
    for (int level = 2; level <= 12; ++level) {
        // The final task hangs beside the next link of the chain, so both are at this level. The
        // loop adds eleven final tasks of one hour each, and the links add no time of their own.
        seed.finalTask(user, project, parent, "Final " + std::to_string(level), "1:0", 1);
        parent = seed.task(user, project,
                           TaskSeed{.name = "Level " + std::to_string(level), .parent = parent, .order = 2});
    }
    // Final tasks at levels 2 to 11 count; the one at level 12 is too deep.
    EXPECT_EQ(ProjectTimeNeeded(db, user, project), "10:0");
}

TEST_F(TimeNeeded, OtherProjectsAndMissingProjectsGiveNothing) {
    const int other = seed.project(user, "Attic", "2004/01/01", "2004/12/31");
    seed.finalTask(user, other, seed.root(other), "Sweep", "5:0", 1);
    EXPECT_EQ(ProjectTimeNeeded(db, user, project), "0:0");
    EXPECT_EQ(ProjectTimeNeeded(db, user, 999), "0:0");
    // The project exists and has 5 hours open, but under another user number, so user and project
    // must both match.
    EXPECT_EQ(ProjectTimeNeeded(db, user + 1, other), "0:0");
}

// The worked example: two Mondays of 09 AM..11 AM and one hour on Wednesday 2004/03/10.
class TimeAvailable : public TimeNeeded {
protected:
    void SetUp() override {
        // Weekdays are numbered from Sunday as "1", so "2" is Monday. The last slot counts in
        // full: 09 AM to 11 AM is three hours, and 02 PM to 02 PM is one.
        seed.weeklyFrame(user, project, 0, WeeklyFrameSeed{"2", "09 AM", "11 AM"});
        seed.singleFrame(user, project, 0, SingleFrameSeed{"2004/03/10", "02 PM", "02 PM"});
    }
};

TEST_F(TimeAvailable, FromTodayToTheEndDate) {
    struct Case {
        std::string today;
        std::string expected;
    };
    // Each Monday still to come gives 3 hours and the Wednesday 1, so the whole span has 3 + 3 + 1
    // = 7. An ended project gives an empty string, distinct from "0:0", which means that no time
    // is left.
    const Case cases[] = {
        {"2004/03/08", "4:0"},                        // the worked example: one Monday has passed
        {"2004/03/01", "7:0"},                        // today is the start: the whole span
        {"2004/02/15", "7:0"},                        // before the start: the whole span too
        {"2004/03/09", "1:0"},                        // only the single-date frame is left
        {"2004/03/10", "1:0"},                        // today's frame still counts
        {"2004/03/11", "0:0"}, {"2004/03/14", "0:0"}, // the end date, a Sunday without frames
        {"2004/03/15", ""},                           // the project has ended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        EXPECT_EQ(TimeframeTimeneed(db, user, project, c.today), c.expected);
    }
}

TEST_F(TimeAvailable, OnTheEndDateOnlyThatDaysFramesCount) {
    seed.weeklyFrame(user, project, 0, WeeklyFrameSeed{"1", "08 AM", "09 AM"}); // Sundays: 03/07, 03/14
    seed.singleFrame(user, project, 0, SingleFrameSeed{"2004/03/14", "12 PM", "12 PM"});
    // Two hours from the weekly Sunday frame plus one from the single date. The Sunday of 03/07
    // has passed and adds nothing.
    EXPECT_EQ(TimeframeTimeneed(db, user, project, "2004/03/14"), "3:0");
}

TEST_F(TimeAvailable, FramesOfOthersAndOutsideTheSpanAddNothing) {
    const int other = seed.project(user, "Attic", "2004/01/01", "2004/12/31");
    const int activity = seed.activity(user, "Walk");
    const int stranger = seed.user("Bob");
    // Each frame from here on breaks one condition: another project, an activity in place of a
    // project, another user, the day after the end, and the day before the start (2004 is a leap
    // year). Every one lasts three hours, so counting it would raise the total above 7:0.
    seed.weeklyFrame(user, other, 0, WeeklyFrameSeed{"3", "09 AM", "11 AM"});
    seed.weeklyFrame(user, 0, activity, WeeklyFrameSeed{"4", "09 AM", "11 AM"});
    seed.weeklyFrame(stranger, project, 0, WeeklyFrameSeed{"5", "09 AM", "11 AM"});
    seed.singleFrame(user, project, 0, SingleFrameSeed{"2004/03/15", "09 AM", "11 AM"});
    seed.singleFrame(user, project, 0, SingleFrameSeed{"2004/02/29", "09 AM", "11 AM"});
    EXPECT_EQ(TimeframeTimeneed(db, user, project, "2004/03/01"), "7:0");
}

TEST_F(TimeNeeded, AWeekdayMissingFromAShortSpanAddsNothing) {
    const int shortOne = seed.project(user, "Porch", "2004/03/02", "2004/03/04"); // Tuesday..Thursday
    seed.weeklyFrame(user, shortOne, 0, WeeklyFrameSeed{"2", "09 AM", "05 PM"});  // Monday
    // A project that has a frame gives "0:0" even when its weekday never falls in the span.
    // Without any frame the result would be empty, as the next test shows.
    EXPECT_EQ(TimeframeTimeneed(db, user, shortOne, "2004/03/01"), "0:0");
    seed.weeklyFrame(user, shortOne, 0, WeeklyFrameSeed{"4", "00 AM", "00 AM"}); // Wednesday, midnight slot
    EXPECT_EQ(TimeframeTimeneed(db, user, shortOne, "2004/03/01"), "1:0");
}

TEST_F(TimeNeeded, NoFrameOrNoProjectGivesNoValue) {
    EXPECT_EQ(TimeframeTimeneed(db, user, project, "2004/03/08"), "");
    EXPECT_EQ(TimeframeTimeneed(db, user, 999, "2004/03/08"), "");
}

TEST_F(TimeAvailable, WorkedExampleAsksForMoreFrames) {
    seed.finalTask(user, project, root, "Dig", "2:30", 1);
    seed.finalTask(user, project, root, "Sow", "3:0", 2);
    // Needed is 2:30 + 3:0 = 5:30. From 03/08 one Monday and the Wednesday remain, 3 + 1 = 4
    // hours, so the project is short and a notice is due.
    const TimeFigures figures = ProjectTimeFigures(db, user, project, "2004/03/08");
    EXPECT_EQ(figures.needed, "5:30");
    EXPECT_EQ(figures.available, "4:0");
    // ASSERT leaves the test here if there is no notice, before the lines below dereference it.
    ASSERT_TRUE(figures.notice);
    EXPECT_EQ(figures.notice->text, "Please add Time Frames or postpone End Date.");
    EXPECT_EQ(figures.notice->icon, PromptIcon::Information);
    EXPECT_EQ(figures.notice->title, "Ostrel");
}

TEST(TimeShort, ComparesHoursThenMinutesAndReadsEmptyAsNone) {
    struct Case {
        std::string available, needed;
        bool shown;
    };
    // Equal times are not short. 6:0 against 5:30 shows that hours decide before minutes, and 5:29
    // against 5:30 that minutes decide when hours are equal. A value without a colon, such as "0",
    // is accepted too.
    const Case cases[] = {
        {"4:0", "5:30", true}, {"5:30", "5:30", false}, {"6:0", "5:30", false}, {"5:29", "5:30", true},
        {"", "0:0", false},    {"", "0:30", true},      {"0", "0:0", false},    {"1:0", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available + " vs " + c.needed);
        EXPECT_EQ(TimeShortNotice(c.available, c.needed).has_value(), c.shown);
    }
}

} // namespace
} // namespace ostrel
