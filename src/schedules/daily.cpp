// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/daily.hpp"

#include "schedules/reports.hpp"
#include "store/cleantext.hpp"
#include "store/timetext.hpp"

#include <algorithm>

namespace ostrel {

namespace {

// A reminder's stored time ("07:45 PM") as the list writes it: its clock
// part as "HH:MM", a blank, and the AM/PM mark.
std::string ReminderTime(const std::string& rtime) {
    const std::size_t first = rtime.find_first_not_of(' ');
    const std::size_t last = rtime.find_last_not_of(' ');
    if (first == std::string::npos)
        return " ";
    const std::string clock = rtime.substr(first, 5);
    const std::string trimmed = rtime.substr(0, last + 1);
    const std::string mark = trimmed.size() >= 2 ? trimmed.substr(trimmed.size() - 2) : trimmed;
    return ClockHHMM(clock).value_or(clock) + " " + mark;
}

int ClockOrder(const DayReminder& r) {
    return ClockMinutes(r.time).value_or(0);
}

void SortByClock(std::vector<DayReminder>& reminders) {
    std::stable_sort(reminders.begin(), reminders.end(), [](const DayReminder& a, const DayReminder& b) {
        return ClockOrder(a) < ClockOrder(b);
    });
}

template <class... Args>
void ReadKind(Database& db, std::vector<DayReminder>& out, char kind, const std::string& sql,
              bool sortByClock, const Args&... args) {
    std::vector<DayReminder> rows;
    Statement statement = db.prepare(sql, args...);
    while (statement.step())
        rows.push_back(DayReminder{0, ReminderTime(statement.getText(2)),
                                   FieldText(statement.getText(0), ReminderChars),
                                   FieldText(statement.getText(1), NotesChars), statement.getInt(3), kind});
    if (sortByClock)
        SortByClock(rows);
    out.insert(out.end(), rows.begin(), rows.end());
}

} // namespace

std::vector<DayReminder> DayReminders(Database& db, Key userNo, const std::string& day) {
    std::vector<DayReminder> reminders;
    const auto date = ParseDate(day);
    if (!date)
        return reminders;
    const std::string columns = "SELECT reminder, notes, rtime, userno FROM ";
    const std::string weekday = std::to_string(WeekdayNumber(*date));
    const std::string month = (date->month < 10 ? "0" : "") + std::to_string(date->month);
    ReadKind(db, reminders, 'S',
             columns + "remindersingle WHERE userno = ? AND rdate = ? ORDER BY reminderno", true, userNo,
             day);
    ReadKind(db, reminders, 'W',
             columns + "reminderweek WHERE userno = ? AND TRIM(rweekday) = ? ORDER BY rtime, reminderno",
             false, userNo, weekday);
    ReadKind(db, reminders, 'M', columns + "remindermonth WHERE userno = ? AND rday = ? ORDER BY reminderno",
             false, userNo, date->day);
    ReadKind(db, reminders, 'A',
             columns +
                 "reminderannual WHERE userno = ? AND rday = ? AND TRIM(rmonth) = ? ORDER BY reminderno",
             false, userNo, date->day, month);
    ReadKind(db, reminders, 'D',
             columns +
                 "reminderDaily WHERE userno = ? AND startdate <= ? AND enddate >= ? ORDER BY reminderno",
             false, userNo, day, day);
    // Numbered as the scratch table numbers them: in the order gathered.
    for (std::size_t i = 0; i < reminders.size(); ++i)
        reminders[i].reminderno = static_cast<int>(i) + 1;
    SortByClock(reminders);
    return reminders;
}

std::vector<DayReminder> GatherDayReminders(Database& db, Key userNo, const std::string& day) {
    std::vector<DayReminder> gathered = DayReminders(db, userNo, day);
    std::sort(gathered.begin(), gathered.end(),
              [](const DayReminder& a, const DayReminder& b) { return a.reminderno < b.reminderno; });
    // Read back before the commit: a failure anywhere leaves the table as it was.
    auto tx = db.transaction();
    // The scratch rows belong to this connection: a temporary table of the
    // same name stands in front of the stored one, so that opening a day
    // never waits for the disk.
    db.exec("CREATE TEMP TABLE IF NOT EXISTS TempDisplayReminder (reminderno INTEGER PRIMARY KEY, "
            "rTime TEXT, Reminder TEXT, Notes TEXT, UserNo INTEGER, ReminderType TEXT)");
    db.run("DELETE FROM TempDisplayReminder");
    // Numbered here as an emptied table numbers its rows, 1 up: a server's
    // counter would go on from the last use.
    for (const DayReminder& r : gathered)
        db.run("INSERT INTO TempDisplayReminder (reminderno, rTime, Reminder, Notes, UserNo, ReminderType) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               r.reminderno, r.time + " ", r.reminder, r.notes, r.userNo, std::string(1, r.kind));
    std::vector<DayReminder> stored;
    {
        Statement read = db.prepare("SELECT reminderno, rTime, Reminder, Notes, UserNo, ReminderType "
                                    "FROM TempDisplayReminder WHERE UserNo = ? ORDER BY reminderno",
                                    userNo);
        while (read.step()) {
            const std::string type = read.getText(5);
            stored.push_back(DayReminder{static_cast<int>(read.getInt(0)), ReminderTime(read.getText(1)),
                                         read.getText(2), read.getText(3), read.getInt(4),
                                         type.empty() ? ' ' : type[0]});
        }
    }
    tx.commit();
    SortByClock(stored);
    return stored;
}

std::optional<Notice> PrintDailyReport(Database& db, Key userNo, const std::string& day,
                                       const ReportWords& names, const std::filesystem::path& folder) {
    auto notice = WriteReportFile(folder, DailyReportHtml(db, userNo, day, names));
    if (notice)
        notice->focus = static_cast<int>(DailyField::Command1);
    return notice;
}

} // namespace ostrel
