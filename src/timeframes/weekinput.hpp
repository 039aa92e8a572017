// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"
#include "timeframes/weeks.hpp"

#include <array>
#include <optional>
#include <string>

// Choosing a week by its number and a year, as the screens that show one week
// at a time offer it, with the messages those screens show.

namespace ostrel {

// weekText: the week-number box. yearMaskText: the year box as shown, blank
// positions as "_" ("____" or "" when nothing was typed). currentYear: "yyyy"
// of today. yearField: the screen's field that takes the focus after a
// refused year; a missing week number leaves the focus where it is. The
// notice's focus names the screen's own field.
template <class Field>
WeekSelection CheckWeekNumber(const std::string& weekText, const std::string& yearMaskText,
                              const std::string& currentYear, Field yearField) {
    WeekSelection selection = SelectWeekByNumber(weekText, yearMaskText, currentYear);
    if (selection.notice)
        selection.notice->focus =
            selection.notice->focusField<WeekField>() == WeekField::Year ? static_cast<int>(yearField) : 0;
    return selection;
}

// The week that holds the date, as wcal gives it; nothing for a text that is
// not a date.
inline std::array<std::string, 8> WeekOfDate(const std::string& date) {
    if (!IsValidDate(date))
        return {};
    return wcal(date.substr(0, 4), weekfind(date));
}

} // namespace ostrel
