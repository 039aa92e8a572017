// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/qtcolourbox.hpp"

#include "projects/colors.hpp"

#include <QPalette>

namespace ostrel {

// Converts between stored colour numbers and Qt colours, and builds and paints the boxes that show
// them; red sits in the lowest byte, and bits above the third byte are ignored.
QColor colourFromNumber(long long colour) {
    return QColor(int(colour & 255), int((colour >> 8) & 255), int((colour >> 16) & 255));
}

// Red 255, green 128, blue 0 gives 255 + 32768 = 33023, which colourFromNumber splits back into
// the same parts.
long long numberFromColour(const QColor& colour) {
    return colour.red() + 256LL * colour.green() + 65536LL * colour.blue();
}

QFrame* makeColourBox(const QString& objectName, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(objectName);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Sunken);
    // Without this the box would not fill itself with the palette's Window colour, which
    // paintColourBox sets.
    box->setAutoFillBackground(true);
    return box;
}

void paintColourBox(QWidget* box, long long colour, const QString& caption) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colourFromNumber(colour));
    box->setPalette(palette);
    box->setAccessibleName(caption + QStringLiteral(": ") + QString::fromStdString(ColorNumberToHex(colour)));
}

void paintColourBox(QWidget* box, const std::string& colour, const QString& caption) {
    bool isNumber = false;
    const long long number = QString::fromStdString(colour).trimmed().toLongLong(&isNumber);
    if (isNumber)
        paintColourBox(box, number, caption);
}

} // namespace ostrel
