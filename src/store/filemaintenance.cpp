// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/filemaintenance.hpp"

#include "store/database.hpp"
#include "store/sqliteengine.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sqlite3.h>
#include <unistd.h>

namespace ostrel {

namespace {

DbError diskFull() {
    return SqliteError(SQLITE_FULL);
}

// A write that failed because the disk is full is told as one, whatever
// step of the engine met it (a write, a sync, a truncation).
[[noreturn]] void throwCopyError(sqlite3* db, int rc) {
    const int system = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (system == ENOSPC || system == EDQUOT || (rc & 0xff) == SQLITE_FULL)
        throw diskFull();
    throw DbError(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), SqliteKind(rc));
}

[[noreturn]] void rethrowCopyError(SqliteEngine& copy, const DbError& error) {
    const int system = sqlite3_system_errno(copy.handle());
    if (system == ENOSPC || system == EDQUOT || error.kind() == DbError::Kind::Full)
        throw diskFull();
    throw error;
}

void removeWithJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::path journal = file;
    journal += "-journal";
    std::filesystem::remove(journal, ignored);
}

// Makes a rename in the folder last through a power cut; a failure only
// weakens that, so it is not told.
void syncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The engine's quick check of a file's pages: "ok" or what is wrong.
std::string checkPages(SqliteEngine& file) {
    try {
        return file.lines("PRAGMA quick_check");
    } catch (const DbError& error) {
        return error.what();
    }
}

// Copies the whole database of `from` into the new file `target` (mode
// 0600), through the engine, so that the copy is consistent; removes what
// was made when it fails.
void copyDatabase(SqliteEngine& from, const std::filesystem::path& target) {
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == ENOSPC || errno == EDQUOT)
            throw diskFull();
        throw DbError(Say(OSTREL_TEXT("ostrel::core", "cannot create %1: %2"),
                          {target.string(), std::string(std::strerror(errno))}));
    }
    ::close(fd);
    try {
        SqliteEngine to(target, SqliteEngine::Mode::ReadWrite);
        sqlite3_backup* copy = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
        if (copy == nullptr)
            throwCopyError(to.handle(), sqlite3_errcode(to.handle()));
        int rc = sqlite3_backup_step(copy, -1);
        int finished = sqlite3_backup_finish(copy);
        if (rc != SQLITE_DONE)
            throwCopyError(to.handle(), rc);
        if (finished != SQLITE_OK)
            throwCopyError(to.handle(), finished);
    } catch (...) {
        removeWithJournal(target);
        throw;
    }
}

bool holdsOstrelTables(SqliteEngine& file) {
    return file.lines("PRAGMA user_version") != "0" &&
           !file.lines("SELECT name FROM sqlite_master WHERE name = 'dbaccess'").empty();
}

} // namespace

std::string QuickCheck(Database& db) {
    if (db.isServer())
        return "ok";
    std::string result;
    Statement rows = db.prepare("PRAGMA quick_check");
    while (rows.step())
        result += (result.empty() ? "" : "\n") + rows.getText(0);
    return result;
}

void CheckIntact(Database& db) {
    std::string check;
    try {
        check = QuickCheck(db);
    } catch (const DbError& error) {
        if (error.kind() != DbError::Kind::Damaged)
            throw;
        check = error.what();
    }
    if (check != "ok")
        throw OpenError(OpenError::Problem::Damaged,
                        detail::damagedText(db.file(), check.substr(0, check.find('\n'))));
}

void BackupTo(Database& db, const std::filesystem::path& target) {
    auto* file = dynamic_cast<SqliteEngine*>(&db.engine());
    if (file == nullptr)
        throw DbError("a database on a server is backed up on the server, by its administrator");
    // Made under another name, checked, and renamed, so that a copy cut short
    // by a full disk or a kill never looks like a backup.
    std::filesystem::path part = target;
    part += ".part";
    copyDatabase(*file, part);
    if (const std::string check = CheckCopy(part); check != "ok") {
        removeWithJournal(part);
        throw DbError(Say(OSTREL_TEXT("ostrel::core", "the copy %1 did not pass its check: %2"),
                          {target.string(), check}),
                      DbError::Kind::Damaged);
    }
    std::error_code error;
    std::filesystem::rename(part, target, error);
    if (error) {
        removeWithJournal(part);
        throw DbError(Say(OSTREL_TEXT("ostrel::core", "cannot name the copy %1: %2"),
                          {target.string(), error.message()}));
    }
    syncFolder(target);
}

