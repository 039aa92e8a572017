// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/weeks.hpp"

#include "store/timetext.hpp"

#include <algorithm>
#include <climits>
#include <utility>

namespace ostrel {

// Converts between date text, calendar dates and day counts, and builds numbered weeks on top of
// them. Date text passes through ParseDate into a CivilDate, DaysFromCivil turns that into a
// serial day number where weekday and range arithmetic is plain integer work, and CivilFromDays
// with FormatDate leads back to text. weekfind and wcal share one week rule and must change
// together, or a date would no longer lie in the week it is given. SelectWeekByNumber checks typed
// input before handing it to wcal.
const WeekdayNames EnglishWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

namespace {

constexpr CivilDate FirstDate{1, 1, 1};
constexpr CivilDate LastDate{9999, 12, 31};

bool AllDigits(const std::string& text) {
    // all_of is true for an empty range, so the empty text has to be ruled out separately.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // A longer text is left whole; without this check the unsigned subtraction would wrap.
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// A year text: digits only, 1..9999.
std::optional<int> ReadYear(const std::string& text) {
    if (!AllDigits(text))
        return std::nullopt;
    const long long year = LeadingNumber(text);
    if (year < 1 || year > 9999)
        return std::nullopt;
    return static_cast<int>(year);
}

// Leaves dates and year unset, so a refused selection carries just the message and the text for
// the week box.
WeekSelection Refused(Notice notice, std::string weekText) {
    WeekSelection result;
    result.notice = std::move(notice);
    result.weekText = std::move(weekText);
    return result;
}

} // namespace

// Howard Hinnant's days_from_civil / civil_from_days.
long long DaysFromCivil(const CivilDate& date) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    const long long y = static_cast<long long>(date.year) - (date.month <= 2 ? 1 : 0);
    // Division truncates toward zero; the shift by 399 makes it round down, so year -1 falls in
    // era -1 and yearOfEra stays within 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long m = date.month;
    // Gives the days before a month counted from March: April is 1, (153 + 2) / 5 = 31; May is 2,
    // (306 + 2) / 5 = 61.
    const long long dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day ending year 3:
    // (1460 - 1) / 365 = 3, where 1460 / 365 would give 4. The last term keeps day 146096 in year
    // 399.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

std::optional<CivilDate> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/')
        return std::nullopt;
    const std::string year = text.substr(0, 4);
    const std::string month = text.substr(5, 2);
    const std::string day = text.substr(8, 2);
    if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day))
        return std::nullopt;
    // Four digits at most reach stoi, so it can neither throw nor overflow.
    const CivilDate date{std::stoi(year), std::stoi(month), std::stoi(day)};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::string FormatDate(const CivilDate& date) {
    return Padded(date.year, 4) + "/" + Padded(date.month, 2) + "/" + Padded(date.day, 2);
}

bool IsValidDate(const std::string& text) {
    return ParseDate(text).has_value();
}

std::optional<std::string> AddDays(const std::string& date, long long days) {
    const auto start = ParseDate(date);
    if (!start)
        return std::nullopt;
    const long long target = DaysFromCivil(*start) + days;
    // Checked on the day number, before formatting: one day after 9999/12/31 would need a
    // five-digit year, which ParseDate could not read back.
    if (target < DaysFromCivil(FirstDate) || target > DaysFromCivil(LastDate))
        return std::nullopt;
    return FormatDate(CivilFromDays(target));
}

int WeekdayNumber(const CivilDate& date) {
    // 1970/01/01 was a Thursday (5).
    const long long days = DaysFromCivil(date);
    // The second + 7 keeps days before 1970 in range: for -5, -1 % 7 is -1, which becomes 6 and so
    // Saturday, 7.
    return static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;
}

int WeekdayNumber(const std::string& date) {
    const auto parsed = ParseDate(date);
    return parsed ? WeekdayNumber(*parsed) : 0;
}

int DayOfYear(const CivilDate& date) {
    return static_cast<int>(DaysFromCivil(date) - DaysFromCivil({date.year, 1, 1})) + 1;
}

int weekfind(const std::string& date) {
    const auto parsed = ParseDate(date);
    if (!parsed)
        return 0;
    const int firstWeekday = WeekdayNumber(CivilDate{parsed->year, 1, 1});
    // Shifts the day by the weekday of 1 January so that each Sunday opens a new week. 2024 began
    // on a Monday (2): 6 January gives 6 / 7 + 1 = 1, 7 January gives 7 / 7 + 1 = 2.
    return (DayOfYear(*parsed) + firstWeekday - 2) / 7 + 1;
}

std::array<std::string, 8> wcal(const std::string& year, int week) {
    std::array<std::string, 8> dates;
    const auto yearNumber = ReadYear(year);
    if (!yearNumber || week <= 0)
        return dates;
    const CivilDate newYear{*yearNumber, 1, 1};
    const long long first = DaysFromCivil(newYear);
    const int firstWeekday = WeekdayNumber(newYear);
    if (week == 1) {
        // Place 0 is 1 January whatever its weekday, not a Sunday column. For 2024 places 0..5
        // hold 1 to 6 January.
        for (int place = 0; place <= 7 - firstWeekday; ++place)
            dates[place] = FormatDate(CivilFromDays(first + place));
        return dates;
    }
    // 8 - firstWeekday days lead from 1 January to the Sunday of week 2; 7LL keeps a huge week
    // number from overflowing int.
    const long long sunday = first + (8 - firstWeekday) + 7LL * (week - 2);
    // Dates past 9999/12/31 are beyond what the program keeps: their places
    // stay empty, so the last weeks of 9999 come out short.
    const long long last = DaysFromCivil(LastDate);
    for (int place = 0; place < 7 && sunday + place <= last; ++place)
        dates[place] = FormatDate(CivilFromDays(sunday + place));
    return dates;
}

WeekSelection SelectWeekByNumber(const std::string& weekText, const std::string& yearMaskText,
                                 const std::string& currentYear) {
    const Notice noWeek{OSTREL_TEXT("ostrel::core", "Please enter the week number."),
                        PromptIcon::Information};
    if (weekText.empty())
        return Refused(noWeek, weekText);

    const long long number = LeadingNumber(weekText);
    const std::string shown = std::to_string(number);
    if (number == 0)
        return Refused(noWeek, shown);

    std::string year = currentYear;
    // An empty mask counts as blank too, since all_of holds for it; a partly filled "20__" does
    // not and is refused below.
    const bool yearBlank =
        std::all_of(yearMaskText.begin(), yearMaskText.end(), [](char c) { return c == '_' || c == ' '; });
    if (!yearBlank) {
        // The mask lets only digits in; anything else is as incomplete as a blank.
        if (!AllDigits(yearMaskText))
            return Refused(NoticeFor(WeekField::Year, "Invalid form.  Please enter yyyy.", PromptIcon::Error),
                           shown);
        const long long value = LeadingNumber(yearMaskText);
        if (value > 9999 || value < 1753)
            return Refused(NoticeFor(WeekField::Year, "Invalid Year Range.  Please enter between 1753-9999.",
                                     PromptIcon::Error),
                           shown);
        year = yearMaskText;
    }

    WeekSelection result;
    // Clamped before narrowing, as a plain cast could wrap 4294967297 to week 1.
    const int week = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
    // Set even when wcal fills no place, so a caller may receive eight empty texts without a
    // notice.
    result.dates = wcal(year, week);
    result.weekText = shown;
    result.year = year;
    return result;
}

} // namespace ostrel
