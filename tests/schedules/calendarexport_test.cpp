// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/calendarexport.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace ostrel {
namespace {

using test::Seed;

const std::string Shed = "Gartenhäuschen, Ölfarbe";
// Within a task name's 45 characters but longer than a folded line, so a fold
// may fall inside a character.
const std::string Paint = "Café für Zoë: Dächer — Türen ☕☕☕☕☕☕☕☕☕☕☕☕☕";

// What one event says, in one line: start (with its zone), length, category,
// repetition and alarm.
std::string Describe(icalcomponent* event) {
    std::string line = icaltime_as_ical_string(icalcomponent_get_dtstart(event));
    icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (icalparameter* zone = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER))
        line += std::string(" ") + icalparameter_get_tzid(zone);
    if (icalproperty* length = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
        line += std::string(" ") + icaldurationtype_as_ical_string(icalproperty_get_duration(length));
    for (icalproperty* category = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); category;
         category = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY))
        line += std::string(" [") + icalproperty_get_categories(category) + "]";
    if (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype repeat = icalproperty_get_rrule(rule);
        line += std::string(" ") + icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&repeat));
    }
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        const icaltriggertype trigger =
            icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
        const bool display =
            icalproperty_get_action(icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY)) ==
            ICAL_ACTION_DISPLAY;
        line +=
            std::string(display ? " alarm " : " silent ") + icaldurationtype_as_ical_string(trigger.duration);
    }
    return line;
}

TEST(CalendarExport, RoundTripsThroughLibical) {
    test::TempDatabase temp;
    Database& db = temp.db;
    Seed seed(db);
    const int ann = seed.user("Ann");
    const int bob = seed.user("Bob");
    const int shed = seed.project(ann, Shed, "2026/12/14", "2027/01/31");
    seed.finalTask(ann, shed, seed.root(shed), "Plan", "1:30", 1);
    seed.finalTask(ann, shed, seed.root(shed), "Walls", "2:0", 2);
    seed.finalTask(ann, shed, seed.root(shed), Paint, "1:0", 3);
    seed.weeklyFrame(ann, shed, 0, {"2", "09 AM", "10 AM"});          // Mondays, two hours
    seed.singleFrame(ann, shed, 0, {"2026/12/16", "02 PM", "03 PM"}); // Wednesday
    seed.singleReminder(ann, "Dentist", "2026/12/15", "09:30 AM", "Bring the card");
    seed.dailyReminder(ann, "Vitamins", "2026/12/10", "2026/12/20", "08:00 AM");
    seed.weeklyReminder(ann, "Bins out", "6", "08:00 PM");
    seed.monthlyReminder(ann, "Rent", 15, "10:00 AM");
    seed.annualReminder(ann, "Leap day", "02", 29, "07:15 AM");
    seed.singleReminder(bob, "Not Ann's", "2026/12/15", "09:30 AM");

    // One week from Monday 2026/12/14: the next Monday's frame stays out.
    const CalendarExport calendar =
        MakeCalendar(db, ann, CalendarRequest{"2026/12/14", 1, "Europe/Berlin", 1765700000});
    EXPECT_EQ(calendar.tasks, 4);
    EXPECT_EQ(calendar.reminders, 5);
    const std::filesystem::path file = temp.dir / CalendarFileName("2026/12/14");
    EXPECT_EQ(file.filename(), "Calendar-2026-12-14.ics");
    ASSERT_EQ(WriteCalendarFile(file, calendar.text), std::nullopt);

    std::stringstream written;
    written << std::ifstream(file, std::ios::binary).rdbuf();
    icalcomponent* parsed = icalparser_parse_string(written.str().c_str());
    ASSERT_NE(parsed, nullptr);
    std::multimap<std::string, std::string> events;
    std::set<std::string> uids;
    for (icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(parsed, ICAL_VEVENT_COMPONENT)) {
        events.emplace(icalcomponent_get_summary(event), Describe(event));
        uids.insert(icalcomponent_get_uid(event));
    }
    EXPECT_EQ(uids.size(), events.size());
    const std::string berlin =
        icalcomponent_get_first_component(parsed, ICAL_VTIMEZONE_COMPONENT)
            ? " " + std::string(icalproperty_get_tzid(icalcomponent_get_first_property(
                        icalcomponent_get_first_component(parsed, ICAL_VTIMEZONE_COMPONENT),
                        ICAL_TZID_PROPERTY)))
            : " (no zone)";
    EXPECT_NE(berlin.find("Europe/Berlin"), std::string::npos);
    const std::string category = "Gartenhäuschen\u201A Ölfarbe"; // one category, not two
    const std::multimap<std::string, std::string> expected = {
        {"Plan", "20261214T090000" + berlin + " PT1H30M [" + category + "]"},
        {"Walls", "20261214T103000" + berlin + " PT30M [" + category + "]"}, // the frame ends at 11:00
        {"Walls", "20261216T140000" + berlin + " PT1H30M [" + category + "]"},
        {Paint, "20261216T153000" + berlin + " PT30M [" + category + "]"},
        {"Dentist", "20261215T093000" + berlin + " alarm PT0S"},
        {"Vitamins", "20261210T080000" + berlin + " FREQ=DAILY;COUNT=11 alarm PT0S"},
        {"Bins out", "20261218T200000" + berlin + " FREQ=WEEKLY;BYDAY=FR alarm PT0S"},
        {"Rent", "20261215T100000" + berlin + " FREQ=MONTHLY;BYMONTHDAY=15 alarm PT0S"},
        {"Leap day", "20280229T071500" + berlin + " FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2 alarm PT0S"},
    };
    EXPECT_EQ(events, expected);
    icalcomponent_free(parsed);
}

