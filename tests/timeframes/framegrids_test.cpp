#include "timeframes/framegrids.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"
#include "timeframes/weekinput.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ostrel {
namespace {

using test::Seed;
using test::SingleFrameSeed;
using test::WeeklyFrameSeed;

// Paints slots first..last of a column of the expected grid.
void Fill(SlotColumn& column, int first, int last, int colour, int frameNo = 0) {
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
    Fill(expected.columns[4], 14, 14, ColourCurrent, gardenThursday); // wins over Walk's date
    Fill(expected.columns[5], 23, 23, ColourOther); // its own date: never the owner's colour here
    ExpectColumns(PaintWeekGrid(db, user, {'P', garden}), expected);
}

TEST_F(Grids, WeekGridOfAnActivityShowsWhatItsChecksRefuse) {
    WeekGridPaint expected;
    Fill(expected.columns[1], 9, 11, ColourOther);
    Fill(expected.columns[2], 9, 9, ColourOther);
    Fill(expected.columns[2], 10, 10, ColourOther);
    Fill(expected.columns[3], 0, 0, ColourCurrent, walkWednesday);
    Fill(expected.columns[4], 14, 14, ColourOther);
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
    Fill(expected.columns[2], 9, 9, ColourOther); // Attic's Tuesdays run to 2004/12/31
    Fill(expected.columns[3], 0, 0, ColourOther); // the owner's weekly frame
    Fill(expected.columns[6], 17, 23, ColourCurrent, next);
    ExpectColumns(paint, expected);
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
