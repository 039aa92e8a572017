// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"
#include "store/timetext.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Copies of the database in the folder "backups" beside it: one a day,
// kelvane-YYYY-MM-DD.mdb, made at the first open of the day, and the file as
// it was before a restore, kelvane-YYYY-MM-DD-HHMMSS.mdb. The newest of each
// kind are kept, each kind counted on its own.

namespace ostrel {

class Database;
class DatabaseSession;

inline constexpr std::size_t KeptBackups = 14;      // daily copies
inline constexpr std::size_t KeptRestoreCopies = 5; // copies kept before a restore

struct Backup {
    std::filesystem::path file;
    std::string date; // "yyyy/mm/dd"
    std::string time; // "hh:mm:ss" for a copy kept before a restore, else empty

    // As the restore list shows it: the date, and the time of a copy kept before a restore.
    std::string label() const;
    bool operator==(const Backup&) const = default;
};

// Remembers which backup files passed the check of their pages, by size and
// time of change, so that listing them again reads only new or changed files.
class BackupChecks {
public:
    bool sound(const std::filesystem::path& file);

private:
    struct Seen {
        std::uintmax_t size;
        std::filesystem::file_time_type changed;
        bool sound;
    };
    std::map<std::filesystem::path, Seen> m_seen;
};

// The folder of the backups of the database file.
std::filesystem::path BackupFolder(const std::filesystem::path& databaseFile);

// The backups of the database file that pass the check of their pages,
// newest first. Other files in the folder, and damaged copies, are left out.
std::vector<Backup> ListBackups(const std::filesystem::path& databaseFile, BackupChecks* checks = nullptr);

// Removes what a copy or restore cut short by a kill left behind: files
// under the temporary names the copies are written to, and their journals.
void RemoveBackupLeftovers(const std::filesystem::path& databaseFile);

// Makes today's copy (today "yyyy/mm/dd") unless a sound one is there
// already, then keeps the newest KeptBackups. Nothing when all went well,
// otherwise what to tell the user: the program goes on without the copy.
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
// afterwards when the file allows it. A backup that is damaged, of a newer
// Ostrel, or locked with another password than the session's changes
// nothing; nor does anything on a server, whose backups are the server's.
RestoreOutcome RestoreBackup(DatabaseSession& session, const Backup& chosen, const std::string& today,
                             const ClockTime& now);

} // namespace ostrel
