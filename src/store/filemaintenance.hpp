// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The work only a database file needs: its pages checked, backups, and
// copies with a lock of their own. A server looks after its own pages and
// backups.

#include <filesystem>
#include <string>

namespace ostrel {

class Database;

// The engine's quick check of every page: "ok", or what it found wrong;
// "ok" on a server, which checks its own pages.
std::string QuickCheck(Database& db);
// Refuses (OpenError) a file in which the quick check finds damage.
void CheckIntact(Database& db);

// Writes a consistent copy of the database file to `target` (mode 0600)
// while it stays open; the copy is written under a name of its own, checked,
// and only then named `target`, so it is whole or not there. DbError on
// failure (a full disk as one), and on a server.
void BackupTo(Database& db, const std::filesystem::path& target);

// The check of a copy, read only: its header and size, the quick check of
// its pages, and that it holds Ostrel's tables. "ok", or what is wrong.
std::string CheckCopy(const std::filesystem::path& file);

// Makes `target` (mode 0600) a checked copy of the database in `source`,
// locked with `password`. A source that is damaged or is not an Ostrel
// database of this version is refused (OpenError), and so is one locked
// with another password (WrongPassword); `target` is then not made, and the
// source is only read. A copy that fails is removed.
void CopyWithLock(const std::filesystem::path& source, const std::filesystem::path& target,
                  const std::string& password);

} // namespace ostrel
