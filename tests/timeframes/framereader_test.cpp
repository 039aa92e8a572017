// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framereader.hpp"

#include "schedules/placement.hpp"
#include "schedules/weekgrid.hpp"
#include "support/seed.hpp"
#include "support/tempdatabase.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/timefigures.hpp"
#include "timeframes/weeks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

// Checks which stored weekly and single-date frames are read back for a user, and in what form and
// order. Rows go into a temporary database through the seed helper, are read with an optional
// selection, and are compared as lists of text. The last test sends the same rows through day
// laying, week painting, the time figures and the conflict check, so that these agree on which
// frames count. The database is a base class of the fixture, so it exists before the members that
// write to it.
class FrameReaderTest : public test::TempDatabase, public ::testing::Test {
protected:
    test::Seed seed{db};
    Key user = seed.user("Ann");
    Key other = seed.user("Bob");
    // 2026/03/02 is a Monday (weekday 2).
    Key house = seed.project(user, "House", "2026/03/01", "2026/03/31", "255");
    Key garden = seed.project(user, "Garden", "2026/03/01", "2026/03/31", "65280");
};

// Flattens a frame to one string, so that a failed comparison shows the stored text next to the
// slots and weekday worked out from it: a Monday frame from 09 AM to 10 AM gives "2 09 AM-10 AM
// 9..10 w2".
std::vector<std::string> Times(const std::vector<StoredFrame>& frames) {
    std::vector<std::string> times;
    for (const StoredFrame& f : frames)
        times.push_back(f.when + " " + f.starttime + "-" + f.endtime + " " + std::to_string(f.first) + ".." +
                        std::to_string(f.last) + " w" + std::to_string(f.weekday));
    return times;
}

TEST_F(FrameReaderTest, DamagedFramesAreLeftOutAndCounted) {
    struct Case {
        const char* start;
        const char* end;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"09 AM", "10 AM", true},  {"12 PM", "12 PM", true}, {"10 AM", "09 AM", false},
        {"03 PM", "09 AM", false}, {"xx", "10 AM", false},   {"09 AM", "", false},
    };
    for (const Case& c : cases) {
        // Rolled back at the end of each pass, which is why the counts below can expect the rows
        // of one case alone.
        Transaction scratch = db.transaction();
        seed.weeklyFrame(user, house, 0, {"2", c.start, c.end});
        seed.singleFrame(user, house, 0, {"2026/03/03", c.start, c.end});
        const UserFrames frames = ReadUserFrames(db, user);
        EXPECT_EQ(frames.weekly.size(), c.kept ? 1u : 0u) << c.start << "-" << c.end;
        EXPECT_EQ(frames.single.size(), c.kept ? 1u : 0u) << c.start << "-" << c.end;
        // Two, because the same damaged hours are stored once as a weekly and once as a
        // single-date frame.
        EXPECT_EQ(frames.skipped, c.kept ? 0u : 2u) << c.start << "-" << c.end;
    }
}

TEST_F(FrameReaderTest, ReadsTheChosenOwnersAndDatesInStoredOrder) {
    seed.weeklyFrame(user, garden, 0, {"4", "01 PM", "02 PM"});
    seed.weeklyFrame(user, house, 0, {"2", "09 AM", "10 AM"});
    seed.weeklyFrame(other, 0, 0, {"2", "09 AM", "10 AM"}); // another user's
    seed.singleFrame(user, house, 0, {"2026/03/10", "12 AM", "12 AM"});
    seed.singleFrame(user, garden, 0, {"2026/03/05", "11 PM", "11 PM"});
    seed.singleFrame(user, house, 0, {"2026/03/03", "08 AM", "08 AM"});

    const UserFrames all = ReadUserFrames(db, user);
    EXPECT_EQ(Times(all.weekly),
              (std::vector<std::string>{"4 01 PM-02 PM 13..14 w4", "2 09 AM-10 AM 9..10 w2"}));
    EXPECT_EQ(Times(all.single),
              (std::vector<std::string>{"2026/03/10 12 AM-12 AM 0..0 w3", "2026/03/05 11 PM-11 PM 23..23 w5",
                                        "2026/03/03 08 AM-08 AM 8..8 w3"}));

    // The date acts as an upper bound here: 2026/03/03 is kept and 2026/03/10 falls out.
    const UserFrames houseOnly = ReadUserFrames(db, user, FrameSelection::OfProject(house, "2026/03/09"));
    EXPECT_EQ(Times(houseOnly.weekly), (std::vector<std::string>{"2 09 AM-10 AM 9..10 w2"}));
    EXPECT_EQ(Times(houseOnly.single), (std::vector<std::string>{"2026/03/03 08 AM-08 AM 8..8 w3"}));

    // Both bounds belong to the range, as 2026/03/10 is still read, while 2026/03/03 lies before
    // it.
    const UserFrames dated = ReadUserFrames(db, user, FrameSelection::Dated("2026/03/04", "2026/03/10"));
    EXPECT_EQ(dated.weekly.size(), 2u); // a weekly frame has no date to narrow it
    EXPECT_EQ(Times(dated.single), (std::vector<std::string>{"2026/03/10 12 AM-12 AM 0..0 w3",
                                                             "2026/03/05 11 PM-11 PM 23..23 w5"}));
}

// A frame that ends before it starts takes no part anywhere: it is not laid,
// not painted, adds no hours and stands in the way of no new frame.
TEST_F(FrameReaderTest, EveryReaderPassesOverTheSameDamagedFrame) {
    // One hour of work, which the single intact hour at 02 PM can hold.
    seed.finalTask(user, house, seed.root(house), "Plan", "1:0", 1);
    seed.weeklyFrame(user, garden, 0, {"2", "11 AM", "09 AM"}); // Mondays, damaged
    seed.weeklyFrame(user, garden, 0, {"2", "xx", "10 AM"});    // no start to read
    seed.weeklyFrame(user, house, 0, {"2", "02 PM", "02 PM"});  // Mondays, one hour

    const std::vector<PlacedTask> laid = LayDay(db, user, "2026/03/02");
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0].startClock, "14:00");

    const WeekGrid grid = PaintWeek(db, user, wcal("2026", weekfind("2026/03/02")));
    // Index 1 is the Monday column, and 02 PM is hour 14, so a cell filled at another hour would
    // come from a damaged frame.
    for (int hour = 0; hour < WeekHours; ++hour)
        EXPECT_EQ(grid.cells[static_cast<std::size_t>(hour)][1].has_value(), hour == 14) << hour;

    // The Mondays are March 2, 9, 16, 23 and 30, with one hour on each.
    EXPECT_EQ(TimeframeTimeneed(db, user, house, "2026/03/01"), "5:0"); // five Mondays
    // 10 AM lies between the two ends of the reversed Garden frame and is also the end of the
    // unreadable one, so a check that still counted either could refuse it.
    EXPECT_EQ(AddWeeklyDayConflict(db, user, {'P', house}, 2, "10 AM", "10 AM", EnglishWeekdayNames),
              std::nullopt);
    // The counterpart: House's intact frame at the same hour does stand in the way.
    EXPECT_NE(AddWeeklyDayConflict(db, user, {'P', house}, 2, "02 PM", "02 PM", EnglishWeekdayNames),
              std::nullopt);
}

} // namespace
} // namespace ostrel
