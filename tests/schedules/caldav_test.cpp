// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/caldavpublish.hpp"
#include "schedules/caldavxml.hpp"
#include "schedules/curlhttp.hpp"

#include "support/radicale.hpp"
#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using test::Radicale;
using test::Seed;

// What python3-caldav finds on the calendar (a calendar-query REPORT), a line per event:
// "UID|start|length|summary", sorted.
std::vector<std::string> ReadBack(const Radicale& server, const std::string& command, const std::string& url,
                                  const std::vector<std::string>& more = {}) {
    const Radicale::Output output = server.client(command, url, more);
    std::string all;
    for (const std::string& line : output.lines)
        all += line + "\n";
    EXPECT_EQ(output.status, 0) << all;
    return output.lines;
}

// The summaries and times of the lines, without the UIDs' database part.
std::vector<std::string> Summaries(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const std::size_t bar = line.find('|');
        std::string uid = line.substr(0, bar);
        const std::size_t id = uid.rfind('-');
        if (uid.ends_with("@ostrel") && id != std::string::npos)
            uid = uid.substr(0, id);
        out.push_back(uid + line.substr(bar));
    }
    return out;
}

// A small plan: Mondays from 9 to the end of the 11 o'clock hour for the shed, two tasks, and a reminder.
struct Plan {
    test::TempDatabase temp;
    Database& db = temp.db;
    Seed seed{db};
    Key ann = seed.user("Ann");
    Key shed = seed.project(ann, "Shed", "2026/12/14", "2027/01/31");
    Key plan = seed.finalTask(ann, shed, seed.root(shed), "Plan", "1:30", 1);
    Key walls = seed.finalTask(ann, shed, seed.root(shed), "Walls", "2:0", 2);
    Key frame = seed.weeklyFrame(ann, shed, 0, {"2", "09 AM", "11 AM"});
    Key dentist = seed.singleReminder(ann, "Dentist", "2026/12/15", "09:30 AM");

    std::vector<CaldavEvent> events() {
        return CaldavEvents(db, ann, CalendarRequest{"2026/12/14", 2, "UTC", 1797000000});
    }
};

std::string Uid(const char* kind, Key number, int part) {
    return std::string(kind) + "-" + std::to_string(number) +
           (part > 0 ? "-part-" + std::to_string(part) : "");
}

struct Publishing {
    Radicale& server;
    Plan& plan;
    std::unique_ptr<HttpClient> http;
    CaldavAccount account;
    std::string password = Radicale::Password;

    Publishing(Radicale& s, Plan& p, const std::string& address)
        : server(s), plan(p),
          http(MakeCurlHttp(CurlOptions{s.caFile(), 10})), account{address, Radicale::User, {}} {}

    PublishResult round() {
        const CaldavState before = ReadCaldavState(plan.db, plan.ann);
        PublishResult result = PublishToCaldav(*http, account, password, plan.events(), before);
        SaveCaldavState(plan.db, plan.ann, before, result.state);
        if (!result.calendar.empty())
            account.calendar = result.calendar;
        return result;
    }
};

