// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/calendarexport.hpp"

#include "schedules/placement.hpp"
#include "store/timetext.hpp"
#include "store/utf8text.hpp"
#include "timeframes/weeks.hpp"

#include <libical/ical.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>

namespace ostrel {

namespace {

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
    time.hour = minutes / 60;
    time.minute = minutes % 60;
    time.is_date = 0;
    return zone != nullptr ? icaltime_set_timezone(&time, zone) : time;
}

icalproperty* Start(const icaltimetype& time, icaltimezone* zone) {
    icalproperty* start = icalproperty_new_dtstart(time);
    if (zone != nullptr)
        icalproperty_add_parameter(start, icalparameter_new_tzid(icaltimezone_get_tzid(zone)));
    return start;
}

// Minutes of an "h:m" duration.
int DurationMinutes(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return static_cast<int>(LeadingNumber(text) * 60);
    return static_cast<int>(LeadingNumber(text.substr(0, colon)) * 60 +
                            LeadingNumber(text.substr(colon + 1)));
}

struct Builder {
    icalcomponent* calendar;
    icaltimezone* zone;
    icaltimetype stamp;

    icalcomponent* event(const std::string& uid, const std::string& summary, const std::string& notes,
                         const icaltimetype& start) {
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event, Start(start, zone));
        icalcomponent_add_property(event, icalproperty_new_summary(ValidUtf8(summary).c_str()));
        if (!notes.empty())
            icalcomponent_add_property(event, icalproperty_new_description(ValidUtf8(notes).c_str()));
        icalcomponent_add_component(calendar, event);
        return event;
    }
};

// A reminder as its table keeps it, read for every kind alike.
struct ReminderRow {
    char kind;
    long long number;
    std::string reminder, notes, rtime;
    std::string first, second; // the kind's day columns (date, start and end, weekday, day, month and day)
};

std::vector<ReminderRow> ReadReminders(Database& db, Key userNo) {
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
    for (const auto& kind : kinds) {
        Statement read = db.prepare(kind.sql, userNo);
        while (read.step())
            rows.push_back(ReminderRow{kind.kind, read.getInt(0), read.getText(1), read.getText(2),
                                       read.getText(3), read.getText(4), read.getText(5)});
    }
    return rows;
}

// The first day from `from` on that `fits`, searched over `limit` days.
template <class Fits> std::optional<CivilDate> FirstDay(long long from, long long limit, Fits fits) {
    for (long long day = from; day < from + limit; ++day) {
        const CivilDate date = CivilFromDays(day);
        if (fits(date))
            return date;
    }
    return std::nullopt;
}

icalrecurrencetype Repeat(icalrecurrencetype_frequency frequency) {
    icalrecurrencetype rule;
    icalrecurrencetype_clear(&rule);
    rule.freq = frequency;
    return rule;
}

