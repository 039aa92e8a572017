// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/reportwords.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"
#include "timeframes/weeks.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The daily schedule: one day's reminders and laid tasks (schedules/placement.hpp).
namespace ostrel {

enum class DailyField { None = 0, MSFlexGrid1, chkdone, Command1 };

// A reminder that falls on the day, as the day's list shows it.
struct DayReminder {
    int reminderno;   // its number in the day's list (TempDisplayReminder)
    std::string time; // "hh:mm AM" / "hh:mm PM"
    std::string reminder, notes;
    Key userNo;
    char kind; // 'S' single, 'W' weekly, 'M' monthly, 'A' annual, 'D' daily
    bool operator==(const DayReminder&) const = default;
};

// The reminders of the five kinds that fall on the day ("yyyy/mm/dd"),
// gathered kind by kind (single, weekly, monthly, annual, daily), then in
// the order of their clock times. Reads only.
std::vector<DayReminder> DayReminders(Database& db, Key userNo, const std::string& day);

// The same rows, stored anew in TempDisplayReminder (emptied first, for
// every user) and read back from it, as the day screen shows them.
std::vector<DayReminder> GatherDayReminders(Database& db, Key userNo, const std::string& day);

// Writes the day's page (DailyReportHtml) as the report file of the folder.
// Nothing when written, otherwise the message to show; the page is then not
// to be opened.
std::optional<Notice> PrintDailyReport(Database& db, Key userNo, const std::string& day,
                                       const ReportWords& names, const std::filesystem::path& folder);

} // namespace ostrel
