#include "timeframes/framegrids.hpp"

#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace ostrel {

namespace {

struct Running {
    int colour;
    int last;
};

// Paints one column from the top: a frame starting at a free slot runs down
// to its last slot; a frame starting inside a running one is not drawn.
// startAt gives the frame that starts at a slot, if any.
void PaintColumn(SlotColumn& column, const std::function<std::optional<Running>(int)>& startAt) {
    std::optional<Running> running;
    for (int slot = 0; slot < 24; ++slot) {
        if (!running)
            running = startAt(slot);
        column[static_cast<std::size_t>(slot)].colour = running ? running->colour : ColourFree;
        if (running && running->last <= slot)
            running.reset();
    }
}

// The owner's frame behind every ColourCurrent cell: the first of its frames
// (in stored order) on that column that covers the slot.
void NumberCurrentCells(SlotColumn& column, const std::vector<const StoredFrame*>& own) {
    for (int slot = 0; slot < 24; ++slot) {
        SlotCell& cell = column[static_cast<std::size_t>(slot)];
        if (cell.colour != ColourCurrent)
            continue;
        for (const StoredFrame* frame : own)
            if (frame->overlaps(slot, slot)) {
                cell.frameNo = frame->number;
                break;
            }
    }
}

bool OnDay(const StoredFrame& weekly, int day) {
    return weekly.weekday == day;
}

} // namespace

WeekGridPaint PaintWeekGrid(Database& db, int userNo, FrameOwner owner) {
    const FrameBook book = ReadFrameBook(db, userNo);
    const bool project = IsProject(owner);
    const std::optional<DateSpan> span = project ? book.spanOf(owner.number) : std::nullopt;

    const auto weeklyShown = [&](const StoredFrame& f) {
        if (!project || f.ofActivity())
            return true;
        const std::optional<DateSpan> other = book.spanOf(f.projectno);
        return span && other && other->overlaps(*span);
    };
    const auto singleShown = [&](const StoredFrame& f) { return !project || (span && span->holds(f.when)); };

    WeekGridPaint paint;
    for (int day = 1; day <= 7; ++day) {
        SlotColumn& column = paint.columns[static_cast<std::size_t>(day - 1)];
        // The column's frames first, so the slots look through a few, not all.
        std::vector<const StoredFrame*> weekly, single;
        for (const StoredFrame& f : book.weekly)
            if (OnDay(f, day) && weeklyShown(f))
                weekly.push_back(&f);
        for (const StoredFrame& f : book.single)
            if (f.weekday == day && singleShown(f))
                single.push_back(&f);
        PaintColumn(column, [&](int slot) -> std::optional<Running> {
            for (const StoredFrame* f : weekly)
                if (f->first == slot)
                    return Running{f->ownedBy(owner) ? ColourCurrent : ColourOther, f->last};
            for (const StoredFrame* f : single)
                if (f->first == slot)
                    return Running{ColourOther, f->last};
            return std::nullopt;
        });
        std::vector<const StoredFrame*> own;
        for (const StoredFrame& f : book.weekly)
            if (OnDay(f, day) && f.ownedBy(owner))
                own.push_back(&f);
        NumberCurrentCells(column, own);
    }
    return paint;
}

SingleGridPaint PaintSingleGrid(Database& db, int userNo, FrameOwner owner,
                                const std::array<std::string, 8>& weekDates) {
    const FrameBook book = ReadFrameBook(db, userNo);
    SingleGridPaint paint;
    for (std::size_t place = 0; place < 7; ++place) {
        const std::string& date = weekDates[place];
        const int day = WeekdayNumber(date);
        if (day == 0)
            continue;
        paint.dates[static_cast<std::size_t>(day - 1)] = date;
        SlotColumn& column = paint.columns[static_cast<std::size_t>(day - 1)];
        std::vector<const StoredFrame*> single, weekly;
        for (const StoredFrame& f : book.single)
            if (f.when == date)
                single.push_back(&f);
        for (const StoredFrame& f : book.weekly) {
            const std::optional<DateSpan> span = OnDay(f, day) ? book.spanOf(f.projectno) : std::nullopt;
            if (OnDay(f, day) && (f.ofActivity() || (span && span->holds(date))))
                weekly.push_back(&f);
        }
        PaintColumn(column, [&](int slot) -> std::optional<Running> {
            for (const StoredFrame* f : single)
                if (f->first == slot)
                    return Running{f->ownedBy(owner) ? ColourCurrent : ColourOther, f->last};
            for (const StoredFrame* f : weekly)
                if (f->first == slot)
                    return Running{ColourOther, f->last};
            return std::nullopt;
        });
        std::vector<const StoredFrame*> own;
        for (const StoredFrame& f : book.single)
            if (f.when == date && f.ownedBy(owner))
                own.push_back(&f);
        NumberCurrentCells(column, own);
    }
    return paint;
}

std::string SlotLabel(int slot) {
    const int hour = slot % 12 == 0 && slot != 0 ? 12 : slot % 12;
    return std::to_string(hour) + ":00" + (slot < 12 ? " AM" : " PM");
}

SlotHour SlotEntry(int slot) {
    const std::string entry = To12HourKeepHour(SlotLabel(slot));
    return {entry.substr(0, 2), entry.substr(entry.size() - 2)};
}

FrameHours ExtendPick(const FrameHours& entered, int slot) {
    FrameHours result = entered;
    const SlotHour clicked = SlotEntry(slot);
    const auto slotOf = [](const std::string& hour, const std::string& half) -> std::optional<int> {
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
