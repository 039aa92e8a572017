// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/key.hpp"

namespace ostrel {

// What follows the chosen user's plan outside the program (the calendar
// feed): told when a user is chosen or the choice ends, and when that user's
// own settings changed.
class UserWatch {
public:
    virtual ~UserWatch() = default;
    // userNo 0: no user is chosen now.
    virtual void userChosen(Key userNo) = 0;
    virtual void userSettingsChanged() = 0;
};

} // namespace ostrel
