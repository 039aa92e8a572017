// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ostrel {

class Database;

// Folders the program writes outside its data folder.
struct DesktopPaths {
    std::filesystem::path desktopFolder;   // shortcut folder 0
    std::filesystem::path autostartFolder; // shortcut folder 3
    std::filesystem::path programFile;     // what a shortcut starts
};

constexpr int DesktopShortcutFolder = 0;
constexpr int StartupShortcutFolder = 3;

// "Ostrel.desktop" in the folder numbered `folder` (0 desktop, 3 autostart).
std::filesystem::path ShortcutPath(const DesktopPaths& paths, int folder);
// True when the file can be opened for reading.
bool FileExist(const std::filesystem::path& file);
// Writes the desktop entry, replacing one of that name. Nothing when written;
// otherwise the notice names the file and the reason.
std::optional<Notice> CreateShortcut(const DesktopPaths& paths, int folder);
// Removes the entry if it is there; the notice says why it could not.
std::optional<Notice> RemoveShortcut(const DesktopPaths& paths, int folder);
// The text of the desktop entry that starts `program`.
std::string DesktopEntryText(const std::filesystem::path& program);
// Makes both shortcuts the first time a database is opened, marked by the SC
// row. The row is written even when a shortcut cannot be made, so that the
// failure is reported once (the notice, one line per shortcut) and never
// again keeps the program from opening.
std::optional<Notice> MakeFirstRunShortcuts(Database& db, const DesktopPaths& paths);

} // namespace ostrel
