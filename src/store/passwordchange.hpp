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

// Keeps the new password where the program reads it at start; true when kept.
using KeepPassword = std::function<bool(const std::string& password)>;

struct PasswordOutcome {
    bool changed = false;
    Notice notice; // what to tell the user in either case
};

// Checks the entry and changes the lock of the session's database. The new
// password is kept first; when the lock cannot be changed the old one is
// kept again, so that the program still opens the file at its next start.
PasswordOutcome ChangePassword(DatabaseSession& session, const PasswordEntry& entry,
                               const KeepPassword& keep);

} // namespace ostrel
