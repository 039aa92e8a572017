// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/launcher.hpp"

#include <string>

namespace ostrel {

// True for an http or https address: the only kind the link buttons may hand
// to the desktop, which would otherwise also open local files and programs.
bool IsWebAddress(const std::string& address);

// Opens a web page in the user's default browser; false when the address is
// not a web address or no browser could be started.
bool OpenInBrowser(Launcher& launcher, const std::string& address);

} // namespace ostrel
