// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/alertschedule.hpp"

#include <algorithm>

namespace ostrel {

// Decides which minutes a reminder check must look at and which reminders it should still raise. A
// check calls pending for its span, passes the reminders found through fresh, and reports the span
// with covered. Only covered moves m_next past the span, so an unreported one comes back next
// time. recheck repeats a minute already passed, and fresh then drops what was raised before.
std::optional<MinuteSpan> AlertSchedule::pending(Key userNo, const std::string& today, const ClockTime& now) {
    const int minute = std::clamp(now.hour, 0, 23) * 60 + std::clamp(now.minute, 0, 59);
    const bool checkedToday = m_checkedDay == today && m_checkedMinute >= 0 && m_checkedMinute <= minute;
    const int checkedBefore = checkedToday ? m_checkedMinute : minute;
    m_checkedDay = today;
    m_checkedMinute = minute;
    if (userNo <= 0) {
        m_user = 0;
        return std::nullopt;
    }
    if (userNo != m_user || today < m_day) {
        // A user chosen since the check before, or the clock set back to an earlier day.
        m_user = userNo;
        m_day = today;
        m_next = checkedBefore;
    } else if (today > m_day) {
        m_day = today;
        m_next = 0;
    }
    if (minute < m_next)
        return std::nullopt;
    return MinuteSpan{today, m_next, minute};
}

std::optional<MinuteSpan> AlertSchedule::recheck(Key userNo, const std::string& today,
                                                 const ClockTime& now) const {
    const int minute = std::clamp(now.hour, 0, 23) * 60 + std::clamp(now.minute, 0, 59);
    if (userNo <= 0 || userNo != m_user || today != m_day || minute >= m_next)
        return std::nullopt;
    return MinuteSpan{today, minute, minute};
}

std::vector<DueReminder> AlertSchedule::fresh(const MinuteSpan& span, std::vector<DueReminder> due) {
    const MinuteSpan last{span.day, span.last, span.last};
    if (m_raisedUser != m_user || m_raisedMinute != last) {
        m_raisedUser = m_user;
        m_raisedMinute = last;
        m_raised.clear();
    }
    std::erase_if(due, [this](const DueReminder& reminder) {
        return std::find(m_raised.begin(), m_raised.end(), reminder) != m_raised.end();
    });
    // Only the last minute can be looked at again by recheck, so reminders from earlier minutes
    // need not be remembered.
    for (const DueReminder& reminder : due)
        if (ClockMinutes(reminder.rtime) == span.last)
            m_raised.push_back(reminder);
    return due;
}

void AlertSchedule::covered(const MinuteSpan& span) {
    // m_next never moves back: with m_next at 601, a recheck of minute 600 leaves it there.
    if (span.day == m_day && span.last + 1 > m_next)
        m_next = span.last + 1;
}

// Second 45 gives 15000 and second 0 a full 60000; the clamp keeps the wait at 1000 or more.
int MillisecondsToNextMinute(const ClockTime& now) {
    return (60 - std::clamp(now.second, 0, 59)) * 1000;
}

} // namespace ostrel