TEST(CaldavAddress, HttpsAnywhereHttpOnlyHere) {
    const struct {
        const char* address;
        bool usable;
    } cases[] = {
        {"https://cloud.example.org/remote.php/dav/", true},
        {"https://[2001:db8::1]:8443/dav/", true},
        {"http://localhost:5232/", true},
        {"http://127.0.0.1:5232/ann/", true},
        {"http://[::1]:5232/", true},
        {"HTTP://LOCALHOST/", true},
        {"http://cloud.example.org/dav/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost.example.org/", false},
        {"https://ann:secret@cloud.example.org/", false},
        {"ftp://cloud.example.org/", false},
        {"cloud.example.org/dav", false},
        {"https:///dav", false},
        {"https://cloud.example.org/my calendar/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!HttpAddressProblem(c.address).has_value(), c.usable) << c.address;
}

TEST(CaldavXml, ReadsMultistatusWhateverThePrefixes) {
    const std::string body = R"(<?xml version="1.0"?>
<!-- a comment -->
<x:multistatus xmlns:x="DAV:" xmlns:cal="urn:ietf:params:xml:ns:caldav">
 <x:response><x:href>/dav/calendars/ann/</x:href>
  <x:propstat><x:prop><x:resourcetype><x:collection/></x:resourcetype></x:prop>
   <x:status>HTTP/1.1 200 OK</x:status></x:propstat></x:response>
 <response xmlns="DAV:"><href>/dav/calendars/ann/work%20&amp;%20home/</href>
  <propstat><prop><resourcetype><collection/><cal:calendar/></resourcetype>
   <cal:supported-calendar-component-set><cal:comp name="VEVENT"/></cal:supported-calendar-component-set>
   <displayname><![CDATA[Work & <home>]]></displayname><getetag>"a&#x42;c"</getetag></prop>
   <status>HTTP/1.1 200 OK</status></propstat>
  <propstat><prop><cal:calendar-home-set/></prop><status>HTTP/1.1 404 Not Found</status></propstat></response>
 <x:response><x:href>/dav/calendars/ann/tasks/</x:href>
  <x:propstat><x:prop><x:resourcetype><x:collection/><cal:calendar/></x:resourcetype>
   <cal:supported-calendar-component-set><cal:comp name="VTODO"/></cal:supported-calendar-component-set>
  </x:prop><x:status>HTTP/1.1 200 OK</x:status></x:propstat></x:response>
</x:multistatus>)";
    const auto found = ParseMultistatus(body);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 3u);
    EXPECT_FALSE((*found)[0].calendar);
    EXPECT_TRUE((*found)[0].collection);
    EXPECT_EQ((*found)[1].href, "/dav/calendars/ann/work%20&%20home/");
    EXPECT_TRUE((*found)[1].calendar && (*found)[1].eventsAllowed);
    EXPECT_EQ((*found)[1].displayName, "Work & <home>");
    EXPECT_EQ((*found)[1].etag, "\"aBc\"");
    EXPECT_TRUE((*found)[1].homes.empty()); // its propstat said 404
    EXPECT_TRUE((*found)[2].calendar);
    EXPECT_FALSE((*found)[2].eventsAllowed); // tasks only

    for (const char* broken :
         {"", "<multistatus xmlns=\"DAV:\">", "<a:multistatus xmlns=\"DAV:\"/>",
          "<multistatus xmlns=\"DAV:\"><response></multistatus>", "<multistatus xmlns=\"other\"/>",
          "<multistatus xmlns=\"DAV:\">&bogus;</multistatus>"})
        EXPECT_FALSE(ParseMultistatus(broken)) << broken;
}

TEST(CaldavRetry, WaitsLongerAfterEachFailureUpToAQuarterHour) {
    const std::pair<int, int> cases[] = {{1, 30}, {2, 60}, {3, 120}, {5, 480}, {6, 900}, {40, 900}};
    for (const auto& [failures, seconds] : cases)
        EXPECT_EQ(CaldavRetrySeconds(failures), seconds) << failures;
}

TEST(CaldavEvents, OneCalendarObjectPerEventWithAStableHash) {
    Plan plan;
    const std::vector<CaldavEvent> first = plan.events();
    // Plan and the first part of Walls on the 14th, the rest of Walls on the 21st, the dentist.
    ASSERT_EQ(first.size(), 4u);
    for (const CaldavEvent& event : first) {
        EXPECT_TRUE(event.ics.starts_with("BEGIN:VCALENDAR")) << event.ics;
        EXPECT_EQ(event.ics.find("BEGIN:VEVENT"), event.ics.rfind("BEGIN:VEVENT")) << event.ics;
        EXPECT_NE(event.ics.find("UID:" + event.uid), std::string::npos);
    }
    // Made again later: the same content, though its stamp moved.
    const std::vector<CaldavEvent> again =
        CaldavEvents(plan.db, plan.ann, {"2026/12/14", 2, "UTC", 1797003600});
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(again[i].ics, first[i].ics);
        EXPECT_EQ(again[i].hash, first[i].hash);
    }
}

TEST(CaldavDiscovery, FindsTheCalendarFromEveryKindOfAddress) {
    Radicale server;
    const std::string calendar = ReadBack(server, "make", server.principal(), {"work"}).at(0);
    auto http = MakeCurlHttp();
    for (const std::string& address :
         {server.origin() + "/", server.principal(), calendar, calendar.substr(0, calendar.size() - 1)}) {
        const PublishResult found = FindCaldavCalendar(*http, address, Radicale::User, Radicale::Password);
        EXPECT_EQ(found.outcome, PublishOutcome::Published) << address << " " << found.detail;
        EXPECT_EQ(found.calendar, calendar) << address;
    }
    const struct {
        std::string address, password;
        PublishOutcome outcome;
    } refused[] = {
        {server.principal(), "wrong", PublishOutcome::WrongPassword},
        {server.origin() + "/nobody/nothing/", Radicale::Password, PublishOutcome::Refused},
        {"http://cloud.example.org/", Radicale::Password, PublishOutcome::BadAddress},
    };
    for (const auto& c : refused)
        EXPECT_EQ(FindCaldavCalendar(*http, c.address, Radicale::User, c.password).outcome, c.outcome)
            << c.address;
}

