// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backups.hpp"

#include "store/database.hpp"
#include "store/session.hpp"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <tuple>

namespace ostrel {

namespace fs = std::filesystem;

namespace {

// "yyyy/mm/dd" as it goes into a file name: "yyyy-mm-dd".
std::string fileDate(const std::string& date) {
    std::string text = date;
    std::replace(text.begin(), text.end(), '/', '-');
    return text;
}

std::string two(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

bool newerFirst(const Backup& a, const Backup& b) {
    return std::tie(a.date, a.time) > std::tie(b.date, b.time);
}

void makeFolder(const fs::path& folder) {
    if (fs::is_directory(folder))
        return;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

// Keeps the newest KeptBackups; a copy that cannot be removed stays.
void prune(const fs::path& databaseFile) {
    const std::vector<Backup> all = ListBackups(databaseFile);
    std::error_code ignored;
    for (std::size_t i = KeptBackups; i < all.size(); ++i) {
        fs::remove(all[i].file, ignored);
        fs::path journal = all[i].file;
        journal += "-journal";
        fs::remove(journal, ignored);
    }
}

// The same database opened again after a restore that did not happen; it
// may refuse again (a damaged file), which the user has been told.
void reopen(DatabaseSession& session) {
    try {
        session.OpenDatabase();
    } catch (const DbError&) {
    }
}

} // namespace

std::string Backup::label() const {
    return time.empty() ? date : date + " " + time;
}

fs::path BackupFolder(const fs::path& databaseFile) {
    return databaseFile.parent_path() / "backups";
}

std::vector<Backup> ListBackups(const fs::path& databaseFile) {
    static const std::regex name(R"(kelvane-(\d{4})-(\d{2})-(\d{2})(?:-(\d{2})(\d{2})(\d{2}))?\.mdb)");
    std::vector<Backup> all;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(BackupFolder(databaseFile), error)) {
        const std::string file = entry.path().filename().string();
        std::smatch part;
        if (!entry.is_regular_file(error) || !std::regex_match(file, part, name))
            continue;
        Backup backup{entry.path(), part[1].str() + "/" + part[2].str() + "/" + part[3].str(), ""};
        if (part[4].matched)
            backup.time = part[4].str() + ":" + part[5].str() + ":" + part[6].str();
        all.push_back(backup);
    }
    std::sort(all.begin(), all.end(), newerFirst);
    return all;
}

std::optional<Notice> DailyBackup(Database& db, const std::string& today) {
    if (db.isServer())
        return std::nullopt; // kept by the server's own backups
    const fs::path folder = BackupFolder(db.file());
    const fs::path target = folder / ("kelvane-" + fileDate(today) + ".mdb");
    std::string failure;
    try {
        makeFolder(folder);
        if (fs::exists(target))
            return std::nullopt;
        db.backupTo(target);
        prune(db.file());
        return std::nullopt;
    } catch (const fs::filesystem_error& error) {
        failure = error.code().message();
    } catch (const DbError& error) {
        failure = error.what();
    }
    return Notice{"Ostrel could not make today's backup of the database in " + folder.string() + ": " +
                      failure + ".\nOstrel goes on without it.",
                  PromptIcon::Warning};
}

Notice RestoreQuestion(const Backup& chosen) {
    return Notice{"Restore the backup of " + chosen.label() +
                      "?\nThe database as it is now is kept as a backup first.",
                  PromptIcon::None, "Kelvane"};
}

RestoreOutcome RestoreBackup(DatabaseSession& session, const Backup& chosen, const std::string& today,
                             const ClockTime& now) {
    const fs::path file = session.file();
    const fs::path folder = BackupFolder(file);
    fs::path copy = file;
    copy += ".restoring";
    try {
        Database::copyWithLock(chosen.file, copy, session.password());
    } catch (const OpenError& error) {
        const std::string why = error.problem() == OpenError::Problem::Newer
                                    ? "it was made by a newer version of Ostrel"
                                    : "it is damaged or it is not an Ostrel database";
        return {false, Notice{"The backup of " + chosen.label() + " cannot be restored: " + why +
                                  ".\nNothing was changed. Please choose another.",
                              PromptIcon::Error}};
    } catch (const DbError& error) {
        return {false, Notice{"The backup of " + chosen.label() + " was not restored: " + error.what() +
                                  "\nNothing was changed.",
                              PromptIcon::Error}};
    }

    session.close();
    // The database as it is, damaged or not, and a journal it may have left,
    // go to the backups under the time of the restore.
    ClockTime at = now;
    fs::path kept;
    std::error_code error;
    for (;;) {
        kept = folder /
               ("kelvane-" + fileDate(today) + "-" + two(at.hour) + two(at.minute) + two(at.second) + ".mdb");
        if (!fs::exists(kept, error))
            break;
        at.second = (at.second + 1) % 60;
    }
    fs::path journal = file;
    journal += "-journal";
    fs::path keptJournal = kept;
    keptJournal += "-journal";
    const bool keeping = fs::exists(file, error);
    try {
        makeFolder(folder);
        if (keeping) {
            fs::copy_file(file, kept);
            fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        }
        if (fs::exists(journal))
            fs::rename(journal, keptJournal);
        fs::rename(copy, file);
    } catch (const fs::filesystem_error& failure) {
        fs::remove(copy, error);
        if (fs::exists(keptJournal, error) && !fs::exists(journal, error))
            fs::rename(keptJournal, journal, error);
        reopen(session);
        return {false, Notice{"The backup of " + chosen.label() + " was not restored: " +
                                  failure.code().message() + ".\nNothing was changed.",
                              PromptIcon::Error}};
    }
    prune(file);

    const Backup keptAs{kept, today, two(at.hour) + ":" + two(at.minute) + ":" + two(at.second)};
    std::string told = "The backup of " + chosen.label() + " was restored.";
    if (keeping)
        told += " The database as it was is kept as the backup of " + keptAs.label() + ".";
    try {
        session.OpenDatabase();
    } catch (const DbError& failure) {
        return {true, Notice{told + "\n" + failure.what(), PromptIcon::Error}};
    }
    return {true, Notice{told, PromptIcon::Information}};
}

} // namespace ostrel
