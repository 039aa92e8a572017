#pragma once

#include "shell/frmselection.hpp"
#include "shell/qtscreens.hpp"
#include "shell/services.hpp"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

class QTimer;

namespace ostrel {

class MDIForm1;

// The hidden host of the tray icon, the start-up dialog and the tray's
// reminder timer. It lives from start to end; the main window comes and goes.
class frmMenu : public QWidget {
    Q_OBJECT
public:
    frmMenu(Services& services, std::vector<MainScreen> screens, QWidget* parent = nullptr);
    ~frmMenu() override;

    // Adds the tray icon and shows the start-up dialog.
    void start();

    void AddTrayIcon();
    void RemoveTrayIcon();
    void ShowTraySelection();

    // Null until "Open" first shows it.
    MDIForm1* mainWindow() const { return m_main; }
    frmSelection* selection() const { return m_selection; }
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    bool hasTray() const { return m_hasTray; }
    // Tests and odd desktops: behave as if there were no tray.
    void setTrayAvailable(bool available) { m_hasTray = available; }

    void trayActivated(QSystemTrayIcon::ActivationReason reason);

signals:
    // "Close" in the dialog, "&Exit", or the toolbar's "Exit".
    void quitRequested();
    // Timer3 ticked; the connection may not be open yet.
    void reminderTick();

private:
    void optionChosen(int option);
    MDIForm1& ensureMainWindow();

    Services& m_services;
    std::vector<MainScreen> m_screens; // handed to the main window
    QSystemTrayIcon* m_tray;
    QTimer* m_timer3;
    QPointer<frmSelection> m_selection;
    MDIForm1* m_main = nullptr;
    bool m_hasTray;
};

} // namespace ostrel
