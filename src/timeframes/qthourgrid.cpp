// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/qthourgrid.hpp"

#include "projects/qtcolourbox.hpp"
#include "shell/qttext.hpp"
#include "shell/qttheme.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace ostrel {

namespace {

// The sizes at the default font: 800 twips for the hour labels and 1000 for
// the days, widened for long weekday names; rows as the grid always had them.
constexpr int LabelWidth = 80;
constexpr int DayWidth = 104;
constexpr int RowHeight = 22;
constexpr int CellPadding = 12;

// Maps grid columns 1 to 7 onto array places 0 to 6. Column 0, the hour labels, would wrap round
// to a huge value, so callers rule it out first.
std::size_t index(int column) {
    return static_cast<std::size_t>(column - 1);
}

} // namespace

// Every cell gets its item here, which is why paintAll and paintCell can use item() without a null
// check. The table owns the items.
QtHourGrid::QtHourGrid(HourGridKind kind, const WeekdayNames& names, QWidget* parent)
    : QTableWidget(Rows, Columns, parent), m_kind(kind), m_names(names) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // Enabled but neither selectable nor editable: the highlight of a pick comes from
            // paintCell alone, not from Qt's selection.
            item->setFlags(Qt::ItemIsEnabled);
            setItem(row, column, item);
        }
    }
    fitToFont();
    paintAll();
}

// In a weekday grid rows 1 to 24 are slots 0 to 23 and the last row, 25, gives -1. In a date grid
// the slots start one row lower, so row 25 is slot 23.
int QtHourGrid::slotOf(int row) const {
    const int slot = row - firstSlotRow();
    return slot >= 0 && slot < 24 ? slot : -1;
}

bool QtHourGrid::holdsSlots(int column) const {
    // The range is checked before index() is used. A date grid that has not been given its dates
    // yet holds no slots in any column.
    if (column < 1 || column >= Columns)
        return false;
    return m_kind == HourGridKind::Weekdays || !m_dates[index(column)].empty();
}

QString QtHourGrid::dateHeading(int column) const {
    if (m_kind != HourGridKind::Dates || column < 1 || column >= Columns)
        return {};
    return qs(m_dates[index(column)]);
}

SlotCell QtHourGrid::cell(int row, int column) const {
    const int slot = slotOf(row);
    if (slot < 0 || !holdsSlots(column))
        return {};
    return m_columns[index(column)][static_cast<std::size_t>(slot)];
}

void QtHourGrid::showWeekdays(const WeekGridPaint& paint) {
    m_dates = {};
    showColumns(paint.columns);
}

void QtHourGrid::showDates(const SingleGridPaint& paint) {
    // The dates must be in place before showColumns, because its repaint asks holdsSlots which
    // columns have a day.
    m_dates = paint.dates;
    showColumns(paint.columns);
}

void QtHourGrid::showColumns(const std::array<SlotColumn, 7>& columns) {
    // A fresh painting is a fresh grid: the pick of the last one is gone.
    m_columns = columns;
    // Clearing the rows is enough, as paintAll repaints every slot below. The anchor column may
    // keep its old value, since inAnchorColumn asks hasPick first.
    m_picked.clear();
    m_dragging = false;
    paintAll();
}

