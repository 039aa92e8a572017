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

// Every frame of the user and the spans of the user's projects.
FrameBook ReadFrameBook(Database& db, Key userNo);

} // namespace ostrel
