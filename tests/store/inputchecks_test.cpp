// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/projects.hpp"
#include "reminders/reminders.hpp"
#include "store/inputchecks.hpp"
#include "support/seed.hpp"
#include "support/shown.hpp"
#include "support/tempdatabase.hpp"
#include "tasks/taskedit.hpp"
#include "timeframes/framechecks.hpp"
#include "users/users.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

// Checks which dates, durations, frame times, names and notes the store accepts, first through the
// check functions alone and then through the calls that write rows. The first two tests are tables
// of texts with the expected answer and need no database. The last one runs a list of calls, in
// order, against one temporary store seeded with a user, a project and an activity. Around each
// call it counts the rows of one table, so an accepted input must add exactly one row and a
// refused one none. Texts at the length limits are built by repeating a one-byte or a two-byte
// character.
std::string times(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(InputChecks, DatesDurationsAndFrameTimesInTheirStoredForms) {
    struct Case {
        // A std::function lets one table mix the three checks, so each row names the rule it
        // exercises.
        std::function<bool(const std::string&)> check;
        const char* text;
        bool valid;
    };
    // Each limit is tried on both sides: 1753/01/01 passes and the day before fails, 999:59 passes
    // and 1000:0 fails. 1900 is no leap year but 2000 is, so only the second has a 29 February.
    // The text 2024/1/015 has ten characters like a proper date, yet its slashes are misplaced, so
    // checking the length alone would not do. Frame times need a two-digit hour up to 12 and
    // capital AM or PM.
    const std::vector<Case> cases = {
        {IsStoredDate, "1753/01/01", true},  {IsStoredDate, "1752/12/31", false},
        {IsStoredDate, "9999/12/31", true},  {IsStoredDate, "2024/02/29", true},
        {IsStoredDate, "2023/02/29", false}, {IsStoredDate, "1900/02/29", false},
        {IsStoredDate, "2000/02/29", true},  {IsStoredDate, "2024/04/31", false},
        {IsStoredDate, "2024/13/01", false}, {IsStoredDate, "2024/00/10", false},
        {IsStoredDate, "2024/01/00", false}, {IsStoredDate, "2024-01-01", false},
        {IsStoredDate, "2024/1/015", false}, {IsStoredDate, "10000/01/01", false},
        {IsStoredDate, "", false},           {IsStoredDuration, "0:0", true},
        {IsStoredDuration, "999:59", true},  {IsStoredDuration, "1000:0", false},
        {IsStoredDuration, "5:60", false},   {IsStoredDuration, "5:-9", false},
        {IsStoredDuration, "5", false},      {IsStoredDuration, ":5", false},
        {IsStoredFrameTime, "09 AM", true},  {IsStoredFrameTime, "12 PM", true},
        {IsStoredFrameTime, "13 PM", false}, {IsStoredFrameTime, "9 AM", false},
        {IsStoredFrameTime, "09 am", false}, {IsStoredFrameTime, "09:00 AM", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(c.text), c.valid) << c.text;
}

// Durations read back from the file: the sound forms as the duration routines
// read them, anything else as nothing.
TEST(InputChecks, SoundDurationsReadAsTheDurationRoutinesReadThem) {
    struct Case {
        const char* text;
        DurationValue value;
    };
    // Reading is more lenient than the stored-form check: "3" reads as three hours although
    // IsStoredDuration refuses a text without a colon, and leading zeros in "007:07" are dropped.
    // A text with one bad half gives zero for both, so "5:60" yields 0:0 and not five hours.
    const std::vector<Case> cases = {
        {"1:5", {1, 5}}, {"12:30", {12, 30}}, {"999:59", {999, 59}}, {"0:0", {0, 0}},   {"007:07", {7, 7}},
        {"3", {3, 0}},   {"", {0, 0}},        {"5:60", {0, 0}},      {"5:-90", {0, 0}}, {"1000:0", {0, 0}},
        {":5", {0, 0}},  {"5:", {0, 0}},      {"a:b", {0, 0}},       {"1:5:0", {0, 0}}, {"1:5 ", {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundDuration(c.text), c.value) << c.text;
        // Only sound texts are compared with ParseDuration. For the others the two routines may
        // differ, and the table above already fixes what SoundDuration returns.
        if (IsSoundDuration(c.text)) {
            EXPECT_EQ(SoundDuration(c.text), ParseDuration(c.text)) << c.text;
        }
    }
}

class InputCheckTest : public test::TempDatabase, public ::testing::Test {
protected:
    // Members are built in the order they are declared, after the base classes. The seed therefore
    // needs the open database of TempDatabase, and the three numbers below need the seed, so this
    // order must stay.
    test::Seed seed{db};
    int user = seed.user("Ann");
    int project = seed.project(user, "House", "2026/03/01", "2026/03/31");
    int activity = seed.activity(user, "Gym");
};

// Every way into the core is held to the same limits as the screens; a
// refused input writes nothing.
TEST_F(InputCheckTest, TheCoreRefusesWhatTheScreensWouldNotLetThrough) {
    // Repeating it shows that the limits count characters: a user name of 20 of these is 40 bytes
    // long and is taken, while 21 plain letters are only 21 bytes and are refused.
    const std::string e = "\xC3\xA9"; // one character, two bytes
    const int root = seed.root(project);
    // The time is fixed at a valid 09:30 AM and the end date defaults to a valid day, so a refusal
    // can only come from the kind, text, notes or date that a case passes in.
    auto addReminder = [&](ReminderKind kind, const std::string& text, const std::string& notes,
                           const std::string& date, const std::string& endDate = "2026/03/05") {
        ReminderEntry entry;
        entry.kind = kind;
        entry.reminder = text;
        entry.notes = notes;
        entry.date = date;
        entry.endDate = endDate;
        entry.timeBox = "09:30";
        entry.ampm = "AM";
        return AddReminder(db, user, entry).notice;
    };
    // Every subtask goes directly under the project's root with zero minutes, which leaves the
    // name, the hours and the notes as the only things that vary.
    auto subtask = [&](const std::string& name, const std::string& hours, const std::string& notes) {
        return AddSubtask(db, user, project, root, SubtaskEntry{name, true, hours, "0", notes});
    };
    const FrameOwner owner{'P', project};
    struct Case {
        const char* name;
        std::function<std::optional<Notice>()> call;
        const char* refusal; // the start of the notice; nullptr when it is taken
        // Table whose row count is compared before and after the call. For an accepted case it
        // must be the one table that gains exactly one row.
        const char* table;
    };
    // The calls are stored as lambdas and run only in the loop below, so nothing is written while
    // the list is being built. They capture by reference and must not outlive this test. Rows of
    // accepted cases stay in the store for later cases, which is why each case takes its own count
    // beforehand.
    const std::vector<Case> cases = {
        {"user name of 20", [&] { return AddUser(db, times(e, 20)); }, nullptr, "userinfo"},
        {"user name of 21", [&] { return AddUser(db, times("a", 21)); },
         "The user name may be at most 20 characters", "userinfo"},
        {"project name of 35", [&] { return AddProject(db, user, times(e, 35), "2026/01/01", "2026/01/02"); },
         nullptr, "projects"},
        {"project name of 36",
         [&] { return AddProject(db, user, times("a", 36), "2026/01/01", "2026/01/02"); },
         "The name may be at most 35 characters", "projects"},
        {"project starting on 31 February",
         [&] { return AddProject(db, user, "Shed", "2026/02/31", "2026/03/02"); }, "\"2026/02/31\"",
         "projects"},
        {"project ending before 1753",
         [&] { return AddProject(db, user, "Shed", "1700/01/01", "1700/01/02"); }, "\"1700/01/01\"",
         "projects"},
        {"activity name of 36", [&] { return AddActivity(db, user, times("a", 36)); },
         "The name may be at most 35 characters", "activity"},
        {"rename to 36",
         [&] { return EditActivity(db, user, test::ShownActivity(db, user, activity), times("a", 36)); },
         "The name may be at most 35 characters", "activity"},
        {"project end date not a date",
         [&] { return EditProject(db, user, test::ShownProject(db, user, project), "House", "2026/3/31"); },
         "\"2026/3/31\"", "projects"},
        {"edit of a missing project",
         [&] { return EditProject(db, user, test::ShownProject(db, user, 999), "Shed", "2026/03/31"); },
         "This entry was changed or removed on another machine", "projects"},
        {"edit of a missing activity",
         [&] { return EditActivity(db, user, test::ShownActivity(db, user, 999), "Run"); },
         "This entry was changed or removed on another machine", "activity"},
        {"subtask name of 45", [&] { return subtask(times(e, 45), "1", times(e, 255)); }, nullptr, "task"},
        {"subtask name of 46", [&] { return subtask(times("a", 46), "1", ""); },
         "The subtask name may be at most 45", "task"},
        {"task notes of 256", [&] { return subtask("Plan", "1", times("a", 256)); },
         "The notes may be at most 255", "task"},
        {"duration of 1000 hours", [&] { return subtask("Plan", "1000", ""); }, "Invalid hour.", "task"},
        {"reminder of 255",
         [&] { return addReminder(ReminderKind::Single, times(e, 255), "", "2026/03/01"); }, nullptr,
         "remindersingle"},
        {"reminder of 256",
         [&] { return addReminder(ReminderKind::Single, times("a", 256), "", "2026/03/01"); },
         "The reminder may be at most 255", "remindersingle"},
        {"reminder notes of 256",
         [&] { return addReminder(ReminderKind::Single, "Call", times("a", 256), "2026/03/01"); },
         "The notes may be at most 255", "remindersingle"},
        {"reminder on 31 February",
         [&] { return addReminder(ReminderKind::Annual, "Call", "", "2026/02/31"); }, "\"2026/02/31\"",
         "reminderannual"},
        {"daily reminder ending on no date",
         [&] { return addReminder(ReminderKind::Daily, "Call", "", "2026/03/01", "2026/03/32"); },
         "\"2026/03/32\"", "reminderDaily"},
        {"frame on a date before 1753",
         [&] {
             // Both times are in the stored form, so the year 1700 is the only reason left for a
             // refusal.
             return AddSingleFrame(db, user, owner, "1700/03/02", "09 AM", "10 AM", EnglishWeekdayNames)
                 .notice;
         },
         "Please select date.", "timeframesingle"},
        {"frame with a time not stored so",
         [&] {
             // Here the date is good and only the start time is wrong: it lacks the leading zero
             // of "09 AM".
             return AddSingleFrame(db, user, owner, "2026/03/02", "9 AM", "10 AM", EnglishWeekdayNames)
                 .notice;
         },
         "A frame's times", "timeframesingle"},
        {"weekly frame on day 8",
         [&] { return AddWeeklyDay(db, user, owner, 8, "09 AM", "10 AM", EnglishWeekdayNames).notice; },
         "The day of a weekly frame", "timeframeweek"},
    };
    for (const Case& c : cases) {
        // A table name cannot be bound as a statement parameter, so it is joined into the text.
        // The names come from the fixed list above.
        const std::string count = std::string("SELECT COUNT(*) FROM ") + c.table;
        // Must be read before the call, or the comparison would not see the row that the call
        // adds.
        const std::int64_t before = db.queryInt(count).value_or(0);
        const std::optional<Notice> notice = c.call();
        const std::int64_t after = db.queryInt(count).value_or(0);
        if (c.refusal == nullptr) {
            EXPECT_EQ(notice, std::nullopt) << c.name << ": " << (notice ? notice->text : "");
            EXPECT_EQ(after, before + 1) << c.name;
        } else {
            // ASSERT ends the test here when no notice came back, because the next line reads
            // through the optional.
            ASSERT_TRUE(notice) << c.name;
            // Searching backwards from position 0 can only match at the start, so this tests for a
            // prefix and leaves the rest of the wording free.
            EXPECT_EQ(notice->text.rfind(c.refusal, 0), 0u) << c.name << ": " << notice->text;
            EXPECT_EQ(after, before) << c.name;
        }
    }
    // An edit leaves the row count as it was, so the counts alone would not show a refused edit
    // that still wrote. The refused project calls, apart from the overlong name and the bad end
    // date, use the name Shed, and no row may carry it.
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM projects WHERE projectname = 'Shed'"), 0);
}

} // namespace
} // namespace ostrel
