// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/backups.hpp"

#include "store/database.hpp"
#include "store/filemaintenance.hpp"
#include "store/session.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <regex>
#include <tuple>
#include <unistd.h>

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

fs::path withSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

void removeWithJournal(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(withSuffix(file, "-journal"), ignored);
}

void makeFolder(const fs::path& folder) {
    if (fs::is_directory(folder))
        return;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

// Makes a rename in the folder last through a power cut; a failure only
// weakens that, so it is not told.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool isDiskFull(const std::error_code& code) {
    return code == std::errc::no_space_on_device || code.value() == EDQUOT;
}

// Why a copy failed, as the user is told it: a full disk by that name.
constexpr const char* DiskFull = OSTREL_TEXT("ostrel::core", "the disk is full");

Message failureText(const fs::filesystem_error& error) {
    return isDiskFull(error.code()) ? Say(DiskFull) : Message(error.code().message());
}

Message failureText(const DbError& error) {
    return error.kind() == DbError::Kind::Full ? Say(DiskFull) : error.message();
}

// What to do about a failure, after "Nothing was changed." and the like.
Message remedy(const Message& failure) {
    return failure == Say(DiskFull)
               ? Say(OSTREL_TEXT("ostrel::core", " Make room on the disk and try again."))
               : Message(std::string());
}

Notice notRestored(const Backup& chosen, const Message& failure) {
    return Tell(
        Say(OSTREL_TEXT("ostrel::core", "The backup of %1 was not restored: %2.\nNothing was changed.%3"),
            {chosen.label(), failure, remedy(failure)}),
        PromptIcon::Error);
}

// Every file named as a backup, sound or not, newest first.
std::vector<Backup> namedBackups(const fs::path& databaseFile) {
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

// Keeps the newest KeptBackups daily copies and the newest KeptRestoreCopies
// copies made before a restore; a copy that cannot be removed stays.
void prune(const fs::path& databaseFile) {
    std::size_t daily = 0;
    std::size_t beforeRestore = 0;
    for (const Backup& backup : namedBackups(databaseFile)) {
        std::size_t& counted = backup.time.empty() ? daily : beforeRestore;
        const std::size_t kept = backup.time.empty() ? KeptBackups : KeptRestoreCopies;
        if (++counted > kept)
            removeWithJournal(backup.file);
    }
}

// Copies the bytes of `source` into the new file `target` (mode 0600) and
// flushes them to the disk; a copy that fails is removed.
void copyBytes(const fs::path& source, const fs::path& target) {
    const auto fail = [&](const char* what, const fs::path& file) {
        const std::error_code code(errno, std::generic_category());
        removeWithJournal(target);
        throw fs::filesystem_error(what, file, code);
    };
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        fail("cannot read", source);
    std::error_code ignored;
    fs::remove(target, ignored);
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        const int saved = errno;
        ::close(in);
        errno = saved;
        fail("cannot make", target);
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        bool failed = got < 0;
        for (ssize_t done = 0; !failed && done < got;) {
            const ssize_t wrote = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            failed = wrote <= 0;
            if (wrote == 0)
                errno = ENOSPC;
            done += std::max<ssize_t>(wrote, 0);
        }
        if (failed) {
            const int saved = errno;
            ::close(in);
            ::close(out);
            errno = saved;
            fail("cannot copy to", target);
        }
    }
    ::close(in);
    if (::fsync(out) != 0 || ::close(out) != 0)
        fail("cannot write", target);
}

// Keeps the database file, as it is, as `kept`: a second name of the same
// file, which takes no room on the disk, or where the disk has no such names
// a copy written under a temporary name and renamed when whole.
void keepAs(const fs::path& file, const fs::path& kept) {
    std::error_code linked;
    fs::create_hard_link(file, kept, linked);
    if (!linked)
        return;
    const fs::path part = withSuffix(kept, ".part");
    copyBytes(file, part);
    fs::rename(part, kept);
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

bool BackupChecks::sound(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    const fs::file_time_type changed = fs::last_write_time(file, error);
    if (error)
        return false;
    const auto seen = m_seen.find(file);
    if (seen != m_seen.end() && seen->second.size == size && seen->second.changed == changed)
        return seen->second.sound;
    const bool ok = CheckCopy(file) == "ok";
    m_seen[file] = Seen{size, changed, ok};
    return ok;
}

fs::path BackupFolder(const fs::path& databaseFile) {
    return databaseFile.parent_path() / "backups";
}

std::vector<Backup> ListBackups(const fs::path& databaseFile, BackupChecks* checks) {
    BackupChecks once;
    BackupChecks& check = checks != nullptr ? *checks : once;
    std::vector<Backup> all = namedBackups(databaseFile);
    std::erase_if(all, [&check](const Backup& backup) { return !check.sound(backup.file); });
    return all;
}

void RemoveBackupLeftovers(const fs::path& databaseFile) {
    removeWithJournal(withSuffix(databaseFile, ".restoring"));
    std::error_code error;
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(BackupFolder(databaseFile), error)) {
        const std::string name = entry.path().filename().string();
        const auto endsWith = [&name](const std::string& end) {
            return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
        };
        if (name.rfind("kelvane-", 0) == 0 && (endsWith(".mdb.part") || endsWith(".mdb.part-journal")))
            left.push_back(entry.path());
    }
    for (const fs::path& file : left)
        fs::remove(file, error);
    // A restore killed after it kept the database as it was, and before it
    // pruned, leaves one copy too many.
    prune(databaseFile);
}

