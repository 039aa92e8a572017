// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/reminders.hpp"

#include "support/refusal.hpp"
#include "support/seed.hpp"
#include "support/shown.hpp"
#include "support/tables.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::Row;
using test::rows;
using test::snapshot;

const Notice badDate{"Invalid Date.  End Date should be later or equal to Start Date.", PromptIcon::Critical};
const Notice noText =
    NoticeFor(ReminderField::txtreminder, "Please enter Reminder.", PromptIcon::Information);
const Notice noHalf =
    NoticeFor(ReminderField::cmbReminderAMPM, "Please select AM/PM.", PromptIcon::Information);
const Notice blankTime =
    NoticeFor(ReminderField::MaskEdBox3, "Invalid form.  Please enter hh :mm.", PromptIcon::Information);
const Notice badTime =
    NoticeFor(ReminderField::MaskEdBox3, "Invalid form.  Please enter hh :mm.", PromptIcon::Critical);
const Notice noDay =
    NoticeFor(ReminderField::cmbMonthly, "Please select the month day.", PromptIcon::Information);

ReminderEntry entry(ReminderKind kind, const std::string& text = "Call mum",
                    const std::string& time = "09:30", const std::string& half = "AM") {
    ReminderEntry e;
    e.kind = kind;
    e.reminder = text;
    e.notes = "Her birthday";
    e.date = "2024/03/01";
    e.endDate = "2024/03/05";
    e.timeBox = time;
    e.ampm = half;
    e.monthDay = 12;
    return e;
}

ReminderEntry weekly(std::initializer_list<int> days) {
    ReminderEntry e = entry(ReminderKind::Weekly);
    for (int day : days)
        e.weekdays[static_cast<std::size_t>(day - 1)] = true;
    return e;
}

class RemindersTest : public ::testing::Test {
protected:
    static constexpr const char* Today = "2026/03/02";
    test::TempDatabase temp;
    Database& db = temp.db;
    test::Seed seed{db};

    // User 1's reminder as the screen reads it before DELETE.
    ReminderShown shown(ReminderKind kind, Key number) {
        return test::ShownReminder(db, 1, kind, number, Today);
    }
};

TEST_F(RemindersTest, WeeklyReminderIsOneRowPerWeekdayWithConsecutiveNumbers) {
    seed.weeklyReminder(2, "Other user", "3", "08:00 AM"); // numbers count over all users
    AddReminderResult added = AddReminder(db, 1, weekly({2, 6}));
    EXPECT_EQ(added.notice, std::nullopt);
    EXPECT_EQ(added.stored, 2);
    EXPECT_EQ(rows(db, "SELECT * FROM reminderweek WHERE userno = 1 ORDER BY reminderno"),
              (std::vector<Row>{{"2", "Call mum", "Her birthday", "2", "09:30 AM", "1"},
                                {"3", "Call mum", "Her birthday", "6", "09:30 AM", "1"}}));
    EXPECT_EQ(ReminderList(db, 1, ReminderKind::Weekly, EnglishWeekdayNames).size(), 2u);

    ASSERT_EQ(DeleteReminder(db, 1, ReminderKind::Weekly, shown(ReminderKind::Weekly, 2), "2", Today),
              std::nullopt);
    EXPECT_EQ(rows(db, "SELECT reminderno, rweekday FROM reminderweek WHERE userno = 1"),
              (std::vector<Row>{{"3", "6"}}));
    EXPECT_EQ(test::countRows(db, "reminderweek"), 2) << "the other user's reminder stays";
}

TEST_F(RemindersTest, WeeklyReminderWithoutWeekdayStoresNothingAndSaysNothing) {
    AddReminderResult added = AddReminder(db, 1, weekly({}));
    EXPECT_EQ(added.notice, std::nullopt);
    EXPECT_EQ(added.stored, 0);
    EXPECT_EQ(test::countRows(db, "reminderweek"), 0);
}

TEST_F(RemindersTest, FailedWeeklyAddLeavesNothing) {
    seed.weeklyReminder(1, "Kept", "4", "08:00 AM");
    test::refuseRows(db, "boom", "BEFORE INSERT ON reminderweek WHEN NEW.rweekday = '6'");
    const test::Snapshot before = snapshot(db);
    EXPECT_THROW(AddReminder(db, 1, weekly({1, 2, 6, 7})), DbError);
    EXPECT_EQ(snapshot(db), before);
    EXPECT_FALSE(db.inTransaction());
}

struct CheckCase {
    const char* what;
    ReminderEntry entry;
    std::optional<Notice> notice;
    std::string boxAfter;
};

ReminderEntry with(ReminderEntry e, void (*change)(ReminderEntry&)) {
    change(e);
    return e;
}

