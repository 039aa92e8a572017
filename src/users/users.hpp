// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/notice.hpp"
#include "store/session.hpp" // UserExists

#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// The user selection's fields that a notice may send the focus to.
enum class UserField { None = 0, txtuser };

// Every user's name in the order they were added (no sort by name).
std::vector<std::string> UserNames(Database& db);
// The number of the user with exactly this name.
std::optional<Key> FindUserNo(Database& db, const std::string& name);

// Adds a user under the cleaned name. Nothing when added, otherwise the
// message to show.
std::optional<Notice> AddUser(Database& db, const std::string& typedName);

// Removes the user and everything the user owns, all or nothing. Nothing when
// deleted; when the engine refused, the notice says nothing was deleted and why.
std::optional<Notice> DeleteUser(Database& db, Key userNo);

} // namespace ostrel
