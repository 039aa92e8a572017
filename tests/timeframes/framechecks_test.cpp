// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framechecks.hpp"

#include "support/refusal.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::Seed;
using test::SingleFrameSeed;
using test::WeeklyFrameSeed;

// The array runs from Sunday at index 0, while a frame's day number starts at 1, so day 2 is
// Montag and day 3 is Dienstag. German names make a report show whether it used the names passed
// in. With English ones, a name built into the text would go unnoticed.
const WeekdayNames German = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

// Runs the hour check on its own, without a database. Where both boxes are wrong, as with 13 and
// 14 or with neither half chosen, the expected notice points at the start box, which pins the
// start being checked before the end.
TEST(FrameHoursCheck, ChecksInTheirOrder) {
    struct Case {
        FrameHours hours;
        // The hours as the boxes should show them afterwards, blanks filled in: "_9" becomes 09,
        // "1_" becomes 10 and "__" becomes 00. They are compared for refused entries too.
        std::string shownStart, shownEnd;
        std::string message; // empty when the checks pass
        PromptIcon icon;
        TimeframeField focus;
        // The finished slots, hour and half joined by a space. They are compared just for entries
        // that pass, so the refused rows leave them empty.
        std::string start, end;
    };
    // Twelve counts as the zero hour of its half. 12 PM to 12 AM is therefore noon back to
    // midnight and is refused, while 11 AM to 12 PM runs forward by one slot and passes. Equal
    // start and end, as in 04 PM to 04 PM, is allowed and makes a frame of one slot.
    const Case cases[] = {
        // Empty boxes become 00: with AM the midnight slot.
        {{"", "AM", "__", "AM"}, "00", "00", "", PromptIcon::None, TimeframeField::None, "00 AM", "00 AM"},
        {{"_9", "AM", "1_", "AM"}, "09", "10", "", PromptIcon::None, TimeframeField::None, "09 AM", "10 AM"},
        {{"09", "", "10", ""},
         "09",
         "10",
         "Please select AM/PM.",
         PromptIcon::Information,
         TimeframeField::cmbWeeklyStartAMPM,
         "",
         ""},
        {{"09", "AM", "10", ""},
         "09",
         "10",
         "Please select AM/PM.",
         PromptIcon::Information,
         TimeframeField::cmbWeeklyEndAMPM,
         "",
         ""},
        {{"13", "AM", "14", "AM"},
         "13",
         "14",
         "Invalid form.  Please enter hh.",
         PromptIcon::Error,
         TimeframeField::MaskEdBoxstart,
         "",
         ""},
        {{"09", "AM", "13", "PM"},
         "09",
         "13",
         "Invalid form.  Please enter hh.",
         PromptIcon::Error,
         TimeframeField::MaskEdBoxend,
         "",
         ""},
        {{"12", "PM", "12", "AM"},
         "12",
         "12",
         "Invalid Duration.: End Time should be later or equal to Start Time.",
         PromptIcon::Error,
         TimeframeField::MaskEdBoxstart,
         "",
         ""},
        {{"05", "PM", "03", "PM"},
         "05",
         "03",
         "Invalid Duration.: End Time should be later or equal to Start Time.",
         PromptIcon::Error,
         TimeframeField::MaskEdBoxstart,
         "",
         ""},
        // 00 PM is noon: not earlier than 12 PM, earlier than 11 PM.
        {{"11", "PM", "00", "PM"},
         "11",
         "00",
         "Invalid Duration.: End Time should be later or equal to Start Time.",
         PromptIcon::Error,
         TimeframeField::MaskEdBoxstart,
         "",
         ""},
        {{"00", "PM", "12", "PM"}, "00", "12", "", PromptIcon::None, TimeframeField::None, "00 PM", "12 PM"},
        {{"11", "AM", "12", "PM"}, "11", "12", "", PromptIcon::None, TimeframeField::None, "11 AM", "12 PM"},
        {{"04", "PM", "04", "PM"}, "04", "04", "", PromptIcon::None, TimeframeField::None, "04 PM", "04 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours.startHour + " " + c.hours.startHalf + " .. " + c.hours.endHour + " " +
                     c.hours.endHalf);
        const HourCheck check = CheckFrameHours(c.hours);
        // The shown hours are checked before the branch, because a refused entry must also come
        // back with its boxes filled in.
        EXPECT_EQ(check.startHour, c.shownStart);
        EXPECT_EQ(check.endHour, c.shownEnd);
        if (c.message.empty()) {
            EXPECT_FALSE(check.notice);
            EXPECT_EQ(check.start, c.start);
            EXPECT_EQ(check.end, c.end);
        } else {
            // The lines below read through the notice, so a missing one has to end the test here.
            // That also skips the cases still to come.
            ASSERT_TRUE(check.notice);
            EXPECT_EQ(check.notice->text, c.message);
            EXPECT_EQ(check.notice->icon, c.icon);
            EXPECT_EQ(check.notice->focusField<TimeframeField>(), c.focus);
        }
    }
}

