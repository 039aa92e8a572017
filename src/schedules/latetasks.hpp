// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/reportwords.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"
#include "timeframes/weeks.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// A final task that should be finished by today and is not.
struct LateTask {
    Key taskno;
    Key projectno;
    std::optional<std::string> colour; // the project's colour number; none without a colour row
    std::string done;                  // always "No" when listed
    std::string duration;              // padded "hh:mm"
    std::string taskname, notes;
    bool operator==(const LateTask&) const = default;
};

// The user's late tasks on `today`, project by project (by number), each
// project's in rank order. For a project running today, a task is late when
// its end in the project's stream of work lies within the frame time the
// project had before today (all of its duration, an end equal to that time
// included). For a project that has already ended every unfinished final
// task is late. Projects that have not started yet are not examined. Only
// tasks whose done mark is exactly "No" are listed.
std::vector<LateTask> latetasks(Database& db, Key userNo, const std::string& today);

// The same tasks one by one, in the same order, without keeping the list;
// each is the visitor's to keep. `expect`, when given, hears how many there
// are before the first.
void VisitLateTasks(Database& db, Key userNo, const std::string& today,
                    const std::function<void(LateTask&&)>& visit,
                    const std::function<void(std::size_t)>& expect = {});

// The late-tasks page: the list of `today` (the day the list was made), under
// a heading with the day it is printed on and its weekday name.
std::string LateTasksReportHtml(Database& db, Key userNo, const std::string& today,
                                const std::string& printedOn, const ReportWords& names);

// Writes that page as the report file of the folder. Nothing when written,
// otherwise the message to show; the page is then not to be opened.
std::optional<Notice> PrintLateTasksReport(Database& db, Key userNo, const std::string& today,
                                           const std::string& printedOn, const ReportWords& names,
                                           const std::filesystem::path& folder);

} // namespace ostrel
