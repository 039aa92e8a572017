// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/screentable.hpp"
#include "shell/frmmenu.hpp"
#include "shell/frmselection.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtapplication.hpp"
#include "support/fakes.hpp"
#include "support/tempdir.hpp"
#include "support/uitest.hpp"
#include "users/users.hpp"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <map>
#include <memory>

namespace ostrel::test {

// The whole program, with its own screen table, on a temporary data folder,
// settings file and desktop, and fakes for the desktop's seams.
struct Program {
    TempDir dir;
    FakePrompt prompt;
    FakeLauncher launcher;
    FakeClock clock;
    DesktopPaths paths;
    std::unique_ptr<OstrelApp> app;

    // The desktop folder is `desktop` inside the temporary folder; `settings`
    // are written into the settings file over the test's own.
    explicit Program(const std::string& desktop = "Desktop", const std::map<QString, QString>& settings = {})
        : paths{dir / desktop, dir / "autostart", "/usr/bin/ostrel"} {
        {
            QSettings ini(settingsFile(), QSettings::IniFormat);
            ini.setValue("Data/Folder", QString::fromStdString((dir / "data").string()));
            ini.setValue("Web/HomePage", "https://home.example/");
            ini.setValue("Web/SavingTime", "https://saving.example/");
            // English, whatever the machine speaks, unless a run asks for another language.
            ini.setValue("General/Language",
                         qEnvironmentVariable("OSTREL_TEST_LANGUAGE", QStringLiteral("en")));
            for (const auto& [key, value] : settings)
                ini.setValue(key, value);
        }
        app = std::make_unique<OstrelApp>(settingsFile(), paths, prompt, launcher, clock, AppScreens());
    }
    std::filesystem::path databaseFile() const { return dir / "data" / "kelvane.mdb"; }

    QString settingsFile() const { return QString::fromStdString((dir / "Ostrel.conf").string()); }
    frmMenu& menu() { return app->trayHost(); }
    MDIForm1* main() { return menu().mainWindow(); }
    Services& services() { return app->services(); }
    Database& db() { return services().db(); }

    // Starts as without a tray (the test platform has none): the start-up dialog shows.
    bool start() {
        menu().setTrayAvailable(false);
        return app->start();
    }

    // The start-up dialog's options.
    static constexpr const char* Open = "Option1";
    static constexpr const char* Hide = "Option2";
    static constexpr const char* Close = "Option3";

    // Shows the start-up dialog, picks the option (Open, Hide or Close) and presses OK.
    void choose(const char* option) {
        menu().ShowTraySelection();
        frmSelection* dialog = menu().selection();
        child<QRadioButton>(dialog, option)->setChecked(true);
        child<QPushButton>(dialog, "Command1")->click();
    }

    // Starts the program, chooses "Open", and, when a user is named, adds that
    // user if needed and chooses it on the user selection: the main window
    // then shows the user's home. Null (with the test failed) when it did not open.
    MDIForm1* openMainWindow(const std::string& user = {}) {
        if (!start()) {
            QTest::qFail("the program did not start", __FILE__, __LINE__);
            return nullptr;
        }
        if (!user.empty()) {
            // Added before "Open", so that the user selection lists the user.
            services().session.OpenDatabase();
            if (!FindUserNo(db(), user) && AddUser(db(), user))
                QTest::qFail("the user was refused", __FILE__, __LINE__);
        }
        choose(Open);
        if (main() == nullptr || !main()->isVisible()) {
            QTest::qFail("the main window did not open", __FILE__, __LINE__);
            return nullptr;
        }
        // Keys reach the window's shortcuts only while it is the active one.
        main()->activateWindow();
        if (!QTest::qWaitForWindowActive(main()))
            qWarning("the main window did not become active");
        if (!user.empty()) {
            auto* users = child<QComboBox>(main(), "cmbuser");
            users->setCurrentIndex(users->findText(QString::fromStdString(user)));
            child<QPushButton>(main(), "cmdgo")->click();
            // The user selection closed on the way: let it go, so that only
            // the user home's controls are found.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return main();
    }

    // The object names of the main screens that are open, sorted.
    QStringList openScreens() {
        QStringList names;
        for (QMdiSubWindow* sub : main()->area()->subWindowList())
            if (!sub->isHidden())
                names << sub->widget()->objectName();
        names.sort();
        return names;
    }
};

} // namespace ostrel::test