TEST(CaldavDiscovery, AHomeWithoutCalendarIsNoCalendar) {
    Radicale server;
    auto http = MakeCurlHttp();
    // Radicale makes the user's home at the first request; it holds no calendar yet.
    const PublishResult found =
        FindCaldavCalendar(*http, server.principal(), Radicale::User, Radicale::Password);
    EXPECT_EQ(found.outcome, PublishOutcome::NoCalendar);
}

TEST(CaldavPublish, KeepsTheCalendarWithThePlanAndLeavesOwnEventsAlone) {
    Radicale server;
    const std::string calendar = ReadBack(server, "make", server.principal(), {"work"}).at(0);
    ReadBack(server, "add", calendar, {"own-1", "Dentist of my own"});
    Plan plan;
    Publishing publishing(server, plan, server.principal());

    PublishResult result = publishing.round();
    ASSERT_EQ(result.outcome, PublishOutcome::Published) << result.detail;
    EXPECT_EQ(result.calendar, calendar);
    EXPECT_EQ(result.created, 4);
    EXPECT_EQ(result.waiting, 0);
    const std::string ann = std::to_string(plan.ann);
    EXPECT_EQ(Summaries(ReadBack(server, "events", calendar)),
              (std::vector<std::string>{
                  "own-1|2026-12-21 09:00|1:00:00|Dentist of my own",
                  "reminder-S-" + std::to_string(plan.dentist) + "|2026-12-15 09:30|0:00:00|Dentist",
                  Uid("task", plan.plan, 1) + "|2026-12-14 09:00|1:30:00|Plan",
                  Uid("task", plan.walls, 1) + "|2026-12-14 10:30|1:30:00|Walls",
                  Uid("task", plan.walls, 2) + "|2026-12-21 09:00|0:30:00|Walls",
              }));

    // Nothing changed: nothing is sent.
    result = publishing.round();
    EXPECT_EQ(result.created + result.changed + result.deleted, 0);

    // A longer task and an earlier, longer frame: the events move in place,
    // and the part Walls no longer needs goes.
    plan.db.run("UPDATE task SET duration = '2:0' WHERE taskno = ?", plan.plan);
    plan.db.run("UPDATE timeframeweek SET starttime = '08 AM' WHERE timeframeno = ?", plan.frame);
    result = publishing.round();
    ASSERT_EQ(result.outcome, PublishOutcome::Published) << result.detail;
    EXPECT_EQ(result.changed, 2);
    EXPECT_EQ(result.deleted, 1);
    EXPECT_EQ(Summaries(ReadBack(server, "events", calendar)),
              (std::vector<std::string>{
                  "own-1|2026-12-21 09:00|1:00:00|Dentist of my own",
                  "reminder-S-" + std::to_string(plan.dentist) + "|2026-12-15 09:30|0:00:00|Dentist",
                  Uid("task", plan.plan, 1) + "|2026-12-14 08:00|2:00:00|Plan",
                  Uid("task", plan.walls, 1) + "|2026-12-14 10:00|2:00:00|Walls",
              }));

    // A task removed from the plan: its events go, the others stay.
    plan.db.run("DELETE FROM task WHERE taskno = ?", plan.walls);
    result = publishing.round();
    EXPECT_EQ(result.deleted, 1);
    EXPECT_EQ(Summaries(ReadBack(server, "events", calendar)),
              (std::vector<std::string>{
                  "own-1|2026-12-21 09:00|1:00:00|Dentist of my own",
                  "reminder-S-" + std::to_string(plan.dentist) + "|2026-12-15 09:30|0:00:00|Dentist",
                  Uid("task", plan.plan, 1) + "|2026-12-14 08:00|2:00:00|Plan",
              }));

    // Nothing wanted any more (publishing stopped): only Ostrel's events go.
    result = PublishToCaldav(*publishing.http, publishing.account, publishing.password, {},
                             ReadCaldavState(plan.db, plan.ann));
    EXPECT_EQ(result.deleted, 2);
    EXPECT_TRUE(result.state.empty());
    EXPECT_EQ(ReadBack(server, "events", calendar),
              (std::vector<std::string>{"own-1|2026-12-21 09:00|1:00:00|Dentist of my own"}));
}

