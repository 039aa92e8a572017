// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/due.hpp"

#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"
#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>
#include <optional>

namespace ostrel {

namespace {

struct Candidate {
    int minute;
    DueReminder reminder;
};

constexpr char Kinds[] = {'D', 'S', 'W', 'M', 'A'};

} // namespace

std::vector<DueReminder> DueRemindersBetween(Database& db, Key userNo, const std::string& today,
                                             int firstMinute, int lastMinute) {
    const std::optional<CivilDate> date = ParseDate(today);
    if (!date || firstMinute > lastMinute)
        return {};

    // The five kinds in one statement, in the order daily, single, weekly,
    // monthly, annual, each in table order. rday is a number column and
    // rmonth holds "01" .. "12", as the daily schedule reads them.
    const std::string columns = ", reminderno, reminder, notes, rtime, ";
    const std::string month = (date->month < 10 ? "0" : "") + std::to_string(date->month);
    Statement rows = db.prepare(
        "SELECT 0 AS kind" + columns +
            "startdate, enddate FROM reminderDaily WHERE userno = ? AND startdate <= ? AND enddate >= ? " +
            "UNION ALL SELECT 1" + columns + "'', '' FROM remindersingle WHERE userno = ? AND rdate = ? " +
            "UNION ALL SELECT 2" + columns +
            "'', '' FROM reminderweek WHERE userno = ? AND TRIM(rweekday) = ? " + "UNION ALL SELECT 3" +
            columns + "'', '' FROM remindermonth WHERE userno = ? AND rday = ? " + "UNION ALL SELECT 4" +
            columns + "'', '' FROM reminderannual WHERE userno = ? AND TRIM(rmonth) = ? AND rday = ? " +
            "ORDER BY kind, reminderno",
        userNo, today, today, userNo, today, userNo, std::to_string(WeekdayNumber(*date)), userNo, date->day,
        userNo, month, date->day);
    std::vector<Candidate> found;
    while (rows.step()) {
        const auto number = static_cast<std::size_t>(rows.getInt(0));
        const char kind = Kinds[number < 5 ? number : 0];
        // A daily reminder whose start or end is no real date (31 February)
        // is skipped: compared as text it would fire on days nobody chose.
        if (kind == 'D' && (!IsStoredDate(rows.getText(5)) || !IsStoredDate(rows.getText(6))))
            continue;
        const std::string time = rows.getText(4);
        const std::optional<int> minute = ClockMinutes(time);
        if (!minute || *minute < firstMinute || *minute > lastMinute)
            continue;
        found.push_back({*minute, DueReminder{kind, rows.getInt(1), FieldText(rows.getText(2), ReminderChars),
                                              FieldText(rows.getText(3), NotesChars), time}});
    }

    // Gathered kind by kind, so a stable sort by minute keeps the kinds' order within a minute.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.minute < b.minute; });
    std::vector<DueReminder> due;
    due.reserve(found.size());
    for (Candidate& candidate : found)
        due.push_back(std::move(candidate.reminder));
    return due;
}

std::vector<DueReminder> DueReminders(Database& db, Key userNo, const std::string& today, int hour,
                                      int minute) {
    const int at = hour * 60 + minute;
    return DueRemindersBetween(db, userNo, today, at, at);
}

} // namespace ostrel
