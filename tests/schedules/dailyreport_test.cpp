// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/daily.hpp"
#include "schedules/reports.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ostrel {
namespace {

// Checks the daily report page byte for byte, along with writing it to a file and the notices for
// failures. The constants and small builders here hold the expected markup: Head, DateTable and
// ListHead open the page, ReminderRow and TaskRow fill the list, and End closes it. Each test
// seeds a fresh database, lets DailyReportHtml build the page and compares it with these pieces
// joined in that order. A change to the page's markup, even a blank, therefore has to be made here
// too.
const std::string Head =
    "<HTML><head><Title> Daily Report </Title><script language=javascript>"
    "if (document.layers)var doc = 'document.', vis = '.visibility';"
    "if (document.all)var doc = 'document.all.', vis = '.style.visibility';"
    "function show(object){if (document.layers || document.all)"
    "eval(doc + object + vis + ' = visible');}function hide(object){ "
    "if (document.layers || document.all) eval(doc + object + vis + ' =\"hidden\" '); }"
    "function printpage(object){if (window.print) { "
    "if (confirm('Print Page?')) {hide(object);window.print();}}}</script>"
    "</head><Body topmargin=0 marginalwidth=0><form name=frm>"
    "<table align=center cellspacing=0 cellpadding=0 width=700 border=0><tr>"
    "<td width=700 align=center height=40 colspan=2 valign=top>"
    "<font face=verdana color=DarkBlue size=4><b>Daily Schedule</b></font></td></tr></table>";

// The weekday is passed in rather than worked out from the day, so a test states the name it
// expects, such as Wednesday for 2024/03/06.
std::string DateTable(const std::string& day, const std::string& weekday) {
    return "<table align=center border=0 cellspacing=1 cellpadding=0 width=700><tr bgcolor=White>"
           "<td align=left width=150><font color=Purple face=verdana size=2><b>Date : </font>"
           "<font color=DarkBlue face=arial size=2>&nbsp;" +
           day +
           "</font></b></td><td align=left width=550><font color=Purple face=verdana size=2><b>Day :</font>"
           "<font color=darkblue face=verdana size=2>&nbsp;" +
           weekday + "</font></b></td></tr></table>";
}

// Opens the list table that End closes, so the rows must stand between the two. The six column
// widths add up to 700, the width of the table, and both row builders repeat them.
const std::string ListHead =
    "<br><table align=center border=0 cellspacing=0 cellpadding=0 width=700 bgcolor=#000000>"
    "<tr bgcolor=White><td width=75><font size=2 face=Arial color=DarkBlue><b>Time</b></font><hr></td>"
    "<td width=50><font size=2 face=Arial color=DarkBlue><b>&nbsp;</b></font><hr></td>"
    "<td width=50><font size=2 face=Arial color=DarkBlue><b>Done</b></font><hr></td>"
    "<td width=125><font size=2 face=Arial color=DarkBlue><b>Task</b></font><hr></td>"
    "<td width=200><font size=2 face=Arial color=DarkBlue><b>Reminder</b></font><hr></td>"
    "<td width=200><font size=2 face=Arial color=DarkBlue ><b>Notes</b></font><hr></td></tr>";

// The div's id is what the button hands to printpage in Head, which hides that element before
// printing so the button stays off the paper. The page ends with a carriage return and line feed,
// which the comparison includes.
const std::string End = "</table><br><table align=center><tr><td align=center><div id=printpage>"
                        "<input type=button name=btnprint value=Print onclick=printpage('printpage')></div>"
                        "</td></tr></table></form></body>\r\n";

// Puts the text in unchanged, so callers pass it already escaped. The colour, Done and Task cells
// stay blank for a reminder.
std::string ReminderRow(const std::string& time, const std::string& text, const std::string& notes) {
    return "<tr bgcolor=White><td width=75><font size=2 face=Arial color=black >" + time +
           " </font></td><td width=50>&nbsp;</td><td width=50>&nbsp;</td><td width=125>&nbsp;</td>"
           "<td width=200 wrap><font size=2 face=Arial color=black > &nbsp;" +
           text + " </font></td><td width=200 wrap><font size=2 face=Arial color=black >&nbsp;" + notes +
           " </font></td> </tr>";
}

// The counterpart for a task: hex becomes the background of the narrow second cell, as six digits
// without a number sign, and the Reminder cell stays blank.
std::string TaskRow(const std::string& time, const std::string& hex, const std::string& done,
                    const std::string& name, const std::string& notes) {
    return "<tr bgcolor=White><td width=75><font size=2 face=Arial color=black >" + time +
           "</font> </td><td width=50 bgcolor=" + hex +
           ">&nbsp;</td><td width=50><font size=2 face=Arial color=black >&nbsp;" + done +
           "</font> </td><td width=125><font size=2 face=Arial color=black >&nbsp;" + name +
           "</font> </td><td width=200>&nbsp;</td><td width=200><font size=2 face=Arial color=black >&nbsp;" +
           notes + " </font></td> </tr>";
}

class DailyReportTest : public ::testing::Test {
protected:
    test::TempDatabase temp;
    Database& db = temp.db;
    test::Seed seed{db};
    int ann = seed.user("Ann");
};

// With neither reminders nor tasks the list table is still opened and closed, and no placeholder
// row appears.
TEST_F(DailyReportTest, EmptyDayHasTheHeadingRowOnly) {
    EXPECT_EQ(DailyReportHtml(db, ann, "2024/03/06", EnglishWeekdayNames),
              Head + DateTable("2024/03/06", "Wednesday") + ListHead + End);
}

// The weekly reminder is seeded before the single one, yet the page must show 08:00 AM before
// 09:30 AM. Tasks follow all reminders, even the one at midnight, and are ordered by clock across
// the projects.
TEST_F(DailyReportTest, RemindersThenTasksWithColoursAndEscapedText) {
    seed.weeklyReminder(ann, "Call <Bo>", "4", "09:30 AM", "re: \"plans\"");
    seed.singleReminder(ann, "Stand-up", "2024/03/06", "08:00 AM");
    const int black = seed.project(ann, "Black", "2024/03/01", "2024/03/31", "0");
    // Colours are stored as decimal text: 16777215 is FFFFFF in hex, the cell colour expected
    // below.
    const int white = seed.project(ann, "White", "2024/03/01", "2024/03/31", "16777215");
    const int red = seed.project(ann, "Red", "2024/03/06", "2024/03/31", "255");
    seed.finalTask(ann, black, seed.root(black), "<b>Fish & \"chips\"</b>", "0:30", 1, "Yes");
    // The name is split because c is a hex digit and would otherwise be read as part of the escape
    // before it. The two bytes are the UTF-8 form of character 252, which the page must write as
    // &#252;.
    seed.finalTask(ann, black, seed.root(black),
                   "K\xC3\xBC"
                   "che",
                   "2:0", 2);
    seed.finalTask(ann, white, seed.root(white), "Walk", "1:0", 1);
    seed.task(ann, red, {.name = "Plan", .final = true, .duration = "3:0", .notes = "say \"go\"", .rank = 1});
    // Without its colour row the project can't show its 255, so the page has to fall back to
    // white.
    db.run("DELETE FROM colorinfo WHERE projectno = ?", red);
    // A frame from 10 AM to 10 AM covers that whole hour. The done task of 0:30 still takes the
    // first half, so the two-hour task begins at 10:30.
    seed.weeklyFrame(ann, black, 0, {"4", "10 AM", "10 AM"});
    seed.singleFrame(ann, white, 0, {"2024/03/06", "12 AM", "12 AM"}); // midnight is laid too
    seed.singleFrame(ann, red, 0, {"2024/03/06", "02 PM", "02 PM"});

    const std::string page = DailyReportHtml(db, ann, "2024/03/06", EnglishWeekdayNames);
    EXPECT_EQ(page, Head + DateTable("2024/03/06", "Wednesday") + ListHead +
                        ReminderRow("08:00 AM", "Stand-up", "") +
                        ReminderRow("09:30 AM", "Call &lt;Bo&gt;", "re: &quot;plans&quot;") +
                        TaskRow("00:00 AM", "FFFFFF", "No", "Walk", "") +
                        TaskRow("10:00 AM", "000000", "Yes",
                                "&lt;b&gt;Fish &amp; &quot;chips&quot;&lt;/b&gt;", "") +
                        TaskRow("10:30 AM", "000000", "No", "K&#252;che", "") +
                        // no colour row: a plain white cell
                        TaskRow("02:00 PM", "FFFFFF", "No", "Plan", "say &quot;go&quot;") + End);
    // The page must be plain ASCII. The cast matters where char is signed: a byte such as 0xC3
    // would be negative there and pass the comparison.
    for (char c : page)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST_F(DailyReportTest, PrintingWritesThePageOrSaysWhyNot) {
    seed.singleReminder(ann, "Stand-up", "2024/03/06", "08:00 AM");
    test::TempDir dir;
    // No notice means the page was written.
    EXPECT_EQ(PrintDailyReport(db, ann, "2024/03/06", EnglishWeekdayNames, dir.path()), std::nullopt);
    // Opened as binary so the line ending is read back unchanged on every platform.
    std::ifstream in(dir / ReportFileName, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), DailyReportHtml(db, ann, "2024/03/06", EnglishWeekdayNames));

    // The folder doesn't exist, so the write has to fail. The caller gets an error notice that
    // puts the focus on Command1, and the folder must not be created on the way.
    const auto notice = PrintDailyReport(db, ann, "2024/03/06", EnglishWeekdayNames, dir / "missing");
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->icon, PromptIcon::Error);
    EXPECT_EQ(notice->focusField<DailyField>(), DailyField::Command1);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

    // Built directly, without trying to open anything; the text must name the full path of the
    // report.
    const Notice unopened = ReportNotOpened(dir / ReportFileName);
    EXPECT_NE(unopened.text.find((dir / ReportFileName).string()), std::string::npos);
    // Every screen that prints tells it; the focus stays on its PRINT button.
    EXPECT_EQ(unopened.focus, 0);
    EXPECT_EQ(unopened.icon, PromptIcon::Warning);
}

} // namespace
} // namespace ostrel
