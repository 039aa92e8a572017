// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The user's frames as the checks and the grids work on them, read once.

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

// A frame's first and last one-hour slot (0..23), both taken.
struct StoredFrame {
    Key number = 0;
    Key projectno = 0;
    Key activityno = 0;
    std::string starttime, endtime; // as stored: "09 AM"
    int first = 0, last = 0;        // slots
    std::string when;               // the weekday "1".."7", or the date "yyyy/mm/dd"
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

struct DateSpan {
    std::string start, end; // "yyyy/mm/dd", both included
    bool overlaps(const DateSpan& other) const { return start <= other.end && end >= other.start; }
    bool holds(const std::string& date) const { return start <= date && date <= end; }
};

struct FrameBook {
    std::vector<StoredFrame> weekly; // stored order
    std::vector<StoredFrame> single; // stored order
    std::map<Key, DateSpan> spans;   // the user's projects by number

    std::optional<DateSpan> spanOf(Key projectNo) const;
};

// The slot of a stored frame time ("09 AM" -> 9, "12 AM" -> 0, "12 PM" and
// "00 PM" -> 12); a text that is not a clock counts as midnight.
int FrameSlot(const std::string& time);

// Every frame of the user and the spans of the user's projects.
FrameBook ReadFrameBook(Database& db, Key userNo);

} // namespace ostrel
