#pragma once

#include "store/timetext.hpp"

#include <string>

namespace ostrel {

// Today and now. Core routines take both as arguments and never read a clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string today() const = 0; // "yyyy/mm/dd"
    virtual ClockTime now() const = 0;
};

} // namespace ostrel
