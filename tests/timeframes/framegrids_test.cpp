// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framegrids.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"
#include "timeframes/weekinput.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::Seed;
using test::SingleFrameSeed;
using test::WeeklyFrameSeed;

// Paints slots first..last of a column of the expected grid.
void Fill(SlotColumn& column, int first, int last, int colour, Key frameNo = 0) {
    for (int slot = first; slot <= last; ++slot)
        column[static_cast<std::size_t>(slot)] = SlotCell{colour, frameNo};
}

// Compares column by column, so a failure names the weekday.
template <class Grid> void ExpectColumns(const Grid& actual, const Grid& expected) {
    for (std::size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE("column " + std::to_string(k + 1));
        for (std::size_t slot = 0; slot < 24; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_EQ(actual.columns[k][slot].colour, expected.columns[k][slot].colour);
            EXPECT_EQ(actual.columns[k][slot].frameNo, expected.columns[k][slot].frameNo);
        }
    }
}

// Garden runs January to March 2004, Shed March to June (they meet), Attic
// from July (apart from Garden).
class Grids : public ::testing::Test {
protected:
    test::TempDatabase temp;
    Database& db = temp.db;
    Seed seed{db};
    int user = seed.user("Ann");
    int garden = seed.project(user, "Garden", "2004/01/01", "2004/03/31");
    int shed = seed.project(user, "Shed", "2004/03/01", "2004/06/30");
    int attic = seed.project(user, "Attic", "2004/07/01", "2004/12/31");
    int walk = seed.activity(user, "Walk");

    void SetUp() override {
        gardenMonday = seed.weeklyFrame(user, garden, 0, WeeklyFrameSeed{"2", "09 AM", "11 AM"});
        seed.weeklyFrame(user, attic, 0, WeeklyFrameSeed{"3", "09 AM", "09 AM"});
        seed.weeklyFrame(user, shed, 0, WeeklyFrameSeed{"3", "10 AM", "10 AM"});
        walkWednesday = seed.weeklyFrame(user, 0, walk, WeeklyFrameSeed{"4", "12 AM", "12 AM"});
        gardenThursday = seed.weeklyFrame(user, garden, 0, WeeklyFrameSeed{"5", "02 PM", "02 PM"});
        seed.weeklyFrame(seed.user("Bob"), 0, 0, WeeklyFrameSeed{"7", "09 AM", "09 AM"});
        // Single-date frames: Garden's own on a Friday, Walk's on a Thursday
        // starting where Garden's weekly frame starts, Attic's in August.
        gardenFriday = seed.singleFrame(user, garden, 0, SingleFrameSeed{"2004/01/02", "11 PM", "11 PM"});
        seed.singleFrame(user, 0, walk, SingleFrameSeed{"2004/03/04", "02 PM", "04 PM"});
        seed.singleFrame(user, attic, 0, SingleFrameSeed{"2004/08/06", "01 PM", "01 PM"});
    }

    int gardenMonday = 0, walkWednesday = 0, gardenThursday = 0, gardenFriday = 0;
};

TEST_F(Grids, WeekGridOfAProject) {
    WeekGridPaint expected;
    Fill(expected.columns[1], 9, 11, ColourCurrent, gardenMonday);
    Fill(expected.columns[2], 10, 10, ColourOther);                   // Shed; Attic lies apart
    Fill(expected.columns[3], 0, 0, ColourOther);                     // 12 AM..12 AM: the first row only
    Fill(expected.columns[4], 14, 14, ColourCurrent, gardenThursday); // its own, drawn over Walk's date
    Fill(expected.columns[4], 15, 16, ColourOther); // the rest of Walk's date, which starts with it
    Fill(expected.columns[5], 23, 23, ColourOther); // its own date: never the owner's colour here
    ExpectColumns(PaintWeekGrid(db, user, {'P', garden}), expected);
}

TEST_F(Grids, WeekGridOfAnActivityShowsWhatItsChecksRefuse) {
    WeekGridPaint expected;
    Fill(expected.columns[1], 9, 11, ColourOther);
    Fill(expected.columns[2], 9, 9, ColourOther);
    Fill(expected.columns[2], 10, 10, ColourOther);
    Fill(expected.columns[3], 0, 0, ColourCurrent, walkWednesday);
    Fill(expected.columns[4], 14, 16, ColourOther); // Garden's weekly frame and its own date
    Fill(expected.columns[5], 13, 13, ColourOther); // Attic's August date: any date counts
    Fill(expected.columns[5], 23, 23, ColourOther);
    ExpectColumns(PaintWeekGrid(db, user, {'A', walk}), expected);
}

