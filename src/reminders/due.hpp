// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <string>
#include <vector>

namespace ostrel {

// A reminder that falls due. kind: 'D' daily, 'S' single, 'W' weekly,
// 'M' monthly, 'A' annual; rtime is the stored time text ("09:30 AM").
struct DueReminder {
    char kind;
    Key reminderno;
    std::string reminder, notes, rtime;
    bool operator==(const DueReminder&) const = default;
};

// The user's reminders due on the day (yyyy/mm/dd) at hour:minute (24-hour
// clock), in the order daily, single, weekly, monthly, annual.
std::vector<DueReminder> DueReminders(Database& db, Key userNo, const std::string& today, int hour,
                                      int minute);

// The user's reminders due on the day at any minute from firstMinute to
// lastMinute (minutes since midnight, both included), by minute and, within a
// minute, in the order of DueReminders. The day's reminders are read once.
std::vector<DueReminder> DueRemindersBetween(Database& db, Key userNo, const std::string& today,
                                             int firstMinute, int lastMinute);

} // namespace ostrel
