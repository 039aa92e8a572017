// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// The remover ST6UNST.EXE: takes an installation of Ostrel away by its install log.
namespace remover {

// Where the install log sits below the installation folder (the prefix).
inline constexpr const char* LogInPrefix = "/lib/ostrel/ST6UNST.LOG";

// The folders that belong to the user and that no log line can reach: the data folder (also the one
// the settings name), the settings folder, the autostart folder and the desktop folder.
// `environment` reads a variable (nullptr when unset).
std::vector<std::string> UserFolders(const std::function<const char*(const char*)>& environment);

// Removes what the log at `logPath` lists: the files and links as it reads them, the log itself last of
// them, then the listed folders that are empty by then (deepest first), and at the very end the
// installation folder when the log lists it and it is empty. The log's first line must be the log's
// own path; the text in front of LogInPrefix on it is the installation folder the log was written for.
// The log is read once, line by line; a backslash, a line end and a carriage return in a path are
// written \\, \n and \r. A line is skipped, with a reason written to `problems`, when it lies outside
// that folder, has another escape, an empty, "." or ".." part, is longer than any path, leads through
// a symbolic link or reaches into one of `userFolders`. Symbolic links are removed themselves, never
// followed. Lines already gone are no problem. Returns how many lines were skipped or could not be
// removed.
int RemoveInstallation(const std::string& logPath, const std::vector<std::string>& userFolders,
                       std::ostream& problems);

} // namespace remover