const CheckCase checkCases[] = {
    {"accepted", entry(ReminderKind::Single), std::nullopt, "09:30"},
    {"blanks before digits become zeros", entry(ReminderKind::Single, "x", "_9:05"), std::nullopt, "09:05"},
    {"12:59", entry(ReminderKind::Single, "x", "12:59", "PM"), std::nullopt, "12:59"},
    {"00:30", entry(ReminderKind::Single, "x", "00:30"), std::nullopt, "00:30"},
    {"blanks after digits become zeros", entry(ReminderKind::Single, "x", "9_:3_"), badTime, "90:30"},
    {"13:00", entry(ReminderKind::Single, "x", "13:00"), badTime, "13:00"},
    {"minutes past 59", entry(ReminderKind::Single, "x", "09:60"), badTime, "09:60"},
    {"not a time", entry(ReminderKind::Single, "x", "ab:cd"), badTime, "ab:cd"},
    {"blank box", entry(ReminderKind::Single, "x", "__:__"), blankTime, "__:__"},
    {"empty box", entry(ReminderKind::Single, "x", ""), blankTime, ""},
    {"AM/PM before the time", entry(ReminderKind::Single, "x", "__:__", ""), noHalf, "__:__"},
    {"lower case is no choice", entry(ReminderKind::Single, "x", "09:30", "am"), noHalf, "09:30"},
    {"text before AM/PM", entry(ReminderKind::Single, "", "09:30", ""), noText, "09:30"},
    {"quotes only are no text", entry(ReminderKind::Single, "';' ", "09:30"), noText, "09:30"},
    {"daily dates first",
     with(entry(ReminderKind::Daily, "", "__:__", ""), [](ReminderEntry& e) { e.endDate = "2024/02/29"; }),
     badDate, "__:__"},
    {"daily on one day", with(entry(ReminderKind::Daily), [](ReminderEntry& e) { e.endDate = e.date; }),
     std::nullopt, "09:30"},
    {"start after end only matters for daily",
     with(entry(ReminderKind::Single), [](ReminderEntry& e) { e.endDate = "2024/01/01"; }), std::nullopt,
     "09:30"},
    {"month day after the time",
     with(entry(ReminderKind::Monthly, "x", "9_:00"), [](ReminderEntry& e) { e.monthDay = 0; }), badTime,
     "90:00"},
    {"no month day", with(entry(ReminderKind::Monthly), [](ReminderEntry& e) { e.monthDay = 0; }), noDay,
     "09:30"},
    {"day 31 is not offered", with(entry(ReminderKind::Monthly), [](ReminderEntry& e) { e.monthDay = 31; }),
     noDay, "09:30"},
};

TEST(ReminderChecks, RefusedEntriesStoreNothing) {
    for (const CheckCase& c : checkCases) {
        test::TempDatabase temp;
        AddReminderResult added = AddReminder(temp.db, 1, c.entry);
        EXPECT_EQ(added.notice, c.notice) << c.what;
        EXPECT_EQ(added.timeBox, c.boxAfter) << c.what;
        EXPECT_EQ(added.stored, c.notice ? 0 : 1) << c.what;
        int total = 0;
        for (const char* table :
             {"remindersingle", "reminderDaily", "reminderweek", "remindermonth", "reminderannual"})
            total += test::countRows(temp.db, table);
        EXPECT_EQ(total, added.stored) << c.what;
    }
}

TEST_F(RemindersTest, EachKindIsStoredInItsTableInItsForms) {
    seed.singleReminder(2, "Theirs", "2024/01/01", "01:00 AM");
    seed.singleReminder(2, "Theirs", "2024/01/01", "01:00 AM");
    ReminderEntry single = entry(ReminderKind::Single, "Dent'ist;", "_9:05", "PM");
    single.notes = "Bring;card's";
    for (const ReminderEntry& e :
         {single, entry(ReminderKind::Daily), entry(ReminderKind::Monthly), entry(ReminderKind::Annual)})
        ASSERT_EQ(AddReminder(db, 1, e).notice, std::nullopt);

    EXPECT_EQ(rows(db, "SELECT * FROM remindersingle WHERE userno = 1"),
              (std::vector<Row>{{"3", "Dentist", "Bringcards", "2024/03/01", "09:05 PM", "1"}}));
    EXPECT_EQ(
        rows(db, "SELECT * FROM reminderDaily"),
        (std::vector<Row>{{"1", "Call mum", "Her birthday", "2024/03/01", "2024/03/05", "09:30 AM", "1"}}));
    EXPECT_EQ(rows(db, "SELECT * FROM remindermonth"),
              (std::vector<Row>{{"1", "Call mum", "Her birthday", "12", "09:30 AM", "1"}}));
    EXPECT_EQ(rows(db, "SELECT * FROM reminderannual"),
              (std::vector<Row>{{"1", "Call mum", "Her birthday", "03", "1", "09:30 AM", "1"}}));
}

