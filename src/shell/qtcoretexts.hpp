// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace ostrel {

// The core's fixed messages (English source texts) that the prompt shows
// translated through the context "ostrel::core".
std::span<const char* const> CoreTexts();

} // namespace ostrel
