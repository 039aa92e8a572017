// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <ostream>
#include <string>
#include <vector>

namespace ostrel {

// Whether the arguments (without the program's name) ask for a copy rather
// than the planner's windows.
bool IsCopyCommand(const std::vector<std::string>& arguments);

// Runs the copy the arguments ask for, without a window:
//   --copy-to CONNECTION          the plan file of the data folder into an empty server database
//   --copy-from CONNECTION FILE   the plan on the server into a new plan file
// with the data folder and the database password of the settings file. Says
// what was copied on `out` and what went wrong on `err`; returns the exit status.
// While it copies, one line counting tables and rows is kept up to date on
// `progress` (none when null); the first form shows it when `err` is the
// standard error and that is a terminal.
int RunCopyCommand(const std::vector<std::string>& arguments, const QString& settingsFile, std::ostream& out,
                   std::ostream& err);
int RunCopyCommand(const std::vector<std::string>& arguments, const QString& settingsFile, std::ostream& out,
                   std::ostream& err, std::ostream* progress);

} // namespace ostrel
