// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace ostrel {

// A dark palette with the colours of GTK's Adwaita-dark, for Fusion: how the
// screens look on a dark desktop, for the pictures and the tests.
QPalette DarkPalette();

} // namespace ostrel
