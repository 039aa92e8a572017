// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colors.hpp"
#include "schedules/reports.hpp"
#include "schedules/weekgrid.hpp"

#include <algorithm>

namespace ostrel {

namespace {

// Builds the HTML page of one week and hands it to WriteReportFile. The dates come from wcal and
// the cells and legends from PaintWeek; the page then grows in a single string: head, headings,
// hour table, legends, shared end. The two cell helpers insert their text as it is, so a caller
// escapes words with HtmlText first.
std::string HeadingCell(const std::string& text) {
    return "<td align=center><font size=2 face=Arial color=DarkBlue><b>" + text + "</b></font></td>";
}

// The text must already be HTML: escaping it here would show the &nbsp; of an hour label as
// letters. The colour is written without a leading #.
std::string HourCell(const std::string& hex, const std::string& text) {
    return "<td align=center width=75 bgcolor=" + hex + "><font size=2 face=Arial><b>" + text +
           "</b></font></td>";
}

// A narrow time column would break "0:00 AM" into two lines.
std::string UnbrokenLabel(std::string label) {
    // "9:00 AM" becomes "9:00&nbsp;AM". Only the first blank is replaced, and a label without one
    // comes back unchanged.
    if (const std::size_t blank = label.find(' '); blank != std::string::npos)
        label.replace(blank, 1, "&nbsp;");
    return label;
}

// Both sides of the legend get `rows` rows; missing ones are blank fillers.
std::string LegendRows(const std::vector<LegendEntry>& entries, std::size_t rows) {
    // With three activities and one project both sides get three rows, the project side two of
    // them as fillers. Without these the black background of the outer cell would show beneath the
    // shorter list. No rows give an empty string.
    std::string out;
    for (std::size_t i = 0; i < rows; ++i) {
        // Entries beyond `rows` would be dropped, so the caller passes the size of the longer
        // list.
        if (i < entries.size())
            out += "<tr><td bgcolor=" + ColorToHex(entries[i].colour) +
                   " width=100>&nbsp;</td><td bgcolor=FFFFFF>&nbsp;" + HtmlText(entries[i].name) +
                   "</td></tr>";
        else
            out += "<tr><td bgcolor=FFFFFF width=100>&nbsp;</td><td bgcolor=FFFFFF>&nbsp;</td></tr>";
    }
    return out;
}

} // namespace

std::string WeeklyReportHtml(Database& db, Key userNo, const std::string& year, int week,
                             const ReportWords& words) {
    const WeekGrid grid = PaintWeek(db, userNo, wcal(year, week));

    std::string page =
        ReportPageHead("<head><title> " + HtmlText(words.weeklyTitle) + " </title>", words.printQuestion);
    page += "<table align=center cellspacing=0 cellpadding=0 width=600 border=0><tr>"
            "<td align=center height=40 colspan=2 valign=top><font face=verdana color=DarkBlue size=4>"
            "<b>" +
            HtmlText(words.weeklyHeading) + "</b></font></td></tr></table>";
    page +=
        "<br><table border=0 align=center cellspacing=0 cellpadding=0 width=600><tr><td align=left width=100>"
        "<font color=Purple face=verdana size=2><b>" +
        HtmlText(words.year) + "</font><font color=DarkBlue face=arial size=2>" + HtmlText(year) +
        "</font></b></td><td align=left><font color=Purple face=verdana size=2><b>" +
        HtmlText(words.weekNumber) +
        "</font>"
        "<font color=darkblue face=verdana size=2>" +
        std::to_string(week) + "</font></b></td></tr></table>";

    // The lines of the grid are this black background, seen through the one-pixel spacing between
    // the cells.
    page += "<br><table border=0 align=center cellspacing=1 cellpadding=0 width=600 bgcolor=#000000>";
    // Each row holds eight cells, one for the time and seven for the weekdays; a row with fewer
    // would shift its columns against the others.
    const char* rowStart = "<tr bgcolor=White height=15>";
    page += rowStart + HeadingCell(HtmlText(words.time));
    for (const std::string& date : grid.dates)
        page += HeadingCell(date);
    page += "</tr>";
    // The empty cell stands under the time heading and keeps the day names below their dates.
    page += rowStart + HeadingCell("");
    // Runs by index because a day's name and date share the column number. In a week that begins
    // on a Wednesday the first three columns have neither.
    for (int column = 0; column < 7; ++column)
        page += HeadingCell(grid.dates[column].empty() ? "" : HtmlText(words.days[column]));
    page += "</tr>";
    for (int hour = 0; hour < WeekHours; ++hour) {
        // The label is already HTML after UnbrokenLabel and must not go through HtmlText.
        page += rowStart + HourCell("FFFFFF", UnbrokenLabel(HourLabel(hour)));
        // A cell shows its colour only as background, so it gets no text; one without a value is
        // white.
        for (const auto& cell : grid.cells[hour])
            page += HourCell(cell ? ColorToHex(*cell) : "FFFFFF", "");
        page += "</tr>";
    }
    page += "</table>";

    const std::size_t rows = std::max(grid.activities.size(), grid.projects.size());
    page += "<br><table border=0 cellspacing=0 cellpadding=0 width=600 align=center>"
            "<tr><td align= center width=300 bgcolor=#000000><table border=0 cellspacing=0 cellpadding=0 "
            "width=300>"
            "<tr><td colspan=2 align=center bgcolor=FFFFFF><font size=2 "
            "face=Arial><b>" +
            HtmlText(words.activity) + "</b></font></td></tr>" + LegendRows(grid.activities, rows) +
            "</table></td><td align=center width=300 bgcolor=#000000>"
            "<table border=0 cellspacing=0 cellpadding=0 width=300>"
            "<tr><td colspan=2 align=center bgcolor=FFFFFF><font size=2 "
            "face=Arial><b>" +
            HtmlText(words.project) + "</b></font></td></tr>" + LegendRows(grid.projects, rows) +
            "</table></td></tr></table>";

    // This page closes its body and document after the shared end, before the
    // line break that ends the file.
    std::string end = ReportPageEnd(words.printButton);
    // Takes off exactly the two characters of the line break; an end without one stays whole.
    if (end.ends_with("\r\n"))
        end.resize(end.size() - 2);
    page += end + "<br><br></Body></HTML>\r\n";
    return page;
}

// The page is complete before WriteReportFile is called, so if reading the week throws, no writing
// has begun.
std::optional<Notice> PrintWeeklyReport(Database& db, Key userNo, const std::string& year, int week,
                                        const ReportWords& words, const std::filesystem::path& folder) {
    return WriteReportFile(folder, WeeklyReportHtml(db, userNo, year, week, words));
}

} // namespace ostrel
