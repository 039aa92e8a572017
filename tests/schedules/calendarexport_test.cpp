// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/calendarexport.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ostrel {
namespace {

using test::Seed;

// The comma matters: it separates values in a CATEGORIES line, so a name written unchanged would
// read back as two categories. The umlauts make the text more than ASCII.
const std::string Shed = "Gartenhäuschen, Ölfarbe";
// Within a task name's 45 characters but longer than a folded line, so a fold
// may fall inside a character.
const std::string Paint = "Café für Zoë: Dächer — Türen ☕☕☕☕☕☕☕☕☕☕☕☕☕";

// What one event says, in one line: start (with its zone), length, category,
// repetition and alarm.
std::string Describe(icalcomponent* event) {
    // libical hands out such strings from its own temporary buffers, so the text is copied into a
    // std::string at once. The event must have a DTSTART, as the next lines use that property
    // unchecked.
    std::string line = icaltime_as_ical_string(icalcomponent_get_dtstart(event));
    icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    // TZID is there only for a time tied to a named zone. UTC and floating times have none, and
    // then nothing is added after the start.
    if (icalparameter* zone = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER))
        line += std::string(" ") + icalparameter_get_tzid(zone);
    // Only a DURATION is shown; an event that gave its length by an end time would appear here
    // without one.
    if (icalproperty* length = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
        line += std::string(" ") + icaldurationtype_as_ical_string(icalproperty_get_duration(length));
    // Each category property gets its own brackets, so a name that was split at a comma shows up
    // as two pairs.
    for (icalproperty* category = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); category;
         category = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY))
        line += std::string(" [") + icalproperty_get_categories(category) + "]";
    if (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype repeat = icalproperty_get_rrule(rule);
        // The cast is needed because libical's function takes a pointer to non-const, while the
        // local copy of the rule is const.
        line += std::string(" ") + icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&repeat));
    }
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        // The trigger is read as an offset from the event's start, so PT0S means that the alarm
        // goes off exactly when the event begins.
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

