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

// Appends the rows of one kind that fall into the minutes, in table order.
// A daily reminder whose start or end is no real date (31 February) is
// skipped: compared as text it would fire on days nobody chose.
void collect(Statement rows, char kind, int firstMinute, int lastMinute, std::vector<Candidate>& out) {
    while (rows.step()) {
        if (kind == 'D' &&
            (!IsStoredDate(rows.getText("startdate")) || !IsStoredDate(rows.getText("enddate"))))
            continue;
        const std::string time = rows.getText("rtime");
        const std::optional<int> minute = ClockMinutes(time);
        if (!minute || *minute < firstMinute || *minute > lastMinute)
            continue;
        out.push_back({*minute, DueReminder{kind, rows.getInt("reminderno"),
                                            FieldText(rows.getText("reminder"), ReminderChars),
                                            FieldText(rows.getText("notes"), NotesChars), time}});
    }
}

} // namespace

std::vector<DueReminder> DueRemindersBetween(Database& db, Key userNo, const std::string& today,
                                             int firstMinute, int lastMinute) {
    const std::optional<CivilDate> date = ParseDate(today);
    if (!date || firstMinute > lastMinute)
        return {};

    std::vector<Candidate> found;
    collect(db.prepare("SELECT reminderno, reminder, notes, rtime, startdate, enddate FROM reminderDaily "
                       "WHERE userno = ? AND startdate <= ? AND enddate >= ? ORDER BY reminderno",
                       userNo, today, today),
            'D', firstMinute, lastMinute, found);
    collect(db.prepare("SELECT reminderno, reminder, notes, rtime FROM remindersingle "
                       "WHERE userno = ? AND rdate = ? ORDER BY reminderno",
                       userNo, today),
            'S', firstMinute, lastMinute, found);
    collect(db.prepare("SELECT reminderno, reminder, notes, rtime FROM reminderweek "
                       "WHERE userno = ? AND TRIM(rweekday) = ? ORDER BY reminderno",
                       userNo, std::to_string(WeekdayNumber(*date))),
            'W', firstMinute, lastMinute, found);
    // rday is a number column and rmonth holds "01" .. "12", as the daily
    // schedule reads them.
    collect(db.prepare("SELECT reminderno, reminder, notes, rtime FROM remindermonth "
                       "WHERE userno = ? AND rday = ? ORDER BY reminderno",
                       userNo, date->day),
            'M', firstMinute, lastMinute, found);
    const std::string month = (date->month < 10 ? "0" : "") + std::to_string(date->month);
    collect(db.prepare("SELECT reminderno, reminder, notes, rtime FROM reminderannual "
                       "WHERE userno = ? AND TRIM(rmonth) = ? AND rday = ? ORDER BY reminderno",
                       userNo, month, date->day),
            'A', firstMinute, lastMinute, found);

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
