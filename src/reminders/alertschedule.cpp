#include "reminders/alertschedule.hpp"

#include <algorithm>

namespace ostrel {

std::optional<MinuteSpan> AlertSchedule::pending(int userNo, const std::string& today,
                                                 const ClockTime& now) const {
    if (userNo <= 0)
        return std::nullopt;
    const int minute = std::clamp(now.hour, 0, 23) * 60 + std::clamp(now.minute, 0, 59);
    if (userNo != m_user || m_last < 0 || today < m_day)
        return MinuteSpan{today, minute, minute};
    if (today > m_day)
        return MinuteSpan{today, 0, minute};
    if (minute <= m_last)
        return std::nullopt;
    return MinuteSpan{today, m_last + 1, minute};
}

void AlertSchedule::covered(int userNo, const MinuteSpan& span) {
    if (userNo != m_user || span.day != m_day || span.last > m_last) {
        m_user = userNo;
        m_day = span.day;
        m_last = span.last;
    }
}

void AlertSchedule::forget() {
    m_user = 0;
    m_day.clear();
    m_last = -1;
}

int MillisecondsToNextMinute(const ClockTime& now) {
    return (60 - std::clamp(now.second, 0, 59)) * 1000;
}

} // namespace ostrel
