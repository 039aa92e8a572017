// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/alertnotice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

DueReminder due(const std::string& text, const std::string& notes, const std::string& time) {
    return DueReminder{'S', 1, text, notes, time};
}

TEST(AlertNoticeTest, SaysWhatTheAlertWindowLists) {
    struct Case {
        const char* what;
        std::vector<DueReminder> listed;
        AlertNoticeText expected;
    };
    const std::vector<Case> cases = {
        {"one reminder", {due("Dentist", "", "09:30 AM")}, {"REMINDER 09:30 AM", "09:30 AM  Dentist"}},
        {"with notes",
         {due("Dentist", "Bring the card", "09:30 AM")},
         {"REMINDER 09:30 AM", "09:30 AM  Dentist \u2014 Bring the card"}},
        // The heading takes the time of the reminders listed last, as the Time box does.
        {"of two minutes",
         {due("Pills", "Two", "09:30 AM"), due("Stand-up", "", "09:31 AM")},
         {"REMINDER 09:31 AM", "09:30 AM  Pills \u2014 Two\n09:31 AM  Stand-up"}},
        // Text is handed on as it is stored: the service's side escapes it.
        {"markup characters",
         {due("Tea & <cake>", "", "12:00 PM")},
         {"REMINDER 12:00 PM", "12:00 PM  Tea & <cake>"}},
        {"blanks around the time", {due("Rent", "", " 07:05 PM ")}, {"REMINDER 07:05 PM", "07:05 PM  Rent"}},
        {"nothing listed", {}, {"REMINDER", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlertNotice(c.listed), c.expected) << c.what;
}

} // namespace
} // namespace ostrel