// Seeds a plan and reminders for one user, writes the export to a file and reads it back with
// libical, so that the comparison is made on what a parser sees and not on the raw text.
TEST(CalendarExport, RoundTripsThroughLibical) {
    test::TempDatabase temp;
    Database& db = temp.db;
    Seed seed(db);
    const int ann = seed.user("Ann");
    const int bob = seed.user("Bob");
    const int shed = seed.project(ann, Shed, "2026/12/14", "2027/01/31");
    // The tasks take 4:30 in all. Monday's two hours hold Plan (1:30) and 0:30 of Walls;
    // Wednesday's two hours hold the other 1:30 of Walls and 0:30 of Paint. The last 0:30 of Paint
    // needs the next Monday and so falls outside the export.
    const Key plan = seed.finalTask(ann, shed, seed.root(shed), "Plan", "1:30", 1);
    const Key walls = seed.finalTask(ann, shed, seed.root(shed), "Walls", "2:0", 2);
    const Key paint = seed.finalTask(ann, shed, seed.root(shed), Paint, "1:0", 3);
    // A frame names its first and last hour, both included: 09 AM to 10 AM lasts until 11:00. Days
    // count from Sunday as 1, so "2" is Monday.
    seed.weeklyFrame(ann, shed, 0, {"2", "09 AM", "10 AM"});          // Mondays, two hours
    seed.singleFrame(ann, shed, 0, {"2026/12/16", "02 PM", "03 PM"}); // Wednesday
    seed.singleReminder(ann, "Dentist", "2026/12/15", "09:30 AM", "Bring the card");
    seed.dailyReminder(ann, "Vitamins", "2026/12/10", "2026/12/20", "08:00 AM");
    // One weekly reminder for Monday, Wednesday and Friday is kept as three rows.
    for (const char* day : {"2", "4", "6"})
        seed.weeklyReminder(ann, "Bins out", day, "08:00 PM");
    seed.weeklyReminder(ann, "Bins out", "1", "09:00 AM");
    seed.monthlyReminder(ann, "Rent", 15, "10:00 AM");
    seed.annualReminder(ann, "Leap day", "02", 29, "07:15 AM");
    seed.singleReminder(bob, "Not Ann's", "2026/12/15", "09:30 AM");

    // One week from Monday 2026/12/14: the next Monday's frame stays out.
    const CalendarExport calendar =
        MakeCalendar(db, ann, CalendarRequest{"2026/12/14", 1, "Europe/Berlin", 1765700000});
    // This counts parts and not tasks: Plan 1, Walls 2 and Paint 1 make four.
    EXPECT_EQ(calendar.tasks, 4);
    // Ann has eight reminder rows. The three for Monday, Wednesday and Friday leave as one event,
    // which gives six, and Bob's is not hers.
    EXPECT_EQ(calendar.reminders, 6);
    const std::filesystem::path file = temp.dir / CalendarFileName("2026/12/14");
    // The slashes of the date become dashes; left as they are, they would be read as directories
    // in the path.
    EXPECT_EQ(file.filename(), "Calendar-2026-12-14.ics");
    ASSERT_EQ(WriteCalendarFile(file, calendar.text), std::nullopt);

    // Read in binary so that the parser gets the very bytes written, line ends included.
    std::stringstream written;
    written << std::ifstream(file, std::ios::binary).rdbuf();
    icalcomponent* parsed = icalparser_parse_string(written.str().c_str());
    ASSERT_NE(parsed, nullptr);
    // Walls and Bins out each name two events, which a plain map would merge. The multiset
    // likewise keeps a UID that occurs twice, so that the comparison below would fail on it.
    std::multimap<std::string, std::string> events;
    std::multiset<std::string> uids;
    for (icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(parsed, ICAL_VEVENT_COMPONENT)) {
        // Both strings are copied here, so the collected events stay valid after the parsed
        // calendar is freed.
        events.emplace(icalcomponent_get_summary(event), Describe(event));
        uids.insert(icalcomponent_get_uid(event));
    }
    // Tasks by number and part, reminders by kind and (first) number, all with the database's identifier.
    const std::string id = CalendarIdentifier(db);
    EXPECT_EQ(id.size(), 24u);
    std::multiset<std::string> named;
    auto part = [](Key task, int n) { return "task-" + std::to_string(task) + "-part-" + std::to_string(n); };
    // The merged weekly reminder goes by the first of its rows, 1 to 3, so the Sunday reminder
    // with the same text is W-4. Parts are numbered from 1 within each task.
    for (const std::string& uid :
         {part(plan, 1), part(walls, 1), part(walls, 2), part(paint, 1), std::string("reminder-S-1"),
          std::string("reminder-D-1"), std::string("reminder-W-1"), std::string("reminder-W-4"),
          std::string("reminder-M-1"), std::string("reminder-A-1")})
        named.insert(uid + "-" + id + "@ostrel");
    EXPECT_EQ(uids, named);
    // The zone name is taken from the parsed file. The fallback text lets the check below fail
    // with a readable message when there is no zone, where reading a property of nothing could end
    // the whole run.
    const std::string berlin =
        icalcomponent_get_first_component(parsed, ICAL_VTIMEZONE_COMPONENT)
            ? " " + std::string(icalproperty_get_tzid(icalcomponent_get_first_property(
                        icalcomponent_get_first_component(parsed, ICAL_VTIMEZONE_COMPONENT),
                        ICAL_TZID_PROPERTY)))
            : " (no zone)";
    EXPECT_EQ(berlin, " Europe/Berlin");
    // The comma of the project's name is expected as U+201A, a character that looks like a comma
    // but separates nothing.
    const std::string category = "Gartenhäuschen\u201A Ölfarbe"; // one category, not two
    // Events with the same name keep the order in which they were inserted, and comparing
    // multimaps respects it, so the two Walls and the two Bins out lines must stand in file order.
    // Vitamins runs from the 10th to the 20th, both included, hence COUNT=11, and its start is not
    // moved up to the first exported day. Leap day starts in 2028, the first year after the export
    // date that has a February 29.
    const std::multimap<std::string, std::string> expected = {
        {"Plan", "20261214T090000" + berlin + " PT1H30M [" + category + "]"},
        {"Walls", "20261214T103000" + berlin + " PT30M [" + category + "]"}, // the frame ends at 11:00
        {"Walls", "20261216T140000" + berlin + " PT1H30M [" + category + "]"},
        {Paint, "20261216T153000" + berlin + " PT30M [" + category + "]"},
        {"Dentist", "20261215T093000" + berlin + " PT0S alarm PT0S"},
        {"Vitamins", "20261210T080000" + berlin + " PT0S FREQ=DAILY;COUNT=11 alarm PT0S"},
        {"Bins out", "20261214T200000" + berlin + " PT0S FREQ=WEEKLY;BYDAY=MO,WE,FR alarm PT0S"},
        {"Bins out", "20261220T090000" + berlin + " PT0S FREQ=WEEKLY;BYDAY=SU alarm PT0S"},
        {"Rent", "20261215T100000" + berlin + " PT0S FREQ=MONTHLY;BYMONTHDAY=15 alarm PT0S"},
        {"Leap day", "20280229T071500" + berlin + " PT0S FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2 alarm PT0S"},
    };
    EXPECT_EQ(events, expected);
    icalcomponent_free(parsed);
}

