// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/appstate.hpp"
#include "shell/calendarpublishing.hpp"
#include "shell/clock.hpp"
#include "shell/launcher.hpp"
#include "shell/prompt.hpp"
#include "shell/reminderwatch.hpp"
#include "shell/settings.hpp"
#include "shell/shortcuts.hpp"
#include "shell/userwatch.hpp"
#include "shell/windows.hpp"
#include "store/session.hpp"

#include <vector>

namespace ostrel {

// What every screen is handed: the session values, the connection and the seams.
struct Services {
    AppState& state;
    DatabaseSession& session;
    Prompt& prompt;
    Launcher& launcher;
    Clock& clock;
    const Settings& settings;
    const DesktopPaths& paths;
    Windows& windows; // opens the windows over the screens, by name
    // The reminder alerts, once they run (they start after the services).
    ReminderWatch* reminderWatch = nullptr;
    // Told which user is chosen, and when that user's settings change.
    std::vector<UserWatch*> userWatches = {};
    // The publishing to CalDAV calendars, once it runs.
    CalendarPublishing* calendarPublishing = nullptr;

    Database& db() { return session.db(); }
};

} // namespace ostrel
