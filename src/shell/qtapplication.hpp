#pragma once

#include "shell/appstate.hpp"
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

// Shows an engine error (or any other escaped failure) and ends the program,
// instead of letting the exception tear through Qt's event loop.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    void setPrompt(Prompt* prompt) { m_prompt = prompt; }
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the failure and ends the event loops; what notify() does on an exception.
    void fail(const std::string& message);

private:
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
    // dialog. False, after telling the user, when another Ostrel has the data folder.
    bool start();

    frmMenu& trayHost() { return *m_menu; }
    Services& services() { return m_services; }
    const Settings& settings() const { return m_settings; }

signals:
    void quitRequested();

private:
    Settings m_settings;
    AppState m_state;
    DatabaseSession m_session;
    DesktopPaths m_paths;
    WindowTable m_windows;
    Services m_services;
    std::unique_ptr<frmMenu> m_menu;
    std::unique_ptr<QLockFile> m_lock;
};

// The desktop and autostart folders of this user, and the running program.
DesktopPaths DefaultDesktopPaths();

} // namespace ostrel