TEST_F(RemindersTest, AnnualReminderKeepsMonthAndDayAndShowsThemInThisYear) {
    ReminderEntry annual = entry(ReminderKind::Annual);
    annual.date = "2024/02/29";
    ASSERT_EQ(AddReminder(db, 1, annual).notice, std::nullopt);
    annual.date = "2023/11/05";
    ASSERT_EQ(AddReminder(db, 1, annual).notice, std::nullopt);
    EXPECT_EQ(rows(db, "SELECT rmonth, rday FROM reminderannual ORDER BY reminderno"),
              (std::vector<Row>{{"02", "29"}, {"11", "5"}}));

    EXPECT_EQ(ReadReminder(db, 1, ReminderKind::Annual, 2, "2026/12/15")->date, "2026/11/05");
    EXPECT_EQ(ReadReminder(db, 1, ReminderKind::Annual, 1, "2028/01/10")->date, "2028/02/29");
    EXPECT_EQ(ReadReminder(db, 1, ReminderKind::Annual, 1, "2026/01/10")->date, "2026/02/28")
        << "a year without 29 February shows the last day of the month";
}

TEST_F(RemindersTest, ListRowsOfEachKind) {
    // Stored out of order, to see the list's order; rweekday, rday and rmonth
    // may carry leading blanks.
    seed.singleReminder(1, "Later", "2024/05/01", "10:00 AM");
    seed.singleReminder(1, "Sooner", "2024/04/30", "11:00 PM");
    seed.singleReminder(2, "Not mine", "2024/01/01", "11:00 PM");
    seed.dailyReminder(1, "Pills", "2024/03/01", "2024/03/05", "09:30 PM");
    seed.dailyReminder(1, "Walk", "2024/03/01", "2024/03/09", "07:15 AM");
    seed.weeklyReminder(1, "Bins", "6", "06:00 PM");
    seed.weeklyReminder(1, "Choir", "4", "07:30 PM");
    seed.weeklyReminder(1, "Market", " 7", "08:00 AM");
    seed.weeklyReminder(1, "Church", "1", "10:00 AM");
    seed.weeklyReminder(1, "Gym", "2", "06:30 AM");
    seed.monthlyReminder(1, "Rent", 30, "09:00 AM");
    seed.monthlyReminder(1, "Meter", 1, "08:00 PM");
    seed.annualReminder(1, "Tax", "04", 15, "09:00 AM");
    seed.annualReminder(1, "Mum", "03", 5, "08:00 AM");

    struct ListCase {
        ReminderKind kind;
        std::vector<ReminderRow> rows;
    };
    const ListCase cases[] = {
        {ReminderKind::Single, {{2, " 2024/04/30\t11:00 PM\tSooner"}, {1, " 2024/05/01\t10:00 AM\tLater"}}},
        {ReminderKind::Daily,
         {{2, " 2024/03/01\t2024/03/09\t07:15 AM\tWalk"}, {1, " 2024/03/01\t2024/03/05\t09:30 PM\tPills"}}},
        {ReminderKind::Weekly,
         {{4, " Sunday\t\t10:00 AM\tChurch"},
          {5, " Monday\t\t06:30 AM\tGym"},
          {2, " Wednesday\t07:30 PM\tChoir"},
          {1, " Friday\t\t06:00 PM\tBins"},
          {3, " Saturday\t08:00 AM\tMarket"}}},
        {ReminderKind::Monthly, {{2, " 1\t\t08:00 PM\tMeter"}, {1, " 30\t\t09:00 AM\tRent"}}},
        {ReminderKind::Annual, {{2, " 03 5\t\t08:00 AM\tMum"}, {1, " 04 15\t\t09:00 AM\tTax"}}},
    };
    for (const ListCase& c : cases)
        EXPECT_EQ(ReminderList(db, 1, c.kind, EnglishWeekdayNames), c.rows) << ReminderTable(c.kind);
}

TEST_F(RemindersTest, WeeklyRowsCountCharactersOfTheLocalesNames) {
    seed.weeklyReminder(1, "A", "1", "10:00 AM");
    seed.weeklyReminder(1, "B", "3", "10:00 AM");
    // "Sábado"-like names: six letters but seven bytes take two tabs.
    const WeekdayNames names = {"Domingo",
                                "Lunes",
                                "Martes",
                                "Mi\xC3\xA9rc",
                                "Jueves",
                                "Viernes",
                                "S\xC3\xA1"
                                "bado"};
    EXPECT_EQ(ReminderList(db, 1, ReminderKind::Weekly, names),
              (std::vector<ReminderRow>{{1, " Domingo\t10:00 AM\tA"}, {2, " Martes\t\t10:00 AM\tB"}}));
    seed.weeklyReminder(1, "C", "7", "10:00 AM");
    EXPECT_EQ(ReminderList(db, 1, ReminderKind::Weekly, names).back().text, " S\xC3\xA1"
                                                                            "bado\t\t10:00 AM\tC");
}

