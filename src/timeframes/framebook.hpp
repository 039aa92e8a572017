// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "timeframes/framereader.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The user's frames as the checks and the grids work on them, read once.

namespace ostrel {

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

// The frames that can be in the way of a new frame of the owner: a weekly
// one on `day`, or a single-date one on `date`; the spans of all the user's
// projects.
FrameBook ReadFramesInTheWay(Database& db, Key userNo, FrameOwner owner, int day);
FrameBook ReadFramesInTheWay(Database& db, Key userNo, const std::string& date);
// The same for new weekly frames of the owner on any weekday, and for new
// single-date frames on any date from first to last.
FrameBook ReadFramesInTheWay(Database& db, Key userNo, FrameOwner owner);
FrameBook ReadFramesInTheWay(Database& db, Key userNo, const std::string& first, const std::string& last);

} // namespace ostrel
