// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/changedelsewhere.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"
#include "timeframes/framebook.hpp"
#include "timeframes/weeks.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Checking, storing and deleting time frames. A frame covers whole one-hour
// slots from its first to its last, both taken; two frames overlap when they
// share a slot. Every check looks at all the user's frames, of every project
// and activity, the owner's own included.

namespace ostrel {

// The fields of the time-frame screen that a message sends the focus to.
enum class TimeframeField {
    None = 0,
    MaskEdBoxstart,
    MaskEdBoxend,
    cmbWeeklyStartAMPM,
    cmbWeeklyEndAMPM,
    MaskEdBox4,
    txtweekno,
    MaskEdBox2,
};

// The frame in the way of a new frame, as the checks find it in the user's
// frames; the grids paint by the same rule.
struct Blocker {
    const StoredFrame* frame = nullptr;
    bool weekly = false; // one of the book's weekly frames, else a single-date one
};

// The first frame a new weekly frame of the owner on day (1 = Sunday),
// slots first..last, would collide with.
std::optional<Blocker> WeeklyBlocker(const FrameBook& book, FrameOwner owner, int day, int first, int last);
// The same for a single-date frame on date ("yyyy/mm/dd").
std::optional<Blocker> SingleBlocker(const FrameBook& book, FrameOwner owner, const std::string& date,
                                     int first, int last);
// A project's single-date frames keep within its dates; an activity has none.
bool OutsideOwnerDates(const FrameBook& book, FrameOwner owner, const std::string& date);

// The report of the frame a new weekly frame on day (1 = Sunday) would
// collide with, or nothing when it may be stored. start and end are stored
// frame times ("09 AM").
std::optional<std::string> AddWeeklyDayConflict(Database& db, Key userNo, FrameOwner owner, int day,
                                                const std::string& start, const std::string& end,
                                                const WeekdayNames& names);
// The same for a single-date frame on date ("yyyy/mm/dd").
std::optional<std::string> SingleFrameConflict(Database& db, Key userNo, FrameOwner owner,
                                               const std::string& date, const std::string& start,
                                               const std::string& end, const WeekdayNames& names);

// The hour boxes and half-of-day lists as the screen holds them: the hours as
// shown ("_9", "" or "09"), the halves "AM", "PM" or "" when none is chosen.
struct FrameHours {
    std::string startHour, startHalf, endHour, endHalf;
};

struct HourCheck {
    std::string startHour, endHour; // the boxes with blank positions made "0"
    std::string start, end;         // stored form, "09 AM", when the checks pass
    std::optional<Notice> notice;   // the first check that failed
};

// The checks of the hours, in the order they are made.
HourCheck CheckFrameHours(const FrameHours& hours);

// One frame stored, or why not.
struct FrameAdd {
    Key stored = 0; // the new frame's number; 0 when nothing was stored
    std::optional<Notice> notice;
};

// Checks and stores one weekly frame (one transaction: the search, the new
// number and the insert). A failure of the engine stores nothing and says so,
// naming the day.
FrameAdd AddWeeklyDay(Database& db, Key userNo, FrameOwner owner, int day, const std::string& start,
                      const std::string& end, const WeekdayNames& names);
// Checks and stores one single-date frame, the same way. It needs a date, and
// a project's frame must lie within the project's dates.
FrameAdd AddSingleFrame(Database& db, Key userNo, FrameOwner owner, const std::string& date,
                        const std::string& start, const std::string& end, const WeekdayNames& names);

// What VALIDATE works on.
struct FrameEntry {
    bool weekly = false;
    FrameHours hours;
    std::array<bool, 7> days{}; // the day boxes, Sunday first (weekly)
    std::string date;           // the date box (single)
};

struct FrameValidation {
    std::string startHour, endHour; // what the hour boxes show afterwards
    std::vector<Notice> notices;    // shown in this order
    std::vector<Key> stored;        // numbers of the frames stored
    bool refresh = false;           // the grid and the figures are to be shown anew
};

// Checks the entry and stores its frames. In weekly mode every ticked day is
// tried by itself: a conflict on one day leaves the others to be stored. A
// busy or full database ends the entry there, with one notice naming the days
// left unstored (and no refresh when it stored nothing).
FrameValidation ValidateFrame(Database& db, Key userNo, FrameOwner owner, const FrameEntry& entry,
                              const WeekdayNames& names);

// DELETE without a frame of the owner chosen.
Notice NothingToDeleteNotice();
// The question asked before a frame is deleted (answered Yes or No).
Notice DeleteFrameQuestion();
// Deletes the user's frame with this number from the weekly or the single-date
// frames; a failure of the engine deletes nothing and says so.
std::optional<Notice> DeleteFrame(Database& db, Key userNo, bool weekly, Key frameNo, FrameOwner owner);

} // namespace ostrel
