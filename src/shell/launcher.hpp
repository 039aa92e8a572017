// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ostrel {

// Hands addresses, files and programs to the desktop.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Opens a web address in the user's browser; false when nothing could open it.
    virtual bool openUrl(const std::string& address) = 0;
    // Opens a local file with the desktop's default program for it.
    virtual bool openFile(const std::filesystem::path& file) = 0;
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

} // namespace ostrel
