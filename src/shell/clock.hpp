// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/timetext.hpp"

#include <string>

namespace ostrel {

// One reading of the clock: the date and the time of day of the same moment.
struct Moment {
    std::string date; // "yyyy/mm/dd"
    ClockTime time;
    bool operator==(const Moment&) const = default;
};

// Today and now. Core routines take both as arguments and never read a clock.
class Clock {
public:
    virtual ~Clock() = default;
    // Date and time read together: a routine that needs both takes one
    // moment, so that around midnight it never pairs one day with the other's time.
    virtual Moment moment() const = 0;
    std::string today() const { return moment().date; } // "yyyy/mm/dd"
    ClockTime now() const { return moment().time; }
};

} // namespace ostrel