// A plan around the change to summer time in Berlin, Sunday 2027/03/28:
// frames on Monday 09:00-11:00 and Thursday 14:00-15:00 from Monday 2027/03/22.
struct SpringPlan {
    // Must come before the constructor's work, which seeds this database; it also lives as long as
    // the plan, so several exports can follow each other on the same data.
    test::TempDatabase temp;
    // Tests reach the other tasks by counting from paint: paint - 2 is Plan, paint - 1 is Walls
    // and paint + 1 is Roof. The four finalTask calls must therefore stay in this order, with no
    // other task made between them.
    Key ann = 0, paint = 0;
    SpringPlan() {
        Seed seed(temp.db);
        ann = seed.user("Ann");
        const Key shed = seed.project(ann, "Shed", "2027/03/22", "2027/06/30");
        // Each week offers three hours. The first holds Plan (1:30) and 1:30 of Walls; the second
        // holds the last 0:30 of Walls, Paint (1:00) and 1:30 of Roof. Roof's other 1:30 lies
        // beyond a two-week export.
        seed.finalTask(ann, shed, seed.root(shed), "Plan", "1:30", 1);
        seed.finalTask(ann, shed, seed.root(shed), "Walls", "2:0", 2);
        paint = seed.finalTask(ann, shed, seed.root(shed), "Paint", "1:0", 3);
        seed.finalTask(ann, shed, seed.root(shed), "Roof", "3:0", 4);
        seed.weeklyFrame(ann, shed, 0, {"2", "09 AM", "10 AM"});
        // The first and the last hour are the same, which gives a frame of one hour, 14:00 to
        // 15:00.
        seed.weeklyFrame(ann, shed, 0, {"5", "02 PM", "02 PM"});
        for (const char* day : {"2", "4", "6"})
            seed.weeklyReminder(ann, "Bins out", day, "08:00 PM");
        // Runs across the night of the clock change, so its 07:30 has to hold on both sides of it.
        seed.dailyReminder(ann, "Vitamins", "2027/03/26", "2027/03/30", "07:30 AM");
        seed.singleReminder(ann, "Dentist", "2027/03/31", "09:30 AM");
    }
    // Start day, length and zone are fixed, so two exports of one plan can differ only through the
    // stamp or through changes to the database.
    CalendarExport exportAt(std::int64_t stamp) {
        return MakeCalendar(temp.db, ann, CalendarRequest{"2027/03/22", 2, "Europe/Berlin", stamp});
    }
    // Paint becomes shorter: Paint's part and Roof's first part change, nothing else.
    void shortenPaint() { temp.db.run("UPDATE task SET duration = '0:45' WHERE taskno = ?", paint); }
};

// The stamps are 86400 seconds, one day, apart, so the modification times they give differ in the
// date alone: 20270314T045320Z and 20270315T045320Z.
constexpr std::int64_t FirstStamp = 1805000000, SecondStamp = 1805086400;

struct Seen {
    int sequence;
    std::string modified;
};

