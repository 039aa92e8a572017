#include "reminders/alertschedule.hpp"

#include <algorithm>

namespace ostrel {

std::optional<MinuteSpan> AlertSchedule::pending(int userNo, const std::string& today, const ClockTime& now) {
    if (userNo <= 0)
        return std::nullopt;
    const int minute = std::clamp(now.hour, 0, 23) * 60 + std::clamp(now.minute, 0, 59);
    if (userNo != m_user || today < m_day) {
        // A new user, or the clock set back to an earlier day: start here.
        m_user = userNo;
        m_day = today;
        m_next = minute;
    } else if (today > m_day) {
        m_day = today;
        m_next = 0;
    }
    if (minute < m_next)
        return std::nullopt;
    return MinuteSpan{today, m_next, minute};
}

void AlertSchedule::covered(const MinuteSpan& span) {
    if (span.day == m_day && span.last + 1 > m_next)
        m_next = span.last + 1;
}

void AlertSchedule::forget() {
    m_user = 0;
    m_day.clear();
    m_next = 0;
}

int MillisecondsToNextMinute(const ClockTime& now) {
    return (60 - std::clamp(now.second, 0, 59)) * 1000;
}

} // namespace ostrel
