// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ostrel {

// Told when the user has stored reminders, so that one stored for the
// current minute, whose check has run already, is raised at once.
class ReminderWatch {
public:
    virtual ~ReminderWatch() = default;
    virtual void remindersStored() = 0;
};

} // namespace ostrel
