// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/session.hpp"

#include "store/backups.hpp"
#include "store/filemaintenance.hpp"

namespace ostrel {

std::unique_ptr<Database> DatabaseSession::openFinishingChange(const StoreLocation& where) {
    if (!m_pending)
        return std::make_unique<Database>(where, m_password);
    std::unique_ptr<Database> db;
    std::string opensWith;
    try {
        db = std::make_unique<Database>(where, m_password);
        // The lock is still the current password, or there is none: then the
        // removal of the lock was committed, or the first lock never was.
        opensWith = !db->hasPassword() && m_pending->empty() ? std::string() : m_password;
    } catch (const OpenError& error) {
        if (error.problem() != OpenError::Problem::WrongPassword)
            throw;
        db = std::make_unique<Database>(where, *m_pending);
        opensWith = *m_pending;
    }
    // Kept in the settings as the one password; should that fail the next
    // start finds both again and does the same.
    if (!m_keep || m_keep(KeptPassword{opensWith, std::nullopt}))
        m_pending.reset();
    m_password = opensWith;
    return db;
}

std::vector<Notice> DatabaseSession::OpenDatabase(const std::string& today) {
    close();
    if (!today.empty() && m_server.empty())
        RemoveBackupLeftovers(m_file);
    auto db =
        openFinishingChange(m_server.empty() ? StoreLocation::File(m_file) : StoreLocation::Server(m_server));
    CheckIntact(*db);
    std::vector<Notice> tell;
    if (!m_password.empty() && !db->hasPassword()) {
        db->setPassword(m_password);
        tell.push_back(
            Tell(Say(OSTREL_TEXT("ostrel::core", "The database %1 had no password. It is now locked "
                                                 "with the password in the settings."),
                     {db->location()}),
                 PromptIcon::Information));
    }
    if (!today.empty()) {
        std::optional<Notice> failed = DailyBackup(*db, today);
        if (failed && m_backupFailureTold != today) {
            m_backupFailureTold = today;
            tell.push_back(*failed);
        }
    }
    db->watchCommits([watchers = m_watchers](const std::set<std::string>& tables) {
        // A watcher may stop watching while it is told.
        const Watchers now = *watchers;
        for (const auto& [id, watcher] : now)
            watcher(tables);
    });
    m_db = std::move(db);
    ++m_opens;
    return tell;
}

int DatabaseSession::watchCommits(Database::CommitWatcher watcher) {
    const int id = m_nextWatcher++;
    m_watchers->emplace_back(id, std::move(watcher));
    return id;
}

void DatabaseSession::unwatchCommits(int id) {
    std::erase_if(*m_watchers, [id](const auto& entry) { return entry.first == id; });
}

} // namespace ostrel
