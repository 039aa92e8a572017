// SPDX-License-Identifier: GPL-3.0-or-later
#include "input.hpp"
#include "timeframes/framebook.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/framegrids.hpp"

using namespace ostrel;

namespace {

bool twoDigits(const std::string& text) {
    return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

} // namespace

// The hour boxes of a time frame: what passes is two whole-hour clock times, the end not before the
// start; a slot picked on the grid reads back as that slot, and a pick next to a passing range
// stretches it over the slot and still passes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::Texts(data, size, 5);
    const FrameHours hours{texts[0], texts[1], texts[2], texts[3]};
    const int slot = fuzz::NumberOf(texts[4]);

    const HourCheck check = CheckFrameHours(hours);
    FUZZ_CHECK(check.startHour.size() >= 2 && check.endHour.size() >= 2);
    if (!check.notice) {
        const std::optional<ClockTime> start = ParseClock(check.start);
        const std::optional<ClockTime> end = ParseClock(check.end);
        FUZZ_CHECK(start && end && start->minute == 0 && end->minute == 0);
        FUZZ_CHECK(FrameSlot(check.start) == start->hour && FrameSlot(check.end) == end->hour);
        FUZZ_CHECK(start->hour <= end->hour);
    } else {
        FUZZ_CHECK(check.start.empty() && check.end.empty());
    }

    (void)SlotLabel(slot);
    const FrameHours picked = ExtendPick(hours, slot);
    if (slot < 0 || slot > 23)
        return 0;
    const SlotHour entry = SlotEntry(slot);
    const std::optional<std::string> clock = HourTo24(entry.hour, entry.half);
    FUZZ_CHECK(twoDigits(entry.hour) && clock && ClockMinutes(*clock) == slot * 60);
    const bool complete = twoDigits(hours.startHour) && twoDigits(hours.endHour);
    if (!check.notice && complete) {
        const HourCheck stretched = CheckFrameHours(picked);
        FUZZ_CHECK(!stretched.notice);
        FUZZ_CHECK(FrameSlot(stretched.start) <= slot && slot <= FrameSlot(stretched.end));
        FUZZ_CHECK(FrameSlot(stretched.start) <= FrameSlot(check.start) &&
                   FrameSlot(check.end) <= FrameSlot(stretched.end));
    }
    return 0;
}
