// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/caldavhttp.hpp"
#include "schedules/calendarexport.hpp"
#include "store/database.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Keeps a user's plan on a CalDAV calendar (RFC 4791): one event resource per
// exported event, created, changed in place and deleted as the plan moves.
// Only the resources Ostrel made (their addresses are remembered per user)
// are ever changed; every other event of the calendar is left alone.
namespace ostrel {

// Where a user publishes: the address as given, the user name on the
// server, and the calendar collection found there (empty until found).
struct CaldavAccount {
    std::string address;
    std::string user;
    std::string calendar;
    bool operator==(const CaldavAccount&) const = default;
};

// What is known of an event Ostrel put on the calendar.
struct CaldavRemembered {
    std::string href; // the resource's whole address
    std::string etag; // as the server gave it last
    std::string hash; // of what was sent
    bool operator==(const CaldavRemembered&) const = default;
};
using CaldavState = std::map<std::string, CaldavRemembered>; // by event UID

// One event as it is to be on the calendar: a calendar object of its own.
struct CaldavEvent {
    std::string uid;
    std::string ics;  // VCALENDAR holding the event and its zone
    std::string hash; // of its content, apart from when it was made
};

// The users who publish, and each one's account, kept in the database.
std::vector<Key> CaldavUsers(Database& db);
std::optional<CaldavAccount> ReadCaldavAccount(Database& db, Key userNo);
// A changed address or user name starts with no remembered events.
void SaveCaldavAccount(Database& db, Key userNo, const CaldavAccount& account);
// Removes the account and what is remembered of its events.
void ForgetCaldavAccount(Database& db, Key userNo);
CaldavState ReadCaldavState(Database& db, Key userNo);
// Writes what changed from `before` to `after`, in one transaction.
void SaveCaldavState(Database& db, Key userNo, const CaldavState& before, const CaldavState& after);

// The events of the calendar export, one calendar object each.
std::vector<CaldavEvent> CaldavEvents(Database& db, Key userNo, const CalendarRequest& request);

enum class PublishOutcome {
    Published,     // the calendar holds the plan
    Offline,       // no answer, or the server was busy: the rest waits
    Refused,       // the server would not take a change (no right to write)
    WrongPassword, // the server did not accept the user name and password
    NoCalendar,    // no calendar for events at the address
    BadAddress,    // the address cannot be used (see HttpAddressProblem)
};

struct PublishResult {
    PublishOutcome outcome = PublishOutcome::Published;
    std::string calendar; // the calendar's address, once found
    CaldavState state;    // after the requests that were answered
    int created = 0, changed = 0, deleted = 0;
    int rejected = 0;   // events the server refused to take (they wait for the next round)
    int waiting = 0;    // changes not yet on the calendar
    std::string detail; // the network's or server's words, for the status line
};

// The calendar at the address: the address itself when it is a calendar
// that takes events and may be written, otherwise the first such calendar of
// the user's calendar home (found through the current user's principal), so
// that a read-only calendar (a server's birthdays) is passed over.
PublishResult FindCaldavCalendar(HttpClient& http, const std::string& address, const std::string& user,
                                 const std::string& password);

// One round: finds the calendar when the account does not name one yet, then
// makes the calendar hold `wanted`. New events are put with If-None-Match,
// changed ones with If-Match on the ETag last seen and gone ones deleted
// with it; an event changed on the server meanwhile is fetched again and
// overwritten only when it is still Ostrel's own. Stops at the first request
// without an answer, keeping what was done.
PublishResult PublishToCaldav(HttpClient& http, const CaldavAccount& account, const std::string& password,
                              const std::vector<CaldavEvent>& wanted, CaldavState state);

// How long to wait before the next try after `failures` rounds in a row
// went without an answer: half a minute, doubling, at most a quarter hour.
int CaldavRetrySeconds(int failures);

} // namespace ostrel
