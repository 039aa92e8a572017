// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

namespace ostrel {

// A stored colour number (red + 256 * green + 65536 * blue) as a screen colour.
QColor colourFromNumber(long long colour);
// The number of a colour the user picked, as it is stored.
long long numberFromColour(const QColor& colour);
// A framed box that shows one colour.
QFrame* makeColourBox(const QString& objectName, QWidget* parent);
// Paints the box and names it for screen readers, e.g. "Chosen colour: 0000FF".
void paintColourBox(QWidget* box, long long colour, const QString& caption);
// The same from stored text; text that is not a number leaves the box as it is.
void paintColourBox(QWidget* box, const std::string& colour, const QString& caption);

} // namespace ostrel
