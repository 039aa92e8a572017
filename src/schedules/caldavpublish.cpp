// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/caldavpublish.hpp"

#include "schedules/caldavxml.hpp"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

namespace ostrel {

namespace {

// ---- addresses ---------------------------------------------------------

struct UrlParts {
    // A query or fragment stays in path, since nothing here splits it off.
    std::string scheme, authority, path; // path from its '/' on, "/" at least
};

std::optional<UrlParts> SplitUrl(const std::string& url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string::npos)
        return std::nullopt;
    UrlParts parts;
    parts.scheme = url.substr(0, colon);
    std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t slash = url.find_first_of("/?#", colon + 3);
    parts.authority =
        url.substr(colon + 3, slash == std::string::npos ? std::string::npos : slash - colon - 3);
    parts.path = slash == std::string::npos ? "/" : url.substr(slash);
    if (parts.path[0] != '/')
        parts.path = "/" + parts.path;
    return parts;
}

// The host of an authority ("[::1]:5232" -> "::1"), in lower case.
std::string HostOf(const std::string& authority) {
    std::string host;
    if (!authority.empty() && authority[0] == '[') {
        // In "[::1]:5232" the bracket closes at index 4, so 3 characters from index 1 are taken.
        // The colons inside an IPv6 address are why this form cannot be cut at its last colon like
        // the others.
        host = authority.substr(1, authority.find(']') - 1);
    } else {
        host = authority.substr(0, authority.rfind(':'));
        if (authority.find(':') == std::string::npos)
            host = authority;
    }
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

// Expects the host as HostOf returns it, in lower case and without brackets or port.
bool LocalHost(const std::string& host) {
    if (host == "localhost" || host == "::1")
        return true;
    // 127.0.0.0/8, written as four numbers.
    if (!host.starts_with("127.") || host.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    // Three dots, no two adjacent and none at the end, leave exactly four groups of digits.
    // "127.1" has one dot and is not taken as local; a name such as "127.0.0.1.example" already
    // failed on its letters.
    return std::count(host.begin(), host.end(), '.') == 3 && host.find("..") == std::string::npos &&
           !host.ends_with(".");
}

// An href of an answer as a whole address.
std::string Resolve(const std::string& base, const std::string& href) {
    // A whole address is returned as it stands, even when it names another host than the base.
    if (href.starts_with("http://") || href.starts_with("https://"))
        return href;
    const std::optional<UrlParts> parts = SplitUrl(base);
    if (!parts)
        return href;
    const std::string origin = parts->scheme + "://" + parts->authority;
    if (href.starts_with("/"))
        return origin + href;
    std::string folder = parts->path.substr(0, parts->path.rfind('/') + 1);
    return origin + folder + href;
}

// Collections are compared as text and get file names appended, so both uses need the same ending;
// a slash already there is not doubled.
std::string WithSlash(std::string url) {
    if (!url.ends_with("/"))
        url += '/';
    return url;
}

// A UID as the last part of a resource's address.
std::string PathPart(const std::string& text) {
    // Characters outside the unreserved set are written as percent and two hex digits, "a@b"
    // becoming "a%40b". A slash in a UID becomes "%2F" and so cannot open another folder level in
    // the address.
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned because bytes of UTF-8 text above 127 could otherwise be negative, which
    // isalnum does not accept and which would index outside digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// ---- requests ----------------------------------------------------------

const char* const FindProperties = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
  <d:prop>
    <d:resourcetype/>
    <d:current-user-principal/>
    <c:calendar-home-set/>
    <c:supported-calendar-component-set/>
    <d:displayname/>
    <d:current-user-privilege-set/>
  </d:prop>
</d:propfind>
)";

// Asked by etagOf when the answer to a PUT carried no ETag header.
const char* const EtagProperty = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:"><d:prop><d:getetag/></d:prop></d:propfind>
)";

// Depth "0" asks about the resource itself, "1" about it and its direct members; discovery uses
// "1" just for listing the calendar home.
HttpRequest Propfind(const std::string& url, const char* depth, const char* body) {
    return HttpRequest{
        "PROPFIND", url, {{"Depth", depth}, {"Content-Type", "application/xml; charset=utf-8"}}, body};
}

// What an answer means for the round as a whole; nothing when the request's
// own handling decides.
std::optional<PublishOutcome> RoundStopper(const HttpResponse& response) {
    // Tested before the status, because a request without an answer has status 0 and would
    // otherwise match none of the cases below.
    if (!response.answered())
        return PublishOutcome::Offline;
    if (response.status == 401)
        return PublishOutcome::WrongPassword;
    if (response.status == 403)
        return PublishOutcome::Refused;
    // Timeouts, rate limits and server errors count as being offline: they say nothing about the
    // event sent, so the round ends instead of marking that event as rejected. Codes such as 404,
    // 409 and 412 fall through, as their meaning depends on the request.
    if (response.status == 408 || response.status == 429 || response.status >= 500)
        return PublishOutcome::Offline;
    return std::nullopt;
}

std::string Detail(const HttpResponse& response) {
    if (!response.answered())
        return response.error;
    return "HTTP " + std::to_string(response.status);
}

// Leaves the calendar, state and counts of the result at their defaults; PublishToCaldav fills in
// the state and the waiting count when discovery ends this way.
PublishResult Stopped(PublishOutcome outcome, std::string detail) {
    PublishResult result;
    result.outcome = outcome;
    result.detail = std::move(detail);
    return result;
}

bool TakesEvents(const DavResource& resource) {
    return resource.calendar && resource.eventsAllowed && resource.writable;
}

// ---- the events --------------------------------------------------------

struct ComponentFree {
    // Frees the component with all its children, so pointers to children must not be used after
    // their owner goes.
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The text without its DTSTAMP, which moves at every export.
std::string ContentHash(const std::string& ics) {
    // If DTSTAMP stayed in, the hash would differ at each export and PublishToCaldav would send
    // unchanged events again in every round.
    std::string kept;
    std::size_t at = 0;
    while (at < ics.size()) {
        std::size_t end = ics.find('\n', at);
        // The end lies past the newline, so kept lines keep their line breaks; a last line without
        // one ends at the end of the text.
        end = end == std::string::npos ? ics.size() : end + 1;
        // The name is compared at the start of a line and with its delimiter, covering the form
        // with parameters too. The same word within another property's text is kept.
        if (ics.compare(at, 8, "DTSTAMP:") != 0 && ics.compare(at, 8, "DTSTAMP;") != 0)
            kept.append(ics, at, end - at);
        at = end;
    }
    return ContentDigest(kept);
}

// Whether a calendar object fetched from the server is still the event of that UID.
bool HoldsEvent(const std::string& ics, const std::string& uid) {
    Component calendar(icalparser_parse_string(ics.c_str()));
    if (!calendar)
        return false;
    auto isIt = [&](icalcomponent* event) {
        // The null check comes first because comparing a std::string with a null pointer is
        // undefined.
        const char* found = icalcomponent_get_uid(event);
        return found != nullptr && uid == found;
    };
    // libical returns the bare VEVENT as the root when the text has no VCALENDAR around it, and
    // the search among children below would not find it.
    if (icalcomponent_isa(calendar.get()) == ICAL_VEVENT_COMPONENT)
        return isIt(calendar.get());
    for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr; event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
        if (isIt(event))
            return true;
    return false;
}

// ---- the settings rows -------------------------------------------------

std::string UserPrefix(Key userNo) {
    // The closing slash keeps users apart: "caldav/3/" is not a prefix of "caldav/30/account".
    return "caldav/" + std::to_string(userNo) + "/";
}

// Lies under UserPrefix, so forgetting an account removes its event rows with it.
std::string EventPrefix(Key userNo) {
    return UserPrefix(userNo) + "event/";
}

// Returns at least one element, for an empty value too, which is why ReadCaldavAccount may take
// the first without checking. "a\nb" gives two lines, "a\n" gives "a" and an empty one.
std::vector<std::string> Lines(const std::string& value) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = value.find('\n', at);
        lines.push_back(value.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            return lines;
        at = end + 1;
    }
}

// The rows whose names start with the prefix ("caldav/3/event/" up to "caldav/3/event0").
Statement RowsUnder(Database& db, const std::string& prefix) {
    std::string after = prefix;
    // The next character after the closing '/' is '0', which makes an exclusive upper bound for
    // all names under the prefix. The prefix must not be empty, and RemoveRowsUnder has to build
    // its bound the same way.
    after.back() = static_cast<char>(after.back() + 1);
    return db.prepare("SELECT name, value FROM dbsetting WHERE name >= ? AND name < ? ORDER BY name", prefix,
                      after);
}

void PutRow(Database& db, const std::string& name, const std::string& value) {
    // An update that touches no row means the name is not there yet. Both callers run this inside
    // a transaction, so the update and the insert belong to one change.
    if (db.run("UPDATE dbsetting SET value = ? WHERE name = ?", value, name) == 0)
        db.run("INSERT INTO dbsetting (name, value) VALUES (?, ?)", name, value);
}

void RemoveRowsUnder(Database& db, const std::string& prefix) {
    std::string after = prefix;
    after.back() = static_cast<char>(after.back() + 1);
    db.run("DELETE FROM dbsetting WHERE name >= ? AND name < ?", prefix, after);
}

} // namespace

// Gives the first problem found. Besides the configured address, discovery passes redirect targets
// through here before following them.
std::optional<std::string> HttpAddressProblem(const std::string& url) {
    const std::optional<UrlParts> parts = SplitUrl(url);
    if (!parts || parts->authority.empty() || (parts->scheme != "https" && parts->scheme != "http"))
        return "The address must begin with https:// and name a server.";
    // Looks at the authority alone, so an '@' in the path, as in a calendar named after a mail
    // address, is accepted.
    if (parts->authority.find('@') != std::string::npos)
        return "The address must not hold a user name or password; enter them in their own fields.";
    if (url.find_first_of(" \t\r\n") != std::string::npos)
        return "The address must not hold spaces.";
    // The account's password goes with each request, so plain http is limited to hosts that
    // LocalHost recognises.
    if (parts->scheme == "http" && !LocalHost(HostOf(parts->authority)))
        return "Only a server on this computer may be reached without encryption: use https://.";
    return std::nullopt;
}

// ---- storage -----------------------------------------------------------

std::vector<Key> CaldavUsers(Database& db) {
    std::vector<Key> users;
    Statement rows = RowsUnder(db, "caldav/");
    while (rows.step()) {
        const std::string name = rows.getText(0);
        if (!name.ends_with("/account"))
            continue;
        // Cuts off "caldav/" (7) and "/account" (8): "caldav/12/account" has 17 characters,
        // leaving 2, "12".
        const std::string number = name.substr(7, name.size() - 7 - 8);
        // Event rows are in the same range, and one whose UID ends in "/account" gets this far;
        // its remainder, such as "3/event/x", is not all digits and is dropped here.
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
            users.push_back(std::stoll(number));
    }
    return users;
}

// Nothing means the user has no account row. Lines absent from the value are read as empty, and an
// empty calendar makes PublishToCaldav search for one.
std::optional<CaldavAccount> ReadCaldavAccount(Database& db, Key userNo) {
    Statement row = db.prepare("SELECT value FROM dbsetting WHERE name = ?", UserPrefix(userNo) + "account");
    if (!row.step())
        return std::nullopt;
    const std::vector<std::string> lines = Lines(row.getText(0));
    CaldavAccount account;
    account.address = lines[0];
    account.user = lines.size() > 1 ? lines[1] : "";
    account.calendar = lines.size() > 2 ? lines[2] : "";
    return account;
}

void SaveCaldavAccount(Database& db, Key userNo, const CaldavAccount& account) {
    retryWrite(db, [&] {
        Transaction tx = db.transaction();
        const std::optional<CaldavAccount> before = ReadCaldavAccount(db, userNo);
        // Remembered addresses and ETags belong to one server and user. With either changed they
        // are dropped, so the next round treats the events as new; saving another calendar for the
        // same address and user keeps them.
        if (before && (before->address != account.address || before->user != account.user))
            RemoveRowsUnder(db, EventPrefix(userNo));
        // The order of the three lines is the one ReadCaldavAccount takes them back in.
        PutRow(db, UserPrefix(userNo) + "account",
               account.address + "\n" + account.user + "\n" + account.calendar);
        tx.commit();
    });
}

void ForgetCaldavAccount(Database& db, Key userNo) {
    retryWrite(db, [&] {
        Transaction tx = db.transaction();
        // The account row and the remembered events share this prefix and go in one transaction,
        // so no events are left without their account.
        RemoveRowsUnder(db, UserPrefix(userNo));
        tx.commit();
    });
}

CaldavState ReadCaldavState(Database& db, Key userNo) {
    CaldavState state;
    const std::string prefix = EventPrefix(userNo);
    Statement rows = RowsUnder(db, prefix);
    while (rows.step()) {
        const std::vector<std::string> lines = Lines(rows.getText(1));
        // An incomplete row is passed over and its event then counts as never published. The PUT
        // that follows finds the existing resource through a 412 answer and takes it up again.
        if (lines.size() < 3)
            continue;
        // What follows the prefix in the row's name is the UID; the value holds href, ETag and
        // hash, as SaveCaldavState writes them.
        state[rows.getText(0).substr(prefix.size())] = CaldavRemembered{lines[0], lines[1], lines[2]};
    }
    return state;
}

// Writes just the differences, so before has to be the state the rows hold now: a row that matches
// in both maps is not touched, whatever is stored.
void SaveCaldavState(Database& db, Key userNo, const CaldavState& before, const CaldavState& after) {
    if (before == after)
        return;
    retryWrite(db, [&] {
        Transaction tx = db.transaction();
        const std::string prefix = EventPrefix(userNo);
        for (const auto& [uid, was] : before)
            if (!after.contains(uid))
                db.run("DELETE FROM dbsetting WHERE name = ?", prefix + uid);
        for (const auto& [uid, now] : after) {
            const auto was = before.find(uid);
            if (was == before.end() || was->second != now)
                PutRow(db, prefix + uid, now.href + "\n" + now.etag + "\n" + now.hash);
        }
        tx.commit();
    });
}

std::vector<CaldavEvent> CaldavEvents(Database& db, Key userNo, const CalendarRequest& request) {
    const CalendarExport exported = MakeCalendar(db, userNo, request);
    std::vector<CaldavEvent> events;
    Component calendar(icalparser_parse_string(exported.text.c_str()));
    if (!calendar)
        return events;
    // These pointers still belong to calendar, which has to outlive the loop below.
    std::vector<icalcomponent*> zones;
    for (icalcomponent* zone = icalcomponent_get_first_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT);
         zone != nullptr; zone = icalcomponent_get_next_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT))
        zones.push_back(zone);
    for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr; event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        // Each event becomes a calendar object of its own, since CalDAV stores one UID per
        // resource.
        Component one(icalcomponent_new_vcalendar());
        icalcomponent_add_property(one.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_property(one.get(), icalproperty_new_prodid("-//Ostrel//Ostrel planner//EN"));
        // Every object carries all time zones of the export, so whichever its event refers to is
        // there. Clones are added because a component can have only one parent and the originals
        // are needed for the next event.
        for (icalcomponent* zone : zones)
            icalcomponent_add_component(one.get(), icalcomponent_new_clone(zone));
        icalcomponent_add_component(one.get(), icalcomponent_new_clone(event));
        // The _r variant hands over a buffer the caller must free; the text is copied into made
        // before that happens.
        char* text = icalcomponent_as_ical_string_r(one.get());
        CaldavEvent made{icalcomponent_get_uid(event), text != nullptr ? text : "", {}};
        icalmemory_free_buffer(text);
        // Taken from the finished object, so a changed time zone definition changes the hash and
        // sends the event again.
        made.hash = ContentHash(made.ics);
        events.push_back(std::move(made));
    }
    return events;
}

