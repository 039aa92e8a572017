// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ostrel {

// What the screens ask of the main window.
class Navigator {
public:
    virtual ~Navigator() = default;
    // Shows the named main screen and closes the other five.
    virtual void ShowOnly(const std::string& formName) = 0;
    // Enables or disables everything that needs a chosen user.
    virtual void setUserChosen(bool chosen) = 0;
};

} // namespace ostrel
