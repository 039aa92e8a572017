// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/tempdir.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace ostrel::test {

// What a program run said and how it ended.
struct Outcome {
    int status;
    std::string out, err;
};

// The text quoted for the shell.
inline std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

inline std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Runs `program` with its settings (config/Ostrel/Ostrel.conf) and data
// (data/Ostrel) under `home`, and no display.
inline Outcome RunWithHome(const std::string& program, const TempDir& home, const std::string& arguments) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + quoted((home / "config").string()) +
        " XDG_DATA_HOME=" + quoted((home / "data").string()) + " " + quoted(program) + " " + arguments +
        " >" + quoted((home / "out").string()) + " 2>" + quoted((home / "err").string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(home / "out"), contents(home / "err")};
}

} // namespace ostrel::test
