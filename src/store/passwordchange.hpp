// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"
#include "store/session.hpp"

#include <functional>
#include <string>

// Setting, changing and removing the password lock of the database.

namespace ostrel {

// The fields of the password window a notice sends the focus to.
enum class PasswordField { None = 0, txtcurrent, txtnew, txtagain };

struct PasswordEntry {
    std::string current; // asked only while the file has a lock
    std::string typed;   // the new password; empty removes the lock
    std::string again;
};

struct PasswordOutcome {
    bool changed = false;
    Notice notice; // what to tell the user in either case
};

// Checks the entry and changes the lock of the session's database. The new
// password is kept beside the old one first, then the lock is changed, then
// the new password is kept alone; a change cut short at any moment leaves
// the settings holding the password the lock has (DatabaseSession finishes
// it at the next open). When the lock cannot be changed the old password is
// kept alone again.
PasswordOutcome ChangePassword(DatabaseSession& session, const PasswordEntry& entry,
                               const KeepPassword& keep);

} // namespace ostrel