// Rebuilds every cell from m_columns, m_dates and m_picked, so it can run at any time, after a
// palette change for instance, without losing the pick.
void QtHourGrid::paintAll() {
    const QBrush heading = palette().brush(QPalette::Button);
    const QBrush headingText = palette().brush(QPalette::ButtonText);
    QFont bold = font();
    bold.setBold(true);
    const int first = firstSlotRow();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (slotOf(row) >= 0 && column > 0) {
                if (!holdsSlots(column)) {
                    // A weekday the shown week does not reach has no slots: its cells stay empty.
                    cell->setBackground(QBrush());
                    cell->setForeground(QBrush());
                    // Both roles are emptied to drop what paintCell left here when an earlier week
                    // did reach this day.
                    cell->setData(Qt::UserRole, QVariant());
                    cell->setData(Qt::AccessibleTextRole, QVariant());
                } else {
                    // m_picked holds rows only, so the column has to match as well, or the same
                    // hours would light up on all seven days.
                    const bool picked = column == m_anchorColumn &&
                                        std::find(m_picked.begin(), m_picked.end(), row) != m_picked.end();
                    paintCell(row, column, picked ? ColourPicked : this->cell(row, column).colour);
                }
                continue;
            }
            cell->setBackground(heading);
            cell->setForeground(headingText);
            if (row < first)
                cell->setFont(bold);
            else
                cell->setData(Qt::FontRole, QVariant());
            // The text is set even when it stays empty, so a weekday name goes away once its
            // column has no date. The top left corner and the spare last row of a weekday grid
            // stay blank.
            QString text;
            if (column == 0) {
                if (slotOf(row) >= 0)
                    text = qs(SlotLabel(slotOf(row)));
            } else if (row == 0 && (m_kind == HourGridKind::Weekdays || holdsSlots(column))) {
                text = qs(m_names[index(column)]);
            } else if (row == 1 && m_kind == HourGridKind::Dates) {
                text = dateHeading(column);
            }
            cell->setText(text);
        }
    }
}

// Needs an hour row and a column that holds slots, which callers check. It changes the look only:
// m_columns keeps the painted colour, so a picked cell can be restored later.
void QtHourGrid::paintCell(int row, int column, int colour) {
    QTableWidgetItem* cell = item(row, column);
    // A free slot is the palette's own field; the documented colours of taken
    // and picked slots stay, with a text colour that reads on them.
    if (colour == ColourFree) {
        cell->setBackground(palette().brush(QPalette::Base));
        cell->setForeground(palette().brush(QPalette::Text));
    } else {
        const QColor fill = colourFromNumber(colour);
        cell->setBackground(fill);
        cell->setForeground(textOn(fill));
    }
    cell->setData(Qt::UserRole, colour);
    // What a screen reader says of the slot: its day or date, its hour and what the colour means.
    const QString where = m_kind == HourGridKind::Weekdays ? qs(m_names[index(column)]) : dateHeading(column);
    QString meaning = QStringLiteral("Available");
    if (colour == ColourOther)
        meaning = QStringLiteral("Not Available");
    else if (colour == ColourCurrent)
        meaning = m_ownerMeaning;
    else if (colour == ColourPicked)
        meaning = QStringLiteral("Selected");
    cell->setData(Qt::AccessibleTextRole,
                  where + QLatin1Char(' ') + qs(SlotLabel(slotOf(row))) + QStringLiteral(": ") + meaning);
}

void QtHourGrid::pickCell(int row, int column) {
    // The old pick is undone before the anchor moves, as forgetPicked repaints in m_anchorColumn.
    // A cell without a slot therefore just clears the pick.
    forgetPicked();
    if (slotOf(row) < 0 || !holdsSlots(column))
        return;
    m_anchorColumn = column;
    m_picked.push_back(row);
    paintCell(row, column, ColourPicked);
}

void QtHourGrid::pickSlots(int column, int firstSlot, int lastSlot) {
    forgetPicked();
    if (!holdsSlots(column))
        return;
    m_anchorColumn = column;
    // The range is cut to the day: slots -2 to 3 become 0 to 3, rows 1 to 4 of a weekday grid. A
    // first slot after the last picks nothing.
    for (int slot = std::max(firstSlot, 0); slot <= std::min(lastSlot, 23); ++slot) {
        const int row = firstSlotRow() + slot;
        m_picked.push_back(row);
        paintCell(row, column, ColourPicked);
    }
}

