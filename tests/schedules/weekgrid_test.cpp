// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/reports.hpp"
#include "schedules/weekgrid.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace ostrel {
namespace {

using test::Seed;

// One user's busy week 5 of 2026 (Sunday 2026/01/25 .. Saturday 2026/01/31)
// and another user who must never show up.
class WeekGridTest : public ::testing::Test {
protected:
    // Google Test runs this before each TEST_F body on a new fixture object. The cells, legends
    // and printed rows expected below are worked out by hand from these rows, so a frame added or
    // moved here can change the expected values of several tests at once.
    void SetUp() override {
        Seed seed(t.db);
        user = seed.user("Ann");
        // Bob's frames lie at hours where Ann has none in week 5, Monday 1 to 3 AM and Friday 5
        // AM, so a query that forgot the user would add extra cells and a "Theirs" legend line.
        const int other = seed.user("Bob");
        // Starts on the Tuesday: its Monday frame of this week is outside its range.
        alpha = seed.project(user, "Alpha", "2026/01/27", "2026/02/28", "255");
        // Stored weekdays count from "1" for Sunday, one more than the grid column, so "2" is
        // Monday in column 1. A frame belongs to a project or to an activity, and the number of
        // the other is passed as 0.
        seed.weeklyFrame(user, alpha, 0, {"2", "09 AM", "11 AM"});
        // The end hour is included, so equal hours still fill one cell: "5" is Thursday, column 4,
        // and 02 PM is hour 14, which gives {4, 14}.
        seed.weeklyFrame(user, alpha, 0, {"5", "02 PM", "02 PM"}); // one hour
        // The column comes from the date: 2026/01/31 is a Saturday, so hours 8 and 9 of column 6
        // are painted.
        seed.singleFrame(user, alpha, 0, {"2026/01/31", "08 AM", "09 AM"});
        // Runs in March only.
        beta = seed.project(user, "Beta", "2026/03/01", "2026/03/31", "65280");
        seed.weeklyFrame(user, beta, 0, {"4", "10 AM", "11 AM"});
        gamma = seed.project(user, "Gamma", "2026/01/01", "2026/12/31", "16711680");
        seed.singleFrame(user, gamma, 0, {"2026/01/28", "11 PM", "11 PM"});
        // Starts with the activity's Sunday frame: the weekly frame is drawn,
        // and this one is never found at a later hour.
        seed.singleFrame(user, gamma, 0, {"2026/01/25", "06 AM", "08 AM"});
        gym = seed.activity(user, "Gym", "0");
        seed.weeklyFrame(user, 0, gym, {"1", "06 AM", "07 AM"});
        // An activity that lost its colour row: its frame stays white.
        const int nap = seed.activity(user, "Nap");
        // With no colour to draw, the frame must leave {5, 13} empty and Nap must stay out of the
        // legend; the expected sets check both by leaving them out.
        t.db.run("DELETE FROM colorinfo WHERE activityno = ?", nap);
        seed.weeklyFrame(user, 0, nap, {"6", "01 PM", "01 PM"});

        const int others = seed.project(other, "Theirs", "2026/01/01", "2026/12/31", "4210752");
        seed.weeklyFrame(other, others, 0, {"2", "01 AM", "03 AM"});
        seed.singleFrame(other, others, 0, {"2026/01/30", "05 AM", "05 AM"});
    }

    // (weekday column 0..6, hour, stored colour) of every painted cell.
    using Painted = std::set<std::tuple<int, int, std::string>>;
    // Reduces the grid to a set, so expected cells can be listed in any order and an extra or a
    // missing cell both break equality. The grid is indexed by hour first, while the tuples put
    // the column first.
    static Painted painted(const WeekGrid& grid) {
        Painted cells;
        for (int hour = 0; hour < WeekHours; ++hour)
            for (int column = 0; column < 7; ++column)
                if (grid.cells[hour][column])
                    cells.emplace(column, hour, *grid.cells[hour][column]);
        return cells;
    }

