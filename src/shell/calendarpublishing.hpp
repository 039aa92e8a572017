// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/key.hpp"

#include <string>

namespace ostrel {

// What the publishing window asks of the part that keeps the users' plans on
// their CalDAV calendars.
class CalendarPublishing {
public:
    virtual ~CalendarPublishing() = default;
    // The user's account was saved; `password` is the one typed now (empty:
    // keep the one known). Publishes at once.
    virtual void accountSaved(Key userNo, const std::string& password) = 0;
    // Removes Ostrel's events from the user's calendar, then forgets the
    // account and its password.
    virtual void stopPublishing(Key userNo) = 0;
    // Whether the password of the user's account is known (kept by the
    // desktop or given in this session).
    virtual bool knowsPassword(Key userNo) = 0;
    // The user's status line, translated; empty when the user does not publish.
    virtual std::string statusLine(Key userNo) const = 0;
};

} // namespace ostrel
