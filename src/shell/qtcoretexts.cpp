// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtcoretexts.hpp"

#include <QtGlobal>

namespace ostrel {

namespace {

// The core has no Qt: its messages without a variable part are listed here
// for the translation files, under the context the prompt shows them in. A
// test checks that each one is still a message of the core.
const char* const Texts[] = {
    QT_TRANSLATE_NOOP("ostrel::core", "Kelvane"),
    QT_TRANSLATE_NOOP("ostrel::core", "               Are you sure ?"),
    QT_TRANSLATE_NOOP("ostrel::core", "A frame's times must be written like \"09 AM\" or \"12 PM\"."),
    QT_TRANSLATE_NOOP("ostrel::core", "Can not break-down further."),
    QT_TRANSLATE_NOOP("ostrel::core", "Does not qualify for Final Task."),
    QT_TRANSLATE_NOOP("ostrel::core", "Final Task."),
    QT_TRANSLATE_NOOP("ostrel::core", "Final task."),
    QT_TRANSLATE_NOOP("ostrel::core", "Following Name already exists."),
    QT_TRANSLATE_NOOP("ostrel::core", "Following user name is already exist."),
    QT_TRANSLATE_NOOP("ostrel::core", "Invalid Date.  End Date should be later or equal to Start Date."),
    QT_TRANSLATE_NOOP("ostrel::core", "Invalid Duration.: End Time should be later or equal to Start Time."),
    QT_TRANSLATE_NOOP("ostrel::core", "Invalid Year Range.  Please enter between 1753-9999."),
    QT_TRANSLATE_NOOP("ostrel::core", "Invalid form.  Please enter hh."),
    QT_TRANSLATE_NOOP("ostrel::core", "Invalid form.  Please enter yyyy."),
    QT_TRANSLATE_NOOP("ostrel::core", "Invalid hour.  Please enter less than 1000."),
    QT_TRANSLATE_NOOP("ostrel::core", "Invalid minute.  Please enter less than 60."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please add Time Frames or postpone End Date."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please enter Project or Activity."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please enter Reminder."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please enter User."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please enter date within project scope."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please enter the Project or Activity."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please enter the new password."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please enter valid order."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please insert Subtask name."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please select AM/PM."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please select date."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please select the Reminder from the list."),
    QT_TRANSLATE_NOOP("ostrel::core", "Please select the month day."),
    QT_TRANSLATE_NOOP("ostrel::core", "Restore one of Ostrel's backups of the database now?"),
    QT_TRANSLATE_NOOP("ostrel::core", "Select item in subtask list."),
    QT_TRANSLATE_NOOP("ostrel::core", "The current password is not right."),
    QT_TRANSLATE_NOOP("ostrel::core", "The day of a weekly frame must be 1 (Sunday) to 7."),
    QT_TRANSLATE_NOOP("ostrel::core", "The new password and its repetition differ."),
    QT_TRANSLATE_NOOP("ostrel::core",
                      "The new password could not be written to the settings; nothing was changed."),
    QT_TRANSLATE_NOOP("ostrel::core",
                      "The plan is on a database server: its backups are made and restored with the server's "
                      "own tools (pg_dump), not by Ostrel.\nNothing was changed."),
    QT_TRANSLATE_NOOP("ostrel::core",
                      "The task tree of this project is damaged: some tasks are stored twice or are their "
                      "own parent. They are left out of the outline, the ranks and the time needed."),
    QT_TRANSLATE_NOOP(
        "ostrel::core",
        "White or gray time frames cannot be deleted.\r\nPlease read help file (CTRL-F1) for more details."),
    QT_TRANSLATE_NOOP("ostrel::core", "Invalid form.  Please enter hh :mm."),
    QT_TRANSLATE_NOOP("ostrel::core", "The database has no password now."),
    QT_TRANSLATE_NOOP("ostrel::core", "The database is locked with the new password now."),
    QT_TRANSLATE_NOOP("ostrel::core", "Following time already exists."),
    QT_TRANSLATE_NOOP("ostrel::core", "Following Time Frame already exists."),
};

} // namespace

// Hands out the English source texts, not translations: QT_TRANSLATE_NOOP marks a literal for Qt's
// lupdate tool and leaves the string itself as it is, so this works before a translator is
// installed. Qt finds a translation by context and exact source text, so an entry must match its
// message character for character. The leading spaces before "Are you sure ?", the two spaces
// after "Invalid form." and the "\r\n" in the message on white or gray frames all count, and
// "Final Task." and "Final task." are two separate entries. With one character different, the
// lookup would miss.
std::span<const char* const> CoreTexts() {
    // The span takes its length from the array, so a line added or removed above needs no count
    // changed here. Nothing is copied: the span points into an array of string literals that lasts
    // as long as the program, so a caller may keep it and frees nothing. The array holds only
    // constants and is ready even for code that runs before main. Its order is not sorted
    // throughout: "Invalid form.  Please enter hh :mm." stands after "White or gray time frames",
    // so a search has to go through the entries one by one.
    return Texts;
}

} // namespace ostrel
