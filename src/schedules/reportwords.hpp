// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/message.hpp"
#include "timeframes/weeks.hpp"

#include <string>
#include <vector>

namespace ostrel {

// The words of the printed pages, English unless a screen puts them into the
// program's language (the context "ostrel::reports"); the weekday names come
// from the screen in any case. Made from the weekday names alone it holds the
// English words, so a page in English reads the same as ever.
struct ReportWords {
    WeekdayNames days;
    // Every page.
    std::string printQuestion = OSTREL_TEXT("ostrel::reports", "Print Page?");
    std::string printButton = OSTREL_TEXT("ostrel::reports", "Print");
    std::string date = OSTREL_TEXT("ostrel::reports", "Date : ");
    std::string day = OSTREL_TEXT("ostrel::reports", "Day :");
    std::string time = OSTREL_TEXT("ostrel::reports", "Time");
    std::string done = OSTREL_TEXT("ostrel::reports", "Done");
    std::string task = OSTREL_TEXT("ostrel::reports", "Task");
    std::string notes = OSTREL_TEXT("ostrel::reports", "Notes");
    // A task's stored done mark as the pages show it.
    std::string yes = OSTREL_TEXT("ostrel::reports", "Yes");
    std::string no = OSTREL_TEXT("ostrel::reports", "No");
    // The day's page.
    std::string dailyTitle = OSTREL_TEXT("ostrel::reports", "Daily Report");
    std::string dailyHeading = OSTREL_TEXT("ostrel::reports", "Daily Schedule");
    std::string reminder = OSTREL_TEXT("ostrel::reports", "Reminder");
    // The week's page.
    std::string weeklyTitle = OSTREL_TEXT("ostrel::reports", "Weekly Report");
    std::string weeklyHeading = OSTREL_TEXT("ostrel::reports", "Weekly Schedule");
    std::string year = OSTREL_TEXT("ostrel::reports", "Year: ");
    std::string weekNumber = OSTREL_TEXT("ostrel::reports", "Week No.:");
    std::string activity = OSTREL_TEXT("ostrel::reports", "Activity");
    std::string project = OSTREL_TEXT("ostrel::reports", "Project");
    // The PDF's title: the heading, the year and the week's number.
    std::string weeklyPdfTitle = OSTREL_TEXT("ostrel::reports", "%1 %2 week %3");
    // The late tasks' page.
    std::string lateTitle = OSTREL_TEXT("ostrel::reports", "Late Tasks Report");
    std::string lateHeading = OSTREL_TEXT("ostrel::reports", "Late Tasks");
    std::string projectColour = OSTREL_TEXT("ostrel::reports", "Pro. Color");
    std::string duration = OSTREL_TEXT("ostrel::reports", "Duration");

    ReportWords(const WeekdayNames& names) : days(names) {}

    // The stored mark "Yes" or "No" in the pages' words; any other as it is stored.
    const std::string& doneMark(const std::string& stored) const {
        return stored == "Yes" ? yes : stored == "No" ? no : stored;
    }

    // Each word but the weekday names, for a screen to translate in place.
    std::vector<std::string*> words() {
        return {&yes,        &no,           &printQuestion, &printButton, &date,
                &day,        &time,         &done,          &task,        &notes,
                &dailyTitle, &dailyHeading, &reminder,      &weeklyTitle, &weeklyHeading,
                &year,       &weekNumber,   &activity,      &project,     &weeklyPdfTitle,
                &lateTitle,  &lateHeading,  &projectColour, &duration};
    }
};

} // namespace ostrel
