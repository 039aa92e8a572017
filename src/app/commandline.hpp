// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ostrel {

// What the command line asks for. It is read before any application object exists, so that the
// answers need no display, no settings and no database; they are in the desktop's language.
struct CommandLine {
    enum class Action { OpenWindows, Help, Version, Copy, Refuse };
    Action action = Action::OpenWindows;
    // Copy: the arguments as RunCopyCommand takes them, the switch first.
    std::vector<std::string> copyArguments;
    // Refuse: what is wrong, one line.
    std::string error;
};

// Reads the arguments (without the program's name). Qt's own switches for the window system and the
// style (-platform, -style, -session, ...) are let through for the application object to take.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// `ostrel --help`: the usage and every switch.
std::string UsageText();

// `ostrel --version`: Ostrel's version and those of the database libraries it runs with.
std::string VersionText();

// Answers a command line that opens no window (help, version, a copy, a wrong one) in the desktop's
// language, with an application object that needs no display; the program's exit status.
int AnswerWithoutWindows(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace ostrel