// Collects sequence and modification time of each event by UID. The checks in here are EXPECT
// because gtest's ASSERT returns without a value and cannot be used in a function that returns
// one.
std::map<std::string, Seen> Revisions(const std::string& text) {
    std::map<std::string, Seen> seen;
    icalcomponent* parsed = icalparser_parse_string(text.c_str());
    EXPECT_NE(parsed, nullptr);
    for (icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(parsed, ICAL_VEVENT_COMPONENT)) {
        icalproperty* modified = icalcomponent_get_first_property(event, ICAL_LASTMODIFIED_PROPERTY);
        // emplace leaves an existing entry alone and reports false, so a UID that occurs twice in
        // one export fails here.
        EXPECT_TRUE(
            seen.emplace(
                    icalcomponent_get_uid(event),
                    Seen{icalcomponent_get_sequence(event),
                         modified ? icaltime_as_ical_string(icalproperty_get_lastmodified(modified)) : ""})
                .second);
    }
    icalcomponent_free(parsed);
    return seen;
}

// All three exports use one database, because an event's revision is judged against what an
// earlier export recorded there. The order is the point: a first export, one with nothing changed,
// and one after a task was shortened.
TEST(CalendarExport, AChangedPlanKeepsItsUidsAndMovesTheChangedEvents) {
    SpringPlan plan;
    const auto first = Revisions(plan.exportAt(FirstStamp).text);
    // Seven task parts (Plan 1, Walls 3, Paint 1, Roof 2) and three reminders, the weekly one
    // counted once.
    ASSERT_EQ(first.size(), 10u);
    // A minute later, so a modification time that merely followed the clock would show up as a
    // difference.
    const auto again = Revisions(plan.exportAt(FirstStamp + 60).text);
    plan.shortenPaint();
    const auto second = Revisions(plan.exportAt(SecondStamp).text);

    const std::string id = CalendarIdentifier(plan.temp.db);
    // Paint now ends at 10:15 and not at 10:30, so Roof's first part starts earlier and grows to
    // 0:45. Roof's second part still fills the whole Thursday hour and must keep its revision.
    const std::set<std::string> changed = {"task-" + std::to_string(plan.paint) + "-part-1-" + id + "@ostrel",
                                           "task-" + std::to_string(plan.paint + 1) + "-part-1-" + id +
                                               "@ostrel"};
    // Equal sizes, together with every first UID being found again in the loop, mean that no event
    // was added or dropped.
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [uid, seen] : first) {
        SCOPED_TRACE(uid);
        EXPECT_EQ(seen.sequence, 0);
        EXPECT_EQ(seen.modified, "20270314T045320Z"); // the first stamp
        ASSERT_TRUE(again.contains(uid));
        EXPECT_EQ(again.at(uid).sequence, 0); // nothing changed, nothing moves
        EXPECT_EQ(again.at(uid).modified, seen.modified);
        ASSERT_TRUE(second.contains(uid));
        // A changed event goes from 0 to 1 and takes the second stamp; the others keep both their
        // number and their old time, although this export ran a day later.
        EXPECT_EQ(second.at(uid).sequence, changed.contains(uid) ? 1 : 0);
        EXPECT_EQ(second.at(uid).modified, changed.contains(uid) ? "20270315T045320Z" : seen.modified);
    }
}

// Where each event starts, by UID.
std::map<std::string, std::string> Starts(const std::string& text) {
    // The start is stored as local time without its zone, enough for comparing exports made for
    // the same zone.
    std::map<std::string, std::string> starts;
    icalcomponent* parsed = icalparser_parse_string(text.c_str());
    EXPECT_NE(parsed, nullptr);
    for (icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(parsed, ICAL_VEVENT_COMPONENT))
        starts[icalcomponent_get_uid(event)] = icaltime_as_ical_string(icalcomponent_get_dtstart(event));
    icalcomponent_free(parsed);
    return starts;
}

