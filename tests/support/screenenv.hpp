#pragma once

#include "shell/services.hpp"
#include "support/fakes.hpp"
#include "support/tempdir.hpp"

namespace ostrel::test {

// What a screen is handed, over a fresh database in a temporary folder and
// fakes for everything that would leave the test.
struct ScreenEnv {
    TempDir dir;
    DatabaseSession session{dir / "kelvane.mdb", ""};
    AppState state;
    FakePrompt prompt;
    FakeLauncher launcher;
    FakeClock clock;
    FakeNavigator navigator;
    Settings settings;
    DesktopPaths paths{dir / "Desktop", dir / "autostart", "/usr/bin/ostrel"};
    Services services{state, session, prompt, launcher, clock, settings, paths};

    ScreenEnv() {
        settings.homePageUrl = "https://home.example/";
        settings.productivityUrl = "https://productivity.example/";
        settings.linkCaption = "www.home.example";
        settings.slogan = "Plans that hold.";
        session.OpenDatabase();
    }
    Database& db() { return session.db(); }
};

} // namespace ostrel::test