    test::TempDatabase t;
    int user = 0, alpha = 0, beta = 0, gamma = 0, gym = 0;
};

// Paints three weeks from the same rows, so what differs between the cases comes from the project
// ranges and the dates alone.
TEST_F(WeekGridTest, PaintsFramesOfTheWeekAndListsTheirOwners) {
    const struct {
        std::string year;
        int week;
        std::array<std::string, 7> dates;
        Painted cells;
        std::vector<std::string> activities, projects;
    } cases[] = {
        {"2026",
         5,
         {"2026/01/25", "2026/01/26", "2026/01/27", "2026/01/28", "2026/01/29", "2026/01/30", "2026/01/31"},
         {{0, 6, "0"}, {0, 7, "0"}, {3, 23, "16711680"}, {4, 14, "255"}, {6, 8, "255"}, {6, 9, "255"}},
         {"Gym"},
         {"Gamma", "Alpha"}},
        // Beta's March, Alpha's range over: the activity still shows every week.
        {"2026",
         10,
         {"2026/03/01", "2026/03/02", "2026/03/03", "2026/03/04", "2026/03/05", "2026/03/06", "2026/03/07"},
         {{0, 6, "0"}, {0, 7, "0"}, {3, 10, "65280"}, {3, 11, "65280"}},
         {"Gym"},
         {"Beta"}},
        // 2026/01/01 is a Thursday: three dated columns, and no Sunday for the activity.
        {"2026", 1, {"", "", "", "", "2026/01/01", "2026/01/02", "2026/01/03"}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        // Weeks run from Sunday to Saturday and week 1 is the one that holds January 1, however
        // short. 2026 begins on a Thursday, so week 2 starts on 01/04 and week 5 three weeks
        // later, on 01/25.
        const WeekGrid grid = PaintWeek(t.db, user, wcal(c.year, c.week));
        EXPECT_EQ(grid.dates, c.dates) << c.week;
        EXPECT_EQ(painted(grid), c.cells) << c.week;
        // Vectors keep the legend order under test: Gamma has to come before Alpha although it was
        // seeded after it.
        std::vector<std::string> activities, projects;
        for (const auto& entry : grid.activities)
            activities.push_back(entry.name);
        for (const auto& entry : grid.projects)
            projects.push_back(entry.name);
        EXPECT_EQ(activities, c.activities) << c.week;
        EXPECT_EQ(projects, c.projects) << c.week;
    }
}

TEST_F(WeekGridTest, LegendEntriesCarryOwnerAndStoredColour) {
    const WeekGrid grid = PaintWeek(t.db, user, wcal("2026", 5));
    // An entry holds project number, activity number, name and stored colour; as in the frames,
    // the number that does not apply is 0.
    EXPECT_EQ(grid.activities, (std::vector<LegendEntry>{{0, gym, "Gym", "0"}}));
    EXPECT_EQ(grid.projects,
              (std::vector<LegendEntry>{{gamma, 0, "Gamma", "16711680"}, {alpha, 0, "Alpha", "255"}}));
}

TEST_F(WeekGridTest, WeeksAtTheEdgesOfAYear) {
    Seed seed(t.db);
    // 12 AM is hour 0, so this frame fills hours 0 and 1 of Tuesday, column 2, in a week that is
    // asked for under the year 2000.
    seed.singleFrame(user, gamma, 0, {"2001/01/02", "12 AM", "01 AM"});
    // A Saturday, the last day of week 53. If the week's lower bound were off by a day, hours 0
    // and 1 would turn up as extra cells.
    seed.singleFrame(user, gamma, 0, {"2000/12/30", "12 AM", "01 AM"}); // the week before
    // 2000 begins on a Saturday, so week 1 is a single day and week 2 starts on 01/02. Fifty-two
    // weeks after that comes 12/31, the first day of week 54. The test stops here if that fails,
    // since the checks below build on this number.
    ASSERT_EQ(weekfind("2000/12/31"), 54);
    const WeekGrid late = PaintWeek(t.db, user, wcal("2000", 54));
    EXPECT_EQ(late.dates, (std::array<std::string, 7>{"2000/12/31", "2001/01/01", "2001/01/02", "2001/01/03",
                                                      "2001/01/04", "2001/01/05", "2001/01/06"}));
    // Gamma runs in 2026 only, but a single-date frame is painted on its date
    // whatever the project's range; the activity's Sunday is painted too.
    EXPECT_EQ(painted(late), (Painted{{0, 6, "0"}, {0, 7, "0"}, {2, 0, "16711680"}, {2, 1, "16711680"}}));

    // 2025/01/01 is a Wednesday: week 1 has four dated columns.
    const WeekGrid first = PaintWeek(t.db, user, wcal("2025", 1));
    // The last week of a year runs on into the next one, but week 1 does not reach back: the days
    // before January 1 keep their columns with empty dates.
    EXPECT_EQ(first.dates, (std::array<std::string, 7>{"", "", "", "2025/01/01", "2025/01/02", "2025/01/03",
                                                       "2025/01/04"}));
    // Gym's weekly Sunday falls on a column without a date, so it is not painted, and an owner
    // with no painted cell gets no legend line.
    EXPECT_TRUE(painted(first).empty());
    EXPECT_TRUE(first.activities.empty());
    EXPECT_TRUE(first.projects.empty());
}

// The cells of one row of the printed week table.
std::string HeadingRow(const std::vector<std::string>& texts) {
    std::string row = "<tr bgcolor=White height=15>";
    for (const std::string& text : texts)
        row += "<td align=center><font size=2 face=Arial color=DarkBlue><b>" + text + "</b></font></td>";
    return row + "</tr>";
}

// Builds one hour of the table: a white label cell and seven day cells, all 75 wide. The label
// must be given as printed, with its non-breaking space, and the colours as six hex digits.
std::string HourRow(const std::string& label, const std::array<std::string, 7>& colours) {
    std::string row = "<tr bgcolor=White height=15><td align=center width=75 bgcolor=FFFFFF><font size=2 "
                      "face=Arial><b>" +
                      label + "</b></font></td>";
    for (const std::string& colour : colours)
        row += "<td align=center width=75 bgcolor=" + colour + "><font size=2 face=Arial><b></b></font></td>";
    return row + "</tr>";
}

// Moves on by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

const std::string White = "FFFFFF";
// Evens out the two legend columns: the shorter side gets this nameless row for each entry it
// lacks.
const std::string Filler = "<tr><td bgcolor=FFFFFF width=100>&nbsp;</td><td bgcolor=FFFFFF>&nbsp;</td></tr>";
// The name goes in as it stands, so a caller must pass it already escaped.
std::string Entry(const std::string& hex, const std::string& name) {
    return "<tr><td bgcolor=" + hex + " width=100>&nbsp;</td><td bgcolor=FFFFFF>&nbsp;" + name + "</td></tr>";
}
// Activities stand on the left and projects on the right; both headings are printed even when
// there are no rows beneath them.
std::string Legend(const std::string& activityRows, const std::string& projectRows) {
    return "<br><table border=0 cellspacing=0 cellpadding=0 width=600 align=center><tr><td align= center "
           "width=300 "
           "bgcolor=#000000><table border=0 cellspacing=0 cellpadding=0 width=300><tr><td colspan=2 "
           "align=center "
           "bgcolor=FFFFFF><font size=2 face=Arial><b>Activity</b></font></td></tr>" +
           activityRows +
           "</table></td><td align=center width=300 bgcolor=#000000><table border=0 cellspacing=0 "
           "cellpadding=0 "
           "width=300><tr><td colspan=2 align=center bgcolor=FFFFFF><font size=2 "
           "face=Arial><b>Project</b></font>"
           "</td></tr>" +
           projectRows + "</table></td></tr></table>";
}

TEST_F(WeekGridTest, WeeklyPagePrintsThePaintedWeekAndLegends) {
    const std::string page = WeeklyReportHtml(t.db, user, "2026", 5, EnglishWeekdayNames);
    EXPECT_TRUE(page.starts_with("<HTML><head><title> Weekly Report </title><script language=javascript>"));
    EXPECT_TRUE(page.ends_with("</table></form></body><br><br></Body></HTML>\r\n"));
    // The whole page is one line: the first line feed found must be its last character.
    EXPECT_EQ(page.find('\n'), page.size() - 1);
    EXPECT_NE(
        page.find("<b>Weekly Schedule</b></font></td></tr></table><br><table border=0 align=center "
                  "cellspacing=0 cellpadding=0 width=600><tr><td align=left width=100><font color=Purple "
                  "face=verdana size=2><b>Year: </font><font color=DarkBlue face=arial size=2>2026</font>"
                  "</b></td><td align=left><font color=Purple face=verdana size=2><b>Week No.:</font><font "
                  "color=darkblue face=verdana size=2>5</font></b></td></tr></table>"),
        std::string::npos);
    // Two heading rows, dates and weekday names, plus 24 hours.
    EXPECT_EQ(occurrences(page, "<tr bgcolor=White height=15>"), 26u);
    // Searched for as one piece, so the headings and the midnight row must follow each other with
    // nothing in between.
    const std::string table =
        "<br><table border=0 align=center cellspacing=1 cellpadding=0 width=600 bgcolor=#000000>" +
        HeadingRow({"Time", "2026/01/25", "2026/01/26", "2026/01/27", "2026/01/28", "2026/01/29",
                    "2026/01/30", "2026/01/31"}) +
        HeadingRow({"", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) +
        HourRow("0:00&nbsp;AM", {White, White, White, White, White, White, White});
    EXPECT_NE(page.find(table), std::string::npos);
    // Colour 0 is printed as black, not repainted as the screen does. An hour
    // label never breaks between its time and AM or PM.
    const std::pair<std::string, std::array<std::string, 7>> rows[] = {
        {"6:00&nbsp;AM", {"000000", White, White, White, White, White, White}},
        {"9:00&nbsp;AM", {White, White, White, White, White, White, "FF0000"}},
        {"10:00&nbsp;AM", {White, White, White, White, White, White, White}},
        {"2:00&nbsp;PM", {White, White, White, White, "FF0000", White, White}},
        {"3:00&nbsp;PM", {White, White, White, White, White, White, White}},
        {"11:00&nbsp;PM", {White, White, White, "0000FF", White, White, White}},
    };
    // A stored colour is a decimal number with red in its lowest byte, while the page wants red
    // first: 255 becomes FF0000 and 16711680, which is 255 times 65536, becomes 0000FF. The white
    // rows at 10 AM and 3 PM show that the frames before them end on time.
    for (const auto& [label, colours] : rows)
        EXPECT_NE(page.find(HourRow(label, colours)), std::string::npos) << label;
    // Two projects face one activity, hence one filler. The last two characters of the common page
    // end are cut off so that this page's own ending can follow directly.
    EXPECT_NE(page.find("</tr></table>" +
                        Legend(Entry("000000", "Gym") + Filler,
                               Entry("0000FF", "Gamma") + Entry("FF0000", "Alpha")) +
                        ReportPageEnd().substr(0, ReportPageEnd().size() - 2) + "<br><br></Body></HTML>\r\n"),
              std::string::npos);
}

TEST_F(WeekGridTest, WeeklyPageOfQuietWeeks) {
    // The name tests escaping as well: bytes C3 9C are UTF-8 for character 3 * 64 + 28 = 220,
    // which the page must print as a numeric reference.
    t.db.run("UPDATE activity SET activityname = ? WHERE activityno = ?",
             std::string("Gym & <Swim> \xC3\x9C"), gym);
    const struct {
        std::string year;
        int week;
        std::string legend;
        std::vector<std::string> dates;
    } cases[] = {
        // Nothing at all in week 1 of 2025, which begins on a Wednesday.
        {"2025",
         1,
         Legend("", ""),
         {"Time", "", "", "", "2025/01/01", "2025/01/02", "2025/01/03", "2025/01/04"}},
        // Only the activity in May: one filler row on the project side.
        {"2026",
         20,
         Legend(Entry("000000", "Gym &amp; &lt;Swim&gt; &#220;"), Filler),
         {"Time", "2026/05/10", "2026/05/11", "2026/05/12", "2026/05/13", "2026/05/14", "2026/05/15",
          "2026/05/16"}},
    };
    for (const auto& c : cases) {
        const std::string page = WeeklyReportHtml(t.db, user, c.year, c.week, EnglishWeekdayNames);
        EXPECT_NE(page.find(HeadingRow(c.dates)), std::string::npos) << c.week;
        EXPECT_NE(page.find("</table>" + c.legend + "<br><table align=center>"), std::string::npos) << c.week;
    }
    const std::string first = WeeklyReportHtml(t.db, user, "2025", 1, EnglishWeekdayNames);
    // A weekday without a date loses its name as well.
    EXPECT_NE(first.find(HeadingRow({"", "", "", "", "Wednesday", "Thursday", "Friday", "Saturday"})),
              std::string::npos);
    // Eight cells an hour, the label and seven days, are all white; the heading cells have no
    // width and are not counted.
    EXPECT_EQ(occurrences(first, "width=75 bgcolor=FFFFFF>"), 24u * 8u);
}

TEST_F(WeekGridTest, ChoosingTheWeekForTheScreenAndThePage) {
    using M = WeekChoiceMode;
    using S = std::optional<std::string>;
    const Notice noWeek{"Please enter the week number.", PromptIcon::Information};
    const Notice badForm =
        NoticeFor(ScheduleField::MaskEdBox2, "Invalid form.  Please enter yyyy.", PromptIcon::Error);
    const Notice badRange = NoticeFor(
        ScheduleField::MaskEdBox2, "Invalid Year Range.  Please enter between 1753-9999.", PromptIcon::Error);
    // An expected value of {} means the choice carries no text for that box, which differs from
    // "", a box set to blank. By date, the typed week and year are ignored; by number, an unfilled
    // year mask takes the last input, here 2027.
    const struct {
        WeekChoiceInput input;
        bool forPrint;
        std::optional<Notice> notice;
        std::string firstDate, year;
        int week;
        S txtweek, txtyear, txtweekno, yearBox;
    } cases[] = {
        {{M::ByDate, "2026/01/28", "7", "2020", "2030"},
         false,
         {},
         "2026/01/25",
         "2026",
         5,
         "5",
         "2026",
         "",
         ""},
        {{M::ByDate, "2000/12/31", "7", "2020", "2030"},
         true,
         {},
         "2000/12/31",
         "2000",
         54,
         "",
         "2000",
         {},
         {}},
        {{M::ByNumber, "2026/01/28", "05", "2026", "2030"},
         false,
         {},
         "2026/01/25",
         "2026",
         5,
         "5",
         "2026",
         "5",
         {}},
        {{M::ByNumber, "2026/01/28", "5", "____", "2027"},
         false,
         {},
         "2027/01/24",
         "2027",
         5,
         "5",
         "2027",
         "5",
         {}},
        {{M::ByNumber, "2026/01/28", "1", "2025", "2030"},
         true,
         {},
         "2025/01/01",
         "2025",
         1,
         "",
         "",
         "1",
         {}},
        {{M::ByNumber, "2026/01/28", "", "2026", "2030"}, false, noWeek, "", "", 0, {}, {}, {}, {}},
        {{M::ByNumber, "2026/01/28", "ab", "2026", "2030"}, false, noWeek, "", "", 0, "0", {}, "0", {}},
        {{M::ByNumber, "2026/01/28", "3", "20__", "2030"}, false, badForm, "", "", 0, "3", {}, "3", {}},
        {{M::ByNumber, "2026/01/28", "3", "1700", "2030"}, false, badRange, "", "", 0, "3", {}, "3", {}},
        {{M::ByNumber, "2026/01/28", "3", "1700", "2030"}, true, badRange, "", "", 0, "", "", "3", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.weekText + " " + c.input.yearText + (c.forPrint ? " print" : " ok"));
        const WeekChoice choice = ChooseWeek(c.input, c.forPrint);
        EXPECT_EQ(choice.notice, c.notice);
        // A choice yields either dates or a notice, not both and not neither.
        EXPECT_EQ(choice.dates.has_value(), !c.notice.has_value());
        if (choice.dates) {
            // This list starts at the first real day: week 1 of 2025 begins with 2025/01/01 here,
            // while the painted grid puts that date in column 3.
            EXPECT_EQ((*choice.dates)[0], c.firstDate);
            EXPECT_EQ(choice.year, c.year);
            EXPECT_EQ(choice.week, c.week);
        }
        // The boxes are compared for refused input too, since some are still filled: "ab" gives
        // the notice and also leaves "0" in both week boxes.
        EXPECT_EQ(choice.txtweek, c.txtweek);
        EXPECT_EQ(choice.txtyear, c.txtyear);
        EXPECT_EQ(choice.txtweekno, c.txtweekno);
        EXPECT_EQ(choice.yearBox, c.yearBox);
    }
}

TEST(WeekGridLabels, HourLabelsAndPaintedColours) {
    // Midnight is 0:00 AM, not 12:00, while noon stays 12:00 PM and 13 wraps round to 1:00 PM.
    const std::pair<int, std::string> labels[] = {{0, "0:00 AM"},   {1, "1:00 AM"},  {11, "11:00 AM"},
                                                  {12, "12:00 PM"}, {13, "1:00 PM"}, {23, "11:00 PM"}};
    for (const auto& [hour, label] : labels)
        EXPECT_EQ(HourLabel(hour), label);
    // On the screen a stored 0 becomes 1, unlike on the printed page. Text that is no number, or
    // none at all, falls back to white, and blanks around a number are ignored.
    const std::pair<std::string, long> colours[] = {
        {"0", 1},          {"255", 255},         {"16777215", 16777215},
        {"", WhiteColour}, {"red", WhiteColour}, {" 42 ", 42}};
    for (const auto& [stored, number] : colours)
        EXPECT_EQ(PaintedColour(stored), number) << stored;
}

} // namespace
} // namespace ostrel