// An export begun on a later day names a task's parts as the first one did,
// also the rest of a task begun before that day (Walls goes on on Thursday
// and again on Monday).
TEST(CalendarExport, AnExportFromALaterDayNamesThePartsAsBefore) {
    SpringPlan plan;
    const std::map<std::string, std::string> first = Starts(plan.exportAt(FirstStamp).text);
    const std::string id = CalendarIdentifier(plan.temp.db);
    // Walls is paint - 1, and its third part is the half hour left over for Monday the 29th.
    const std::string wallsLast = "task-" + std::to_string(plan.paint - 1) + "-part-3-" + id + "@ostrel";
    ASSERT_TRUE(first.contains(wallsLast));
    EXPECT_EQ(first.at(wallsLast), "20270329T090000");
    // These days fall after the first part of Walls, on the day of its second, after that, and on
    // the day of its third. Each one-week window still contains the 29th, so part 3 must be there
    // every time and must not be renumbered to 1 or 2.
    for (const char* today : {"2027/03/23", "2027/03/25", "2027/03/26", "2027/03/29"}) {
        SCOPED_TRACE(today);
        const std::map<std::string, std::string> later = Starts(
            MakeCalendar(plan.temp.db, plan.ann, CalendarRequest{today, 1, "Europe/Berlin", SecondStamp})
                .text);
        EXPECT_TRUE(later.contains(wallsLast));
        for (const auto& [uid, start] : later) {
            // rfind from position 0 tests for a prefix; reminders have no parts to number and are
            // passed over.
            if (uid.rfind("task-", 0) != 0)
                continue;
            // Even the window from the 29th ends before Monday 2027/04/05, so no part can appear
            // that the two-week export did not have.
            ASSERT_TRUE(first.contains(uid)) << uid;
            EXPECT_EQ(start, first.at(uid)) << uid;
        }
    }
}

TEST(CalendarExport, EachDatabaseHasItsOwnIdentifier) {
    test::TempDatabase one, other;
    const std::string id = CalendarIdentifier(one.db);
    EXPECT_EQ(CalendarIdentifier(one.db), id);
    // A second connection to the same database shows that the identifier is stored there and not
    // merely remembered by the first Database object.
    Database again(one.location());
    EXPECT_EQ(CalendarIdentifier(again), id);
    EXPECT_NE(CalendarIdentifier(other.db), id);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
}

// The zone as clients read it: its Olson name, and only the rules from the
// first exported time on, every repetition's end in UTC.
TEST(CalendarExport, TheZoneHoldsOnlyTheRulesOfTheExportedTimes) {
    SpringPlan plan;
    const std::string text = plan.exportAt(FirstStamp).text;
    // libical puts a prefix containing this word before the names of its built-in zones; clients
    // should see the plain Olson name.
    EXPECT_EQ(text.find("freeassociation"), std::string::npos);
    icalcomponent* parsed = icalparser_parse_string(text.c_str());
    ASSERT_NE(parsed, nullptr);
    icalcomponent* zone = icalcomponent_get_first_component(parsed, ICAL_VTIMEZONE_COMPONENT);
    ASSERT_NE(zone, nullptr);
    // The call goes on from the zone found above, so a null result means that there is exactly
    // one.
    EXPECT_EQ(icalcomponent_get_next_component(parsed, ICAL_VTIMEZONE_COMPONENT), nullptr);
    EXPECT_STREQ(icalproperty_get_tzid(icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY)),
                 "Europe/Berlin");
    int observances = 0;
    for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT), ++observances) {
        const icaltimetype start = icalcomponent_get_dtstart(part);
        // The date is compared as one number, year, month and day in turn: 2027, 3 and 21 give
        // 20270321, the day before the first exported one.
        EXPECT_GE(start.year * 10000 + start.month * 100 + start.day, 20270321)
            << icaltime_as_ical_string(start);
        if (icalproperty* rule = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype repeat = icalproperty_get_rrule(rule);
            // A null time means that the rule names no end date, and then there is nothing to
            // check.
            if (!icaltime_is_null_time(repeat.until)) {
                EXPECT_TRUE(icaltime_is_utc(repeat.until));
            }
        }
    }
    // The export spans the change on March 28, so it needs at least one entry for standard time
    // and one for summer time. The upper limit catches a zone written with its long history.
    EXPECT_GE(observances, 2);
    EXPECT_LT(observances, 8);
    icalcomponent_free(parsed);

    // With UTC as the zone the times are in UTC and no zone is written.
    const CalendarExport utc =
        MakeCalendar(plan.temp.db, plan.ann, CalendarRequest{"2027/03/22", 2, "Etc/UTC", FirstStamp});
    EXPECT_EQ(utc.text.find("VTIMEZONE"), std::string::npos);
    // The frame's 09:00 is taken as 09:00 UTC and not converted. The line end in the search makes
    // sure that the Z is the last character.
    EXPECT_NE(utc.text.find("DTSTART:20270322T090000Z\r\n"), std::string::npos) << utc.text;
}

