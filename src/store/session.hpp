#pragma once

#include "store/database.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace ostrel {

// The program's one connection, opened (again) by the start-up dialog.
class DatabaseSession {
public:
    DatabaseSession(std::filesystem::path file, std::string password)
        : m_file(std::move(file)), m_password(std::move(password)) {}

    // Closes the connection if it is open, then opens it on the file.
    void OpenDatabase() {
        m_db.reset();
        m_db = std::make_unique<Database>(m_file, m_password);
    }
    bool isOpen() const { return m_db != nullptr; }
    // The open connection; DbError when it is not open.
    Database& db() {
        if (!m_db)
            throw DbError("the database is not open");
        return *m_db;
    }
    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::string m_password;
    std::unique_ptr<Database> m_db;
};

// True while the user is in the database: a session may outlive the user it
// was chosen for (deleted meanwhile by another screen or program).
inline bool UserExists(Database& db, int userNo) {
    return db.queryInt("SELECT 1 FROM userinfo WHERE userno = ? LIMIT 1", userNo).has_value();
}

} // namespace ostrel
