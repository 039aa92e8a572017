// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace ostrel {

// Contrast between two colours as WCAG 2 measures it, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The wanted colour's hue, made lighter or darker until it reads on the
// background with at least the given contrast (4.5:1 is WCAG AA for text).
// A colour that already reads is returned as it is, so light themes keep
// the documented colours.
QColor readableOn(const QColor& wanted, const QColor& background, double minimum = 4.5);

// Black or white, whichever reads better on a cell of its own colour.
QColor textOn(const QColor& fill);

} // namespace ostrel
