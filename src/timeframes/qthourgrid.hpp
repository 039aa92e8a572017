// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timeframes/framegrids.hpp"
#include "timeframes/weeks.hpp"

#include <QString>
#include <QTableWidget>

#include <array>
#include <string>
#include <vector>

namespace ostrel {

// What the columns of an hour grid stand for.
enum class HourGridKind {
    Weekdays, // row 0 the weekday names, the slots from row 1
    Dates,    // row 0 the weekday names, row 1 the dates, the slots from row 2
};

// How a click or a key asks for a slot.
enum class PickKind {
    Plain,  // a new pick of one slot
    Extend, // Alt or Shift held, or a drag: the pick grows in its column
};

// The 24 one-hour slots of seven columns, painted from what the frame checks
// say of every slot. It draws the slots, keeps the user's pick highlighted and
// turns clicks, drags and keys into picks; what a pick means is the screen's.
class QtHourGrid : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int Rows = 26;
    static constexpr int Columns = 8;

    QtHourGrid(HourGridKind kind, const WeekdayNames& names, QWidget* parent = nullptr);

    HourGridKind kind() const { return m_kind; }
    int firstSlotRow() const { return m_kind == HourGridKind::Weekdays ? 1 : 2; }
    int slotOf(int row) const; // -1 outside the hour rows
    // A weekday column always holds slots, a date column when the week reaches it.
    bool holdsSlots(int column) const;
    QString dateHeading(int column) const; // empty when the column shows no date
    // What the checks painted at a slot cell; a free cell elsewhere.
    SlotCell cell(int row, int column) const;

    // What a screen reader says of the owner's own cells ("Current Project").
    void setOwnerMeaning(const QString& meaning) { m_ownerMeaning = meaning; }
    void showWeekdays(const WeekGridPaint& paint);
    void showDates(const SingleGridPaint& paint);

    // The pick: cells shown as picked until it is forgotten.
    void pickCell(int row, int column); // forgets the earlier pick; its column is the anchor
    void pickSlots(int column, int firstSlot, int lastSlot);
    void forgetPicked(); // the picked cells get their painted colour back
    bool hasPick() const { return !m_picked.empty(); }
    bool inAnchorColumn(int column) const { return hasPick() && column == m_anchorColumn; }

signals:
    void slotPicked(int row, int column, ostrel::PickKind kind);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showColumns(const std::array<SlotColumn, 7>& columns);
    void paintCell(int row, int column, int colour);
    void paintAll();
    void fitToFont();
    void press(QMouseEvent* event);

    HourGridKind m_kind;
    WeekdayNames m_names;
    QString m_ownerMeaning;
    std::array<SlotColumn, 7> m_columns{};
    std::array<std::string, 7> m_dates{};
    std::vector<int> m_picked; // rows of the picked cells, all in the anchor column
    int m_anchorColumn = 0;
    bool m_dragging = false;
};

} // namespace ostrel