// ---- discovery ---------------------------------------------------------

PublishResult FindCaldavCalendar(HttpClient& http, const std::string& address, const std::string& user,
                                 const std::string& password) {
    if (const std::optional<std::string> problem = HttpAddressProblem(address))
        return Stopped(PublishOutcome::BadAddress, *problem);

    // A PROPFIND that follows the server's redirections (a /.well-known/caldav),
    // to addresses that may be used only.
    auto ask = [&](std::string url, const char* depth) -> std::pair<HttpResponse, std::string> {
        // Returns the answer together with the address that gave it, because relative hrefs must
        // be resolved against that one. At most five redirections are followed, six requests in
        // all; a sixth redirect is returned as it is and fails for not being a 207.
        for (int hop = 0;; ++hop) {
            HttpResponse response = http.send(Propfind(url, depth, FindProperties), user, password);
            const std::string location = response.header("location");
            if (!response.answered() || response.status / 100 != 3 || location.empty() || hop == 5)
                return {std::move(response), url};
            url = Resolve(url, location);
            if (HttpAddressProblem(url)) {
                // A redirection to an address that may not be used is not followed but reported as
                // not found, so the caller handles it like a missing resource.
                response.status = 404;
                return {std::move(response), url};
            }
        }
    };
    // Nothing when the answer is a multistatus, otherwise the round's end.
    auto failed = [](const HttpResponse& response) -> std::optional<PublishResult> {
        if (std::optional<PublishOutcome> stop = RoundStopper(response))
            return Stopped(*stop, Detail(response));
        // Once this passes, the body is known to parse, which is what lets the code below
        // dereference ParseMultistatus without a check.
        if (response.status != 207 || !ParseMultistatus(response.body))
            return Stopped(PublishOutcome::NoCalendar, Detail(response));
        return std::nullopt;
    };

    auto [first, url] = ask(address, "0");
    if (first.answered() && first.status == 404) {
        // The server's own address was given: the well-known entry leads on.
        const std::optional<UrlParts> parts = SplitUrl(address);
        if (parts && parts->path == "/")
            std::tie(first, url) = ask(Resolve(address, "/.well-known/caldav"), "0");
    }
    if (std::optional<PublishResult> stop = failed(first))
        return *stop;
    const std::vector<DavResource> found = *ParseMultistatus(first.body);
    if (found.empty())
        return Stopped(PublishOutcome::NoCalendar, "HTTP 207");
    PublishResult result;
    // The address given may be a calendar itself; then no search is needed.
    if (TakesEvents(found.front())) {
        result.calendar = WithSlash(url);
        return result;
    }
    std::vector<std::string> homes = found.front().homes;
    // The calendar home is either named in the first answer or reached through the user's
    // principal, which takes one more request.
    if (homes.empty() && !found.front().principal.empty()) {
        auto [principal, principalUrl] = ask(Resolve(url, found.front().principal), "0");
        if (std::optional<PublishResult> stop = failed(principal))
            return *stop;
        const std::vector<DavResource> about = *ParseMultistatus(principal.body);
        if (!about.empty())
            homes = about.front().homes;
        // The homes now come from the principal's answer, so their hrefs are relative to its
        // address.
        url = principalUrl;
    }
    if (homes.empty())
        return Stopped(PublishOutcome::NoCalendar, "no calendar-home-set");
    const std::string home = WithSlash(Resolve(url, homes.front()));
    auto [listing, listingUrl] = ask(home, "1");
    if (std::optional<PublishResult> stop = failed(listing))
        return *stop;
    const std::vector<DavResource> listed = *ParseMultistatus(listing.body);
    for (const DavResource& resource : listed) {
        const std::string at = WithSlash(Resolve(listingUrl, resource.href));
        // A listing of depth 1 contains the home itself, which is skipped. Slashes are evened out
        // on both sides because servers may write the href without one. The first calendar that
        // takes events is chosen.
        if (at != WithSlash(listingUrl) && TakesEvents(resource)) {
            result.calendar = at;
            return result;
        }
    }
    return Stopped(PublishOutcome::NoCalendar, "no calendar for events");
}

