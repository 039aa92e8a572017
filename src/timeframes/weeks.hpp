// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"

#include <array>
#include <optional>
#include <string>

// Weeks run Sunday to Saturday. Week 1 of a year runs from 1 January to the
// first Saturday (1 to 7 days); every later week is a full Sunday..Saturday
// week, so a year has 53 weeks, or 54 when a leap year begins on a Saturday.
// Dates are "yyyy/mm/dd" text.

namespace ostrel {

using WeekdayNames = std::array<std::string, 7>; // Sunday first
extern const WeekdayNames EnglishWeekdayNames;

// Proleptic Gregorian calendar date.
struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970/01/01 (negative before it), and back.
long long DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(long long days);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Reads exactly "yyyy/mm/dd" (four, two and two digits) naming a real date of
// the years 0001 to 9999; anything else gives no value.
std::optional<CivilDate> ParseDate(const std::string& text);
std::string FormatDate(const CivilDate& date);
bool IsValidDate(const std::string& text);
// The date so many days later (earlier when negative); no value when the text
// is not a date or the result leaves 0001/01/01..9999/12/31.
std::optional<std::string> AddDays(const std::string& date, long long days);

// Sunday = 1 ... Saturday = 7; 0 for a text that is not a date.
int WeekdayNumber(const std::string& date);
int WeekdayNumber(const CivilDate& date);
// 1 January = 1.
int DayOfYear(const CivilDate& date);

// Week number (1..54) of a date within its own year; 0 when it is not a date.
int weekfind(const std::string& date);

// The dates of a numbered week of a year: places 0..6 hold them, place 7 is
// always empty. Week 1 fills only its days from 1 January; a week of 0 or less
// fills nothing; weeks past the year's end go on into the following years.
// A year text that is not a year of 1..9999 fills nothing.
std::array<std::string, 8> wcal(const std::string& year, int week);

// The field of "select a week by its number and a year" that a message moves
// the focus to; a screen that offers it maps it onto its own year box (see
// weekinput.hpp).
enum class WeekField { None = 0, Year };

// Input check of "select a week by its number and a year".
struct WeekSelection {
    // The week's dates when the checks pass; no value after a message.
    std::optional<std::array<std::string, 8>> dates;
    // The message when the checks fail; its focus is a WeekField (the year box
    // after a refused year; a missing week number leaves the focus alone).
    std::optional<Notice> notice;
    // What the week-number box shows afterwards: its numeric value once it was
    // not empty ("05" -> "5", letters -> "0").
    std::string weekText;
    // The year used (the year box, or the current year when it is blank);
    // empty unless the checks pass.
    std::string year;
};

// weekText: the week-number box. yearMaskText: the year box as displayed, a
// blank position shown as "_" ("____" when nothing was typed; "" counts as
// blank too). currentYear: "yyyy" of today.
WeekSelection SelectWeekByNumber(const std::string& weekText, const std::string& yearMaskText,
                                 const std::string& currentYear);

} // namespace ostrel
