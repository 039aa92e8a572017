// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/reportwords.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"

#include <filesystem>
#include <optional>
#include <string>

// The printable pages. Each function returns the whole page text, exactly as
// it is written to the report file: one line of single-byte text ending in
// CR LF. Stored text is escaped and non-ASCII written as numeric references.
namespace ostrel {

inline constexpr const char* ReportFileName = "RptHtm.htm";

// The hint the day and week screens give about printing colours.
inline constexpr const char* PrintColoursHint =
    "You need to enable printing of background colors in your browser for the colors to show in print-outs. "
    "Please tick \"Background graphics\" in your browser's print dialog.";

std::string DailyReportHtml(Database& db, Key userNo, const std::string& day, const ReportWords& words);
std::string WeeklyReportHtml(Database& db, Key userNo, const std::string& year, int week,
                             const ReportWords& words);
std::string LateTasksReportHtml(Database& db, Key userNo, const std::string& today, const ReportWords& words);

// Stored text made safe for the page: &, <, > and " escaped, every non-ASCII
// character (read as UTF-8) written as a numeric character reference, so the
// page stays single-byte; a sequence that is not UTF-8 is written as U+FFFD.
std::string HtmlText(const std::string& text);

// The page head shared by every report, with its print script, up to and
// including the form's opening tag; `titleElement` is the whole
// "<head><Title> ... </Title>" piece of the report, and `printQuestion` what
// the print button asks.
std::string ReportPageHead(const std::string& titleElement, const std::string& printQuestion = "Print Page?");
// The print button (its caption `printButton`) and the closing tags, followed by CR LF.
std::string ReportPageEnd(const std::string& printButton = "Print");

// Writes the page into the report file of the folder: into a temporary file
// beside it first, then renamed over the old one, so a failure never leaves a
// half-written report. Nothing when written, otherwise the message to show.
std::optional<Notice> WriteReportFile(const std::filesystem::path& folder, const std::string& page);

// What the user is told when the written page could not be handed to a
// browser: where to find it.
Notice ReportNotOpened(const std::filesystem::path& file);

} // namespace ostrel
