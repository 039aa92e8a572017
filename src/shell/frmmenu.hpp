// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/frmselection.hpp"
#include "shell/qtscreens.hpp"
#include "shell/services.hpp"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>

class QMenu;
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
    QSystemTrayIcon* trayIcon() const { return Picture1; }
    // True once a tray was found and the icon put in it.
    bool hasTray() const { return m_hasTray; }
    // How the presence of a tray is found out; the desktop's own answer by
    // default. Tests and odd desktops may behave as if there were one or none.
    void setTrayProbe(std::function<bool()> probe);
    void setTrayAvailable(bool available) {
        setTrayProbe([available] { return available; });
    }

    void trayActivated(QSystemTrayIcon::ActivationReason reason);

signals:
    // "Close" in the dialog, "&Exit", or the toolbar's "Exit".
    void quitRequested();

private:
    // At autostart the panel's tray often comes after Ostrel: look again and
    // put the icon in as soon as there is one.
    void checkTray();
    void optionChosen(int option);
    // Opens the database for the dialog's OK, telling why when it cannot be
    // worked on and offering a backup in place of a damaged file. `told`
    // gets what is to be told once the chosen option is carried out.
    bool openDatabase(std::vector<Notice>& told);
    MDIForm1& ensureMainWindow();

    Services& m_services;
    std::vector<MainScreen> m_screens; // handed to the main window
    QSystemTrayIcon* Picture1;
    QMenu* TrayMenu;   // "Open", "Hide", "Close", as in the start-up dialog
    QTimer* TrayWatch; // runs while no tray has been found
    std::function<bool()> m_trayProbe;
    QPointer<frmSelection> m_selection;
    MDIForm1* m_main = nullptr;
    bool m_hasTray;
};

} // namespace ostrel