TEST(CaldavPublish, AnEventChangedOnTheServerIsFetchedAgainAndOverwritten) {
    Radicale server;
    const std::string calendar = ReadBack(server, "make", server.principal(), {"work"}).at(0);
    Plan plan;
    Publishing publishing(server, plan, calendar);
    ASSERT_EQ(publishing.round().outcome, PublishOutcome::Published);
    // Another client edits Ostrel's event for the plan task: its ETag moves.
    const CaldavState state = ReadCaldavState(plan.db, plan.ann);
    const auto ours = std::find_if(state.begin(), state.end(), [&](const auto& entry) {
        return entry.first.starts_with(Uid("task", plan.plan, 1) + "-");
    });
    ASSERT_NE(ours, state.end());
    ReadBack(server, "add", calendar, {ours->first, "Edited elsewhere"});
    ASSERT_NE(ReadCaldavState(plan.db, plan.ann), CaldavState{});
    bool edited = false;
    for (const std::string& line : ReadBack(server, "events", calendar))
        edited = edited || line.find("Edited elsewhere") != std::string::npos;
    ASSERT_TRUE(edited);

    plan.db.run("UPDATE timeframeweek SET starttime = '08 AM' WHERE timeframeno = ?", plan.frame);
    const PublishResult result = publishing.round();
    ASSERT_EQ(result.outcome, PublishOutcome::Published) << result.detail;
    EXPECT_EQ(result.rejected, 0);
    EXPECT_EQ(result.waiting, 0);
    for (const std::string& line : ReadBack(server, "events", calendar))
        EXPECT_EQ(line.find("Edited elsewhere"), std::string::npos) << line;
}

TEST(CaldavPublish, ChangesWaitWhileTheServerIsAwayAndGoOutWhenItIsBack) {
    Radicale server;
    const std::string calendar = ReadBack(server, "make", server.principal(), {"work"}).at(0);
    Plan plan;
    Publishing publishing(server, plan, server.principal());
    ASSERT_EQ(publishing.round().outcome, PublishOutcome::Published);

    server.stop();
    plan.db.run("UPDATE task SET duration = '2:0' WHERE taskno = ?", plan.plan);
    PublishResult result = publishing.round();
    EXPECT_EQ(result.outcome, PublishOutcome::Offline);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_EQ(result.waiting, 3); // both of Walls' parts move with Plan
    result = publishing.round();
    EXPECT_EQ(result.outcome, PublishOutcome::Offline);

    server.start();
    result = publishing.round();
    ASSERT_EQ(result.outcome, PublishOutcome::Published) << result.detail;
    EXPECT_EQ(result.changed, 3);
    EXPECT_EQ(result.waiting, 0);
    EXPECT_EQ(Summaries(ReadBack(server, "events", calendar)),
              (std::vector<std::string>{
                  "reminder-S-" + std::to_string(plan.dentist) + "|2026-12-15 09:30|0:00:00|Dentist",
                  Uid("task", plan.plan, 1) + "|2026-12-14 09:00|2:00:00|Plan",
                  Uid("task", plan.walls, 1) + "|2026-12-14 11:00|1:00:00|Walls",
                  Uid("task", plan.walls, 2) + "|2026-12-21 09:00|1:00:00|Walls",
              }));
}

TEST(CaldavPublish, AWrongPasswordChangesNothingAndIsNeverRepeated) {
    Radicale server;
    const std::string calendar = ReadBack(server, "make", server.principal(), {"work"}).at(0);
    Plan plan;
    Publishing publishing(server, plan, calendar);
    ASSERT_EQ(publishing.round().outcome, PublishOutcome::Published);
    const CaldavState before = ReadCaldavState(plan.db, plan.ann);

    plan.db.run("DELETE FROM task WHERE taskno = ?", plan.walls);
    publishing.password = "not-the-password";
    const PublishResult result = publishing.round();
    EXPECT_EQ(result.outcome, PublishOutcome::WrongPassword);
    EXPECT_EQ(result.deleted, 0);
    EXPECT_EQ(ReadCaldavState(plan.db, plan.ann), before);
    EXPECT_EQ(ReadBack(server, "events", calendar).size(), 4u);
    EXPECT_EQ(result.detail.find("not-the-password"), std::string::npos);
}

