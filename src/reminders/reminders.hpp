// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/changedelsewhere.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"
#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The five kinds of reminder, each kept in a table of its own: adding,
// listing, reading one back and deleting. A reminder's time is stored as
// "hh:mm AM" / "hh:mm PM" text.

namespace ostrel {

enum class ReminderKind { Single, Daily, Weekly, Monthly, Annual };

// The fields of the reminder screen a notice can send the focus to.
enum class ReminderField { None = 0, txtreminder, MaskEdBox3, cmbReminderAMPM, cmbMonthly };

// The reminder's table, and the one-letter code the alerts use for its kind.
const char* ReminderTable(ReminderKind kind);
char ReminderKindCode(ReminderKind kind);

// What the reminder screen's entry fields hold when OK is pressed.
struct ReminderEntry {
    ReminderKind kind = ReminderKind::Single;
    std::string reminder, notes;
    std::string date;               // the date picker, "yyyy/mm/dd": the date, start date or month and day
    std::string endDate;            // the end date picker (daily)
    std::array<bool, 7> weekdays{}; // Sunday first (weekly)
    int monthDay = 0;               // 1..30, 0 when none is chosen (monthly)
    std::string timeBox;            // the time box as shown, a blank place as "_": "9_:3_"
    std::string ampm;               // "AM", "PM" or "" when none is chosen
};

struct AddReminderResult {
    // The message to show; nothing when the entry was taken (a weekly entry
    // without a weekday is taken and stores nothing).
    std::optional<Notice> notice;
    // What the time box shows afterwards: its blanks become zeros once it was
    // not blank.
    std::string timeBox;
    int stored = 0; // rows written
};

// Checks the entry and stores it; all rows of a weekly entry or none.
AddReminderResult AddReminder(Database& db, Key userNo, const ReminderEntry& entry);

// The text of the day count beside a daily reminder's dates: end - start + 1.
// Empty when either is not a date.
std::string DaysText(const std::string& startDate, const std::string& endDate);
// The message shown when a daily reminder would end before it starts.
Notice InvalidDateNotice();

// One row of the reminder list: the text shown and the reminder's number.
struct ReminderRow {
    Key reminderno;
    std::string text;
    bool operator==(const ReminderRow&) const = default;
};

// The user's reminders of one kind as the list shows them: a leading blank,
// columns separated by tabs.
std::vector<ReminderRow> ReminderList(Database& db, Key userNo, ReminderKind kind, const WeekdayNames& names);

// One stored reminder, read back into the screen's fields.
struct ReminderShown {
    Key reminderno = 0;
    std::string reminder, notes;
    std::string timeBox; // "hh:mm"
    std::string ampm;    // "AM" / "PM"
    std::string date;    // single: the date; daily: the start; annual: month and day in this year
    std::string endDate; // daily
    std::string weekday; // weekly: "1" (Sunday) .. "7"
    int monthDay = 0;    // monthly
    bool operator==(const ReminderShown&) const = default;
};

// today gives the year an annual reminder is shown in.
std::optional<ReminderShown> ReadReminder(Database& db, Key userNo, ReminderKind kind, Key reminderNo,
                                          const std::string& today);

// DELETE: the message when no reminder is chosen; otherwise nothing, and the
// screen asks ReminderDeleteQuestion before it deletes.
std::optional<Notice> DeleteCheck(Key selectedReminderNo);
inline constexpr const char* ReminderDeleteQuestion = "               Are you sure ?";
inline constexpr const char* ReminderDeleteTitle = "Kelvane";

// Deletes the user's reminder as the screen read it (ReadReminder with the
// same today); a weekly one only together with its weekday (nothing when the
// weekday is empty). Nothing when done; ChangedElsewhere(), with nothing
// deleted, when the stored reminder is no longer the one shown.
std::optional<Notice> DeleteReminder(Database& db, Key userNo, ReminderKind kind, const ReminderShown& shown,
                                     const std::string& weekday, const std::string& today);

// The time box and AM/PM choice for a reminder set again from now: the
// 12-hour clock with two-digit hour and minute ("02:07" and "PM").
struct TimeEntry {
    std::string timeBox, ampm;
    bool operator==(const TimeEntry&) const = default;
};
TimeEntry TimeEntryFor(const ClockTime& now);

} // namespace ostrel
