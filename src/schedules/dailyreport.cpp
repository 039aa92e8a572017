// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colors.hpp"
#include "schedules/daily.hpp"
#include "schedules/placement.hpp"
#include "schedules/reports.hpp"

namespace ostrel {

namespace {

// Builds the printable HTML page of one day as a single string: a title table, a line with the
// date and its weekday, then one six-column table that takes the reminders first and the laid
// tasks after them. The rows come from DayReminders and LayDay, the headings from the caller's
// ReportWords. Cell text goes through HtmlText before it joins the markup, so that a name or note
// holding "<" or "&" cannot break the table.
std::string WeekdayName(const std::string& day, const WeekdayNames& names) {
    const int number = WeekdayNumber(day);
    // Weekday numbers start at 1 and the array at 0, so 1 reads names[0] and 7 reads names[6]. A
    // number outside that range gives an empty name and the cell stays blank.
    return number >= 1 && number <= 7 ? names[static_cast<std::size_t>(number - 1)] : std::string();
}

// Leaves both the font and the bold tag open; whatever follows it must close them with
// "</b></font>".
constexpr const char* HeadingCell = "<font size=2 face=Arial color=DarkBlue><b>";

} // namespace

std::string DailyReportHtml(Database& db, Key userNo, const std::string& day, const ReportWords& words) {
    std::string page =
        ReportPageHead("<head><Title> " + HtmlText(words.dailyTitle) + " </Title>", words.printQuestion);
    page +=
        "<table align=center cellspacing=0 cellpadding=0 width=700 border=0><tr>"
        "<td width=700 align=center height=40 colspan=2 valign=top><font face=verdana color=DarkBlue size=4>"
        "<b>" +
        HtmlText(words.dailyHeading) + "</b></font></td></tr></table>";
    page += "<table align=center border=0 cellspacing=1 cellpadding=0 width=700><tr bgcolor=White>"
            "<td align=left width=150><font color=Purple face=verdana size=2><b>" +
            HtmlText(words.date) +
            "</font>"
            "<font color=DarkBlue face=arial size=2>&nbsp;" +
            HtmlText(day) +
            "</font></b></td><td align=left width=550><font color=Purple face=verdana size=2><b>" +
            HtmlText(words.day) +
            "</font>"
            "<font color=darkblue face=verdana size=2>&nbsp;" +
            HtmlText(WeekdayName(day, words.days)) + "</font></b></td></tr></table>";
    page += "<br><table align=center border=0 cellspacing=0 cellpadding=0 width=700 bgcolor=#000000>";
    // The std::string comes first because two character pointers cannot be added with +. The
    // widths 75, 50, 50, 125, 200 and 200 make up the table's 700, and both loops below must fill
    // the same six cells in this order.
    page += std::string("<tr bgcolor=White><td width=75>") + HeadingCell + HtmlText(words.time) +
            "</b></font><hr></td><td width=50>" + HeadingCell + "&nbsp;</b></font><hr></td><td width=50>" +
            HeadingCell + HtmlText(words.done) + "</b></font><hr></td><td width=125>" + HeadingCell +
            HtmlText(words.task) + "</b></font><hr></td><td width=200>" + HeadingCell +
            HtmlText(words.reminder) +
            "</b></font><hr></td><td width=200><font size=2 face=Arial color=DarkBlue "
            "><b>" +
            HtmlText(words.notes) +
            "</b></font>"
            "<hr></td></tr>";

    // DayReminders is used rather than GatherDayReminders, so printing leaves the scratch table
    // alone. The colour, done and task cells stay blank here.
    for (const DayReminder& r : DayReminders(db, userNo, day))
        page += "<tr bgcolor=White><td width=75><font size=2 face=Arial color=black >" + HtmlText(r.time) +
                " </font></td><td width=50>&nbsp;</td><td width=50>&nbsp;</td><td width=125>&nbsp;</td>"
                "<td width=200 wrap><font size=2 face=Arial color=black > &nbsp;" +
                HtmlText(r.reminder) +
                " </font></td><td width=200 wrap><font size=2 face=Arial color=black >&nbsp;" +
                HtmlText(r.notes) + " </font></td> </tr>";

    // The two lists are not merged by time: a task at 08:00 AM stands below a reminder at 07:45
    // PM. The unheaded second column carries the task's colour, with an empty string passed to
    // ColorToHex when it has none.
    for (const PlacedTask& t : LayDay(db, userNo, day))
        page +=
            "<tr bgcolor=White><td width=75><font size=2 face=Arial color=black >" + HtmlText(t.shownTime) +
            "</font> </td><td width=50 bgcolor=" + ColorToHex(t.colour.value_or("")) +
            ">&nbsp;</td><td width=50><font size=2 face=Arial color=black >&nbsp;" +
            HtmlText(words.doneMark(t.done)) +
            "</font> </td><td width=125><font size=2 face=Arial color=black >&nbsp;" + HtmlText(t.taskname) +
            "</font> </td><td width=200>&nbsp;</td><td width=200><font size=2 face=Arial color=black "
            ">&nbsp;" +
            HtmlText(t.notes) + " </font></td> </tr>";

    page += "</table>";
    page += ReportPageEnd(words.printButton);
    return page;
}

} // namespace ostrel
