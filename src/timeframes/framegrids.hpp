// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "timeframes/framebook.hpp"
#include "timeframes/framechecks.hpp"

#include <array>
#include <string>

// What the two frame grids show, as data: for every one-hour slot of every
// column, its colour and, where it shows a frame of the owner the screen works
// on, that frame's number (the frame a click chooses for deletion).

namespace ostrel {

inline constexpr int ColourFree = 0;          // the grid's own background: available
inline constexpr int ColourCurrent = 8421504; // a frame of the owner on screen
inline constexpr int ColourOther = 12632256;  // taken by anything else
inline constexpr int ColourPicked = 8388608;  // picked by the user

struct SlotCell {
    int colour = ColourFree;
    Key frameNo = 0; // the owner's frame behind a ColourCurrent cell, else 0
    bool operator==(const SlotCell&) const = default;
};

using SlotColumn = std::array<SlotCell, 24>; // slot 0 (0:00 AM) .. 23

// The weekly grid: column k - 1 is weekday k (Sunday first).
struct WeekGridPaint {
    std::array<SlotColumn, 7> columns;
};

// The single-date grid: column k - 1 is weekday k; dates[k - 1] is the date it
// shows, or empty when the week has no date on that weekday.
struct SingleGridPaint {
    std::array<std::string, 7> dates;
    std::array<SlotColumn, 7> columns;
};

// Both grids show a slot as taken (ColourOther) exactly when VALIDATE would
// refuse a one-hour frame there, and the owner's own frames of the grid's
// kind in ColourCurrent with their numbers. The weekly grid's columns are
// weekdays: its checks hold for every week.
WeekGridPaint PaintWeekGrid(Database& db, Key userNo, FrameOwner owner);

// The dates of the week (wcal's places 0..6), each in its weekday's column,
// painted by the single-date checks: among them a project's weekly frame
// taking its weekday on every date once the projects' dates meet, and a
// project's dates outside its own.
SingleGridPaint PaintSingleGrid(Database& db, Key userNo, FrameOwner owner,
                                const std::array<std::string, 8>& weekDates);

// The label of a slot's row: "0:00 AM", "1:00 AM" .. "12:00 PM", "1:00 PM" ..
std::string SlotLabel(int slot);

// A slot as the hour box and the half-of-day list take it: slot 0 is "00" AM,
// 12 is "12" PM, 13 is "01" PM.
struct SlotHour {
    std::string hour, half;
    bool operator==(const SlotHour&) const = default;
};
SlotHour SlotEntry(int slot);

// Extends the entered range to a further slot of the same column: a slot
// before the start becomes the start, one after the end the end; a slot
// within the range changes nothing. The hours come back in the boxes' form.
FrameHours ExtendPick(const FrameHours& entered, int slot);

} // namespace ostrel
