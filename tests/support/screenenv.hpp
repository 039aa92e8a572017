// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/screentable.hpp"
#include "shell/services.hpp"
#include "support/fakes.hpp"
#include "support/tempdir.hpp"

#include <QTest>

#include <algorithm>
#include <memory>

namespace ostrel::test {

// What a screen is handed, over a fresh database in a temporary folder and
// fakes for everything that would leave the test. Windows open through the
// program's own table, so a test answers them with answerModal().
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
    WindowTable windows{AppScreens().windows};
    Services services{state, session, prompt, launcher, clock, settings, paths, windows};

    ScreenEnv() {
        settings.homePageUrl = "https://home.example/";
        settings.savingTimeUrl = "https://saving.example/";
        settings.productivityUrl = "https://productivity.example/";
        settings.linkCaption = "www.home.example";
        settings.slogan = "Plans that hold.";
        windows.attach(services);
        session.OpenDatabase();
    }
    ~ScreenEnv() {
        // A screen that asks for a main screen the program does not have would
        // fail in the real main window: fail here too.
        const ScreenTable table = AppScreens();
        for (const std::string& name : navigator.shown) {
            const bool known = std::any_of(table.screens.begin(), table.screens.end(),
                                           [&name](const MainScreen& screen) { return screen.name == name; });
            if (!known)
                QTest::qFail(("no main screen named " + name).c_str(), __FILE__, __LINE__);
        }
    }
    ScreenEnv(const ScreenEnv&) = delete;
    ScreenEnv& operator=(const ScreenEnv&) = delete;
    Database& db() { return session.db(); }

    // The main screen (a constructor taking Services and Navigator), shown so
    // that its controls have positions to click.
    template <class Screen> std::unique_ptr<Screen> show() {
        auto screen = std::make_unique<Screen>(services, navigator);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            qWarning("%s was not exposed", Screen::staticMetaObject.className());
        return screen;
    }
};

} // namespace ostrel::test