// The reminder's event: its first day, its repetition and its alarm.
bool AddReminder(Builder& builder, const ReminderRow& row, long long today) {
    const std::optional<int> minutes = ClockMinutes(row.rtime);
    if (!minutes)
        return false;
    std::optional<CivilDate> first;
    std::optional<icalrecurrencetype> rule;
    switch (row.kind) {
    case 'S':
        first = ParseDate(row.first);
        break;
    case 'D': {
        first = ParseDate(row.first);
        const std::optional<CivilDate> last = ParseDate(row.second);
        if (first && last && DaysFromCivil(*last) > DaysFromCivil(*first)) {
            rule = Repeat(ICAL_DAILY_RECURRENCE);
            rule->count = static_cast<int>(DaysFromCivil(*last) - DaysFromCivil(*first) + 1);
        }
        break;
    }
    case 'W': {
        const long long weekday = LeadingNumber(row.first);
        first = FirstDay(today, 7, [&](const CivilDate& d) { return WeekdayNumber(d) == weekday; });
        rule = Repeat(ICAL_WEEKLY_RECURRENCE);
        rule->by_day[0] = static_cast<short>(weekday); // Sunday 1 .. Saturday 7, as libical counts
        break;
    }
    case 'M': {
        const long long day = LeadingNumber(row.first);
        first = FirstDay(today, 62, [&](const CivilDate& d) { return d.day == day; });
        rule = Repeat(ICAL_MONTHLY_RECURRENCE);
        rule->by_month_day[0] = static_cast<short>(day);
        break;
    }
    case 'A': {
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

    const std::string uid =
        "reminder-" + std::string(1, row.kind) + "-" + std::to_string(row.number) + "@ostrel";
    icalcomponent* event =
        builder.event(uid, row.reminder, row.notes, LocalTime(*first, *minutes, builder.zone));
    if (rule)
        icalcomponent_add_property(event, icalproperty_new_rrule(*rule));
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype atStart;
    atStart.time = icaltime_null_time();
    atStart.duration = icaldurationtype_null_duration();
    icalcomponent_add_property(alarm, icalproperty_new_trigger(atStart));
    icalcomponent_add_property(alarm, icalproperty_new_description(ValidUtf8(row.reminder).c_str()));
    icalcomponent_add_component(event, alarm);
    return true;
}

// libical writes the commas of a category unescaped, which would split a
// project's name into two categories: a name's commas become the look-alike
// U+201A.
std::string Category(const std::string& name) {
    std::string out;
    for (char c : ValidUtf8(name))
        out += c == ',' ? std::string("\u201A") : std::string(1, c);
    return out;
}

std::string CompactDate(const std::string& date) {
    std::string out;
    for (char c : date)
        if (c != '/')
            out += c;
    return out;
}

} // namespace

std::optional<std::string> CalendarOwner(Database& db, Key userNo) {
    Statement user = db.prepare("SELECT username FROM userinfo WHERE userno = ?", userNo);
    if (!user.step())
        return std::nullopt;
    return user.getText(0);
}

CalendarExport MakeCalendar(Database& db, Key userNo, const CalendarRequest& request) {
    CalendarExport result;
    const std::optional<CivilDate> today = ParseDate(request.today);
    if (!today)
        return result;

    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Ostrel//Ostrel planner//EN"));
    if (const std::optional<std::string> owner = CalendarOwner(db, userNo)) {
        icalproperty* title = icalproperty_new_x(("Ostrel: " + ValidUtf8(*owner)).c_str());
        icalproperty_set_x_name(title, "X-WR-CALNAME");
        icalcomponent_add_property(calendar.get(), title);
    }
    icaltimezone* zone =
        request.timeZone.empty() ? nullptr : icaltimezone_get_builtin_timezone(request.timeZone.c_str());
    if (zone != nullptr) {
        if (icalcomponent* definition = icaltimezone_get_component(zone))
            icalcomponent_add_component(calendar.get(), icalcomponent_new_clone(definition));
        else
            zone = nullptr;
    }
    Builder builder{calendar.get(), zone,
                    icaltime_from_timet_with_zone(static_cast<time_t>(request.stamp), 0,
                                                  icaltimezone_get_utc_timezone())};

    std::map<Key, std::string> projects;
    Statement names = db.prepare("SELECT projectno, projectname FROM projects WHERE userno = ?", userNo);
    while (names.step())
        projects[names.getInt(0)] = names.getText(1);

    const auto days = LayDays(db, userNo, request.today, request.weeks * 7);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const CivilDate date = CivilFromDays(DaysFromCivil(*today) + static_cast<long long>(i));
        for (const LaidPart& part : days[i]) {
            const PlacedTask& task = part.task;
            const int start = ClockMinutes(task.startClock).value_or(0);
            const std::string uid =
                "task-" + std::to_string(task.taskno) + "-" + CompactDate(FormatDate(date)) + "T" +
                CompactDate(task.startClock.substr(0, 2) + task.startClock.substr(3)) + "@ostrel";
            icalcomponent* event =
                builder.event(uid, task.taskname, task.notes, LocalTime(date, start, builder.zone));
            icalcomponent_add_property(event, icalproperty_new_duration(icaldurationtype_from_int(
                                                  DurationMinutes(part.length) * 60)));
            if (auto project = projects.find(task.projectno); project != projects.end())
                icalcomponent_add_property(event,
                                           icalproperty_new_categories(Category(project->second).c_str()));
            ++result.tasks;
        }
    }

    for (const ReminderRow& row : ReadReminders(db, userNo))
        if (AddReminder(builder, row, DaysFromCivil(*today)))
            ++result.reminders;

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    result.text = text != nullptr ? text : "";
    icalmemory_free_buffer(text);
    return result;
}

std::string CalendarFileName(const std::string& today) {
    std::string name = "Calendar-" + today + ".ics";
    for (char& c : name)
        if (c == '/')
            c = '-';
    return name;
}

std::optional<Notice> WriteCalendarFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    auto failed = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Notice{"The calendar could not be written to " + file.string() + ": " + reason + ".",
                      PromptIcon::Error};
    };
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return failed(std::error_code(errno, std::generic_category()).message());
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out)
            return failed(std::error_code(errno ? errno : EIO, std::generic_category()).message());
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error)
        return failed(error.message());
    return std::nullopt;
}

Notice CalendarWritten(const CalendarExport& calendar, const std::filesystem::path& file) {
    auto count = [](int n, const std::string& what) {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    };
    return Notice{"The calendar was written to " + file.string() + ": " + count(calendar.tasks, "task") +
                      " and " + count(calendar.reminders, "reminder") + ".",
                  PromptIcon::Information};
}

} // namespace ostrel
