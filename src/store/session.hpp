// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/backups.hpp"
#include "store/database.hpp"
#include "store/notice.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostrel {

// The database password as the settings keep it between runs. While the lock
// is being changed the new password is kept beside the current one, so that
// whichever of the two the database's lock holds when the change is cut short
// (by a kill, a power cut) opens it at the next start.
struct KeptPassword {
    std::string current;
    std::optional<std::string> pending; // the new one, until the database's lock is it
    bool operator==(const KeptPassword&) const = default;
};

// Writes both into the settings at once; true when they are kept.
using KeepPassword = std::function<bool(const KeptPassword& password)>;

// The program's one connection, opened (again) by the start-up dialog.
class DatabaseSession {
public:
    // With a server connection string the database is on that server; the
    // file still names the data folder, where reports and exports go.
    DatabaseSession(std::filesystem::path file, std::string password, std::string server = {})
        : m_file(std::move(file)), m_password(std::move(password)), m_server(std::move(server)) {}
    // With the password as the settings keep it: a change cut short is
    // finished at the next open, the settings told through `keep`.
    DatabaseSession(std::filesystem::path file, KeptPassword password, std::string server, KeepPassword keep)
        : m_file(std::move(file)), m_password(std::move(password.current)),
          m_pending(std::move(password.pending)), m_server(std::move(server)), m_keep(std::move(keep)) {}

    // Closes the connection if it is open, then opens it on the file. A file
    // that cannot be worked on, also one whose pages are damaged, is refused
    // with an OpenError and left as it was; the session is then closed. A
    // file without a lock is locked with the session's password. A password
    // change cut short is finished first: of the current and the pending
    // password the one the lock holds opens the file and is kept alone. With
    // `today` ("yyyy/mm/dd") what killed copies left behind is removed and
    // the day's backup is made at the first open of the day. Returns what the
    // user is to be told: that the file was locked now, that the backup
    // failed (once a day).
    std::vector<Notice> OpenDatabase(const std::string& today = {});
    void close() {
        m_db.reset();
        ++m_opens;
    }
    bool isOpen() const { return m_db != nullptr; }
    // Changes whenever the connection is opened or closed, so that what
    // follows the connection (a socket it listens on) knows it is another one.
    int generation() const { return m_opens; }
    // The open connection; DbError when it is not open.
    Database& db() {
        if (!m_db)
            throw DbError("the database is not open");
        return *m_db;
    }
    const std::filesystem::path& file() const { return m_file; }
    bool onServer() const { return !m_server.empty(); }

    // The password the file is opened with; changed together with the lock.
    const std::string& password() const { return m_password; }
    void setPassword(std::string password) {
        m_password = std::move(password);
        m_pending.reset();
    }
    // The new password of a change cut short, until the next open finishes it.
    const std::optional<std::string>& pendingPassword() const { return m_pending; }

    // The backups found sound so far.
    BackupChecks& backupChecks() { return m_backupChecks; }

    // As Database::watchCommits, on whichever connection the session has
    // open, also on those it opens later: what follows the plan keeps
    // following it when the start-up dialog opens the database again.
    int watchCommits(Database::CommitWatcher watcher);
    void unwatchCommits(int id);

private:
    // Opens the database with the current or the pending password, whichever
    // the lock holds, and keeps that one alone in the settings.
    std::unique_ptr<Database> openFinishingChange(const StoreLocation& where);

    std::filesystem::path m_file;
    std::string m_password;
    std::optional<std::string> m_pending;
    std::string m_server;
    KeepPassword m_keep;
    std::unique_ptr<Database> m_db;
    std::string m_backupFailureTold; // the day a failed backup was last told
    BackupChecks m_backupChecks;
    // Shared with each connection's own watcher, which may outlive a moved session.
    using Watchers = std::vector<std::pair<int, Database::CommitWatcher>>;
    std::shared_ptr<Watchers> m_watchers = std::make_shared<Watchers>();
    int m_nextWatcher = 1;
    int m_opens = 0;
};

// True while the user is in the database: a session may outlive the user it
// was chosen for (deleted meanwhile by another screen or program).
inline bool UserExists(Database& db, Key userNo) {
    return db.queryInt("SELECT 1 FROM userinfo WHERE userno = ? LIMIT 1", userNo).has_value();
}

} // namespace ostrel
