// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copycommand.hpp"
#include "app/screentable.hpp"
#include "reminders/qtalerts.hpp"
#include "shell/frmmenu.hpp"
#include "shell/frmselection.hpp"
#include "shell/qtapplication.hpp"
#include "shell/qtfirstpaint.hpp"
#include "shell/qtseams.hpp"

#include <iostream>

int main(int argc, char** argv) {
    // Moving a plan between a file and a server needs no window.
    if (const std::vector<std::string> arguments(argv + 1, argv + argc); ostrel::IsCopyCommand(arguments)) {
        QCoreApplication core(argc, argv);
        return ostrel::RunCopyCommand(arguments, ostrel::DefaultSettingsFile(), std::cout, std::cerr);
    }
    ostrel::GuardedApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ostrel"));
    app.setApplicationDisplayName(QStringLiteral("Ostrel"));
    app.setWindowIcon(QIcon(QStringLiteral(":/ostrel/ostrel.png")));
    // Closing the main window leaves Ostrel in the tray.
    app.setQuitOnLastWindowClosed(false);

    ostrel::QtPrompt prompt;
    ostrel::QtLauncher launcher;
    ostrel::SystemClock clock;
    app.setPrompt(&prompt);

    ostrel::OstrelApp ostrelApp(ostrel::DefaultSettingsFile(), ostrel::DefaultDesktopPaths(), prompt,
                                launcher, clock, ostrel::AppScreens());
    QObject::connect(&ostrelApp, &ostrel::OstrelApp::quitRequested, &app, [] { QCoreApplication::quit(); });
    if (!ostrelApp.start())
        return 1;
    // For measuring start-up: end as soon as the start-up dialog is on screen.
    if (qEnvironmentVariableIsSet("OSTREL_EXIT_AT_DIALOG"))
        new ostrel::QuitAfterFirstPaint(ostrelApp.trayHost().selection());
    // One check at the start of every minute raises the chosen user's reminders.
    ostrel::ReminderAlerts alerts(ostrelApp.services(), &ostrelApp.trayHost());
    alerts.start();
    return app.exec();
}
