// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QHeaderView;
class QLineEdit;
class QWidget;

namespace ostrel {

// Sizes that follow the font. The screens give their sizes as they are at
// the default font; a larger font (or a larger scale) widens them to what
// the text needs, never narrows them.

// The width a line edit needs to show `sample` whole in its own font.
int lineEditWidthFor(const QLineEdit* box, const QString& sample);
// Fixes the box's width at `documented`, or wider where `sample` needs it.
void fitLineEdit(QLineEdit* box, int documented, const QString& sample);
// The width a table column needs for `sample` in `font`-sized cells: the
// documented width, or the text's width with the cell's margins.
int columnWidthFor(const QWidget* view, int documented, const QString& sample, bool bold = false);
// A row height of `documented`, or the font's line height with the cell's margins.
int rowHeightFor(const QWidget* view, int documented);
// The width a header section needs for its caption.
int headerWidthFor(const QHeaderView* header, const QString& caption);

// A screen of a fixed size grows to what its layout needs; one that may be
// resized gets that as its minimum.
void growToContent(QWidget* screen);

// The room a window may take on the screen it opens on, less its frame.
QSize roomOnScreen(const QWidget* window);
// A window larger than `room` gets scroll bars around its controls and
// opens at most that large; a smaller one is left as it is. Call before the
// window is first shown.
void fitToScreen(QWidget* window, const QSize& room);

} // namespace ostrel
