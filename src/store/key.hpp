// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace ostrel {

// A row's key number (user, project, activity, task, frame, reminder). Wide
// enough that no table runs out of numbers in practice and none ever wraps.
using Key = std::int64_t;

} // namespace ostrel