TEST_F(Grids, SingleGridShowsWhatFallsOnEachDate) {
    const SingleGridPaint paint = PaintSingleGrid(db, user, {'P', garden}, WeekOfDate("2004/03/04"));
    EXPECT_EQ(paint.dates, (std::array<std::string, 7>{"2004/02/29", "2004/03/01", "2004/03/02", "2004/03/03",
                                                       "2004/03/04", "2004/03/05", "2004/03/06"}));
    SingleGridPaint expected;
    Fill(expected.columns[1], 9, 11,
         ColourOther); // weekly frames, even the owner's, are never selectable here
    Fill(expected.columns[2], 10, 10, ColourOther); // Shed's span holds March; Attic's does not
    Fill(expected.columns[3], 0, 0, ColourOther);   // an activity's weekly frame: every date
    Fill(expected.columns[4], 14, 16, ColourOther); // Walk's date wins over Garden's weekly frame
    ExpectColumns(paint, expected);
}

TEST_F(Grids, SingleGridWeekOneOf2003HasFourDatedColumns) {
    const int porch = seed.project(user, "Porch", "2002/12/01", "2003/01/31");
    const int own = seed.singleFrame(user, porch, 0, SingleFrameSeed{"2003/01/02", "09 AM", "10 AM"});
    const SingleGridPaint paint = PaintSingleGrid(db, user, {'P', porch}, wcal("2003", 1));
    EXPECT_EQ(paint.dates, (std::array<std::string, 7>{"", "", "", "2003/01/01", "2003/01/02", "2003/01/03",
                                                       "2003/01/04"}));
    SingleGridPaint expected;
    Fill(expected.columns[3], 0, 0, ColourOther); // Walk's Wednesdays
    Fill(expected.columns[4], 9, 10, ColourCurrent, own);
    ExpectColumns(paint, expected); // Monday's frames have no date to fall on
}

TEST_F(Grids, SingleGridLastWeekOf2004RunsIntoTheNextYear) {
    const int next = seed.singleFrame(user, 0, walk, SingleFrameSeed{"2005/01/01", "05 PM", "11 PM"});
    const SingleGridPaint paint = PaintSingleGrid(db, user, {'A', walk}, wcal("2004", 53));
    EXPECT_EQ(paint.dates, (std::array<std::string, 7>{"2004/12/26", "2004/12/27", "2004/12/28", "2004/12/29",
                                                       "2004/12/30", "2004/12/31", "2005/01/01"}));
    SingleGridPaint expected;
    // An activity's date is refused by every weekly frame on its weekday,
    // whatever the project's dates: Garden's ended in March.
    Fill(expected.columns[1], 9, 11, ColourOther);
    Fill(expected.columns[2], 9, 10, ColourOther);
    Fill(expected.columns[3], 0, 0, ColourOther); // the owner's weekly frame
    Fill(expected.columns[4], 14, 14, ColourOther);
    Fill(expected.columns[6], 17, 23, ColourCurrent, next);
    ExpectColumns(paint, expected);
}

// A stored frame time of a slot, as VALIDATE writes it.
std::string FrameTime(int slot) {
    const SlotHour entry = SlotEntry(slot);
    return entry.hour + " " + entry.half;
}

// Whether the check refuses the frame: it is tried for real and rolled back.
bool Refused(Database& db, const std::function<FrameAdd()>& add) {
    Transaction probe = db.transaction();
    return add().stored == 0;
}

