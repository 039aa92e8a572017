// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.hpp"
#include "app/copycommand.hpp"
#include "app/identity.hpp"
#include "app/screentable.hpp"
#include "reminders/qtalerts.hpp"
#include "schedules/curlhttp.hpp"
#include "schedules/qtcaldavpublisher.hpp"
#include "schedules/qtcalendarfeed.hpp"
#include "schedules/secretservice.hpp"
#include "shell/frmmenu.hpp"
#include "shell/frmselection.hpp"
#include "shell/qtapplication.hpp"
#include "shell/qtfirstpaint.hpp"
#include "shell/qtnotifications.hpp"
#include "shell/qtseams.hpp"
#include "shell/qtstorewatch.hpp"

#include <iostream>

int main(int argc, char** argv) {
    // Read before any application object exists: the answers need no display, settings or database.
    const ostrel::CommandLine command = ostrel::ParseCommandLine({argv + 1, argv + argc});
    if (command.action != ostrel::CommandLine::Action::OpenWindows)
        return ostrel::AnswerWithoutWindows(argc, argv, std::cout, std::cerr);
    ostrel::GuardedApplication app(argc, argv);
    ostrel::NameApplication();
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
    // A second start on the same data folder brings the running Ostrel forward and is done.
    if (!ostrelApp.start())
        return ostrelApp.handedOver() ? 0 : 1;
    // For measuring start-up: end as soon as the start-up dialog is on screen.
    if (qEnvironmentVariableIsSet("OSTREL_EXIT_AT_DIALOG"))
        new ostrel::QuitAfterFirstPaint(ostrelApp.trayHost().selection());
    // One check at the start of every minute raises the chosen user's reminders.
    // Each alert also reaches the desktop's notification service, tray or not.
    ostrel::DBusNotifications notifications;
    ostrel::ReminderAlerts alerts(ostrelApp.services(), &ostrelApp.trayHost(), &notifications);
    alerts.start();
    // The chosen user's calendar feed follows each change of the plan.
    ostrel::CalendarFeed feed(ostrelApp.services(), &ostrelApp.trayHost());
    // On a server the open screens follow what other machines commit.
    ostrel::StoreWatch storeWatch(ostrelApp.services());
    // The users' plans on their CalDAV calendars, from start on.
    const std::unique_ptr<ostrel::SecretStore> secrets = ostrel::MakeSecretService();
    ostrel::CalendarPublisher publisher(
        ostrelApp.services(), [] { return ostrel::MakeCurlHttp(); }, secrets.get(), &ostrelApp.trayHost());
    publisher.start();
    return app.exec();
}
