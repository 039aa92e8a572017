// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The one way a user's frames are read: the placement, the forecast, the time
// figures, the week grid and the frame checks all take them from here, so a
// damaged row is treated alike everywhere.
namespace ostrel {

// The owner of the frames a screen works on: kind 'P' (project) or 'A'
// (activity; any kind but 'P' is taken as one), and its number.
struct FrameOwner {
    char kind;
    Key number;
};

inline bool IsProject(const FrameOwner& owner) {
    return owner.kind == 'P';
}

// One stored frame with its times read once.
struct StoredFrame {
    Key number = 0;
    Key projectno = 0;
    Key activityno = 0;
    std::string starttime, endtime;       // as stored: "09 AM"
    int first = 0, last = 0;              // first and last one-hour slot (0..23), both taken
    int startMinutes = 0, endMinutes = 0; // the two times as minutes since midnight
    std::string when;                     // the weekday "1".."7", or the date "yyyy/mm/dd"
    int weekday = 0; // `when` read once: 1 (Sunday) .. 7, or 0 when it names no weekday or date

    bool ofActivity() const { return activityno != 0 && projectno == 0; }
    // Shares at least one slot with the range.
    bool overlaps(int from, int to) const { return last >= from && first <= to; }
    // Number 0 stands for "the other kind" in a frame row, never for an owner.
    bool ownedBy(const FrameOwner& owner) const {
        return owner.number != 0 &&
               (IsProject(owner) ? projectno == owner.number : activityno == owner.number);
    }
};

// Which of the user's frames to read; everything when nothing is set.
struct FrameSelection {
    std::optional<Key> projectNo;                   // only this project's frames
    std::optional<std::string> firstDate, lastDate; // single-date frames dated within, both included
    std::optional<int> weekday;                     // weekly frames of this weekday (1 = Sunday) only

    static FrameSelection OfProject(std::optional<Key> projectNo, std::optional<std::string> lastDate = {});
    static FrameSelection Dated(std::string firstDate, std::string lastDate);
};

// The frames in the order they were stored. A frame whose times cannot be
// read, or that ends before it starts, is left out and only counted: no
// screen stores one, and there is no sound reading of it.
struct UserFrames {
    std::vector<StoredFrame> weekly;
    std::vector<StoredFrame> single;
    std::size_t skipped = 0;
};

UserFrames ReadUserFrames(Database& db, Key userNo, const FrameSelection& which = {});

// The two statements ReadUserFrames runs, prepared and not yet run, for a
// path that sends them along with its own (Database::runTogether).
class FrameStatements {
public:
    FrameStatements(Database& db, Key userNo, const FrameSelection& which);
    std::vector<Statement*> statements() { return {&m_weekly, &m_single}; }
    // Runs them, if they have not run yet, and reads their rows.
    UserFrames read();

private:
    Statement m_weekly, m_single;
};

// The slot of a stored frame time ("09 AM" -> 9, "12 AM" -> 0, "12 PM" and
// "00 PM" -> 12); a text that is not a clock counts as midnight.
int FrameSlot(const std::string& time);

} // namespace ostrel