// Seeded random frame books: projects whose dates overlap or lie apart,
// activities, and weekly and single-date frames of all of them that may share
// hours (as dates edited afterwards leave them). For every owner and both
// grids, a slot is shaded exactly when a one-hour frame there is refused.
TEST(GridsAndChecks, ShadedExactlyWhereAOneHourFrameIsRefused) {
    const std::string base = "2004/02/01";
    const auto dayAfter = [&](int days) { return *AddDays(base, days); };
    test::TempDatabase temp;
    Database& db = temp.db;
    if (!db.isServer())
        db.exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY"); // thousands of probes
    Seed seed{db};
    const int user = seed.user("Ann");
    int shaded = 0, white = 0;
    for (unsigned book = 1; book <= 6; ++book) {
        SCOPED_TRACE("book " + std::to_string(book));
        db.exec("DELETE FROM projects; DELETE FROM activity; DELETE FROM colorinfo; DELETE FROM task; "
                "DELETE FROM timeframeweek; DELETE FROM timeframesingle;");
        std::mt19937 random(book);
        const auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        std::vector<FrameOwner> owners;
        for (int i = 0; i < 4; ++i) {
            const int from = pick(0, 60);
            owners.push_back({'P', seed.project(user, "P" + std::to_string(i), dayAfter(from),
                                                dayAfter(from + pick(0, 30)))});
        }
        for (int i = 0; i < 2; ++i)
            owners.push_back({'A', seed.activity(user, "A" + std::to_string(i))});
        for (int i = 0; i < 16; ++i) {
            const FrameOwner owner = owners[static_cast<std::size_t>(pick(0, 5))];
            const int p = IsProject(owner) ? owner.number : 0;
            const int a = IsProject(owner) ? 0 : owner.number;
            const int first = pick(0, 23);
            const std::string start = FrameTime(first), end = FrameTime(std::min(23, first + pick(0, 3)));
            if (pick(0, 1) == 1)
                seed.weeklyFrame(user, p, a, WeeklyFrameSeed{std::to_string(pick(1, 7)), start, end});
            else
                seed.singleFrame(user, p, a, SingleFrameSeed{dayAfter(pick(0, 70)), start, end});
        }
        const std::string weeks[] = {dayAfter(pick(0, 70)), dayAfter(pick(0, 70))};

        std::string wrong;
        const auto compare = [&](int colour, bool refused, const std::string& where) {
            (colour == ColourFree ? white : shaded)++;
            if ((colour != ColourFree) != refused && std::count(wrong.begin(), wrong.end(), '\n') < 8)
                wrong += where + (refused ? " white but refused\n" : " shaded but stored\n");
        };
        for (const FrameOwner& owner : owners) {
            const std::string who = std::string(1, owner.kind) + std::to_string(owner.number) + " ";
            const WeekGridPaint weekly = PaintWeekGrid(db, user, owner);
            for (int day = 1; day <= 7; ++day)
                for (int slot = 0; slot < 24; ++slot)
                    compare(weekly.columns[static_cast<std::size_t>(day - 1)][static_cast<std::size_t>(slot)]
                                .colour,
                            Refused(db,
                                    [&] {
                                        return AddWeeklyDay(db, user, owner, day, FrameTime(slot),
                                                            FrameTime(slot), EnglishWeekdayNames);
                                    }),
                            who + "day " + std::to_string(day) + " slot " + std::to_string(slot));
            for (const std::string& week : weeks) {
                const SingleGridPaint single = PaintSingleGrid(db, user, owner, WeekOfDate(week));
                for (std::size_t column = 0; column < 7; ++column) {
                    const std::string& date = single.dates[column];
                    if (date.empty())
                        continue;
                    for (int slot = 0; slot < 24; ++slot)
                        compare(single.columns[column][static_cast<std::size_t>(slot)].colour,
                                Refused(db,
                                        [&] {
                                            return AddSingleFrame(db, user, owner, date, FrameTime(slot),
                                                                  FrameTime(slot), EnglishWeekdayNames);
                                        }),
                                who + date + " slot " + std::to_string(slot));
                }
            }
        }
        EXPECT_EQ(wrong, "");
    }
    // Both answers were met often enough to mean something.
    EXPECT_GT(shaded, 1000);
    EXPECT_GT(white, 1000);
}

TEST(GridSlots, LabelsAndEntries) {
    struct Case {
        int slot;
        std::string label;
        SlotHour entry;
    };
    const Case cases[] = {
        {0, "0:00 AM", {"00", "AM"}},   {1, "1:00 AM", {"01", "AM"}},  {11, "11:00 AM", {"11", "AM"}},
        {12, "12:00 PM", {"12", "PM"}}, {13, "1:00 PM", {"01", "PM"}}, {23, "11:00 PM", {"11", "PM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(SlotLabel(c.slot), c.label);
        EXPECT_EQ(SlotEntry(c.slot), c.entry);
    }
}

TEST(GridSlots, ExtendingAPick) {
    struct Case {
        FrameHours entered;
        int slot;
        FrameHours expected;
    };
    const Case cases[] = {
        {{"09", "AM", "09", "AM"}, 7, {"07", "AM", "09", "AM"}},  // before the start
        {{"09", "AM", "09", "AM"}, 13, {"09", "AM", "01", "PM"}}, // after the end
        {{"07", "AM", "01", "PM"}, 10, {"07", "AM", "01", "PM"}}, // within: nothing changes
        {{"12", "AM", "00", "PM"}, 12, {"12", "AM", "00", "PM"}}, // 00 PM is noon
        {{"__", "", "__", ""}, 5, {"__", "", "05", "AM"}},        // nothing entered yet
        {{"11", "PM", "11", "PM"}, 0, {"00", "AM", "11", "PM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const FrameHours result = ExtendPick(c.entered, c.slot);
        EXPECT_EQ(result.startHour, c.expected.startHour);
        EXPECT_EQ(result.startHalf, c.expected.startHalf);
        EXPECT_EQ(result.endHour, c.expected.endHour);
        EXPECT_EQ(result.endHalf, c.expected.endHalf);
    }
}

} // namespace
} // namespace ostrel
