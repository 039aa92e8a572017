// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/calendarexport.hpp"

#include "schedules/calendarfeed.hpp"
#include "schedules/placement.hpp"
#include "store/timetext.hpp"
#include "store/utf8text.hpp"
#include "timeframes/weeks.hpp"

#include <libical/ical.h>
#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace ostrel {

namespace {

// Turns a user's laid tasks and reminders into iCalendar text with libical, and reports on writing
// it to a file. MakeCalendar leads: Builder collects the events and their earliest start,
// NumberEvents compares them with what was last exported, and only then do the events get their
// stamps and move into the calendar. That order matters, because stamps added earlier would make
// every event look changed. Each UID is made of the item's number and an identifier kept in the
// database, so a later export names the same events again. Components are owned by smart pointers
// until they are handed to the calendar.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A local date and clock ("yyyy/mm/dd", "hh:mm" 24-hour) in the zone, if any.
icaltimetype LocalTime(const CivilDate& date, int minutes, icaltimezone* zone) {
    icaltimetype time = icaltime_null_time();
    time.year = date.year;
    time.month = date.month;
    time.day = date.day;
    // Minutes count from midnight: 570 becomes 9:30.
    time.hour = minutes / 60;
    time.minute = minutes % 60;
    time.is_date = 0;
    // Attaches the zone without converting, so 9:30 stays 9:30 on that zone's clock. Without a
    // zone the time is floating.
    return zone != nullptr ? icaltime_set_timezone(&time, zone) : time;
}

// The zone the times are written in: its plain Olson name (as every client
// knows it, without libical's own prefix), or UTC, or none (floating times).
struct Zone {
    // Points to a zone libical owns, so it is not freed here.
    icaltimezone* zone = nullptr;
    std::string tzid; // empty for UTC and for floating times
};

// An empty name, an unknown zone or one without a definition gives an empty Zone, and the times
// then float instead of the export failing.
Zone FindZone(const std::string& name) {
    if (name.empty())
        return {};
    icaltimezone* utc = icaltimezone_get_utc_timezone();
    // A time in UTC marks itself with a Z, so it needs neither a TZID nor a zone definition; hence
    // the empty tzid.
    if (name == "UTC" || name == "Etc/UTC" || name == "Etc/Zulu" || name == "Zulu" || name == "Etc/UCT")
        return {utc, ""};
    icaltimezone* zone = icaltimezone_get_builtin_timezone(name.c_str());
    if (zone == nullptr || zone == utc || icaltimezone_get_component(zone) == nullptr)
        return {};
    // The location is the plain name. Start and ZoneDefinition both write this same tzid, which is
    // what ties an event's time to its definition.
    const char* location = icaltimezone_get_location(zone);
    return {zone, location != nullptr ? location : name};
}

// The property takes only the date and clock, so the zone's name is added as a parameter. The
// caller owns the result until it adds it to a component.
icalproperty* Start(const icaltimetype& time, const Zone& zone) {
    icalproperty* start = icalproperty_new_dtstart(time);
    if (!zone.tzid.empty())
        icalproperty_add_parameter(start, icalparameter_new_tzid(zone.tzid.c_str()));
    return start;
}

// The zone's definition from the earliest event on: the rules in force
// over the exported times, not the zone's history.
icalcomponent* ZoneDefinition(const Zone& zone, const icaltimetype& earliest) {
    // A clone, because the truncation and the new TZID below would otherwise change libical's own
    // shared zone. The caller takes ownership.
    icalcomponent* definition = icalcomponent_new_clone(icaltimezone_get_component(zone.zone));
    // The truncation expects its limits in UTC. The cut lies one day before the earliest event,
    // and the null end time leaves the later rules open.
    icaltimetype from = icaltime_convert_to_zone(earliest, icaltimezone_get_utc_timezone());
    icaltime_adjust(&from, -1, 0, 0, 0);
    icaltimezone_truncate_vtimezone(definition, from, icaltime_null_time(), 0);
    // Replaces libical's prefixed name with the one the events' DTSTART carries; otherwise they
    // would refer to a zone the calendar does not define.
    if (icalproperty* tzid = icalcomponent_get_first_property(definition, ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, zone.tzid.c_str());
    return definition;
}

// Minutes of an "h:m" duration.
int DurationMinutes(const std::string& text) {
    // "1:30" gives 90. Without a colon the number counts as hours, so "2" gives 120.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return static_cast<int>(LeadingNumber(text) * 60);
    return static_cast<int>(LeadingNumber(text.substr(0, colon)) * 60 +
                            LeadingNumber(text.substr(colon + 1)));
}

// The events as they are made, before they are numbered against the last export.
struct Builder {
    Zone zone;
    std::vector<Component> events;
    // Stays empty until the first event, and then no zone definition is written.
    std::optional<icaltimetype> earliest;

    // The pointer returned is borrowed: `events` keeps ownership, and callers only add further
    // properties to it.
    icalcomponent* event(const std::string& uid, const std::string& summary, const std::string& notes,
                         const icaltimetype& start) {
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
        icalcomponent_add_property(event, Start(start, zone));
        icalcomponent_add_property(event, icalproperty_new_summary(ValidUtf8(summary).c_str()));
        if (!notes.empty())
            icalcomponent_add_property(event, icalproperty_new_description(ValidUtf8(notes).c_str()));
        events.emplace_back(event);
        // Events do not come in order of time, since reminders follow all the tasks, so the
        // minimum is tracked at each one.
        if (!earliest || icaltime_compare(start, *earliest) < 0)
            earliest = start;
        return event;
    }
};

// How many parts each task laid from `first` on had on the days before it, so
// that a task's parts keep their numbers whatever day the export starts on.
// A part lies in every frame of the project whose stretch of the stream
// meets the task's.
std::map<Key, int> PartsBefore(Database& db, Key userNo, const std::string& first,
                               const std::map<Key, std::set<Key>>& laid) {
    // A project whose stream or start date cannot be read adds nothing, and its tasks then count
    // from part 1. Example: frames of 120 minutes and a task at minutes 60 to 260 of the stream.
    // With two frames before the first day, 0 to 120 and 120 to 240, both meet the task, so it
    // gets 2 and the first part exported is part 3.
    std::map<Key, int> before;
    const std::optional<CivilDate> firstDay = ParseDate(first);
    for (const auto& [projectNo, tasks] : laid) {
        const std::optional<ProjectStream> stream = ReadProjectStream(db, userNo, projectNo);
        if (!stream || !firstDay)
            continue;
        const long long used = StreamMinutesBefore(*stream, first);
        struct Stretch {
            Key taskno;
            long long from, to;
        };
        std::vector<Stretch> begun;
        long long position = 0;
        for (const StreamTask& task : stream->tasks) {
            const long long length = task.duration.hours * 60 + task.duration.minutes;
            // Only tasks that begin before the export's first day can have earlier parts. The
            // position still moves on for every task, since they share one stream.
            if (tasks.contains(task.taskno) && length > 0 && position < used)
                begun.push_back(Stretch{task.taskno, position, position + length});
            position += length;
        }
        const std::optional<CivilDate> start = ParseDate(stream->startdate);
        if (begun.empty() || !start)
            continue;
        long long streamAt = 0;
        // Stops before the first exported day, whose parts the caller numbers itself. A project
        // that starts on or after that day runs no round.
        for (long long day = DaysFromCivil(*start); day < DaysFromCivil(*firstDay); ++day)
            for (const StreamFrame& frame : StreamFramesOn(*stream, FormatDate(CivilFromDays(day)))) {
                // Both comparisons are strict: a task that ends exactly where a frame begins has
                // no part in it.
                for (const Stretch& task : begun)
                    if (task.from < streamAt + frame.length && task.to > streamAt)
                        ++before[task.taskno];
                streamAt += frame.length;
            }
    }
    return before;
}

// Two digits per byte, the high half first: 0xAF becomes "af".
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// What an event says, apart from when it was written.
std::string ContentHash(icalcomponent* event) {
    // The caller owns the buffer of this "_r" form and has to free it. The event must not have its
    // DTSTAMP, LAST-MODIFIED and SEQUENCE yet, or the digest would differ at each export.
    char* text = icalcomponent_as_ical_string_r(event);
    std::string digest = ContentDigest(text);
    icalmemory_free_buffer(text);
    return digest;
}

struct Revision {
    std::string hash;
    // Written out as the event's SEQUENCE, with `modified`, in seconds since 1970, as its
    // LAST-MODIFIED.
    std::int64_t revision = 0;
    std::int64_t modified = 0;
};

// Each event's revision: kept while its content stays as last exported,
// one higher (and modified now) when it changed, 0 for a new event.
std::vector<Revision> NumberEvents(Database& db, const std::vector<Component>& events, std::int64_t now) {
    // The result has one entry per event, in the same order, and MakeCalendar pairs the two by
    // index. Uids and hashes are worked out before the transaction begins; the lists it fills are
    // local to it, so each run starts afresh.
    std::vector<std::string> uids, hashes;
    for (const Component& event : events) {
        uids.emplace_back(icalcomponent_get_uid(event.get()));
        hashes.push_back(ContentHash(event.get()));
    }
    return retryWrite(db, [&] {
        Transaction tx = db.transaction();
        std::map<std::string, Revision> known;
        {
            // The inner block ends the reading statement before the first write to the same table.
            Statement rows = db.prepare("SELECT uid, hash, revision, modified FROM calendarevent");
            while (rows.step())
                known[rows.getText(0)] = Revision{rows.getText(1), rows.getInt(2), rows.getInt(3)};
        }
        std::vector<Revision> revisions;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const auto found = known.find(uids[i]);
            if (found == known.end()) {
                revisions.push_back(Revision{hashes[i], 0, now});
                db.run("INSERT INTO calendarevent (uid, hash, revision, modified) VALUES (?, ?, ?, ?)",
                       uids[i], hashes[i], std::int64_t{0}, now);
            } else if (found->second.hash != hashes[i]) {
                // An event known at revision 2 with another hash becomes revision 3, modified now.
                // An unchanged one keeps both numbers, so clients see no update.
                revisions.push_back(Revision{hashes[i], found->second.revision + 1, now});
                db.run("UPDATE calendarevent SET hash = ?, revision = ?, modified = ? WHERE uid = ?",
                       hashes[i], revisions.back().revision, now, uids[i]);
            } else {
                revisions.push_back(found->second);
            }
            // Should the same UID come twice in one export, the second is compared with the first
            // instead of being inserted again.
            known[uids[i]] = revisions.back();
        }
        tx.commit();
        return revisions;
    });
}

icaltimetype UtcTime(std::int64_t seconds) {
    return icaltime_from_timet_with_zone(static_cast<time_t>(seconds), 0, icaltimezone_get_utc_timezone());
}

// A reminder as its table keeps it, read for every kind alike.
struct ReminderRow {
    char kind;
    long long number;
    std::string reminder, notes, rtime;
    std::string first, second; // the kind's day columns (date, start and end, weekday, day, month and day)
    std::set<int> weekdays;    // a weekly reminder's days, Sunday 1 .. Saturday 7
};

std::vector<ReminderRow> ReadReminders(Database& db, Key userNo) {
    // Each query yields the same six columns in the same order, with '' where a kind has no second
    // day column, so one loop reads them all. Ordering by number makes a weekly series take its
    // name from its lowest row each time.
    const struct {
        char kind;
        const char* sql;
    } kinds[] = {
        {'S', "SELECT reminderno, reminder, notes, rtime, rdate, '' FROM remindersingle WHERE userno = ? "
              "ORDER BY reminderno"},
        {'D', "SELECT reminderno, reminder, notes, rtime, startdate, enddate FROM reminderDaily "
              "WHERE userno = ? ORDER BY reminderno"},
        {'W', "SELECT reminderno, reminder, notes, rtime, rweekday, '' FROM reminderweek WHERE userno = ? "
              "ORDER BY reminderno"},
        {'M', "SELECT reminderno, reminder, notes, rtime, rday, '' FROM remindermonth WHERE userno = ? "
              "ORDER BY reminderno"},
        {'A', "SELECT reminderno, reminder, notes, rtime, rmonth, rday FROM reminderannual WHERE userno = ? "
              "ORDER BY reminderno"},
    };
    std::vector<ReminderRow> rows;
    // A weekly reminder for several days is kept as one row per day, with the
    // same texts and time: they become one series, named by its first row.
    std::map<std::tuple<std::string, std::string, std::string>, std::size_t> weekly;
    for (const auto& kind : kinds) {
        Statement read = db.prepare(kind.sql, userNo);
        while (read.step()) {
            ReminderRow row{kind.kind,       read.getInt(0),  read.getText(1), read.getText(2),
                            read.getText(3), read.getText(4), read.getText(5), {}};
            if (row.kind == 'W') {
                const long long day = LeadingNumber(row.first);
                // Any other number is no weekday, and the row is left out.
                if (day < 1 || day > 7)
                    continue;
                // Remembers the index this row is about to get from the push_back below. Rows 4
                // (Monday) and 7 (Wednesday) with equal texts and time become one row with number
                // 4 and the weekdays {2, 4}: the second finds the group already there, adds its
                // day and is not pushed.
                const auto [group, added] =
                    weekly.try_emplace(std::tuple(row.reminder, row.notes, row.rtime), rows.size());
                if (!added) {
                    rows[group->second].weekdays.insert(static_cast<int>(day));
                    continue;
                }
                row.weekdays.insert(static_cast<int>(day));
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The first day from `from` on that `fits`, searched over `limit` days.
template <class Fits> std::optional<CivilDate> FirstDay(long long from, long long limit, Fits fits) {
    // Includes `from` and excludes `from + limit`, so a limit of 7 tries each weekday once.
    for (long long day = from; day < from + limit; ++day) {
        const CivilDate date = CivilFromDays(day);
        if (fits(date))
            return date;
    }
    return std::nullopt;
}

icalrecurrencetype Repeat(icalrecurrencetype_frequency frequency) {
    icalrecurrencetype rule;
    // Must come first: it marks the by_ lists as unused, and that mark also ends the list after
    // the entries filled in later.
    icalrecurrencetype_clear(&rule);
    rule.freq = frequency;
    return rule;
}

// The reminder's event: its first day, its repetition and its alarm.
bool AddReminder(Builder& builder, const ReminderRow& row, long long today, const std::string& id) {
    // Returns false, with nothing added, when the clock or the first day cannot be made out. The
    // caller counts only the reminders that were added.
    const std::optional<int> minutes = ClockMinutes(row.rtime);
    if (!minutes)
        return false;
    std::optional<CivilDate> first;
    std::optional<icalrecurrencetype> rule;
    switch (row.kind) {
    case 'S':
        // A single reminder keeps its date even when that lies before today.
        first = ParseDate(row.first);
        break;
    case 'D': {
        first = ParseDate(row.first);
        const std::optional<CivilDate> last = ParseDate(row.second);
        // Without a readable end after the start it stays a single event. The count includes both
        // ends: 3 to 7 March gives 7 - 3 + 1 = 5.
        if (first && last && DaysFromCivil(*last) > DaysFromCivil(*first)) {
            rule = Repeat(ICAL_DAILY_RECURRENCE);
            rule->count = static_cast<int>(DaysFromCivil(*last) - DaysFromCivil(*first) + 1);
        }
        break;
    }
    case 'W': {
        // The event starts on a day its own rule names, today at the earliest. ReadReminders lets
        // only 1 to 7 into the set, so seven days are enough to meet one.
        first =
            FirstDay(today, 7, [&](const CivilDate& d) { return row.weekdays.contains(WeekdayNumber(d)); });
        rule = Repeat(ICAL_WEEKLY_RECURRENCE);
        int i = 0;
        for (int weekday : row.weekdays)
            rule->by_day[i++] = static_cast<short>(weekday); // Sunday 1 .. Saturday 7, as libical counts
        break;
    }
    case 'M': {
        const long long day = LeadingNumber(row.first);
        // Day 31 sets the limit: after 31 March the next one is 31 May, 61 days on. A day that no
        // month has is not found, and the reminder is left out.
        first = FirstDay(today, 62, [&](const CivilDate& d) { return d.day == day; });
        rule = Repeat(ICAL_MONTHLY_RECURRENCE);
        rule->by_month_day[0] = static_cast<short>(day);
        break;
    }
    case 'A': {
        // For this kind the query puts the month in the first day column and the day in the
        // second.
        const long long month = LeadingNumber(row.first), day = LeadingNumber(row.second);
        // Eight years hold a 29 February.
        first =
            FirstDay(today, 8 * 366, [&](const CivilDate& d) { return d.month == month && d.day == day; });
        rule = Repeat(ICAL_YEARLY_RECURRENCE);
        rule->by_month[0] = static_cast<short>(month);
        rule->by_month_day[0] = static_cast<short>(day);
        break;
    }
    default:
        return false;
    }
    if (!first)
        return false;

    // The kinds come from separate tables that may use the same number, so the letter keeps their
    // UIDs apart. Time and text are not part of it, so an edited reminder stays the same event.
    const std::string uid =
        "reminder-" + std::string(1, row.kind) + "-" + std::to_string(row.number) + "-" + id + "@ostrel";
    icalcomponent* event =
        builder.event(uid, row.reminder, row.notes, LocalTime(*first, *minutes, builder.zone.zone));
    // A moment, not a stretch of time: said so, since calendars guess a length otherwise.
    icalcomponent_add_property(event, icalproperty_new_duration(icaldurationtype_null_duration()));
    if (rule)
        icalcomponent_add_property(event, icalproperty_new_rrule(*rule));
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype atStart;
    // A null time makes the trigger a relative one, and a duration of zero places it at the
    // event's start.
    atStart.time = icaltime_null_time();
    atStart.duration = icaldurationtype_null_duration();
    icalcomponent_add_property(alarm, icalproperty_new_trigger(atStart));
    // A display alarm has to carry a description of its own.
    icalcomponent_add_property(alarm, icalproperty_new_description(ValidUtf8(row.reminder).c_str()));
    icalcomponent_add_component(event, alarm);
    return true;
}

// libical writes the commas of a category unescaped, which would split a
// project's name into two categories: a name's commas become the look-alike
// U+201A.
std::string Category(const std::string& name) {
    // Going byte by byte is sound in UTF-8, since a comma's byte never occurs inside a longer
    // character. "Home, garden" stays one category.
    std::string out;
    for (char c : ValidUtf8(name))
        out += c == ',' ? std::string("\u201A") : std::string(1, c);
    return out;
}

} // namespace

// Sixteen bytes give 32 hex digits. The digests are stored and compared at later exports, so
// another length or method would make every known event count as changed.
std::string ContentDigest(std::string_view text) {
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return Hex(hash, sizeof hash);
}

// Nothing when there is no such user; the calendar then goes without a title.
std::optional<std::string> CalendarOwner(Database& db, Key userNo) {
    Statement user = db.prepare("SELECT username FROM userinfo WHERE userno = ?", userNo);
    if (!user.step())
        return std::nullopt;
    return user.getText(0);
}

// Makes the identifier on first use and returns the same one ever after. It is part of every UID:
// another value would make clients see all events as new ones. Reading and inserting share one
// transaction.
std::string CalendarIdentifier(Database& db) {
    return retryWrite(db, [&] {
        Transaction tx = db.transaction();
        if (Statement stored = db.prepare("SELECT value FROM dbsetting WHERE name = 'calendar'");
            stored.step())
            return stored.getText(0);
        unsigned char bytes[12];
        randombytes_buf(bytes, sizeof bytes);
        const std::string id = Hex(bytes, sizeof bytes);
        db.run("INSERT INTO dbsetting (name, value) VALUES ('calendar', ?)", id);
        tx.commit();
        return id;
    });
}

CalendarExport MakeCalendar(Database& db, Key userNo, const CalendarRequest& request) {
    CalendarExport result;
    // An unreadable date returns the result as it was constructed, before anything is read or
    // written.
    const std::optional<CivilDate> today = ParseDate(request.today);
    if (!today)
        return result;
    // Has to come before the identifier's random bytes and the digests. It returns 1 when the
    // library is already running, so only a negative value is a failure.
    if (sodium_init() < 0)
        throw DbError("the random number source could not be started");
    const std::string id = CalendarIdentifier(db);

    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Ostrel//Ostrel planner//EN"));
    if (const std::optional<std::string> owner = CalendarOwner(db, userNo)) {
        // Made as a general X- property that is given its name afterwards. Many calendar programs
        // show X-WR-CALNAME as the calendar's name.
        icalproperty* title = icalproperty_new_x(("Ostrel: " + ValidUtf8(*owner)).c_str());
        icalproperty_set_x_name(title, "X-WR-CALNAME");
        icalcomponent_add_property(calendar.get(), title);
    }
    Builder builder{FindZone(request.timeZone), {}, std::nullopt};

    std::map<Key, std::string> projects;
    Statement names = db.prepare("SELECT projectno, projectname FROM projects WHERE userno = ?", userNo);
    while (names.step())
        projects[names.getInt(0)] = names.getText(1);

    // A task's parts are numbered in their order within the task, so that
    // the next export after a change names the same parts again.
    const auto days = LayDays(db, userNo, request.today, request.weeks * 7);
    // Grouped by project because PartsBefore reads one stream per project.
    std::map<Key, std::set<Key>> laid;
    for (const auto& day : days)
        for (const LaidPart& part : day)
            laid[part.task.projectno].insert(part.task.taskno);
    // Begins with the parts that lie before today; a task without any starts at 0 on its first use
    // below.
    std::map<Key, int> parts = PartsBefore(db, userNo, request.today, laid);
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The index is the distance from today in days, so days[0] is today.
        const CivilDate date = CivilFromDays(DaysFromCivil(*today) + static_cast<long long>(i));
        for (const LaidPart& part : days[i]) {
            const PlacedTask& task = part.task;
            // A part without a readable clock starts at midnight.
            const int start = ClockMinutes(task.startClock).value_or(0);
            // Counted up before use: a task with 2 earlier parts gets "part-3" here.
            const std::string uid = "task-" + std::to_string(task.taskno) + "-part-" +
                                    std::to_string(++parts[task.taskno]) + "-" + id + "@ostrel";
            // The duration goes in as seconds: a length of "1:30" is 90 minutes, or 5400.
            icalcomponent* event =
                builder.event(uid, task.taskname, task.notes, LocalTime(date, start, builder.zone.zone));
            icalcomponent_add_property(event, icalproperty_new_duration(icaldurationtype_from_int(
                                                  DurationMinutes(part.length) * 60)));
            if (auto project = projects.find(task.projectno); project != projects.end())
                icalcomponent_add_property(event,
                                           icalproperty_new_categories(Category(project->second).c_str()));
            ++result.tasks;
        }
    }

    for (const ReminderRow& row : ReadReminders(db, userNo))
        if (AddReminder(builder, row, DaysFromCivil(*today), id))
            ++result.reminders;

    // Needs the earliest start, so it waits until all events are made. UTC and floating times need
    // no definition.
    if (!builder.zone.tzid.empty() && builder.earliest)
        icalcomponent_add_component(calendar.get(), ZoneDefinition(builder.zone, *builder.earliest));
    // Must run before the loop below: it hashes the events without their stamps and reads them
    // through pointers the loop gives away.
    const std::vector<Revision> revisions = NumberEvents(db, builder.events, request.stamp);
    for (std::size_t i = 0; i < builder.events.size(); ++i) {
        // From here the calendar is to own the event, and builder.events keeps an empty pointer.
        // Until then, an exception frees it.
        icalcomponent* event = builder.events[i].release();
        icalcomponent_add_property(event, icalproperty_new_dtstamp(UtcTime(request.stamp)));
        // DTSTAMP tells when this export was made, while LAST-MODIFIED stays at the last change of
        // content.
        icalcomponent_add_property(event, icalproperty_new_lastmodified(UtcTime(revisions[i].modified)));
        icalcomponent_add_property(event, icalproperty_new_sequence(static_cast<int>(revisions[i].revision)));
        icalcomponent_add_component(calendar.get(), event);
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    // The null check comes first because a std::string cannot be made from a null pointer.
    result.text = text != nullptr ? text : "";
    icalmemory_free_buffer(text);
    return result;
}

std::string CalendarFileName(const std::string& today) {
    // "2025/03/07" gives "Calendar-2025-03-07.ics"; the slashes would otherwise be read as
    // folders.
    std::string name = "Calendar-" + today + ".ics";
    for (char& c : name)
        if (c == '/')
            c = '-';
    return name;
}

// Nothing means the file was written; a Notice tells why it was not.
std::optional<Notice> WriteCalendarFile(const std::filesystem::path& file, const std::string& text) {
    if (const std::optional<FileProblem> problem = ReplaceFile(file, text))
        return Tell(Say(OSTREL_TEXT("ostrel::core", "The calendar could not be written to %1: %2."),
                        {file.string(), FileProblemReason(*problem)}),
                    PromptIcon::Error);
    return std::nullopt;
}

Notice CalendarWritten(const CalendarExport& calendar, const std::filesystem::path& file) {
    auto count = [](int n, const char* one, const char* many) {
        // Only 1 takes the singular, so zero reads "0 tasks". The finished phrases then fill %2
        // and %3 of the sentence.
        return Say(n == 1 ? one : many, {std::to_string(n)});
    };
    return Tell(Say(OSTREL_TEXT("ostrel::core", "The calendar was written to %1: %2 and %3."),
                    {file.string(),
                     count(calendar.tasks, OSTREL_TEXT("ostrel::core", "%1 task"),
                           OSTREL_TEXT("ostrel::core", "%1 tasks")),
                     count(calendar.reminders, OSTREL_TEXT("ostrel::core", "%1 reminder"),
                           OSTREL_TEXT("ostrel::core", "%1 reminders"))}),
                PromptIcon::Information);
}

} // namespace ostrel
