#pragma once

#include <filesystem>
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
// Writes the desktop entry, replacing one of that name; throws std::runtime_error on failure.
void CreateShortcut(const DesktopPaths& paths, int folder);
void RemoveShortcut(const DesktopPaths& paths, int folder);
// The text of the desktop entry that starts `program`.
std::string DesktopEntryText(const std::filesystem::path& program);
// Makes both shortcuts the first time a database is opened, marked by the SC row.
// True when they were made now.
bool MakeFirstRunShortcuts(Database& db, const DesktopPaths& paths);

} // namespace ostrel
