// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/notice.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ostrel {

// The program's one connection, opened (again) by the start-up dialog.
class DatabaseSession {
public:
    // With a server connection string the database is on that server; the
    // file still names the data folder, where reports and exports go.
    DatabaseSession(std::filesystem::path file, std::string password, std::string server = {})
        : m_file(std::move(file)), m_password(std::move(password)), m_server(std::move(server)) {}

    // Closes the connection if it is open, then opens it on the file. A file
    // that cannot be worked on, also one whose pages are damaged, is refused
    // with an OpenError and left as it was; the session is then closed. A
    // file without a lock is locked with the session's password. With
    // `today` ("yyyy/mm/dd") the day's backup is made at the first open of
    // the day. Returns what the user is to be told: that the file was locked
    // now, that the backup failed (once a day).
    std::vector<Notice> OpenDatabase(const std::string& today = {});
    void close() { m_db.reset(); }
    bool isOpen() const { return m_db != nullptr; }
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
    void setPassword(std::string password) { m_password = std::move(password); }

private:
    std::filesystem::path m_file;
    std::string m_password;
    std::string m_server;
    std::unique_ptr<Database> m_db;
    std::string m_backupFailureTold; // the day a failed backup was last told
};

// True while the user is in the database: a session may outlive the user it
// was chosen for (deleted meanwhile by another screen or program).
inline bool UserExists(Database& db, Key userNo) {
    return db.queryInt("SELECT 1 FROM userinfo WHERE userno = ? LIMIT 1", userNo).has_value();
}

} // namespace ostrel
