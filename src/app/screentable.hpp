// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/qtscreens.hpp"

namespace ostrel {

// Every main screen and window of Ostrel: the one place that knows every feature.
ScreenTable AppScreens();

} // namespace ostrel