// A database made before the calendar kept its revisions gets the tables when it is opened.
TEST(CalendarExport, AnOlderDatabaseGetsTheCalendarTables) {
    test::TempDatabase temp;
    // The database is first made with the current tables and then taken back to the older state:
    // both tables go, and the version mark is set to 3 so that opening it starts the upgrade.
    temp.db.exec("DROP TABLE dbsetting");
    temp.db.exec("DROP TABLE calendarevent");
    // A server database carries its schema version in a table comment, SQLite in user_version.
    temp.db.exec(temp.db.isServer() ? "COMMENT ON TABLE dbaccess IS 'Ostrel schema 3'"
                                    : "PRAGMA user_version = 3");
    // Opened only now, since the upgrade happens on opening; temp.db was already open and would
    // not get the tables.
    Database db(temp.location());
    const std::string id = CalendarIdentifier(db);
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM dbsetting"), 1);
    db.run("INSERT INTO calendarevent (uid, hash, revision, modified) VALUES ('a', 'h', 0, 0)");
    // The same uid with another hash and revision has to be refused, so the upgraded table must
    // have its key and not just its columns.
    EXPECT_THROW(db.run("INSERT INTO calendarevent (uid, hash, revision, modified) VALUES ('a', 'g', 1, 0)"),
                 DbError);
    if (!db.isServer()) {
        EXPECT_EQ(db.queryInt("PRAGMA user_version"), Database::SchemaVersion);
    }
}

// What a program prints, and whether it ended well.
std::string Output(const std::string& command, int& status) {
    std::string out;
    // The command goes through a shell, which is why paths are quoted beforehand. Error output is
    // joined in so that a failing reader's message shows up in the test's report.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    char buffer[4096];
    // Reads until the program closes its output. Closing the pipe earlier could cut the program
    // off while it is still writing.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // pclose waits for the program and returns its wait status, which is 0 only when it exited
    // with code 0.
    status = pclose(pipe);
    return out;
}

