// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/alertnotice.hpp"

namespace ostrel {

namespace {

// Builds the notification text for an alert, trimming spaces around the times; an empty list
// yields the bare heading and no body.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // Both positions are inclusive, hence the + 1: " 09:30 AM " has 1 and 8, so 8 characters are
    // kept.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

AlertNoticeText AlertNotice(const std::vector<DueReminder>& listed) {
    AlertNoticeText notice{"REMINDER", {}};
    if (listed.empty())
        return notice;
    notice.summary += " " + trimmed(listed.back().rtime);
    for (const DueReminder& reminder : listed) {
        if (!notice.body.empty())
            notice.body += '\n';
        notice.body += trimmed(reminder.rtime) + "  " + reminder.reminder;
        if (!reminder.notes.empty())
            notice.body += " \u2014 " + reminder.notes;
    }
    return notice;
}

} // namespace ostrel