std::string CheckCopy(const std::filesystem::path& file) {
    // The engine takes a file shorter than its header, or one cut short at a
    // page it reads as empty, for a sound one: the header is read first.
    unsigned char header[100] = {};
    {
        std::ifstream in(file, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(header), sizeof header))
            return "the file is shorter than a database's header";
    }
    if (std::memcmp(header, "SQLite format 3", 16) != 0)
        return "the file is not a database";
    const auto number = [&header](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    const std::uintmax_t pageSize =
        header[16] == 0 && header[17] == 1 ? 65536 : (header[16] << 8) | header[17];
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || pageSize < 512 || size % pageSize != 0)
        return "the file is cut short";
    // The page count of the header is the engine's when its change counter is.
    if (number(24) == number(92) && size != pageSize * number(28))
        return "the file is cut short";
    try {
        SqliteEngine copy(file, SqliteEngine::Mode::ReadOnly);
        const std::string check = checkPages(copy);
        if (check != "ok")
            return check;
        if (!holdsOstrelTables(copy))
            return "it holds another program's tables";
        return "ok";
    } catch (const DbError& failure) {
        return failure.what();
    }
}

void CopyWithLock(const std::filesystem::path& source, const std::filesystem::path& target,
                  const std::string& password) {
    SqliteEngine from(source, SqliteEngine::Mode::ReadOnly);
    try {
        const std::string check = from.lines("PRAGMA quick_check");
        if (check != "ok")
            throw OpenError(OpenError::Problem::Damaged,
                            detail::damagedText(source, check.substr(0, check.find('\n'))));
        const std::string version = from.lines("PRAGMA user_version");
        if (std::stoll(version) > Database::SchemaVersion)
            throw OpenError(OpenError::Problem::Newer,
                            detail::newerText(source.string(), std::stoll(version)));
        if (std::stoll(version) < 1 || !holdsOstrelTables(from))
            throw OpenError(OpenError::Problem::Damaged,
                            detail::damagedText(source, detail::otherTablesText()));
        // A copy never opens a lock the password does not open: a file locked
        // with an unknown password stays locked, wherever it is put.
        auto hashes = from.prepare("SELECT passwordhash FROM dbaccess");
        while (hashes->step())
            if (!detail::hashMatches(hashes->getText(0), password))
                throw OpenError(
                    OpenError::Problem::WrongPassword,
                    Say(OSTREL_TEXT("ostrel::core", "The file %1 is locked with another password."),
                        {source.string()}));
    } catch (const OpenError&) {
        throw;
    } catch (const DbError& error) {
        if (error.kind() == DbError::Kind::Damaged)
            throw OpenError(OpenError::Problem::Damaged, detail::damagedText(source, error.message()));
        throw;
    }
    const std::string hash = password.empty() ? std::string() : detail::hashPassword(password);
    copyDatabase(from, target);
    try {
        SqliteEngine to(target, SqliteEngine::Mode::ReadWrite);
        try {
            to.begin();
            to.exec("DELETE FROM dbaccess");
            if (!hash.empty()) {
                auto insert = to.prepare("INSERT INTO dbaccess (passwordhash) VALUES (?)");
                insert->bindText(1, hash);
                insert->step();
            }
            to.commit();
        } catch (const DbError& error) {
            rethrowCopyError(to, error);
        }
        if (const std::string check = checkPages(to); check != "ok")
            throw DbError(Say(OSTREL_TEXT("ostrel::core", "the copy %1 did not pass its check: %2"),
                              {target.string(), check}),
                          DbError::Kind::Damaged);
    } catch (...) {
        removeWithJournal(target);
        throw;
    }
}

} // namespace ostrel
