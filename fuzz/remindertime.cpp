// SPDX-License-Identifier: GPL-3.0-or-later
#include "input.hpp"
#include "reminders/reminders.hpp"
#include "store/database.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace ostrel;

namespace {

// A scratch database for the whole run, in a folder of its own that goes with it.
struct Scratch {
    std::filesystem::path folder;
    std::unique_ptr<Database> db;

    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
        db = std::make_unique<Database>(folder / "kelvane.mdb");
    }
    ~Scratch() {
        db.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Scratch& scratch() {
    static Scratch instance;
    return instance;
}

bool timeBoxShape(const std::string& box) {
    return box.size() == 5 && box[2] == ':' && box.find_first_not_of("0123456789", 0) == 2 &&
           box.find_first_not_of("0123456789", 3) == std::string::npos;
}

} // namespace

// The time box of a reminder: whatever the entry, a reminder is stored only with a real clock time in
// "hh:mm" and AM or PM, one row per ticked weekday for a weekly one; and "Remind Me Later"'s present
// time reads back as that time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = fuzz::Texts(data, size, 8);
    ReminderEntry entry;
    entry.kind = static_cast<ReminderKind>(((fuzz::NumberOf(texts[0]) % 5) + 5) % 5);
    for (std::size_t day = 0; day < 7 && day < texts[1].size(); ++day)
        entry.weekdays[day] = texts[1][day] == '1';
    entry.monthDay = fuzz::NumberOf(texts[2]);
    entry.timeBox = texts[3];
    entry.ampm = texts[4];
    entry.date = texts[5];
    entry.endDate = texts[6];
    entry.reminder = texts[7];

    Database& db = *scratch().db;
    // Whatever AddReminder stores is rolled back with this transaction, so the file stays small.
    Transaction keepNothing = db.transaction();
    const AddReminderResult result = AddReminder(db, 1, entry);
    if (result.notice) {
        FUZZ_CHECK(result.stored == 0);
    } else {
        int ticked = 0;
        for (bool day : entry.weekdays)
            ticked += day ? 1 : 0;
        FUZZ_CHECK(result.stored == (entry.kind == ReminderKind::Weekly ? ticked : 1));
        FUZZ_CHECK(timeBoxShape(result.timeBox));
        const std::optional<ClockTime> clock = ParseClock(result.timeBox + " " + entry.ampm);
        FUZZ_CHECK(clock.has_value() && (entry.ampm == "AM" || entry.ampm == "PM"));
    }

    const ClockTime now{((fuzz::NumberOf(texts[3]) % 24) + 24) % 24,
                        ((fuzz::NumberOf(texts[4]) % 60) + 60) % 60, 0};
    const TimeEntry later = TimeEntryFor(now);
    FUZZ_CHECK(timeBoxShape(later.timeBox));
    FUZZ_CHECK(ParseClock(later.timeBox + " " + later.ampm) == now);
    (void)DaysText(entry.date, entry.endDate);
    return 0;
}
