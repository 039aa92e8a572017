// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colors.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/reports.hpp"

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace ostrel {

// Builds the late-tasks page as one HTML string, from top to bottom: page head, heading, date
// line, column titles, one row per late task, page end. The rows come from VisitLateTasks, which
// calls back while the page is being built, so everything before that call must already be in the
// string. `today` decides which tasks are listed, while `printedOn` only fills the date line. The
// shorter overload uses one day for both, and PrintLateTasksReport hands the finished page to
// WriteReportFile.
std::string LateTasksReportHtml(Database& db, Key userNo, const std::string& today,
                                const std::string& printedOn, const ReportWords& words) {
    // A weekday of 0 has no entry in `words.days` and leaves the name empty; the others count from
    // 1, so 1 takes days[0] and 7 takes days[6].
    const int weekday = WeekdayNumber(printedOn);
    const std::string dayName = weekday == 0 ? std::string() : words.days[weekday - 1];

    std::string page =
        ReportPageHead("<head><Title> " + HtmlText(words.lateTitle) + " </Title>", words.printQuestion);
    page += "<table  align=center cellspacing=0 cellpadding=0 width=700 border=0><tr>"
            "<td align=center height=40 colspan=2 valign=top><font face=verdana "
            "color=DarkBlue size=4>"
            "<b>" +
            HtmlText(words.lateHeading) + "</b></font></td></tr></table>";
    page += "<table align=center border=0 cellspacing=1 cellpadding=0 "
            "width=700><tr bgcolor=White>"
            "<td align=left width=150><font color=Purple face=verdana "
            "size=2><b>" +
            HtmlText(words.date) +
            "</font>"
            "<font color=DarkBlue face=arial size=2>&nbsp;" +
            HtmlText(printedOn) +
            "</font></b></td><td align=left width=550><font color=Purple "
            "face=verdana size=2><b>" +
            HtmlText(words.day) +
            "</font>"
            "<font color=darkblue face=verdana size=2>&nbsp;" +
            HtmlText(dayName) + "</font></b></td></tr></table>";
    page += "<br><table align=center border=0 cellspacing=0 cellpadding=0 "
            "width=700 bgcolor=#000000>";
    // The titles fix the column order that each task row below must follow with its own five
    // cells; their widths, 50 + 50 + 50 + 275 + 275, fill the table's 700.
    page += "<tr bgcolor=White><td align=center width=50>"
            "<font size=2 face=Arial color=DarkBlue><b>" +
            HtmlText(words.projectColour) +
            "</b></font></td>"
            "<td align=center width=50><font size=2 face=Arial "
            "color=DarkBlue><b>" +
            HtmlText(words.done) +
            "</b></font></td>"
            "<td align=center width=50><font size=2 face=Arial "
            "color=DarkBlue><b>" +
            HtmlText(words.duration) +
            "</b></font></td>"
            "<td align=center width=275><font size=2 face=Arial "
            "color=DarkBlue><b>" +
            HtmlText(words.task) +
            "</b></font></td>"
            "<td align=center width=275><font size=2 face=Arial color=DarkBlue "
            "><b>" +
            HtmlText(words.notes) + "</b></font></td></tr>";
    // A long list makes a page of megabytes: room for it is made at once,
    // when the number of late tasks is known (a row takes well under a
    // kilobyte, and room never written costs nothing), since a page grown
    // step by step is copied again and again; each row is written straight
    // into it, and no list of the tasks is kept beside it.
    const auto append = [&page](std::initializer_list<std::string_view> parts) {
        for (std::string_view part : parts)
            page.append(part);
    };
    // The second callback runs once, before the first row, even when nothing is late. With 100
    // late tasks it reserves the present size plus 102400 + 4096 bytes.
    VisitLateTasks(
        db, userNo, today,
        [&append, &words](const LateTask& task) {
            // The pieces are views, some of them into temporary strings that last only until this
            // call ends, so `append` must copy them at once and never keep them. A project without
            // a colour row passes an empty text to ColorToHex.
            append({"<tr bgcolor=White><td align=center bgcolor=", ColorToHex(task.colour.value_or("")),
                    ">&nbsp;</td><td align=center><font size=2 face=Arial color=black >",
                    HtmlText(words.doneMark(task.done)),
                    "</font> </td><td align=center><font size=2 face=Arial color=black >",
                    HtmlText(task.duration),
                    "</font> </td><td align=left><font size=2 face=Arial color=black >&nbsp;",
                    HtmlText(task.taskname),
                    "</font> </td><td align=left><font size=2 face=Arial color=black >&nbsp;",
                    HtmlText(task.notes), " </font></td> </tr>"});
        },
        [&page](std::size_t late) { page.reserve(page.size() + late * 1024 + 4096); });
    // With no late tasks the table closes right after its title row.
    page += "</table>";
    page += ReportPageEnd(words.printButton);
    return page;
}

std::string LateTasksReportHtml(Database& db, Key userNo, const std::string& today,
                                const ReportWords& words) {
    return LateTasksReportHtml(db, userNo, today, today, words);
}

std::optional<Notice> PrintLateTasksReport(Database& db, Key userNo, const std::string& today,
                                           const std::string& printedOn, const ReportWords& words,
                                           const std::filesystem::path& folder) {
    // The whole page is built before WriteReportFile is called, so an exception while reading the
    // tasks leaves before any writing starts.
    return WriteReportFile(folder, LateTasksReportHtml(db, userNo, today, printedOn, words));
}

} // namespace ostrel