TEST(CalendarExport, WithoutAKnownZoneTimesStayLocal) {
    test::TempDatabase temp;
    Seed seed(temp.db);
    const int ann = seed.user("Ann");
    seed.singleReminder(ann, "Dentist", "2026/12/15", "09:30 PM");
    for (const std::string zone : {"", "Nowhere/Atlantis"}) {
        const CalendarExport calendar = MakeCalendar(temp.db, ann, CalendarRequest{"2026/12/14", 8, zone, 0});
        icalcomponent* parsed = icalparser_parse_string(calendar.text.c_str());
        ASSERT_NE(parsed, nullptr);
        EXPECT_EQ(icalcomponent_get_first_component(parsed, ICAL_VTIMEZONE_COMPONENT), nullptr);
        icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(Describe(event), "20261215T213000 alarm PT0S") << zone;
        icalcomponent_free(parsed);
    }
}

TEST(CalendarExport, TextThatIsNotUtf8LeavesAsReplacementCharacters) {
    test::TempDatabase temp;
    if (temp.db.isServer())
        GTEST_SKIP() << "a server keeps only UTF-8; a file holds what was written into it";
    Seed seed(temp.db);
    // Every stored text of the file broken another way: a Latin-1 byte, a cut-off
    // sequence, a surrogate, an overlong form, a stray continuation byte.
    const Key ann = seed.user("Ann\xE9");
    const Key shed = seed.project(ann, "Shed\xE2\x82", "2026/12/14", "2027/01/31");
    seed.task(ann, shed,
              test::TaskSeed{.name = "Paint\xED\xA0\x80",
                             .parent = seed.root(shed),
                             .order = 1,
                             .final = true,
                             .duration = "1:0",
                             .notes = "Blue\xC0\xAF",
                             .rank = 1});
    seed.weeklyFrame(ann, shed, 0, {"2", "09 AM", "09 AM"});
    seed.singleReminder(ann, "Dentist\x80", "2026/12/15", "09:30 AM", "Card\xF5");

    const CalendarExport calendar = MakeCalendar(temp.db, ann, CalendarRequest{"2026/12/14", 1, "", 0});
    ASSERT_EQ(calendar.tasks, 1);
    ASSERT_EQ(calendar.reminders, 1);
    // All else is ASCII: every other byte belongs to a U+FFFD.
    const std::string& text = calendar.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) < 0x80)
            continue;
        ASSERT_EQ(text.substr(i, 3), "\xEF\xBF\xBD") << "at " << i << " of\n" << text;
        i += 2;
    }
    const std::string R = "\xEF\xBF\xBD";
    for (const std::string& line :
         {"X-WR-CALNAME:Ostrel: Ann" + R, "CATEGORIES:Shed" + R, "SUMMARY:Paint" + R + R + R,
          "DESCRIPTION:Blue" + R + R, "SUMMARY:Dentist" + R, "DESCRIPTION:Card" + R})
        EXPECT_NE(text.find(line + "\r\n"), std::string::npos) << line << " in\n" << text;
}

TEST(CalendarExport, TheOwnerIsTheUsersStoredName) {
    test::TempDatabase temp;
    Seed seed(temp.db);
    const Key ann = seed.user("Ann");
    const Key bob = seed.user("Björn <b>");
    EXPECT_EQ(CalendarOwner(temp.db, ann), std::optional<std::string>("Ann"));
    EXPECT_EQ(CalendarOwner(temp.db, bob), std::optional<std::string>("Björn <b>"));
    EXPECT_EQ(CalendarOwner(temp.db, bob + 1), std::nullopt);
}

TEST(CalendarExport, AFileThatCannotBeWrittenIsTold) {
    test::TempDatabase temp;
    const auto notice = WriteCalendarFile(temp.dir / "missing" / "Calendar.ics", "BEGIN:VCALENDAR");
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->icon, PromptIcon::Error);
    EXPECT_NE(notice->text.find("missing/Calendar.ics"), std::string::npos);
}

} // namespace
} // namespace ostrel
