// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

// The Uninstall program: starts the remover on the installation log. It links nothing of the planner.
namespace uninstall {

// The remover's command line: "<systemFolder>/ST6UNST.EXE -n "<programFolder>/ST6UNST.LOG"". The log's
// path is quoted so that a folder with blanks stays one argument; a quote or backslash in a quoted path
// gets a backslash in front, and a remover path with a quote is quoted too, so every folder name
// splits back whole.
std::string RemoverCommand(const std::string& systemFolder, const std::string& programFolder);

// Splits a command line into the program and its arguments, the way a program start reads one:
// blanks separate arguments, a double-quoted part may hold blanks, and in it \" and \\ stand for
// a quote and a backslash. An unquoted program name may hold blanks too: the longest run of leading
// words that `isProgram` accepts is the program, so a program folder with blanks works and a shorter
// name that happens to exist is never taken instead.
std::vector<std::string> SplitCommand(const std::string& command,
                                      const std::function<bool(const std::string&)>& isProgram);

// True for an executable regular file.
bool IsProgramFile(const std::string& path);

// The folder the running program was started from, "" when it cannot be found.
std::string OwnFolder();

// Starts argv[0] with its arguments in a session of its own and returns at once, without waiting for
// it. False when the start could not even be tried.
bool StartDetached(const std::vector<std::string>& argv);

} // namespace uninstall