TEST(CaldavPublish, OverTlsWithTheCertificatesAuthorityOnly) {
    Radicale server(true);
    const std::string calendar = ReadBack(server, "make", server.principal(), {"work"}).at(0);
    ASSERT_TRUE(calendar.starts_with("https://")) << calendar;
    Plan plan;
    // The system's store does not know the test's authority: the certificate is refused.
    auto system = MakeCurlHttp();
    const PublishResult refused =
        PublishToCaldav(*system, {calendar, Radicale::User, {}}, Radicale::Password, plan.events(), {});
    EXPECT_EQ(refused.outcome, PublishOutcome::Offline);
    EXPECT_NE(refused.detail.find("certificate"), std::string::npos) << refused.detail;
    EXPECT_EQ(refused.created, 0);

    Publishing publishing(server, plan, server.principal());
    const PublishResult result = publishing.round();
    ASSERT_EQ(result.outcome, PublishOutcome::Published) << result.detail;
    EXPECT_EQ(ReadBack(server, "events", calendar).size(), 4u);
}

TEST(CaldavPublish, ThePasswordIsKeptNowhereInTheDatabase) {
    Radicale server;
    const std::string calendar = ReadBack(server, "make", server.principal(), {"work"}).at(0);
    Plan plan;
    SaveCaldavAccount(plan.db, plan.ann, {server.principal(), Radicale::User, {}});
    Publishing publishing(server, plan, server.principal());
    ASSERT_EQ(publishing.round().outcome, PublishOutcome::Published);
    SaveCaldavAccount(plan.db, plan.ann, publishing.account);
    EXPECT_EQ(ReadCaldavAccount(plan.db, plan.ann), publishing.account);
    EXPECT_EQ(CaldavUsers(plan.db), std::vector<Key>{plan.ann});
    EXPECT_EQ(ReadCaldavState(plan.db, plan.ann).size(), 4u);

    Statement rows = plan.db.prepare("SELECT name, value FROM dbsetting");
    while (rows.step())
        EXPECT_EQ((rows.getText(0) + rows.getText(1)).find(Radicale::Password), std::string::npos);
    if (!plan.temp.server) {
        std::ifstream file(plan.db.file(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(Radicale::Password), std::string::npos);
    }
    // Another address starts afresh; forgetting removes it all.
    SaveCaldavAccount(plan.db, plan.ann, {calendar, Radicale::User, calendar});
    EXPECT_TRUE(ReadCaldavState(plan.db, plan.ann).empty());
    ForgetCaldavAccount(plan.db, plan.ann);
    EXPECT_FALSE(ReadCaldavAccount(plan.db, plan.ann));
    EXPECT_TRUE(CaldavUsers(plan.db).empty());
}

} // namespace
} // namespace ostrel

namespace ostrel {
namespace {

// A server that answers from a script, in order, and keeps every request.
class ScriptedHttp : public HttpClient {
public:
    struct Step {
        std::string method, url;
        HttpResponse answer;
    };
    explicit ScriptedHttp(std::vector<Step> steps) : m_steps(std::move(steps)) {}

    HttpResponse send(const HttpRequest& request, const std::string&, const std::string&) override {
        sent.push_back(request);
        if (m_next >= m_steps.size()) {
            ADD_FAILURE() << "unexpected " << request.method << " " << request.url;
            return HttpResponse{"no more answers", 0, {}, {}};
        }
        const Step& step = m_steps[m_next++];
        EXPECT_EQ(request.method + " " + request.url, step.method + " " + step.url);
        return step.answer;
    }
    bool allAsked() const { return m_next == m_steps.size(); }
    std::string header(std::size_t i, const std::string& name) const {
        for (const auto& [key, value] : sent.at(i).headers)
            if (key == name)
                return value;
        return "(none)";
    }

