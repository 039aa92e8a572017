// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/due.hpp"
#include "reminders/reminders.hpp"
#include "schedules/daily.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "store/cleantext.hpp"
#include "support/seed.hpp"
#include "support/tempdatabase.hpp"
#include "tasks/tasktree.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ostrel {
namespace {

// Appends whole pieces, so a multi-byte character passed as one piece is not split. Zero times
// gives an empty string.
std::string repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The limit counts characters, not bytes: 300 two-byte characters are 600 bytes, and a limit of
// 255 keeps 510 of them. With a limit of 4, "ab" leaves room for two four-byte characters, ten
// bytes in all.
TEST(FieldText, CutsToTheFieldsLimitInCharacters) {
    const struct {
        const char* what;
        std::string text;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"within the limit", "Dentist", 255, "Dentist"},
        {"exactly the limit", repeat("a", 45), 45, repeat("a", 45)},
        {"one over", repeat("a", 46), 45, repeat("a", 45)},
        {"two-byte characters kept whole", repeat("\xC3\xA4", 300), 255, repeat("\xC3\xA4", 255)},
        {"four-byte characters kept whole", "ab" + repeat("\xF0\x9F\x8C\xB1", 3), 4,
         "ab\xF0\x9F\x8C\xB1\xF0\x9F\x8C\xB1"},
        {"empty", "", 45, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldText(c.text, c.limit), c.expected) << c.what;
}

// Texts far longer than their fields, as only a hand-edited file holds them:
// every reader that feeds a screen hands them on cut to the field's limit.
struct LongTexts : ::testing::Test {
    // Must stay declared before db, which is a reference into it.
    test::TempDatabase t;
    Database& db = t.db;
    int ann = 0, project = 0, root = 0, task = 0;
    const std::string reminder = repeat("\xC3\xA4", 100000); // a hundred thousand times "ä"
    const std::string notes = repeat("n", 100000);
    const std::string taskName = repeat("t", 100000);

    // 2004/06/07 is a Monday, so the reminder and the weekly frame fall on the same day, and one
    // date serves the alert, the day and the placement readers.
    void SetUp() override {
        test::Seed seed(db);
        ann = seed.user("Ann");
        seed.singleReminder(ann, reminder, "2004/06/07", "09:30 AM", notes);
        project = seed.project(ann, "Example", "2004/06/07", "2004/06/30");
        seed.weeklyFrame(ann, project, 0, {"2", "09 AM", "10 AM"}); // Mondays
        root = seed.root(project);
        // An hour and a half fits the frame's two hours, so the task is laid on that Monday and
        // counts as late a week later, on 2004/06/14.
        task = seed.finalTask(ann, project, root, "T1", "1:30", 1);
        // Writes the long texts straight into the row, so that any cutting seen in the test was
        // done by the readers.
        db.run("UPDATE task SET taskname = ?, notes = ? WHERE taskno = ?", taskName, notes, task);
    }
};

// Expects 255 characters for reminders and notes and 45 for task names, whichever reader delivers
// them.
TEST_F(LongTexts, ReachTheScreensCutToTheirFieldsLimits) {
    const std::string reminderCut = repeat("\xC3\xA4", 255);
    const std::string notesCut = repeat("n", 255);
    const std::string nameCut = repeat("t", 45);
    const std::string day = "2004/06/07";
    // Markers and the list's date and time are joined to the cut text and do not count towards its
    // limit: a subtask line is 45 characters plus its marker.
    const struct {
        const char* what;
        // Held as a function so that the reader runs only in the loop below. Where a list comes
        // back empty, at() throws, which fails the test instead of reading past the end.
        std::function<std::string()> read;
        std::string expected;
    } cases[] = {
        {"alert: reminder", [&] { return DueReminders(db, ann, day, 9, 30).at(0).reminder; }, reminderCut},
        {"alert: notes", [&] { return DueReminders(db, ann, day, 9, 30).at(0).notes; }, notesCut},
        {"day: reminder", [&] { return GatherDayReminders(db, ann, day).at(0).reminder; }, reminderCut},
        {"day: reminder notes", [&] { return GatherDayReminders(db, ann, day).at(0).notes; }, notesCut},
        {"day: task name", [&] { return LayDay(db, ann, day).at(0).taskname; }, nameCut},
        {"day: task notes", [&] { return LayDay(db, ann, day).at(0).notes; }, notesCut},
        {"late: task name", [&] { return latetasks(db, ann, "2004/06/14").at(0).taskname; }, nameCut},
        {"late: task notes", [&] { return latetasks(db, ann, "2004/06/14").at(0).notes; }, notesCut},
        {"reminder list",
         [&] { return ReminderList(db, ann, ReminderKind::Single, EnglishWeekdayNames).at(0).text; },
         " 2004/06/07\t09:30 AM\t" + reminderCut},
        {"reminder chosen: text",
         [&] { return ReadReminder(db, ann, ReminderKind::Single, 1, day)->reminder; }, reminderCut},
        {"reminder chosen: notes", [&] { return ReadReminder(db, ann, ReminderKind::Single, 1, day)->notes; },
         notesCut},
        {"task chosen: name", [&] { return ReadTask(db, ann, project, task)->taskname; }, nameCut},
        {"task chosen: notes", [&] { return ReadTask(db, ann, project, task)->notes; }, notesCut},
        {"subtask list", [&] { return ReadSubtasks(db, ann, project, root).at(0).text; },
         nameCut + ListFinalMarker},
        {"outline", [&] { return ReadOutline(db, ann, project).at(1).text; }, nameCut + OutlineFinalMarker},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.what;
}

} // namespace
} // namespace ostrel