// ---- a round -----------------------------------------------------------

PublishResult PublishToCaldav(HttpClient& http, const CaldavAccount& account, const std::string& password,
                              const std::vector<CaldavEvent>& wanted, CaldavState state) {
    PublishResult result;
    result.calendar = account.calendar;
    if (result.calendar.empty()) {
        PublishResult found = FindCaldavCalendar(http, account.address, account.user, password);
        if (found.outcome != PublishOutcome::Published) {
            // Nothing was sent, so the state goes back as it came and all wanted events count as
            // waiting.
            found.state = std::move(state);
            found.waiting = static_cast<int>(wanted.size());
            return found;
        }
        result.calendar = found.calendar;
    } else if (const std::optional<std::string> problem = HttpAddressProblem(result.calendar)) {
        result.outcome = PublishOutcome::BadAddress;
        result.detail = *problem;
        result.state = std::move(state);
        return result;
    }

    auto send = [&](const std::string& method, const std::string& href, HttpHeaders headers,
                    std::string body = {}) {
        return http.send({method, href, std::move(headers), std::move(body)}, account.user, password);
    };
    const HttpHeaders calendarType = {{"Content-Type", "text/calendar; charset=utf-8"}};
    auto withHeader = [](HttpHeaders headers, std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return headers;
    };
    // The ETag of a resource just written, asked for when the answer did not give it.
    auto etagOf = [&](const HttpResponse& response, const std::string& href) {
        // May return an empty string when neither the answer nor the PROPFIND names an ETag. The
        // state then keeps it empty, and the next change to the event makes put look at the server
        // first.
        std::string etag = response.header("etag");
        if (!etag.empty())
            return etag;
        const HttpResponse asked =
            send("PROPFIND", href, {{"Depth", "0"}, {"Content-Type", "application/xml; charset=utf-8"}},
                 EtagProperty);
        if (asked.answered() && asked.status == 207)
            if (const auto found = ParseMultistatus(asked.body); found && !found->empty())
                etag = found->front().etag;
        return etag;
    };
    // Once set, the round is over: the loops below send nothing more, and the outcome is taken
    // from this answer.
    std::optional<HttpResponse> stop;
    // What the server holds at the address now: absent (nullopt with no stop),
    // or its ETag when it is still the event of that UID ("" when it is another's).
    struct Fetched {
        bool present = false;
        bool ours = false;
        std::string etag;
    };
    auto fetch = [&](const std::string& href, const std::string& uid) -> std::optional<Fetched> {
        const HttpResponse got = send("GET", href, {});
        // Returning nothing goes together with stop being set, so callers can simply give up on
        // it.
        if (RoundStopper(got)) {
            stop = got;
            return std::nullopt;
        }
        if (got.status == 404 || got.status == 410)
            return Fetched{};
        // A resource that cannot be read is treated as somebody else's: put does not overwrite it.
        if (got.status / 100 != 2)
            return Fetched{true, false, {}};
        return Fetched{true, HoldsEvent(got.body, uid), got.header("etag")};
    };
    // Writes the event; true when it is on the calendar.
    auto put = [&](const CaldavEvent& event, const std::string& href,
                   std::optional<std::string> etag) -> bool {
        // The etag has three meanings: nothing creates, an empty one stands for a resource whose
        // ETag is unknown, another replaces that version. The second attempt runs only after a 412
        // or 404, with what fetch then found.
        for (int attempt = 0; attempt < 2 && !stop; ++attempt) {
            if (etag && etag->empty()) {
                // The server never told its ETag: ask for what is there.
                const std::optional<Fetched> now = fetch(href, event.uid);
                if (!now)
                    return false;
                // Without an ETag no conditional replacement is possible, and another's event is
                // not to be replaced; both count as rejected.
                if (now->present && (!now->ours || now->etag.empty()))
                    break;
                etag = now->present ? std::optional<std::string>(now->etag) : std::nullopt;
            }
            // "If-None-Match: *" makes the server refuse to create over an existing resource, and
            // If-Match to replace a version other than the one known. Either refusal arrives as
            // 412.
            const HttpResponse answer = send(
                "PUT", href,
                withHeader(calendarType, etag ? "If-Match" : "If-None-Match", etag ? *etag : "*"), event.ics);
            if (RoundStopper(answer)) {
                stop = answer;
                return false;
            }
            if (answer.status == 409) {
                // RoundStopper does not know 409, so stop is set by hand here; further events
                // would meet the same missing collection.
                stop = answer; // the collection is gone
                return false;
            }
            if (answer.status / 100 == 2) {
                // Recorded only after success. A failed write keeps the old entry, or none, and
                // the hash comparison brings the event up again next round.
                result.state[event.uid] = CaldavRemembered{href, etagOf(answer, href), event.hash};
                return true;
            }
            if (answer.status != 412 && answer.status != 404)
                break;
            // Changed or removed on the server since: look at what is there now.
            const std::optional<Fetched> now = fetch(href, event.uid);
            if (!now)
                return false;
            if (now->present && !now->ours)
                break; // not Ostrel's event any more: left alone
            // With "a" remembered and "b" on the server, the first PUT gets 412 and the second is
            // sent with "b", so the planner's version wins. If the resource is gone, the event is
            // created anew.
            etag = now->present ? std::optional<std::string>(now->etag) : std::nullopt;
        }
        ++result.rejected;
        return false;
    };
    // Deletes the event; true when it is off the calendar (or no longer Ostrel's).
    auto remove = [&](const std::string& uid, const CaldavRemembered& known) -> bool {
        std::string etag = known.etag;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const HttpResponse answer =
                send("DELETE", known.href, etag.empty() ? HttpHeaders{} : HttpHeaders{{"If-Match", etag}});
            if (RoundStopper(answer)) {
                stop = answer;
                return false;
            }
            // A resource already gone is what was wanted, so 404 and 410 count as success.
            if (answer.status / 100 == 2 || answer.status == 404 || answer.status == 410)
                return true;
            if (answer.status != 412)
                break;
            const std::optional<Fetched> now = fetch(known.href, uid);
            if (!now)
                return false;
            // True also when another event has taken the address: the resource stays, and the
            // caller forgets the entry.
            if (!now->present || !now->ours)
                return true;
            etag = now->etag;
        }
        ++result.rejected;
        return false;
    };

    // put and remove edit this copy while the loops walk over state; erasing from the map being
    // walked would invalidate its iterator.
    result.state = state;
    std::set<std::string> wantedUids;
    for (const CaldavEvent& event : wanted) {
        wantedUids.insert(event.uid);
        // Goes on instead of leaving the loop, because wantedUids must be complete for the waiting
        // count at the end.
        if (stop)
            continue;
        const auto known = state.find(event.uid);
        if (known == state.end()) {
            if (put(event, result.calendar + PathPart(event.uid) + ".ics", std::nullopt))
                ++result.created;
        } else if (known->second.hash != event.hash) {
            // Uses the address the event was stored under, not one built from the UID. An event
            // whose hash is unchanged causes no request.
            if (put(event, known->second.href, known->second.etag))
                ++result.changed;
        }
    }
    for (const auto& [uid, known] : state) {
        if (stop || wantedUids.contains(uid))
            continue;
        if (remove(uid, known)) {
            result.state.erase(uid);
            ++result.deleted;
        }
    }

    // Counted from the final state, so rejected and unsent events are both included. With A, B and
    // C wanted, and a state holding A as it is now, B with an old hash and an unwanted D, the
    // result is 3: B, C and D.
    for (const CaldavEvent& event : wanted) {
        const auto now = result.state.find(event.uid);
        if (now == result.state.end() || now->second.hash != event.hash)
            ++result.waiting;
    }
    for (const auto& [uid, known] : result.state)
        if (!wantedUids.contains(uid))
            ++result.waiting;
    if (stop) {
        // 409 is tested first because RoundStopper returns nothing for it, and dereferencing that
        // would be undefined. Every other answer stored in stop was one that RoundStopper
        // recognised.
        result.outcome =
            stop->answered() && stop->status == 409 ? PublishOutcome::NoCalendar : *RoundStopper(*stop);
        result.detail = Detail(*stop);
    }
    return result;
}

// Doubles from 30 seconds: 30, 60, 120, 240, 480 for one to five failures; the sixth would give
// 960 and is cut to 900. Stopping the loop at 900 also keeps a large count from overflowing, and a
// count of zero gives 30.
int CaldavRetrySeconds(int failures) {
    int seconds = 30;
    for (int i = 1; i < failures && seconds < 900; ++i)
        seconds *= 2;
    return std::min(seconds, 900);
}

} // namespace ostrel
