// SPDX-License-Identifier: GPL-3.0-or-later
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
class QMenu;
class QToolBar;

namespace ostrel {

class LinkLabel;

// The main window: menus, toolbar and the area in which the main screens of
// its table replace each other.
class MDIForm1 : public QMainWindow, public Navigator {
    Q_OBJECT
public:
    MDIForm1(Services& services, std::vector<MainScreen> screens, QWidget* parent = nullptr);
    ~MDIForm1() override;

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
    QMdiArea* area() const { return MDIArea; }

    // Shows the shortcut screen; with removeMode its removal panel takes the left place.
    void showShortcuts(bool removeMode);
    // Another database took the place of the one the screens showed (a
    // backup restored): back to the user selection, with no user chosen.
    void databaseReplaced();
    void showHelp();

signals:
    // "Exit" from the menu or, after Yes, from the toolbar.
    void exitRequested();
    // The window was closed with its close box; the program lives on.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    // Runs each time the window is shown after it was closed.
    void load();

    void exitAsked();
    void restoreAsked();
    // The table's entry of that name; std::logic_error when there is none.
    const MainScreen& mainScreen(const std::string& name) const;
    QMdiSubWindow* addChild(QWidget* screen, bool centre);
    // Places the screen in the middle of the working area, or at its top
    // left where it is larger.
    void centreChild(QMdiSubWindow* sub);
    // The working area changed size (the window was maximised after its first
    // screen was placed): the screens still where they were put move to its middle.
    void recentreChildren();
    // A menu whose letter a control of the screen in front also uses gives
    // the letter up while that screen is in front (F10 still reaches it).
    void yieldMenuLetters(QWidget* front);
    // The documented keys beat a text box's own editing keys.
    bool isWindowShortcut(const QKeyEvent& key) const;

    Services& m_services;
    std::vector<MainScreen> m_screens;
    std::map<std::string, QPointer<QMdiSubWindow>> m_open; // main screens by table name
    QList<QPair<QMenu*, QString>> m_menus;                 // with their own captions
    QPointer<QMdiSubWindow> m_shortcutWindow;
    QList<QPair<QPointer<QMdiSubWindow>, QPoint>> m_centred; // and where they were put
    QPointer<QWidget> m_help;
    bool m_loaded = false;

    QMdiArea* MDIArea;
    QMenu* mnuFile;
    QMenu* mnuHelp;
    QMenu* mnuOptions;
    QMenu* mnuShortcuts;
    QAction* mnuUserHome;
    QAction* mnuUserSelect;
    QAction* mnuReminder;
    QAction* mnuTask;
    QAction* mnuSchedule;
    QAction* mnuExportCalendar;
    QAction* mnuExit;
    QAction* mnuContents;
    QAction* mnuCreateShortcuts;
    QAction* mnuRemoveShortcuts;
    QAction* mnuPassword;
    QAction* mnuRestore;
    QAction* mnuCalendarFeed;
    QAction* mnuPublishCalendar;
    QToolBar* Toolbar1;
    QAction* tbUser;
    QAction* tbUserHome;
    QAction* tbReminder;
    QAction* tbSchedule;
    QAction* tbExit;
    LinkLabel* CmdLink1;
    LinkLabel* CmdLink2;
};

} // namespace ostrel