std::optional<Notice> DailyBackup(Database& db, const std::string& today) {
    if (db.isServer())
        return std::nullopt; // kept by the server's own backups
    const fs::path folder = BackupFolder(db.file());
    const fs::path target = folder / ("kelvane-" + fileDate(today) + ".mdb");
    Message failure;
    try {
        makeFolder(folder);
        // A damaged copy of the day is made again.
        if (fs::exists(target) && CheckCopy(target) == "ok")
            return std::nullopt;
        BackupTo(db, target);
        prune(db.file());
        return std::nullopt;
    } catch (const fs::filesystem_error& error) {
        failure = failureText(error);
    } catch (const DbError& error) {
        failure = failureText(error);
    }
    return Tell(
        Say(OSTREL_TEXT("ostrel::core",
                        "Ostrel could not make today's backup of the database in %1: %2.\nOstrel goes on "
                        "without it.%3"),
            {folder.string(), failure, remedy(failure)}),
        PromptIcon::Warning);
}

Notice RestoreQuestion(const Backup& chosen) {
    return Tell(
        Say(OSTREL_TEXT("ostrel::core",
                        "Restore the backup of %1?\nThe database as it is now is kept as a backup first."),
            {chosen.label()}),
        PromptIcon::None, "Kelvane");
}

RestoreOutcome RestoreBackup(DatabaseSession& session, const Backup& chosen, const std::string& today,
                             const ClockTime& now) {
    if (session.onServer())
        return {false, Notice{"The plan is on a database server: its backups are made and restored with the "
                              "server's own tools (pg_dump), not by Ostrel.\nNothing was changed.",
                              PromptIcon::Error}};
    const fs::path file = session.file();
    const fs::path folder = BackupFolder(file);
    // The backup is copied beside the database under a name of its own, and
    // takes the database's name only when it is whole and checked.
    const fs::path copy = withSuffix(file, ".restoring");
    try {
        CopyWithLock(chosen.file, copy, session.password());
    } catch (const OpenError& error) {
        if (error.problem() == OpenError::Problem::WrongPassword)
            return {false,
                    Tell(Say(OSTREL_TEXT("ostrel::core",
                                         "The backup of %1 is locked with another password than the "
                                         "database has now. Ostrel restores only a backup with the "
                                         "database's password or with none.\nNothing was changed. To "
                                         "restore it, first set the database password to the one it was "
                                         "locked with."),
                             {chosen.label()}),
                         PromptIcon::Error)};
        const char* why = error.problem() == OpenError::Problem::Newer
                              ? OSTREL_TEXT("ostrel::core", "it was made by a newer version of Ostrel")
                              : OSTREL_TEXT("ostrel::core", "it is damaged or it is not an Ostrel database");
        return {false,
                Tell(Say(OSTREL_TEXT("ostrel::core", "The backup of %1 cannot be restored: %2.\nNothing "
                                                     "was changed. Please choose another."),
                         {chosen.label(), Say(why)}),
                     PromptIcon::Error)};
    } catch (const DbError& error) {
        const Message failure = failureText(error);
        return {false, notRestored(chosen, failure)};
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
    const fs::path journal = withSuffix(file, "-journal");
    const fs::path keptJournal = withSuffix(kept, "-journal");
    const bool keeping = fs::exists(file, error);
    try {
        makeFolder(folder);
        if (keeping)
            keepAs(file, kept);
        // A journal left beside the file belongs to the file that goes, never to the backup.
        if (fs::exists(journal))
            fs::rename(journal, keptJournal);
        fs::rename(copy, file);
    } catch (const fs::filesystem_error& failure) {
        removeWithJournal(copy);
        if (fs::exists(keptJournal, error) && !fs::exists(journal, error))
            fs::rename(keptJournal, journal, error);
        reopen(session);
        return {false, notRestored(chosen, failureText(failure))};
    }
    syncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    if (keeping)
        fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                        error);
    prune(file);

    const Backup keptAs{kept, today, two(at.hour) + ":" + two(at.minute) + ":" + two(at.second)};
    const Message told =
        keeping
            ? Say(OSTREL_TEXT("ostrel::core", "The backup of %1 was restored. The database as it was is kept "
                                              "as the backup of %2."),
                  {chosen.label(), keptAs.label()})
            : Say(OSTREL_TEXT("ostrel::core", "The backup of %1 was restored."), {chosen.label()});
    try {
        session.OpenDatabase();
    } catch (const DbError& failure) {
        return {true, Tell(Say("%1\n%2", {told, failure.message()}), PromptIcon::Error)};
    }
    return {true, Tell(told, PromptIcon::Information)};
}

} // namespace ostrel