TEST_F(RemindersTest, ChosenReminderIsReadBackIntoTheFields) {
    seed.singleReminder(1, "Dentist", "2024/04/30", "11:05 PM", "Card");
    seed.dailyReminder(1, "Pills", "2024/03/01", "2024/03/05", " 09:30 AM ", "Two");
    seed.weeklyReminder(1, "Gym", " 2", "06:30 AM");
    seed.monthlyReminder(1, "Rent", 30, "09:00 AM");
    seed.singleReminder(2, "Not mine", "2024/01/01", "11:00 PM");

    struct ReadCase {
        ReminderKind kind;
        int number;
        std::optional<ReminderShown> shown;
    };
    const ReadCase cases[] = {
        {ReminderKind::Single, 1,
         ReminderShown{1, "Dentist", "Card", "11:05", "PM", "2024/04/30", "", "", 0}},
        {ReminderKind::Daily, 1,
         ReminderShown{1, "Pills", "Two", "09:30", "AM", "2024/03/01", "2024/03/05", "", 0}},
        {ReminderKind::Weekly, 1, ReminderShown{1, "Gym", "", "06:30", "AM", "", "", "2", 0}},
        {ReminderKind::Monthly, 1, ReminderShown{1, "Rent", "", "09:00", "AM", "", "", "", 30}},
        {ReminderKind::Single, 2, std::nullopt}, // another user's
        {ReminderKind::Daily, 7, std::nullopt},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(ReadReminder(db, 1, c.kind, c.number, "2026/12/15"), c.shown)
            << ReminderTable(c.kind) << " " << c.number;
}

TEST_F(RemindersTest, DeleteTakesOnlyTheChosenReminderOfTheUser) {
    EXPECT_EQ(DeleteCheck(0), (Notice{"Please select the Reminder from the list.", PromptIcon::Information}));
    EXPECT_EQ(DeleteCheck(3), std::nullopt);

    seed.singleReminder(1, "Mine", "2024/04/30", "11:05 PM");
    seed.singleReminder(2, "Theirs", "2024/04/30", "11:05 PM");
    seed.monthlyReminder(1, "Rent", 30, "09:00 AM");
    seed.weeklyReminder(1, "Gym", "2", "06:30 AM");

    EXPECT_EQ(DeleteReminder(db, 1, ReminderKind::Single, shown(ReminderKind::Single, 2), "", Today),
              ChangedElsewhere())
        << "another user's";
    const ReminderShown gym = shown(ReminderKind::Weekly, 1);
    EXPECT_EQ(DeleteReminder(db, 1, ReminderKind::Weekly, gym, "", Today), std::nullopt)
        << "weekly without its weekday";
    EXPECT_EQ(DeleteReminder(db, 1, ReminderKind::Weekly, gym, "3", Today), std::nullopt)
        << "weekly on another weekday";
    EXPECT_EQ(DeleteReminder(db, 1, ReminderKind::Monthly, shown(ReminderKind::Monthly, 1), "", Today),
              std::nullopt);
    EXPECT_EQ(DeleteReminder(db, 1, ReminderKind::Single, shown(ReminderKind::Single, 1), "", Today),
              std::nullopt);
    EXPECT_EQ(rows(db, "SELECT reminder FROM remindersingle"), (std::vector<Row>{{"Theirs"}}));
    EXPECT_EQ(test::countRows(db, "reminderweek"), 1);
    EXPECT_EQ(test::countRows(db, "remindermonth"), 0);
}

TEST(ReminderFields, DayCountAndTimeEntry) {
    EXPECT_EQ(DaysText("2024/03/01", "2024/03/05"), "5");
    EXPECT_EQ(DaysText("2024/02/28", "2024/03/01"), "3");
    EXPECT_EQ(DaysText("2024/03/05", "2024/03/05"), "1");
    EXPECT_EQ(DaysText("2024/03/05", "2024/03/01"), "-3");
    EXPECT_EQ(DaysText("", "2024/03/01"), "");

    struct TimeCase {
        ClockTime now;
        TimeEntry entry;
    };
    const TimeCase times[] = {
        {{14, 7, 30}, {"02:07", "PM"}}, {{9, 5, 0}, {"09:05", "AM"}},    {{12, 0, 0}, {"12:00", "PM"}},
        {{0, 30, 0}, {"00:30", "AM"}},  {{23, 59, 59}, {"11:59", "PM"}}, {{11, 59, 0}, {"11:59", "AM"}},
    };
    for (const TimeCase& t : times)
        EXPECT_EQ(TimeEntryFor(t.now), t.entry) << t.now.hour << ":" << t.now.minute;
}

} // namespace
} // namespace ostrel
