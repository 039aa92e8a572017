// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/due.hpp"

#include <string>
#include <vector>

namespace ostrel {

// What the desktop's notification of an alert says: the alert's heading with
// the time its Time box shows (that of the reminders listed last), and one line
// for each listed reminder with its time, text and notes, as the alert's rows
// show them. Plain text.
struct AlertNoticeText {
    std::string summary;
    std::string body;
    bool operator==(const AlertNoticeText&) const = default;
};

AlertNoticeText AlertNotice(const std::vector<DueReminder>& listed);

} // namespace ostrel
