// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/appstate.hpp"
#include "shell/qtinstance.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qtscreens.hpp"
#include "shell/qtseams.hpp"
#include "shell/services.hpp"
#include "shell/settings.hpp"
#include "store/session.hpp"

#include <QApplication>
#include <QIcon>
#include <QLockFile>
#include <QObject>
#include <memory>

namespace ostrel {

class frmMenu;

// Catches what escapes an event handler instead of letting it tear through
// Qt's event loop. An engine error that leaves the database untrusted (or any
// other escaped failure) is shown and ends the program; a temporary condition
// (disk full, database busy or locked, the server restarting or out of reach)
// or a write the server refused is shown and the program goes on, as the
// transaction rolled back whole and what the user typed is still there.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    void setPrompt(Prompt* prompt) { m_prompt = prompt; }
    bool notify(QObject* receiver, QEvent* event) override;

signals:
    // A failure was shown; `ending` when the program ends because of it.
    void failureShown(bool ending);

private:
    void fail(const std::string& message, bool ending);

    Prompt* m_prompt = nullptr;
    bool m_failing = false;
};

// Everything that lives from start to end: settings, session values, the
// connection, the seams and the tray host.
class OstrelApp : public QObject {
    Q_OBJECT
public:
    OstrelApp(const QString& settingsFile, DesktopPaths paths, Prompt& prompt, Launcher& launcher,
              Clock& clock, ScreenTable screens);
    ~OstrelApp() override;

    // Takes the one-instance lock and shows the tray icon with the start-up
    // dialog. False when the data folder cannot be used, after telling the
    // user why; false too when another Ostrel holds it: that one is asked to
    // come forward, and only when it does not answer is the user told.
    bool start();
    // True after a start that handed over to the Ostrel already running.
    bool handedOver() const { return m_handedOver; }

    frmMenu& trayHost() { return *m_menu; }
    Services& services() { return m_services; }
    const Settings& settings() const { return m_settings; }

signals:
    void quitRequested();

private:
    Settings m_settings;
    // Before every window: each is made in the program's language.
    LanguageSetup m_language;
    AppState m_state;
    DatabaseSession m_session;
    DesktopPaths m_paths;
    WindowTable m_windows;
    Services m_services;
    std::unique_ptr<frmMenu> m_menu;
    std::unique_ptr<QLockFile> m_lock;
    // Gone before the lock, so that the socket of a later holder is never removed.
    std::unique_ptr<InstanceChannel> m_channel;
    bool m_handedOver = false;
};

// What the user is told when the one-instance lock in `folder` cannot be
// taken: "already running" only when another Ostrel holds it.
std::string LockFailureText(QLockFile::LockError error, const std::string& folder);

// The desktop and autostart folders of this user, and the running program.
DesktopPaths DefaultDesktopPaths();

} // namespace ostrel
