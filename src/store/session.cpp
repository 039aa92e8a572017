// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/session.hpp"

#include "store/backups.hpp"

namespace ostrel {

std::vector<Notice> DatabaseSession::OpenDatabase(const std::string& today) {
    m_db.reset();
    auto db = std::make_unique<Database>(
        m_server.empty() ? StoreLocation::File(m_file) : StoreLocation::Server(m_server), m_password);
    db->checkIntact();
    std::vector<Notice> tell;
    if (!m_password.empty() && !db->hasPassword()) {
        db->setPassword(m_password);
        tell.push_back(Notice{"The database " + db->location() +
                                  " had no password. It is now locked with the password in the settings.",
                              PromptIcon::Information});
    }
    if (!today.empty()) {
        std::optional<Notice> failed = DailyBackup(*db, today);
        if (failed && m_backupFailureTold != today) {
            m_backupFailureTold = today;
            tell.push_back(*failed);
        }
    }
    m_db = std::move(db);
    return tell;
}

} // namespace ostrel
