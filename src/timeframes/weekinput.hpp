#pragma once

#include "store/notice.hpp"
#include "timeframes/weeks.hpp"

#include <array>
#include <optional>
#include <string>

// Choosing a week by its number and a year, as the screens that show one week
// at a time offer it, with the messages those screens show.

namespace ostrel {

struct WeekNumberInput {
    // The week's dates (places 0..6) when the input is accepted.
    std::optional<std::array<std::string, 8>> dates;
    // What the week-number box shows afterwards ("05" -> "5", letters -> "0").
    std::string weekText;
    // The year used: the year box, or the current year when it is blank.
    std::string year;
    // The message when the input is refused; nothing is selected then.
    std::optional<Notice> notice;
};

// weekText: the week-number box. yearMaskText: the year box as shown, blank
// positions as "_" ("____" or "" when nothing was typed). currentYear: "yyyy"
// of today. yearField: the screen's field that takes the focus after a
// refused year; a missing week number leaves the focus where it is.
template <class Field>
WeekNumberInput CheckWeekNumber(const std::string& weekText, const std::string& yearMaskText,
                                const std::string& currentYear, Field yearField) {
    const WeekSelection selection = SelectWeekByNumber(weekText, yearMaskText, currentYear);
    WeekNumberInput input{selection.dates, selection.weekText, selection.year, std::nullopt};
    if (!selection.message.empty()) {
        const PromptIcon icon =
            selection.icon == WeekSelection::Icon::Error ? PromptIcon::Error : PromptIcon::Information;
        input.notice = selection.focusYear ? NoticeFor(yearField, selection.message, icon)
                                           : Notice{selection.message, icon};
    }
    return input;
}

// The week that holds the date, as wcal gives it; nothing for a text that is
// not a date.
inline std::array<std::string, 8> WeekOfDate(const std::string& date) {
    if (!IsValidDate(date))
        return {};
    return wcal(date.substr(0, 4), weekfind(date));
}

} // namespace ostrel
