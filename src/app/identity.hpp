// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ostrel {

// The id of Ostrel's desktop entry and AppStream metadata, without ".desktop".
inline constexpr const char* DesktopId = "org.ostrel.Ostrel";

// Names the application the way the desktop entry expects: its name is the window class on X11,
// which StartupWMClass names, and the desktop file name is the app id on Wayland.
void NameApplication();

} // namespace ostrel
