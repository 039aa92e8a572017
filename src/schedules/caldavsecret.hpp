// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

// Where the calendar's password is kept: the desktop's secret store when one
// answers, otherwise the program's memory until it ends. Never the settings
// or the database.
namespace ostrel {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The password kept for the account, nothing when none is (or no store answers).
    virtual std::optional<std::string> lookup(const std::string& address, const std::string& user) = 0;
    // True when the store kept it.
    virtual bool store(const std::string& address, const std::string& user, const std::string& password) = 0;
    virtual void clear(const std::string& address, const std::string& user) = 0;
};

// The passwords of the accounts: kept in the desktop's store when it takes
// them, and in memory for the session in any case.
class CaldavPasswords {
public:
    // Without a desktop store (nullptr) they are kept for the session only.
    explicit CaldavPasswords(SecretStore* desktop) : m_desktop(desktop) {}

    std::optional<std::string> find(const std::string& address, const std::string& user) {
        const auto key = std::pair(address, user);
        if (const auto known = m_session.find(key); known != m_session.end())
            return known->second;
        if (m_desktop != nullptr)
            if (std::optional<std::string> kept = m_desktop->lookup(address, user)) {
                m_session[key] = *kept;
                return kept;
            }
        return std::nullopt;
    }
    // True when the desktop's store took it; false: for this session only.
    bool keep(const std::string& address, const std::string& user, const std::string& password) {
        m_session[std::pair(address, user)] = password;
        return m_desktop != nullptr && m_desktop->store(address, user, password);
    }
    void forget(const std::string& address, const std::string& user) {
        m_session.erase(std::pair(address, user));
        if (m_desktop != nullptr)
            m_desktop->clear(address, user);
    }

private:
    SecretStore* m_desktop;
    std::map<std::pair<std::string, std::string>, std::string> m_session;
};

} // namespace ostrel