    std::vector<HttpRequest> sent;

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};

HttpResponse Answer(int status, HttpHeaders headers = {}, std::string body = {}) {
    return HttpResponse{{}, status, std::move(headers), std::move(body)};
}

std::string Multistatus(const std::string& href, const std::string& props) {
    return "<d:multistatus xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:response><d:href>" +
           href + "</d:href><d:propstat><d:prop>" + props +
           "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>";
}

const std::string CalendarType = "<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>";
const std::string Cal = "https://dav.example.org/dav/work/";

std::string Ics(const std::string& uid, const std::string& summary) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:" + uid + "\r\nSUMMARY:" + summary +
           "\r\nDTSTART:20261214T090000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

CaldavEvent Event(const std::string& uid, const std::string& hash) {
    return CaldavEvent{uid, Ics(uid, "Plan"), hash};
}

TEST(CaldavScripted, TheWellKnownEntryLeadsToTheCalendarOnlyOverHttps) {
    ScriptedHttp http({
        {"PROPFIND", "https://dav.example.org/", Answer(404)},
        {"PROPFIND", "https://dav.example.org/.well-known/caldav", Answer(301, {{"location", "/dav/work"}})},
        {"PROPFIND", "https://dav.example.org/dav/work",
         Answer(207, {}, Multistatus("/dav/work/", CalendarType))},
    });
    const PublishResult found = FindCaldavCalendar(http, "https://dav.example.org/", "ann", "pw");
    EXPECT_EQ(found.outcome, PublishOutcome::Published);
    EXPECT_EQ(found.calendar, Cal);
    EXPECT_TRUE(http.allAsked());
    EXPECT_EQ(http.header(0, "Depth"), "0");

    // A home with a read-only calendar of events first, a calendar of tasks, then the one to take.
    const std::string home =
        "<d:multistatus xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
        "<d:response><d:href>/home/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/></"
        "d:resourcetype>"
        "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
        "<d:response><d:href>/home/birthdays/</d:href><d:propstat><d:prop>" +
        CalendarType +
        "<d:current-user-privilege-set><d:privilege><d:read/></d:privilege></d:current-user-privilege-set>"
        "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
        "<d:response><d:href>/home/tasks/</d:href><d:propstat><d:prop>" +
        CalendarType +
        "<c:supported-calendar-component-set><c:comp name=\"VTODO\"/></c:supported-calendar-component-set>"
        "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>"
        "<d:response><d:href>https://dav.example.org/home/personal/</d:href><d:propstat><d:prop>" +
        CalendarType +
        "<d:current-user-privilege-set><d:privilege><d:read/></d:privilege><d:privilege><d:write/></"
        "d:privilege>"
        "</d:current-user-privilege-set></d:prop><d:status>HTTP/1.1 200 "
        "OK</d:status></d:propstat></d:response>"
        "</d:multistatus>";
    ScriptedHttp principal({
        {"PROPFIND", "https://dav.example.org/dav/",
         Answer(207, {},
                Multistatus("/dav/", "<d:current-user-principal><d:href>/principals/ann/</d:href>"
                                     "</d:current-user-principal>"))},
        {"PROPFIND", "https://dav.example.org/principals/ann/",
         Answer(207, {},
                Multistatus("/principals/ann/",
                            "<c:calendar-home-set><d:href>/home</d:href></c:calendar-home-set>"))},
        {"PROPFIND", "https://dav.example.org/home/", Answer(207, {}, home)},
    });
    const PublishResult personal = FindCaldavCalendar(principal, "https://dav.example.org/dav/", "ann", "pw");
    EXPECT_EQ(personal.calendar, "https://dav.example.org/home/personal/");
    EXPECT_TRUE(principal.allAsked());
    EXPECT_EQ(principal.header(2, "Depth"), "1");

    ScriptedHttp away({
        {"PROPFIND", "https://dav.example.org/dav/",
         Answer(302, {{"location", "http://other.example.org/dav/"}})},
    });
    EXPECT_EQ(FindCaldavCalendar(away, "https://dav.example.org/dav/", "ann", "pw").outcome,
              PublishOutcome::NoCalendar);
    EXPECT_TRUE(away.allAsked());
}

TEST(CaldavScripted, RequestsCarryTheirConditionsAndAMissingETagIsAskedFor) {
    const CaldavState known = {
        {"changed@ostrel", {Cal + "changed%40ostrel.ics", "\"c1\"", "old"}},
        {"gone@ostrel", {Cal + "gone%40ostrel.ics", "\"g1\"", "g"}},
        {"same@ostrel", {Cal + "same%40ostrel.ics", "\"s1\"", "s"}},
    };
    ScriptedHttp http({
        {"PUT", Cal + "changed%40ostrel.ics", Answer(204, {{"etag", "\"c2\""}})},
        {"PUT", Cal + "new%40ostrel.ics", Answer(201)},
        {"PROPFIND", Cal + "new%40ostrel.ics",
         Answer(207, {}, Multistatus("x", "<d:getetag>\"n1\"</d:getetag>"))},
        {"DELETE", Cal + "gone%40ostrel.ics", Answer(204)},
    });
    const PublishResult result = PublishToCaldav(
        http, {"https://dav.example.org/", "ann", Cal}, "pw",
        {Event("changed@ostrel", "new"), Event("new@ostrel", "n"), Event("same@ostrel", "s")}, known);
    EXPECT_TRUE(http.allAsked());
    EXPECT_EQ(http.header(0, "If-Match"), "\"c1\"");
    EXPECT_EQ(http.header(1, "If-None-Match"), "*");
    EXPECT_EQ(http.header(1, "Content-Type"), "text/calendar; charset=utf-8");
    EXPECT_EQ(http.header(3, "If-Match"), "\"g1\"");
    EXPECT_EQ(result.outcome, PublishOutcome::Published);
    EXPECT_EQ(result.state, (CaldavState{
                                {"changed@ostrel", {Cal + "changed%40ostrel.ics", "\"c2\"", "new"}},
                                {"new@ostrel", {Cal + "new%40ostrel.ics", "\"n1\"", "n"}},
                                {"same@ostrel", {Cal + "same%40ostrel.ics", "\"s1\"", "s"}},
                            }));
}

TEST(CaldavScripted, WhatIsNoLongerOstrelsOnTheServerIsLeftAlone) {
    const CaldavState known = {
        {"a@ostrel", {Cal + "a.ics", "\"a1\"", "old"}},
        {"b@ostrel", {Cal + "b.ics", "\"b1\"", "b"}},
    };
    ScriptedHttp http({
        // Changed on the server: someone else's event stands there now.
        {"PUT", Cal + "a.ics", Answer(412)},
        {"GET", Cal + "a.ics", Answer(200, {{"etag", "\"x\""}}, Ics("someone-else", "Theirs"))},
        // To be deleted, but replaced by another's event meanwhile: forgotten, not deleted.
        {"DELETE", Cal + "b.ics", Answer(412)},
        {"GET", Cal + "b.ics", Answer(200, {{"etag", "\"y\""}}, Ics("another", "Theirs"))},
    });
    const PublishResult result = PublishToCaldav(http, {"https://dav.example.org/", "ann", Cal}, "pw",
                                                 {Event("a@ostrel", "new")}, known);
    EXPECT_TRUE(http.allAsked());
    EXPECT_EQ(result.rejected, 1);
    EXPECT_EQ(result.waiting, 1);
    EXPECT_EQ(result.state, (CaldavState{{"a@ostrel", {Cal + "a.ics", "\"a1\"", "old"}}}));
}

TEST(CaldavScripted, TheRoundStopsAtTheFirstAnswerThatEndsIt) {
    const struct {
        HttpResponse answer;
        PublishOutcome outcome;
    } cases[] = {
        {HttpResponse{"Could not resolve host: dav.example.org", 0, {}, {}}, PublishOutcome::Offline},
        {Answer(503), PublishOutcome::Offline},
        {Answer(429), PublishOutcome::Offline},
        {Answer(401), PublishOutcome::WrongPassword},
        {Answer(403), PublishOutcome::Refused},
        {Answer(409), PublishOutcome::NoCalendar}, // the collection is gone
    };
    for (const auto& c : cases) {
        ScriptedHttp http({{"PUT", Cal + "first.ics", c.answer}});
        const CaldavState known = {{"first", {Cal + "first.ics", "\"f\"", "old"}}};
        const PublishResult result = PublishToCaldav(http, {"https://dav.example.org/", "ann", Cal}, "pw",
                                                     {Event("first", "new"), Event("second", "2")}, known);
        EXPECT_EQ(result.outcome, c.outcome) << c.answer.status;
        EXPECT_EQ(http.sent.size(), 1u) << c.answer.status; // the second event waits
        EXPECT_EQ(result.waiting, 2);
        EXPECT_EQ(result.state, known);
    }
}

} // namespace
} // namespace ostrel
