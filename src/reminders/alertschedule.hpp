// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/due.hpp"
#include "store/timetext.hpp"

#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// The minutes of one day that one check of the reminders looks at, both
// included, as minutes since midnight.
struct MinuteSpan {
    std::string day; // "yyyy/mm/dd"
    int first = 0;
    int last = 0;
    bool operator==(const MinuteSpan&) const = default;
};

// Remembers the last minute the reminder check covered, so that every minute
// is looked at once: a reminder is raised once for its minute, and one whose
// minute went by while the computer slept or the program was busy is raised
// by the next check of the same day.
class AlertSchedule {
public:
    // What the check at `now` looks at. The first check for a user looks from
    // the minute of the check before it (the user was chosen since), or at its
    // own minute when there was none that day; a later one at every minute not
    // yet covered, up to now, on the same day, or from midnight on when the day
    // has changed. Nothing without a user (userNo 0), or when now's minute was
    // covered already (a second check in the same minute, or the clock set back).
    std::optional<MinuteSpan> pending(Key userNo, const std::string& today, const ClockTime& now);

    // Reminders were stored at `now`: now's minute once more when its check
    // has run already for the user, as a reminder stored for it would never be
    // raised otherwise; nothing when its check is still to come.
    std::optional<MinuteSpan> recheck(Key userNo, const std::string& today, const ClockTime& now) const;

    // The span was checked and its reminders raised. A span never reported
    // covered (the check failed) is looked at again by the next check.
    void covered(const MinuteSpan& span);

    // Of the reminders due in a span just checked, those to raise: all but
    // the ones raised already for its last minute (a second look at it), which
    // are remembered until a later minute is looked at.
    std::vector<DueReminder> fresh(const MinuteSpan& span, std::vector<DueReminder> due);

private:
    Key m_user = 0;
    std::string m_day;
    int m_next = 0; // the first minute of m_day not yet covered for m_user
    std::string m_checkedDay;
    int m_checkedMinute = -1; // the minute of the latest check, with or without a user
    // The reminders raised for the last minute looked at.
    Key m_raisedUser = 0;
    MinuteSpan m_raisedMinute;
    std::vector<DueReminder> m_raised;
};

// How long to wait from now until the next minute begins, in milliseconds.
int MillisecondsToNextMinute(const ClockTime& now);

} // namespace ostrel