// Garden and Shed share March; Attic lies after both.
class Frames : public ::testing::Test {
protected:
    test::TempDatabase temp;
    // Members are initialised in the order they are declared: the database first, then the
    // reference to it, then the seeder, then the rows seeded through it. Moving one above what it
    // uses would read something not yet built. GoogleTest builds a new fixture for each test, so
    // every test starts from these same owners and no frames.
    Database& db = temp.db;
    Seed seed{db};
    int user = seed.user("Ann");
    int garden = seed.project(user, "Garden", "2004/01/01", "2004/03/31");
    int shed = seed.project(user, "Shed", "2004/03/01", "2004/06/30");
    int attic = seed.project(user, "Attic", "2004/07/01", "2004/12/31");
    int walk = seed.activity(user, "Walk");
    int run = seed.activity(user, "Run");

    // The letter tells the two kinds of owner apart, since a project and an activity may carry the
    // same number.
    FrameOwner project(int number) const { return {'P', number}; }
    FrameOwner activity(int number) const { return {'A', number}; }
};

// Each case puts one frame straight into its table, past the checks, and then adds a second
// through the checked functions. Only the second is under test, so the first can be anything the
// case needs.
TEST_F(Frames, OverlapEdgeCases) {
    // The frame already there, and the one being added (weekly on a day, or on a date).
    struct Case {
        std::string name;
        bool existingWeekly;
        // One of the letters that the lambda below the table turns into an owner. The kind being
        // added uses the same letters.
        char existingKind;
        // The first string is a day number from 1 for Sunday when the frame is weekly, and a
        // yyyy/mm/dd date when it is single. The same holds for the frame being added.
        std::string existingWhen, existingStart, existingEnd;
        char addKind;
        bool addWeekly;
        std::string addWhen, addStart, addEnd;
        bool stored;
    };
    // Both end slots belong to a frame. 09 to 11 AM and 11 AM to 12 PM share the 11 AM slot and
    // clash, while 08 to 09 AM and 10 to 11 AM lie side by side. Between projects the dates count
    // as well: Garden ends on 2004/03/31 and Attic starts on 2004/07/01, so equal Monday hours are
    // fine, but Shed shares March with Garden and is refused. An activity has no dates, so it
    // clashes with a frame of any project, even on Monday 2010/08/02.
    const Case cases[] = {
        {"sharing one slot", true, 'G', "2", "09 AM", "11 AM", 'G', true, "2", "11 AM", "12 PM", false},
        {"meeting", true, 'G', "2", "08 AM", "09 AM", 'G', true, "2", "10 AM", "11 AM", true},
        {"meeting from above", true, 'G', "2", "10 AM", "11 AM", 'G', true, "2", "08 AM", "09 AM", true},
        {"one-hour frames alike", true, 'G', "2", "10 AM", "10 AM", 'G', true, "2", "10 AM", "10 AM", false},
        {"one-hour frames apart", true, 'G', "2", "10 AM", "10 AM", 'G', true, "2", "11 AM", "11 AM", true},
        {"11 AM..12 PM covers noon", true, 'G', "2", "12 PM", "12 PM", 'G', true, "2", "11 AM", "12 PM",
         false},
        {"11 AM..12 PM ends before 1 PM", true, 'G', "2", "01 PM", "01 PM", 'G', true, "2", "11 AM", "12 PM",
         true},
        {"00 PM is noon", true, 'G', "2", "12 PM", "12 PM", 'G', true, "2", "00 PM", "00 PM", false},
        {"12 AM is midnight", true, 'G', "2", "00 AM", "00 AM", 'G', true, "2", "12 AM", "12 AM", false},
        {"another weekday", true, 'G', "2", "09 AM", "11 AM", 'G', true, "3", "09 AM", "11 AM", true},
        {"another project, spans apart", true, 'T', "2", "09 AM", "11 AM", 'G', true, "2", "09 AM", "11 AM",
         true},
        {"another project, spans meet", true, 'S', "2", "09 AM", "11 AM", 'G', true, "2", "09 AM", "11 AM",
         false},
        {"activity against any project", true, 'T', "2", "09 AM", "11 AM", 'W', true, "2", "10 AM", "10 AM",
         false},
        {"activity against a single date of any year", false, 'T', "2010/08/02", "09 AM", "09 AM", 'W', true,
         "2", "09 AM", "11 AM", false},
        {"project against a single date outside its span", false, 'T', "2004/08/02", "09 AM", "09 AM", 'G',
         true, "2", "09 AM", "11 AM", true},
        {"project against a single date inside its span", false, 'S', "2004/03/01", "09 AM", "09 AM", 'G',
         true, "2", "09 AM", "11 AM", false},
        {"single date against the same date", false, 'W', "2004/03/02", "09 AM", "10 AM", 'G', false,
         "2004/03/02", "10 AM", "11 AM", false},
        {"single date against another date", false, 'W', "2004/03/09", "09 AM", "10 AM", 'G', false,
         "2004/03/02", "10 AM", "11 AM", true},
        {"single date against a weekly frame of a far project", true, 'T', "3", "09 AM", "10 AM", 'G', false,
         "2004/03/02", "10 AM", "11 AM", true},
        {"single date against a weekly activity frame", true, 'W', "3", "09 AM", "10 AM", 'G', false,
         "2004/03/02", "10 AM", "11 AM", false},
    };
    // 'G' Garden, 'S' Shed, 'T' Attic, 'W' Walk.
    const auto owner = [&](char kind) {
        // Any letter other than the three project ones gives the activity Walk, so a mistyped
        // letter in the table would not be noticed here.
        switch (kind) {
        case 'G':
            return project(garden);
        case 'S':
            return project(shed);
        case 'T':
            return project(attic);
        default:
            return activity(walk);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frames left by the case before would clash with this one and upset the row count below,
        // so both tables are emptied first.
        db.exec("DELETE FROM timeframeweek; DELETE FROM timeframesingle;");
        const FrameOwner there = owner(c.existingKind);
        // A stored frame has a project number and an activity number, and the one that doesn't
        // apply is 0. For Garden that gives its number and 0, for Walk 0 and its number.
        const int p = IsProject(there) ? there.number : 0;
        const int a = IsProject(there) ? 0 : there.number;
        if (c.existingWeekly)
            seed.weeklyFrame(user, p, a, WeeklyFrameSeed{c.existingWhen, c.existingStart, c.existingEnd});
        else
            seed.singleFrame(user, p, a, SingleFrameSeed{c.existingWhen, c.existingStart, c.existingEnd});
        // The day number is parsed just on the weekly path. std::stoi would take a date such as
        // 2004/03/02 without complaint and return 2004.
        const FrameAdd add =
            c.addWeekly
                ? AddWeeklyDay(db, user, owner(c.addKind), std::stoi(c.addWhen), c.addStart, c.addEnd, German)
                : AddSingleFrame(db, user, owner(c.addKind), c.addWhen, c.addStart, c.addEnd, German);
        // The number of the new row doubles as the success flag: 0 means nothing was stored. The
        // next check ties the notice to it, so an outcome has either a row or a notice and never
        // both.
        EXPECT_EQ(add.stored != 0, c.stored);
        EXPECT_EQ(add.notice.has_value(), !c.stored);
        // Both tables are counted together because the two frames may be of different kinds. A
        // refusal must leave just the seeded row, and a success must not replace it.
        EXPECT_EQ(test::countRows(db, "timeframeweek") + test::countRows(db, "timeframesingle"),
                  c.stored ? 2 : 1);
    }
}

// Bob's frames are placed so that both checks would meet both of them if users were mixed:
// 2004/03/01 is a Monday, which is day 2, and the hours are identical. Leaving the user out of
// either lookup would make this fail.
TEST_F(Frames, OtherUsersFramesAreNeverInTheWay) {
    const int bob = seed.user("Bob");
    const int bobs = seed.activity(bob, "Jog");
    seed.weeklyFrame(bob, 0, bobs, WeeklyFrameSeed{"2", "09 AM", "11 AM"});
    seed.singleFrame(bob, 0, bobs, SingleFrameSeed{"2004/03/01", "09 AM", "11 AM"});
    EXPECT_FALSE(AddWeeklyDayConflict(db, user, activity(walk), 2, "09 AM", "11 AM", German));
    EXPECT_FALSE(SingleFrameConflict(db, user, activity(walk), "2004/03/01", "09 AM", "11 AM", German));
}

// The wording, the parts named and the box to focus depend on the kinds of both frames, so the
// table has a row for each report and compares whole texts. Every case is asked twice: once
// through the function that only looks for a conflict, and once through the one that would store
// the frame.
TEST_F(Frames, ConflictReports) {
    struct Case {
        std::string report;
        bool existingWeekly;
        // One of the two is 0, which marks the kind of owner the seeded frame does not have.
        int existingProject, existingActivity;
        std::string existingWhen;
        FrameOwner adding;
        bool addWeekly;
        std::string addWhen;
        std::string text;
        TimeframeField focus;
    };
    // The seeded frame runs from 10 to 11 AM and the new one from 09 to 10 AM, so they share only
    // the 10 AM slot. All the texts say 10 AM - 11 AM, which shows that a report gives the time of
    // the frame in the way, not of the one refused. The dates are chosen to fall on the weekday
    // tried: 2001/01/01 and 2004/03/08 are Mondays, and 2004/03/02 is a Tuesday.
    const Case cases[] = {
        {"W1", true, garden, 0, "2", activity(walk), true, "2",
         "Following time already exists. Project=Garden Day=Montag Time=10 AM - 11 AM",
         TimeframeField::MaskEdBoxstart},
        {"W2", false, 0, run, "2001/01/01", activity(walk), true, "2",
         "Following time already exists. Activity=Run Date=2001/01/01 Time=10 AM - 11 AM",
         TimeframeField::MaskEdBoxstart},
        {"W3", true, 0, walk, "2", project(garden), true, "2",
         "Following Time Frame already exists. Activity=Walk Day=Montag Time=10 AM - 11 AM",
         TimeframeField::MaskEdBoxstart},
        {"W4", true, shed, 0, "2", project(garden), true, "2",
         "Following time already exists. Project=Shed Day=Montag Time=10 AM - 11 AM", TimeframeField::None},
        {"W5", false, 0, walk, "2004/03/01", project(garden), true, "2",
         "Following time already exists. Activity=Walk Date=2004/03/01 Time=10 AM - 11 AM",
         TimeframeField::MaskEdBoxstart},
        {"W6", false, shed, 0, "2004/03/08", project(garden), true, "2",
         "Following time already exists. Project=Shed Date=2004/03/08 Day=Montag Time=10 AM - 11 AM",
         TimeframeField::MaskEdBoxstart},
        {"S1", true, 0, walk, "3", project(garden), false, "2004/03/02",
         "Following time already exists. Activity=Walk Day=Dienstag Time=10 AM - 11 AM",
         TimeframeField::MaskEdBoxstart},
        {"S2", false, garden, 0, "2004/03/02", activity(walk), false, "2004/03/02",
         "Following time already exists. Project=Garden Date=2004/03/02 Time=10 AM - 11 AM",
         TimeframeField::MaskEdBoxstart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        db.exec("DELETE FROM timeframeweek; DELETE FROM timeframesingle;");
        if (c.existingWeekly)
            seed.weeklyFrame(user, c.existingProject, c.existingActivity,
                             WeeklyFrameSeed{c.existingWhen, "10 AM", "11 AM"});
        else
            seed.singleFrame(user, c.existingProject, c.existingActivity,
                             SingleFrameSeed{c.existingWhen, "10 AM", "11 AM"});
        // Taken after seeding, so that the comparison at the end of the case covers both the
        // lookup and the refused add.
        const auto before = test::snapshot(db);

        const auto text =
            c.addWeekly
                ? AddWeeklyDayConflict(db, user, c.adding, std::stoi(c.addWhen), "09 AM", "10 AM", German)
                : SingleFrameConflict(db, user, c.adding, c.addWhen, "09 AM", "10 AM", German);
        // The fallback text lets a case without any conflict fail with a readable difference
        // instead of reading an empty optional.
        EXPECT_EQ(text.value_or("(none)"), c.text);

        const FrameAdd add =
            c.addWeekly ? AddWeeklyDay(db, user, c.adding, std::stoi(c.addWhen), "09 AM", "10 AM", German)
                        : AddSingleFrame(db, user, c.adding, c.addWhen, "09 AM", "10 AM", German);
        EXPECT_EQ(add.stored, 0);
        ASSERT_TRUE(add.notice);
        EXPECT_EQ(add.notice->text, c.text);
        EXPECT_EQ(add.notice->icon, PromptIcon::Error);
        EXPECT_EQ(add.notice->title, "Ostrel");
        EXPECT_EQ(add.notice->focusField<TimeframeField>(), c.focus);
        EXPECT_EQ(test::snapshot(db), before);
    }
}

// A frame does not get past the check by belonging to the same project: an identical one-slot
// frame is reported like anyone else's. English names are passed here, and day 2 comes out as
// Monday.
TEST_F(Frames, TheOwnersOwnFramesAreInTheWay) {
    seed.weeklyFrame(user, garden, 0, WeeklyFrameSeed{"2", "09 AM", "09 AM"});
    EXPECT_EQ(AddWeeklyDayConflict(db, user, project(garden), 2, "09 AM", "09 AM", EnglishWeekdayNames),
              "Following time already exists. Project=Garden Day=Monday Time=09 AM - 09 AM");
}

// Each table has its own numbering, shared by all users. Bob's weekly row takes 1, so Garden's
// becomes 2, while the first single frame still gets 1.
TEST_F(Frames, StoresNumberedRowsForTheOwner) {
    seed.weeklyFrame(seed.user("Bob"), 0, 0,
                     WeeklyFrameSeed{"1", "01 AM", "01 AM"}); // numbers count all users
    const FrameAdd weekly = AddWeeklyDay(db, user, project(garden), 4, "09 AM", "11 AM", German);
    const FrameAdd single = AddSingleFrame(db, user, activity(walk), "2004/03/02", "01 PM", "02 PM", German);
    EXPECT_EQ(weekly.stored, 2);
    EXPECT_EQ(single.stored, 1);
    // Bob's row is in the same table, so the query keeps to this user. The columns are compared in
    // table order: number, project, activity, start, end, day or date, user.
    EXPECT_EQ(test::rows(db, "SELECT * FROM timeframeweek WHERE userno = " + std::to_string(user)),
              (std::vector<test::Row>{
                  {"2", std::to_string(garden), "0", "09 AM", "11 AM", "4", std::to_string(user)}}));
    EXPECT_EQ(test::rows(db, "SELECT * FROM timeframesingle"),
              (std::vector<test::Row>{
                  {"1", "0", std::to_string(walk), "01 PM", "02 PM", "2004/03/02", std::to_string(user)}}));

    // The highest number deleted is not given again.
    EXPECT_FALSE(DeleteFrame(db, user, true, weekly.stored, project(garden)));
    // Only Bob's row 1 is left at this point, so taking the highest number present plus one would
    // hand out 2 again. The expected 3 rules that out.
    EXPECT_EQ(AddWeeklyDay(db, user, project(garden), 4, "09 AM", "11 AM", German).stored, 3);
}

// Both ends of the project's span are included: Garden runs from 2004/01/01 to 2004/03/31, and
// those two dates are stored while the day before and the day after are refused.
TEST_F(Frames, ASingleDateFrameOfAProjectStaysWithinItsDates) {
    struct Case {
        std::string date;
        std::string message; // empty when stored
        PromptIcon icon;
    };
    const Case cases[] = {
        {"2003/12/31", "Please enter date within project scope.", PromptIcon::Error},
        {"2004/01/01", "", PromptIcon::None},
        {"2004/03/31", "", PromptIcon::None},
        {"2004/04/01", "Please enter date within project scope.", PromptIcon::Error},
        {"", "Please select date.", PromptIcon::Information}, // the date box emptied
    };
    // The frames stored along the way stay in the table. Each case has a different date, so the
    // shared 09 AM slot never turns a date refusal into an overlap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const FrameAdd add = AddSingleFrame(db, user, project(garden), c.date, "09 AM", "09 AM", German);
        EXPECT_EQ(add.stored != 0, c.message.empty());
        if (!c.message.empty()) {
            ASSERT_TRUE(add.notice);
            EXPECT_EQ(add.notice->text, c.message);
            EXPECT_EQ(add.notice->icon, c.icon);
            // Both refusals, the missing date and the one out of range, send the user back to the
            // date box.
            EXPECT_EQ(add.notice->focusField<TimeframeField>(), TimeframeField::MaskEdBox4);
        }
    }
    // An activity has no dates to keep to, but needs one.
    EXPECT_NE(AddSingleFrame(db, user, activity(walk), "1999/05/05", "09 AM", "09 AM", German).stored, 0);
    EXPECT_EQ(AddSingleFrame(db, user, activity(walk), "", "09 AM", "09 AM", German).notice->text,
              "Please select date.");
}

// An overlap on one ticked day must not cost the user the other days. A write that the engine
// refuses is treated differently, as the test on refused weekly days shows.
TEST_F(Frames, WeeklyDaysAreTriedOneByOne) {
    seed.weeklyFrame(user, 0, run, WeeklyFrameSeed{"3", "10 AM", "10 AM"}); // Tuesday
    // The ticks start with Sunday, so the three set here are Monday, Tuesday and Wednesday, stored
    // as days 2, 3 and 4. The end hour "_0" reads as 00, and 00 AM is midnight, which lies before
    // 09 AM.
    FrameEntry entry{true, {"09", "AM", "_0", "AM"}, {false, true, true, true, false, false, false}, ""};
    const FrameValidation result = ValidateFrame(db, user, project(garden), entry, German);
    EXPECT_EQ(result.startHour, "09");
    EXPECT_EQ(result.endHour, "00");
    // 09 AM .. 00 AM is refused before any day is tried.
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_EQ(result.notices[0].text, "Invalid Duration.: End Time should be later or equal to Start Time.");
    EXPECT_FALSE(result.refresh);

    entry.hours.endHour = "10";
    // 09 to 10 AM meets Run's 10 AM slot on Tuesday only. Monday and Wednesday are stored as rows
    // 2 and 3, since Run's frame already has number 1, and the screen refreshes even though there
    // is also a notice.
    const FrameValidation stored = ValidateFrame(db, user, project(garden), entry, German);
    EXPECT_TRUE(stored.refresh);
    ASSERT_EQ(stored.notices.size(), 1u);
    EXPECT_EQ(stored.notices[0].text,
              "Following Time Frame already exists. Activity=Run Day=Dienstag Time=10 AM - 10 AM");
    EXPECT_EQ(stored.stored, (std::vector<Key>{2, 3}));
    EXPECT_EQ(test::rows(db, "SELECT day FROM timeframeweek WHERE projectno = " + std::to_string(garden) +
                                 " ORDER BY timeframeno"),
              (std::vector<test::Row>{{"2"}, {"4"}}));
}

// With nothing to write, the outcome must not depend on the database at all. A fault or a held
// lock would show up as a notice if the validation ran a statement or opened a write before seeing
// that no day is ticked.
TEST_F(Frames, NoDayTickedStoresNothingButRefreshesWhateverTheDatabasesState) {
    struct Case {
        std::string name;
        Fault fault; // what every statement meets; none: nothing
        bool locked; // another program holds the file's write lock
    };
    const Case cases[] = {
        {"free", std::nullopt, false},
        {"busy", DbError::Kind::Busy, false},
        {"failing disk", DbError::Kind::Other, false},
        {"write lock held elsewhere", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.locked && db.isServer())
            continue; // a second connection holding the file's write lock is SQLite's way of being busy
        std::optional<Database> other;
        // Declared after the second connection so that it is destroyed first: a transaction must
        // not outlive the connection it runs on.
        std::optional<Transaction> holding;
        if (c.locked) {
            other.emplace(temp.dir / "kelvane.mdb");
            holding.emplace(other->transaction());
        }
        // The hook holds a reference to the case of this round of the loop, so it has to be
        // cleared before the round ends.
        if (c.fault)
            db.setFaultHook([&c] { return c.fault; });
        const FrameEntry entry{true, {"09", "AM", "10", "AM"}, {}, ""};
        const FrameValidation result = ValidateFrame(db, user, activity(walk), entry, German);
        // The fault would hit the test's own row count below as well, so the hook is removed as
        // soon as the call under test is done.
        db.setFaultHook({});
        holding.reset();
        EXPECT_TRUE(result.refresh);
        // GoogleTest evaluates the streamed text only when the check fails, which is when there is
        // a first notice to read.
        EXPECT_TRUE(result.notices.empty()) << result.notices.front().text;
        EXPECT_TRUE(result.stored.empty());
        EXPECT_EQ(test::countRows(db, "timeframeweek"), 0);
        EXPECT_FALSE(db.inTransaction());
    }
}

// All seven days are ticked on purpose. In single mode they must be ignored, so the weekly table
// stays empty and one dated row appears.
TEST_F(Frames, SingleModeStoresTheDateOfTheDateBox) {
    FrameEntry entry{
        false, {"11", "AM", "12", "PM"}, {true, true, true, true, true, true, true}, "2004/01/02"};
    const FrameValidation result = ValidateFrame(db, user, project(garden), entry, German);
    EXPECT_TRUE(result.refresh);
    EXPECT_TRUE(result.notices.empty());
    EXPECT_EQ(test::countRows(db, "timeframeweek"), 0);
    EXPECT_EQ(test::rows(db, "SELECT Tdate, starttime, endtime FROM timeframesingle"),
              (std::vector<test::Row>{{"2004/01/02", "11 AM", "12 PM"}}));

    // A refused frame leaves the grid as it is.
    const FrameValidation again = ValidateFrame(db, user, project(garden), entry, German);
    EXPECT_FALSE(again.refresh);
    ASSERT_EQ(again.notices.size(), 1u);
    EXPECT_EQ(again.notices[0].text,
              "Following time already exists. Project=Garden Date=2004/01/02 Time=11 AM - 12 PM");
}

// The refusals come from the database engine after the checks have passed, so this covers the path
// where the insert itself fails. The weekly one applies to day 3 alone, which the message has to
// name as Dienstag.
TEST_F(Frames, AFailedStoreLeavesNothingAndSaysSo) {
    test::refuseRows(db, "boom", "BEFORE INSERT ON timeframeweek WHEN NEW.day = '3'");
    test::refuseRows(db, "boom2", "BEFORE INSERT ON timeframesingle");
    // Taken once the refusals are in place, so that setting them up cannot count as a change made
    // by the failed adds.
    const auto before = test::snapshot(db);
    const FrameAdd weekly = AddWeeklyDay(db, user, project(garden), 3, "09 AM", "10 AM", German);
    EXPECT_EQ(weekly.stored, 0);
    ASSERT_TRUE(weekly.notice);
    EXPECT_EQ(weekly.notice->text, "The time frame for Dienstag was not stored.\r\nboom");
    EXPECT_EQ(weekly.notice->icon, PromptIcon::Error);
    const FrameAdd single = AddSingleFrame(db, user, project(garden), "2004/01/02", "09 AM", "10 AM", German);
    EXPECT_EQ(single.stored, 0);
    ASSERT_TRUE(single.notice);
    // The single table's refusal is called boom2, which this search also finds.
    EXPECT_NE(single.notice->text.find("boom"), std::string::npos);
    EXPECT_EQ(test::snapshot(db), before);
    EXPECT_FALSE(db.inTransaction());
}

// All the ticked days are written together, so a refusal on Tuesday also undoes Monday, which the
// engine would have accepted. The user gets one notice naming all three days instead of one for
// each.
TEST_F(Frames, WeeklyDaysTheEngineRefusedAreNamed) {
    struct Case {
        std::string name;
        bool busy; // another program holds the write lock; else the engine refuses Tuesdays
        // A weekly entry is one write: whatever the engine refuses, no day is stored.
        std::vector<test::Row> storedDays;
        std::string notice;
    };
    const Case cases[] = {
        {"one day refused",
         false,
         {},
         "The time frames for Montag, Dienstag and Mittwoch were not stored.\r\nboom"},
        {"busy database",
         true,
         {},
         "The time frames for Montag, Dienstag and Mittwoch were not stored. "
         "Please try again.\r\ndatabase is locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.busy && db.isServer())
            continue; // a second connection holding the file's write lock is SQLite's way of being busy
        db.exec("DELETE FROM timeframeweek");
        // The first case leaves its refusal on the table, and the busy case must fail because of
        // the lock alone. In the first round there is no refusal yet, so the call has to cope with
        // finding none.
        test::dropRefusal(db, "boom", "timeframeweek");
        std::optional<Database> other;
        std::optional<Transaction> holding;
        if (c.busy) {
            other.emplace(temp.dir / "kelvane.mdb");
            holding.emplace(other->transaction());
        } else {
            test::refuseRows(db, "boom", "BEFORE INSERT ON timeframeweek WHEN NEW.day = '3'");
        }
        const FrameEntry entry{
            true, {"09", "AM", "10", "AM"}, {false, true, true, true, false, false, false}, ""};
        const FrameValidation result = ValidateFrame(db, user, project(garden), entry, German);
        holding.reset();
        // No day is stored in either case, so no refresh is expected.
        EXPECT_EQ(result.refresh, !c.storedDays.empty()); // the screen keeps the entry for another try
        ASSERT_EQ(result.notices.size(), 1u);
        EXPECT_EQ(result.notices[0].text, c.notice);
        EXPECT_EQ(result.notices[0].icon, PromptIcon::Error);
        EXPECT_EQ(test::rows(db, "SELECT day FROM timeframeweek ORDER BY day"), c.storedDays);
        EXPECT_FALSE(db.inTransaction());
    }
}

// The flag selects the weekly or the single table. Numbers are given separately in each, so a
// number alone does not identify a frame. The second weekly row and the count of single frames
// show that a delete takes neither a neighbour nor a row from the other table.
TEST_F(Frames, DeletesOneFrameByNumber) {
    const int mine = seed.weeklyFrame(user, garden, 0, WeeklyFrameSeed{"2", "09 AM", "10 AM"});
    seed.weeklyFrame(user, garden, 0, WeeklyFrameSeed{"3", "09 AM", "10 AM"});
    const int single = seed.singleFrame(user, garden, 0, SingleFrameSeed{"2004/01/02", "09 AM", "10 AM"});
    EXPECT_FALSE(DeleteFrame(db, user, true, mine, project(garden)));
    EXPECT_EQ(test::rows(db, "SELECT day FROM timeframeweek"), (std::vector<test::Row>{{"3"}}));
    EXPECT_EQ(test::countRows(db, "timeframesingle"), 1);
    EXPECT_FALSE(DeleteFrame(db, user, false, single, project(garden)));
    EXPECT_EQ(test::countRows(db, "timeframesingle"), 0);
}

// The texts are compared in full, including the line break and the leading spaces of the question,
// so any change to their layout shows up here.
TEST_F(Frames, DeleteMessages) {
    const Notice nothing = NothingToDeleteNotice();
    EXPECT_EQ(nothing.text,
              "White or gray time frames cannot be deleted.\r\nPlease read help file (CTRL-F1) for "
              "more details.");
    EXPECT_EQ(nothing.icon, PromptIcon::Error);
    const Notice question = DeleteFrameQuestion();
    EXPECT_EQ(question.text, "               Are you sure ?");
    EXPECT_EQ(question.title, "Kelvane");
    EXPECT_EQ(question.icon, PromptIcon::None);

    seed.weeklyFrame(user, garden, 0, WeeklyFrameSeed{"2", "09 AM", "10 AM"});
    test::refuseRows(db, "boom", "BEFORE DELETE ON timeframeweek");
    // The weekly frame seeded above is the first in a new database, so its number is 1. A refused
    // delete comes back as a notice carrying the engine's text, and the row must still be there.
    const auto failed = DeleteFrame(db, user, true, 1, project(garden));
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->text.find("boom"), std::string::npos);
    EXPECT_EQ(test::countRows(db, "timeframeweek"), 1);
}

} // namespace
} // namespace ostrel
