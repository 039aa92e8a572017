// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"
#include "store/timetext.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Copies of the database in the folder "backups" beside it: one a day,
// kelvane-YYYY-MM-DD.mdb, made at the first open of the day, and the file as
// it was before a restore, kelvane-YYYY-MM-DD-HHMMSS.mdb. The newest are kept.

namespace ostrel {

class Database;
class DatabaseSession;

inline constexpr std::size_t KeptBackups = 14;

struct Backup {
    std::filesystem::path file;
    std::string date; // "yyyy/mm/dd"
    std::string time; // "hh:mm:ss" for a copy kept before a restore, else empty

    // As the restore list shows it: the date, and the time of a copy kept before a restore.
    std::string label() const;
    bool operator==(const Backup&) const = default;
};

// The folder of the backups of the database file.
std::filesystem::path BackupFolder(const std::filesystem::path& databaseFile);

// The backups of the database file, newest first. Other files in the folder are left out.
std::vector<Backup> ListBackups(const std::filesystem::path& databaseFile);

// Makes today's copy (today "yyyy/mm/dd") unless it is there already, then
// keeps the newest KeptBackups. Nothing when all went well, otherwise what
// to tell the user: the program goes on without the copy.
std::optional<Notice> DailyBackup(Database& db, const std::string& today);

// The question asked before the chosen backup replaces the database.
Notice RestoreQuestion(const Backup& chosen);

struct RestoreOutcome {
    bool restored = false;
    Notice notice; // what to tell the user, whether it was restored or not
};

// Replaces the session's database with a copy of the chosen backup, locked
// with the session's password, after keeping the database as it is (also
// a damaged one) as a backup of today at `now`. The session is open again
// afterwards when the file allows it. A backup that is damaged or of a
// newer Ostrel changes nothing.
RestoreOutcome RestoreBackup(DatabaseSession& session, const Backup& chosen, const std::string& today,
                             const ClockTime& now);

} // namespace ostrel
