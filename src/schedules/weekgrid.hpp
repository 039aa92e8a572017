// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/reportwords.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"
#include "timeframes/weeks.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One week of a user's time frames as painted hour cells, with the legends of
// the projects and activities whose colours appear in it. The schedule screen
// draws it and the weekly report prints it, so both always agree.
namespace ostrel {

constexpr int WeekHours = 24;

// A project or an activity listed beside the week, with its stored colour.
struct LegendEntry {
    Key projectno = 0;  // 0 for an activity
    Key activityno = 0; // 0 for a project
    std::string name;
    std::string colour; // as stored (decimal text)
    bool operator==(const LegendEntry&) const = default;
};

struct WeekGrid {
    // The date of each weekday column, Sunday first; empty for a weekday that
    // is not part of the week (the first week of a year, the last of 9999).
    std::array<std::string, 7> dates;
    // The stored colour of the frame that covers each hour (0..23) of each
    // weekday column; no value for a white cell.
    std::array<std::array<std::optional<std::string>, 7>, WeekHours> cells;
    std::vector<LegendEntry> activities;
    std::vector<LegendEntry> projects;
};

// Paints the week whose dates wcal gave. Reads the user's frames, projects,
// activities and colours once. A weekly frame of a project is painted on the
// days of the project's range only, an activity's weekly frame on every day
// of its weekday, a single-date frame on its date. A frame covers its first
// through its last hour slot; it is found at its start hour, and where two
// frames would start in one cell the weekly one wins. A frame whose owner has
// no colour is left white and is not listed. The legends list each owner once,
// in the order its first frame appears, day by day and hour by hour.
WeekGrid PaintWeek(Database& db, Key userNo, const std::array<std::string, 8>& weekDates);

// The label of an hour row: "0:00 AM" .. "11:00 AM", "12:00 PM", "1:00 PM" .. "11:00 PM".
std::string HourLabel(int hour);

// The colour number a grid paints for a stored colour: 0 is painted as 1 (the
// grid would take 0 for "no colour"), text that is not a colour as white.
long PaintedColour(const std::string& stored);

constexpr long WhiteColour = 16777215;

// The fields of the schedule screen that take the focus after a message.
enum class ScheduleField { None = 0, MaskEdBox2 };

// How the week is chosen: by a date (optsingle) or by its number and a year.
enum class WeekChoiceMode { ByDate, ByNumber };

struct WeekChoiceInput {
    WeekChoiceMode mode = WeekChoiceMode::ByDate;
    std::string date;     // the date picker, "yyyy/mm/dd"
    std::string weekText; // txtweekno
    std::string yearText; // MaskEdBox2 as shown, blanks as "_"
    std::string currentYear;
};

// What choosing a week leaves on the screen and what it selected.
struct WeekChoice {
    std::optional<Notice> notice; // a refused input: nothing is drawn or printed
    // The week when the checks passed: its dates, the year text and the week
    // number a report prints.
    std::optional<std::array<std::string, 8>> dates;
    std::string year;
    int week = 0;
    // The boxes afterwards; no value leaves a box as it was.
    std::optional<std::string> txtweek, txtyear, txtweekno, yearBox;
};

// OK (forPrint false) and PRINT (forPrint true) choose the week from the same
// inputs but leave different texts in the "Week No. :" and "Year :" boxes.
WeekChoice ChooseWeek(const WeekChoiceInput& input, bool forPrint);

// Writes the page of the week (WeeklyReportHtml) as the report file of the
// folder. Nothing when written, otherwise the message to show; the page is
// then not to be opened.
std::optional<Notice> PrintWeeklyReport(Database& db, Key userNo, const std::string& year, int week,
                                        const ReportWords& words, const std::filesystem::path& folder);

} // namespace ostrel
