// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/daily.hpp"

#include "schedules/reports.hpp"
#include "store/cleantext.hpp"
#include "store/timetext.hpp"

#include <algorithm>
#include <optional>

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

// The kinds in the order the day's list gathers them.
constexpr char GatherOrder[] = {'S', 'W', 'M', 'A', 'D'};

} // namespace

std::vector<DayReminder> DayReminders(Database& db, Key userNo, const std::string& day) {
    std::vector<DayReminder> reminders;
    const auto date = ParseDate(day);
    if (!date)
        return reminders;
    const std::string weekday = std::to_string(WeekdayNumber(*date));
    const std::string month = (date->month < 10 ? "0" : "") + std::to_string(date->month);
    // The five kinds in one statement, kind by kind; the weekly ones by their
    // stored time, the others by number.
    const std::string columns = ", reminder, notes, rtime, userno, reminderno, ";
    Statement rows = db.prepare(
        "SELECT 0 AS kind" + columns + "'' AS sortkey FROM remindersingle WHERE userno = ? AND rdate = ? " +
            "UNION ALL SELECT 1" + columns +
            "rtime FROM reminderweek WHERE userno = ? AND TRIM(rweekday) = ? " + "UNION ALL SELECT 2" +
            columns + "'' FROM remindermonth WHERE userno = ? AND rday = ? " + "UNION ALL SELECT 3" +
            columns + "'' FROM reminderannual WHERE userno = ? AND rday = ? AND TRIM(rmonth) = ? " +
            "UNION ALL SELECT 4" + columns +
            "'' FROM reminderDaily WHERE userno = ? AND startdate <= ? AND enddate >= ? " +
            "ORDER BY kind, sortkey, reminderno",
        userNo, day, userNo, weekday, userNo, date->day, userNo, date->day, month, userNo, day, day);
    std::vector<DayReminder> singles;
    while (rows.step()) {
        const auto kind = static_cast<std::size_t>(rows.getInt(0));
        DayReminder reminder{0,
                             ReminderTime(rows.getText(3)),
                             FieldText(rows.getText(1), ReminderChars),
                             FieldText(rows.getText(2), NotesChars),
                             rows.getInt(4),
                             GatherOrder[kind < 5 ? kind : 0]};
        (kind == 0 ? singles : reminders).push_back(std::move(reminder));
    }
    // The single ones come first, in the order of their clock times.
    SortByClock(singles);
    reminders.insert(reminders.begin(), singles.begin(), singles.end());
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
    // Read back before the commit: a failure anywhere leaves the table as it
    // was. On a server the statements sent together outside a transaction
    // are one already, and the session made its scratch tables when it began.
    std::optional<Transaction> tx;
    if (!db.isServer() || db.inTransaction())
        tx.emplace(db.transaction());
    // The scratch rows belong to this connection: a temporary table of the
    // same name stands in front of the stored one, so that opening a day
    // never waits for the disk.
    if (!db.isServer())
        db.exec("CREATE TEMP TABLE IF NOT EXISTS TempDisplayReminder (reminderno INTEGER PRIMARY KEY, "
                "rTime TEXT, Reminder TEXT, Notes TEXT, UserNo INTEGER, ReminderType TEXT)");
    Statement clear = db.prepare("DELETE FROM TempDisplayReminder");
    // All rows in one statement, 150 at a time to stay within the
    // engines' parameter limits; numbered here as an emptied table numbers
    // its rows, 1 up: a server's counter would go on from the last use.
    constexpr std::size_t RowsPerInsert = 150;
    std::vector<Statement> fills;
    for (std::size_t first = 0; first < gathered.size(); first += RowsPerInsert) {
        const std::size_t last = std::min(gathered.size(), first + RowsPerInsert);
        std::string sql = "INSERT INTO TempDisplayReminder (reminderno, rTime, Reminder, Notes, UserNo, "
                          "ReminderType) VALUES ";
        for (std::size_t i = first; i < last; ++i)
            sql += i == first ? "(?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?)";
        Statement fill = db.prepare(sql);
        int index = 0;
        for (std::size_t i = first; i < last; ++i) {
            const DayReminder& r = gathered[i];
            fill.bind(++index, r.reminderno);
            fill.bind(++index, r.time + " ");
            fill.bind(++index, r.reminder);
            fill.bind(++index, r.notes);
            fill.bind(++index, r.userNo);
            fill.bind(++index, std::string(1, r.kind));
        }
        fills.push_back(std::move(fill));
    }
    Statement read = db.prepare("SELECT reminderno, rTime, Reminder, Notes, UserNo, ReminderType "
                                "FROM TempDisplayReminder WHERE UserNo = ? ORDER BY reminderno",
                                userNo);
    std::vector<Statement*> together{&clear};
    for (Statement& fill : fills)
        together.push_back(&fill);
    together.push_back(&read);
    db.runTogether(together);
    clear.run();
    for (Statement& fill : fills)
        fill.run();
    std::vector<DayReminder> stored;
    while (read.step()) {
        const std::string type = read.getText(5);
        stored.push_back(DayReminder{static_cast<int>(read.getInt(0)), ReminderTime(read.getText(1)),
                                     read.getText(2), read.getText(3), read.getInt(4),
                                     type.empty() ? ' ' : type[0]});
    }
    if (tx)
        tx->commit();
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
