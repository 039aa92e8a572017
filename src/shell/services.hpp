#pragma once

#include "shell/appstate.hpp"
#include "shell/clock.hpp"
#include "shell/launcher.hpp"
#include "shell/prompt.hpp"
#include "shell/settings.hpp"
#include "store/session.hpp"

#include <filesystem>

namespace ostrel {

// Folders the program writes outside its data folder.
struct DesktopPaths {
    std::filesystem::path desktopFolder;   // shortcut folder 0
    std::filesystem::path autostartFolder; // shortcut folder 3
    std::filesystem::path programFile;     // what a shortcut starts
};

// What every screen is handed: the session values, the connection and the seams.
struct Services {
    AppState& state;
    DatabaseSession& session;
    Prompt& prompt;
    Launcher& launcher;
    Clock& clock;
    const Settings& settings;
    const DesktopPaths& paths;

    Database& db() { return session.db(); }
};

} // namespace ostrel