void QtHourGrid::forgetPicked() {
    const std::vector<int> picked = std::move(m_picked);
    // A moved-from vector has no promised content, so it is cleared explicitly for hasPick to be
    // right.
    m_picked.clear();
    for (int row : picked)
        paintCell(row, m_anchorColumn, cell(row, m_anchorColumn).colour);
}

void QtHourGrid::fitToFont() {
    // Never narrower or lower than the text of the grid's own font needs.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics plain(font());
    const QFontMetrics heavy(bold);
    int labelWidth = LabelWidth;
    for (int slot = 0; slot < 24; ++slot)
        labelWidth = std::max(labelWidth, plain.horizontalAdvance(qs(SlotLabel(slot))) + CellPadding);
    // The heading rows are bold, so dates and weekday names are measured with the bold font and
    // hour labels with the plain one.
    int dayWidth = std::max(DayWidth, heavy.horizontalAdvance(QStringLiteral("0000/00/00")) + CellPadding);
    for (const std::string& name : m_names)
        dayWidth = std::max(dayWidth, heavy.horizontalAdvance(qs(name)) + CellPadding);
    const int rowHeight = std::max(RowHeight, std::max(plain.height(), heavy.height()) + 6);

    // The header's minimum limits the row sizes set after it, so it is lowered first.
    verticalHeader()->setMinimumSectionSize(std::min(18, rowHeight));
    verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < Rows; ++row)
        setRowHeight(row, rowHeight);
    setColumnWidth(0, labelWidth);
    for (int column = 1; column < Columns; ++column)
        setColumnWidth(column, dayWidth);
    // The hour rows need no scrolling.
    const int frame = std::max(4, 2 * frameWidth());
    // At the smallest sizes and a frame of 4 this is 80 + 7 * 104 + 4 = 812 wide and 26 * 22 + 4 =
    // 576 high.
    setFixedSize(labelWidth + (Columns - 1) * dayWidth + frame, Rows * rowHeight + frame);
}

void QtHourGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // The sizes follow the font, and paintAll must run too because the heading cells carry a
        // bold copy of it. A new palette changes colours only.
        fitToFont();
        paintAll();
        break;
    case QEvent::PaletteChange:
        paintAll();
        break;
    default:
        break;
    }
}

void QtHourGrid::press(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid())
        return;
    setCurrentCell(at.row(), at.column());
    // The modifiers are compared as a whole, so Shift together with Ctrl makes a plain pick.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Alt alone, as the grid always took it; Shift alone as most desktops' range pick.
    const bool extend = modifiers == Qt::AltModifier || modifiers == Qt::ShiftModifier;
    emit slotPicked(at.row(), at.column(), extend ? PickKind::Extend : PickKind::Plain);
    // The grid does not pick by itself: whoever receives slotPicked calls pickCell or pickSlots.
    // That has to happen during the emit, or hasPick is still false here and no drag starts.
    m_dragging = hasPick();
}

void QtHourGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    press(event);
}

void QtHourGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTableWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Qt sends the second press of a quick pair as a double click, so it is handled like any other
    // press.
    press(event);
}

void QtHourGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // Dragging down (or up) the anchor column extends the pick to each new row.
    const QModelIndex at = indexAt(event->position().toPoint());
    // Rows already picked are skipped, so moving within a cell or back over the pick emits
    // nothing, and straying into another column is ignored.
    if (at.isValid() && inAnchorColumn(at.column()) && slotOf(at.row()) >= 0 &&
        std::find(m_picked.begin(), m_picked.end(), at.row()) == m_picked.end())
        emit slotPicked(at.row(), at.column(), PickKind::Extend);
}

void QtHourGrid::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}

void QtHourGrid::keyPressEvent(QKeyEvent* event) {
    // Space picks the current cell, Shift+Space extends the pick to it.
    if (event->key() == Qt::Key_Space && currentRow() >= 0) {
        emit slotPicked(currentRow(), currentColumn(),
                        event->modifiers() == Qt::ShiftModifier ? PickKind::Extend : PickKind::Plain);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace ostrel
