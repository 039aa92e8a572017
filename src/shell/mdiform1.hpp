#pragma once

#include "shell/navigator.hpp"
#include "shell/qtscreens.hpp"
#include "shell/services.hpp"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTimer;
class QToolBar;

namespace ostrel {

class frmShortcut;

// The main window: menus, toolbar and the area in which the main screens of
// its table replace each other.
class MDIForm1 : public QMainWindow, public Navigator {
    Q_OBJECT
public:
    MDIForm1(Services& services, std::vector<MainScreen> screens, QWidget* parent = nullptr);

    // Shows the window, running its load steps when it is not loaded.
    void showWindow();

    // Shows the named main screen and closes the others; std::logic_error
    // for a name that is not in the table.
    void ShowOnly(const std::string& formName) override;
    // Shows the named main screen over the others, which stay open (a
    // reminder set again from its alert); returns the screen.
    QWidget* ShowBeside(const std::string& formName);
    void setUserChosen(bool chosen) override;

    // The open screen of that name (class name, as its objectName), if any.
    QWidget* openScreen(const QString& objectName) const;
    QMdiArea* area() const { return m_area; }

    // Shows the shortcut screen; with removeMode its removal panel takes the left place.
    void showShortcuts(bool removeMode);
    void showHelp();

signals:
    // "Exit" from the menu or, after Yes, from the toolbar.
    void exitRequested();
    // Timer1 ticked while a user is chosen.
    void reminderTick();
    // The window was closed with its close box; the program lives on.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void exitAsked();
    QMdiSubWindow* addChild(QWidget* screen, bool centre);

    Services& m_services;
    std::vector<MainScreen> m_screens;
    std::map<std::string, QPointer<QMdiSubWindow>> m_open; // main screens by table name
    QMdiArea* m_area;
    QToolBar* m_toolbar;
    QTimer* m_timer1;
    QAction* m_mnuUserHome;
    QAction* m_mnuUserSelect;
    QAction* m_mnuReminder;
    QAction* m_mnuTask;
    QAction* m_mnuSchedule;
    QAction* m_mnuExit;
    QAction* m_mnuContents;
    QList<QAction*> m_toolbarButtons;
    QPushButton* m_link1;
    QPushButton* m_link2;
    QPointer<QMdiSubWindow> m_shortcutWindow;
    QPointer<QWidget> m_help;
    bool m_loaded = false;
};

} // namespace ostrel
