#pragma once

#include <string>

namespace ostrel {

struct ClockTime {
    int hour = 0; // 0..23
    int minute = 0;
    int second = 0;
};

// Today and now. Core routines take both as arguments and never read a clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string today() const = 0; // "yyyy/mm/dd"
    virtual ClockTime now() const = 0;
};

} // namespace ostrel
