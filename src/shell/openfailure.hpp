// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/notice.hpp"

#include <filesystem>
#include <string>

// What the start-up dialog tells when the database does not open, and whether
// it may offer a backup in place of the file.
namespace ostrel {

struct OpenPlace {
    std::filesystem::path file; // the database file (unused on a server)
    bool onServer = false;
    std::string settingsFile; // where the password and the server are set
};

struct OpenFailure {
    Notice notice;            // critical: nothing was changed
    bool offerBackup = false; // a backup of the file may put it right
};

// The message for a failed open: a file Ostrel refuses says why and, for a
// wrong password, where the password is set; an engine error names the file
// or the server (never its password). A damaged file, or one of a newer
// Ostrel, may be replaced by a backup when it has one.
OpenFailure DescribeOpenFailure(const DbError& error, const OpenPlace& place);

// The question asked before the backups are offered.
Notice RestoreBackupQuestion();

} // namespace ostrel
