// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace ostrel {

// The one route by which screens open the windows that stand over them
// (screen::ColorPicker, screen::DailySchedule, screen::LateTasks, screen::Alert).
class Windows {
public:
    virtual ~Windows() = default;
    // Opens the named window over `parent`. A modal window (modal to the
    // window of `parent` only, so that the alert window stays usable) returns
    // when it closes: true when it was accepted. The alert window is not modal: it is
    // shown (or raised, when already open) and false returns at once.
    // An unknown name is a programming error: std::logic_error.
    virtual bool open(const std::string& name, QWidget* parent) = 0;
};

} // namespace ostrel