// Sorting makes the order in which a reader prints its lines irrelevant. Repeated lines are kept,
// so an event shown twice still fails the comparison.
std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Single quotes keep spaces and other special characters from the shell, as long as the path has
// no single quote itself.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Three calendar programs of the system read the export as a person's
// calendar would: every event at its local time on both sides of the change
// to summer time, and after the plan changed the same events again, the
// changed ones with a higher SEQUENCE, none twice.
TEST(CalendarExport, CalendarProgramsReadEveryEventAtItsLocalTime) {
    SpringPlan plan;
    // The reader scripts are found beside this source file, so the path known at compile time must
    // still be valid when the test runs.
    const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
    // The same directory is passed for both exports, so whatever is kept there after the first is
    // still present when the second is read.
    const std::filesystem::path khalDir = plan.temp.dir / "khal";
    // Appended after the file name for each reader: the first day, the 14 days that match
    // exportAt's two weeks, and the zone.
    const std::string span = " 2027-03-22 14 Europe/Berlin";
    const std::vector<std::string> readers = {
        "bash " + Quoted(here / "khal_reads.sh") + " " + Quoted(khalDir),
        "/usr/bin/python3 " + Quoted(here / "ical_reads.py") + " icalendar",
        "/usr/bin/python3 " + Quoted(here / "ical_reads.py") + " vobject",
    };

    const std::string id = CalendarIdentifier(plan.temp.db);
    auto uid = [&](const std::string& what) { return what + "-" + id + "@ostrel"; };
    const std::string plan1 = uid("task-" + std::to_string(plan.paint - 2) + "-part-1");
    std::vector<std::string> events;
    // The list holds the number of parts of Plan, Walls, Paint and Roof, whose numbers run from
    // paint - 2 to paint + 1. With the three reminders this makes the same ten events as above.
    for (int task = 0; task < 4; ++task)
        for (int part = 1; part <= std::vector{1, 3, 1, 2}[task]; ++part)
            events.push_back(
                uid("task-" + std::to_string(plan.paint - 2 + task) + "-part-" + std::to_string(part)));
    for (const char* reminder : {"reminder-S-1", "reminder-D-1", "reminder-W-1"})
        events.push_back(uid(reminder));
    // Repetitions are written out one by one: six for the bins, five for the vitamins, one for the
    // dentist. Start and end are equal because reminders have no length, and the clock times stay
    // the same before and after March 28.
    const std::vector<std::string> reminders = {
        "at 2027-03-22 20:00 2027-03-22 20:00 Bins out", "at 2027-03-24 20:00 2027-03-24 20:00 Bins out",
        "at 2027-03-26 20:00 2027-03-26 20:00 Bins out", "at 2027-03-29 20:00 2027-03-29 20:00 Bins out",
        "at 2027-03-31 20:00 2027-03-31 20:00 Bins out", "at 2027-04-02 20:00 2027-04-02 20:00 Bins out",
        "at 2027-03-26 07:30 2027-03-26 07:30 Vitamins", "at 2027-03-27 07:30 2027-03-27 07:30 Vitamins",
        "at 2027-03-28 07:30 2027-03-28 07:30 Vitamins", "at 2027-03-29 07:30 2027-03-29 07:30 Vitamins",
        "at 2027-03-30 07:30 2027-03-30 07:30 Vitamins", "at 2027-03-31 09:30 2027-03-31 09:30 Dentist",
    };
    // Adds what both rounds share, the reminders and one line with the sequence number for each
    // event, then sorts as SortedLines does, so that the two vectors can be compared directly.
    auto expected = [&](std::vector<std::string> tasks, const std::set<std::string>& changed) {
        tasks.insert(tasks.end(), reminders.begin(), reminders.end());
        for (const std::string& event : events)
            tasks.push_back("event " + event + (changed.contains(event) ? " 1" : " 0"));
        std::sort(tasks.begin(), tasks.end());
        return tasks;
    };
    const auto before = expected(
        {
            "at 2027-03-22 09:00 2027-03-22 10:30 Plan",
            "at 2027-03-22 10:30 2027-03-22 11:00 Walls",
            "at 2027-03-25 14:00 2027-03-25 15:00 Walls",
            "at 2027-03-29 09:00 2027-03-29 09:30 Walls",
            "at 2027-03-29 09:30 2027-03-29 10:30 Paint",
            "at 2027-03-29 10:30 2027-03-29 11:00 Roof",
            "at 2027-04-01 14:00 2027-04-01 15:00 Roof",
        },
        {});
    // Only two lines differ from before: Paint ends at 10:15, and Roof takes over from there until
    // the frame ends at 11:00.
    const auto after = expected(
        {
            "at 2027-03-22 09:00 2027-03-22 10:30 Plan",
            "at 2027-03-22 10:30 2027-03-22 11:00 Walls",
            "at 2027-03-25 14:00 2027-03-25 15:00 Walls",
            "at 2027-03-29 09:00 2027-03-29 09:30 Walls",
            "at 2027-03-29 09:30 2027-03-29 10:15 Paint",
            "at 2027-03-29 10:15 2027-03-29 11:00 Roof",
            "at 2027-04-01 14:00 2027-04-01 15:00 Roof",
        },
        {uid("task-" + std::to_string(plan.paint) + "-part-1"),
         uid("task-" + std::to_string(plan.paint + 1) + "-part-1")});
    EXPECT_NE(std::find(before.begin(), before.end(), "event " + plan1 + " 0"), before.end());

    // The order must stay: the first export records the revisions, then Paint is shortened, and
    // the second export has to raise just the two events named in after.
    for (const auto& [stamp, want] : {std::pair{FirstStamp, before}, std::pair{SecondStamp, after}}) {
        if (stamp == SecondStamp)
            plan.shortenPaint();
        const std::filesystem::path file = plan.temp.dir / ("plan-" + std::to_string(stamp) + ".ics");
        ASSERT_EQ(WriteCalendarFile(file, plan.exportAt(stamp).text), std::nullopt);
        for (const std::string& reader : readers) {
            SCOPED_TRACE(reader + " at " + std::to_string(stamp));
            int status = 0;
            const std::string out = Output(reader + " " + Quoted(file) + span, status);
            // A reader that failed ends the test here, with its own output as the message, since
            // comparing its lines would say nothing more.
            ASSERT_EQ(status, 0) << out;
            EXPECT_EQ(SortedLines(out), want) << out;
        }
    }
}

