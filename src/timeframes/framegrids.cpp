// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framegrids.hpp"

#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>
#include <functional>
#include <optional>

namespace ostrel {

namespace {

// Paints one column: a slot of one of the owner's own frames of the grid's
// kind shows that frame (the first in stored order), any other slot is taken
// exactly when a new one-hour frame there would be refused.
void PaintColumn(SlotColumn& column, const std::vector<const StoredFrame*>& own,
                 const std::function<bool(int)>& refused) {
    for (int slot = 0; slot < 24; ++slot) {
        SlotCell& cell = column[static_cast<std::size_t>(slot)];
        // The owner's frames are searched before refused is called, so their slots keep their
        // number even though a new frame there might be refused too.
        const auto mine = std::find_if(own.begin(), own.end(),
                                       [slot](const StoredFrame* f) { return f->overlaps(slot, slot); });
        if (mine != own.end())
            cell = SlotCell{ColourCurrent, (*mine)->number};
        else
            cell = SlotCell{refused(slot) ? ColourOther : ColourFree, 0};
    }
}

bool OnDay(const StoredFrame& weekly, int day) {
    return LeadingNumber(weekly.when) == day;
}

// The frames of the book that fall on the weekday: no other frame can be in
// the way of a frame on that weekday, so the 24 checks of a column look at
// these alone.
FrameBook OnWeekday(const FrameBook& book, int day) {
    FrameBook part;
    // The spans go over unfiltered, since the blocker checks are given this part instead of the
    // whole book. A frame with weekday 0 lands in no part, because the callers ask only for real
    // weekdays.
    part.spans = book.spans;
    for (const StoredFrame& f : book.weekly)
        if (f.weekday == day)
            part.weekly.push_back(f);
    for (const StoredFrame& f : book.single)
        if (f.weekday == day)
            part.single.push_back(f);
    return part;
}

} // namespace

WeekGridPaint PaintWeekGrid(Database& db, Key userNo, FrameOwner owner) {
    const FrameBook book = ReadFramesInTheWay(db, userNo, owner);
    WeekGridPaint paint;
    for (int day = 1; day <= 7; ++day) {
        // These pointers aim into book, which stays unchanged until the painting is done. ofDay
        // holds copies, and only has_value is taken from its blockers, so no pointer into it
        // outlives the pass.
        std::vector<const StoredFrame*> own;
        for (const StoredFrame& f : book.weekly)
            if (OnDay(f, day) && f.ownedBy(owner))
                own.push_back(&f);
        const FrameBook ofDay = OnWeekday(book, day);
        PaintColumn(paint.columns[static_cast<std::size_t>(day - 1)], own,
                    [&](int slot) { return WeeklyBlocker(ofDay, owner, day, slot, slot).has_value(); });
    }
    return paint;
}

SingleGridPaint PaintSingleGrid(Database& db, Key userNo, FrameOwner owner,
                                const std::array<std::string, 8>& weekDates) {
    // The bounds are found by comparing text, which orders yyyy/mm/dd dates correctly wherever
    // they stand in the week. Places without a valid date are passed over; if all seven are, both
    // bounds stay empty.
    std::string first, last;
    for (std::size_t place = 0; place < 7; ++place) {
        const std::string& date = weekDates[place];
        if (WeekdayNumber(date) == 0)
            continue;
        if (first.empty() || date < first)
            first = date;
        if (date > last)
            last = date;
    }
    const FrameBook book = ReadFramesInTheWay(db, userNo, first, last);
    SingleGridPaint paint;
    for (std::size_t place = 0; place < 7; ++place) {
        const std::string& date = weekDates[place];
        const int day = WeekdayNumber(date);
        if (day == 0)
            continue;
        // The column follows the weekday, not the place: a Wednesday at place 0 goes to index 3. A
        // weekday without a date keeps its free cells.
        paint.dates[static_cast<std::size_t>(day - 1)] = date;
        std::vector<const StoredFrame*> own;
        for (const StoredFrame& f : book.single)
            if (f.when == date && f.ownedBy(owner))
                own.push_back(&f);
        // This does not depend on the slot, so it is asked once per date. When true, it refuses
        // every slot not already showing an own frame.
        const bool outside = OutsideOwnerDates(book, owner, date);
        const FrameBook ofDay = OnWeekday(book, day);
        PaintColumn(paint.columns[static_cast<std::size_t>(day - 1)], own, [&](int slot) {
            return outside || SingleBlocker(ofDay, owner, date, slot, slot).has_value();
        });
    }
    return paint;
}

std::string SlotLabel(int slot) {
    const int hour = slot % 12 == 0 && slot != 0 ? 12 : slot % 12;
    return std::to_string(hour) + ":00" + (slot < 12 ? " AM" : " PM");
}

SlotHour SlotEntry(int slot) {
    const std::string entry = To12HourKeepHour(SlotLabel(slot));
    // Cuts by position, so the converted text must begin with a two-digit hour and end with the
    // half: slot 13 gives "01" and "PM".
    return {entry.substr(0, 2), entry.substr(entry.size() - 2)};
}

FrameHours ExtendPick(const FrameHours& entered, int slot) {
    FrameHours result = entered;
    const SlotHour clicked = SlotEntry(slot);
    const auto slotOf = [](const std::string& hour, const std::string& half) -> std::optional<int> {
        // A box with blanks, or one without a half, counts as no bound; the later limit keeps
        // readable hours within slots 0 to 23.
        if (hour.size() != 2 || HasMaskBlank(hour) || (half != "AM" && half != "PM"))
            return std::nullopt;
        const auto clock = HourTo24(hour, half);
        const auto minutes = clock ? ClockMinutes(*clock) : std::nullopt;
        if (!minutes || *minutes >= 24 * 60)
            return std::nullopt;
        return *minutes / 60;
    };
    const std::optional<int> start = slotOf(entered.startHour, entered.startHalf);
    const std::optional<int> end = slotOf(entered.endHour, entered.endHalf);
    // With 09 AM to 11 AM entered, slot 7 moves the start to 07 AM, slot 14 moves the end to 02 PM
    // and slot 10 changes nothing. Without a readable start, the slot can only set or raise the
    // end.
    if (start && *start > slot) {
        result.startHour = clicked.hour;
        result.startHalf = clicked.half;
    } else if (!end || slot > *end) {
        result.endHour = clicked.hour;
        result.endHalf = clicked.half;
    }
    return result;
}

} // namespace ostrel