TEST(CalendarExport, WithoutAKnownZoneTimesStayLocal) {
    test::TempDatabase temp;
    Seed seed(temp.db);
    const int ann = seed.user("Ann");
    seed.singleReminder(ann, "Dentist", "2026/12/15", "09:30 PM");
    for (const std::string zone : {"", "Nowhere/Atlantis"}) {
        // A zone name that cannot be resolved must neither fail the export nor turn the times into
        // UTC.
        const CalendarExport calendar = MakeCalendar(temp.db, ann, CalendarRequest{"2026/12/14", 8, zone, 0});
        icalcomponent* parsed = icalparser_parse_string(calendar.text.c_str());
        ASSERT_NE(parsed, nullptr);
        EXPECT_EQ(icalcomponent_get_first_component(parsed, ICAL_VTIMEZONE_COMPONENT), nullptr);
        icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT);
        ASSERT_NE(event, nullptr);
        // 09:30 PM becomes 213000 with neither a Z nor a zone name behind it, which is a floating
        // time: clients show it at that hour wherever they are.
        EXPECT_EQ(Describe(event), "20261215T213000 PT0S alarm PT0S") << zone;
        icalcomponent_free(parsed);
    }
}

TEST(CalendarExport, TextThatIsNotUtf8LeavesAsReplacementCharacters) {
    test::TempDatabase temp;
    Seed seed(temp.db);
    if (temp.db.isServer()) {
        // A server keeps only UTF-8, so no such text can reach its export.
        EXPECT_THROW(seed.user("Ann\xE9"), DbError);
        return;
    }
    // Every stored text of the file broken another way: a Latin-1 byte, a cut-off
    // sequence, a surrogate, an overlong form, a stray continuation byte.
    const Key ann = seed.user("Ann\xE9");
    const Key shed = seed.project(ann, "Shed\xE2\x82", "2026/12/14", "2027/01/31");
    // The name and the notes are broken in different ways, since they leave through different
    // lines, SUMMARY and DESCRIPTION.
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
    // ASSERT, because an export that lacked the task or the reminder would pass the byte check
    // below without testing their texts.
    ASSERT_EQ(calendar.tasks, 1);
    ASSERT_EQ(calendar.reminders, 1);
    // All else is ASCII: every other byte belongs to a U+FFFD.
    const std::string& text = calendar.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) < 0x80)
            continue;
        ASSERT_EQ(text.substr(i, 3), "\xEF\xBF\xBD") << "at " << i << " of\n" << text;
        // Together with the loop's own step this moves past all three bytes of the replacement
        // character.
        i += 2;
    }
    // One character stands for each broken piece, not for each text. The cut-off E2 82 is the
    // start of a valid sequence and gives one; in ED A0 80 no byte can join the one before, which
    // gives three; C0 AF gives two in the same way.
    const std::string R = "\xEF\xBF\xBD";
    // The line end belongs to the search, so a surplus replacement character at the end of a text
    // would be noticed too.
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
    // The name comes back as stored, angle brackets included; escaping it is left to whoever
    // displays it.
    EXPECT_EQ(CalendarOwner(temp.db, bob), std::optional<std::string>("Björn <b>"));
    // Bob was added last, so the next number belongs to no user, and the answer is an empty
    // optional and not an empty name.
    EXPECT_EQ(CalendarOwner(temp.db, bob + 1), std::nullopt);
}

TEST(CalendarExport, AFileThatCannotBeWrittenIsTold) {
    test::TempDatabase temp;
    // The directory "missing" was never made, so the file cannot be opened for writing. The result
    // is a notice to show to the user, where a successful write returns nullopt.
    const auto notice = WriteCalendarFile(temp.dir / "missing" / "Calendar.ics", "BEGIN:VCALENDAR");
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->icon, PromptIcon::Error);
    // Only the end of the path is looked for, because the temporary directory before it differs
    // from run to run.
    EXPECT_NE(notice->text.find("missing/Calendar.ics"), std::string::npos);
}

} // namespace
} // namespace ostrel
