// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/projects.hpp"
#include "shell/frmmenu.hpp"
#include "shell/frmselection.hpp"
#include "shell/frmshortcut.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtapplication.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/screennames.hpp"
#include "shell/shortcuts.hpp"
#include "store/pgengine.hpp"
#include "support/fakes.hpp"
#include "support/filemodes.hpp"
#include "support/program.hpp"
#include "support/seed.hpp"
#include "support/tempdir.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace ostrel;

namespace {

using test::child;
using test::Program;

// A text box that claims Ctrl+U and Ctrl+E for its own editing, as a line
// edit does under the X11 key bindings of GNOME and KDE (the test platform
// uses others).
class ClaimingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Counts the override events this box accepted. It stays at 0 when the window takes the key
    // before the box is asked, and goes to 1 when the box gets it.
    int claimed = 0;

protected:
    // Qt offers a key to the focused widget as a ShortcutOverride before it tries any shortcut.
    // Accepting that event makes the key arrive as an ordinary key press, so a menu shortcut on
    // the same key does not fire.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The modifiers must equal Ctrl exactly, so Ctrl+Shift+U is not claimed.
            if (key->modifiers() == Qt::ControlModifier &&
                (key->key() == Qt::Key_U || key->key() == Qt::Key_E)) {
                ++claimed;
                event->accept();
                return true;
            }
        }
        // Everything else, Ctrl+R, Ctrl+S and Ctrl+H included, is left to the normal line edit
        // handling and does not count as claimed.
        return QLineEdit::event(event);
    }
};

// The ten menu and toolbar elements that need a chosen user. (Reminders are
// checked by one minute timer of their own that raises only a chosen user's.)
QList<bool> userElements(Program& p) {
    // The states are in the order of the names below, so a failed comparison names the index of
    // the element that differs.
    QList<bool> states;
    for (const char* name : {"mnuUserHome", "mnuExit", "mnuSchedule", "mnuReminder", "mnuTask", "tbUser",
                             "tbUserHome", "tbReminder", "tbSchedule", "tbExit"})
        states << child<QAction>(p.main(), name)->isEnabled();
    return states;
}

// The 10 must match the number of names in userElements(). The list comparison checks the length
// too, so a name added there without a change here fails the tests that compare the two.
QList<bool> all(bool value) {
    return QList<bool>(10, value);
}

} // namespace

// Qt Test runs each private slot as one test. Those that use a Program build their own, so windows
// and data do not carry over. The application object is shared by them all, so whatever a test
// sets on it must be put back.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // One whole first session: start-up dialog, main window without a user, adding and choosing a
    // user, and both ways to exit.
    void startOpenAddChooseExit() {
        Program p;
        p.menu().setTrayAvailable(false);
        // The spy only counts the requests. The signal does not end the test process, which is why
        // the test can go on after the first one and ask again.
        QSignalSpy quit(p.app.get(), &OstrelApp::quitRequested);
        QVERIFY(p.app->start());
        QVERIFY(p.menu().selection()->isVisible());
        QCOMPARE(p.menu().selection()->windowTitle(), QString("Select Your Option"));

        p.choose(Program::Open);
        QVERIFY(p.main() != nullptr);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.main()->windowTitle(), QString("Agenda"));
        // Without a user the ten user elements are off, while choosing a user and reading the help
        // stay possible.
        QCOMPARE(userElements(p), all(false));
        QVERIFY(child<QAction>(p.main(), "mnuUserSelect")->isEnabled());
        QVERIFY(child<QAction>(p.main(), "mnuContents")->isEnabled());
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});

        // Three clicks follow: the empty name is refused, "Anns" is stored, and "Ann's" is refused
        // as already there. The two spellings therefore count as the same name, and the table ends
        // with one row.
        auto* name = child<QLineEdit>(p.main(), "txtuser");
        auto* add = child<QPushButton>(p.main(), "CmdOK");
        add->click();
        QCOMPARE(p.prompt.lastText(), std::string("Please enter User."));
        QCOMPARE(p.prompt.shown.back().icon, PromptIcon::Information);
        name->setText("Anns");
        add->click();
        name->setText("Ann's");
        add->click();
        QCOMPARE(p.prompt.lastText(), std::string("Following user name is already exist."));
        QCOMPARE(p.prompt.shown.back().icon, PromptIcon::None);
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM userinfo"), std::optional<std::int64_t>(1));

        auto* users = child<QComboBox>(p.main(), "cmbuser");
        // Chosen by its text rather than by a fixed index, so the test does not depend on what
        // else the box lists.
        users->setCurrentIndex(users->findText("Anns"));
        child<QPushButton>(p.main(), "cmdgo")->click();
        QCOMPARE(p.app->services().state.CurrentUserNo, 1);
        QCOMPARE(userElements(p), all(true));
        // Polled, because the user selection need not be gone yet when click() returns.
        QTRY_COMPARE(p.openScreens(), QStringList{"frmuserhome"});

        // "Exit" on the toolbar asks; No leaves everything as it was.
        std::size_t asked = p.prompt.shown.size();
        // No answer is queued here, and the fake prompt then answers No. The Yes for the second
        // click is queued below.
        child<QAction>(p.main(), "tbExit")->trigger();
        QCOMPARE(p.prompt.shown.size(), asked + 1);
        QCOMPARE(p.prompt.shown.back().text, std::string("Are you sure you want to quit?"));
        QVERIFY(p.prompt.shown.back().question);
        QCOMPARE(quit.count(), 0);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.openScreens(), QStringList{"frmuserhome"});
        QCOMPARE(userElements(p), all(true));
        p.prompt.answers.push_back(true);
        child<QAction>(p.main(), "tbExit")->trigger();
        QCOMPARE(quit.count(), 1);
        // The menu's "&Exit" asks nothing.
        asked = p.prompt.shown.size();
        // The quit count goes from 1 to 2 while the number of prompts stays where it was.
        child<QAction>(p.main(), "mnuExit")->trigger();
        QCOMPARE(quit.count(), 2);
        QCOMPARE(p.prompt.shown.size(), asked);
    }

    // The row in SC, not the presence of the files, decides whether Open makes the shortcuts.
    void firstOpenMakesShortcutsOnce() {
        Program p;
        QVERIFY(p.start());
        p.choose(Program::Open);
        const DesktopPaths& paths = p.paths;
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM SC"), std::optional<std::int64_t>(1));
        QVERIFY(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
        QVERIFY(FileExist(ShortcutPath(paths, StartupShortcutFolder)));

        // The files go but the SC row stays. If Open looked at the files it would make them again,
        // and a user who deleted a shortcut would get it back at each opening.
        RemoveShortcut(paths, DesktopShortcutFolder);
        RemoveShortcut(paths, StartupShortcutFolder);
        p.choose(Program::Open);
        QVERIFY(!FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
        QVERIFY(!FileExist(ShortcutPath(paths, StartupShortcutFolder)));
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM SC"), std::optional<std::int64_t>(1));
    }

    void unwritableDesktopIsToldOnceAndOpenStillWorks() {
        Program p("blocked/Desktop");
        // With a plain file named "blocked" in the way, the folder "blocked/Desktop" cannot be
        // created by anyone. Permission bits would not do, since root passes over them.
        std::ofstream(p.dir / "blocked") << "a file where the desktop folder should be";
        QVERIFY(p.start());
        p.choose(Program::Open);
        QVERIFY(p.main() != nullptr);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});
        QCOMPARE(p.prompt.shown.size(), std::size_t(1));
        QVERIFY2(p.prompt.lastText().starts_with("Ostrel cannot make the shortcut " +
                                                 (p.dir / "blocked/Desktop/Ostrel.desktop").string()),
                 p.prompt.lastText().c_str());
        // The two shortcuts are made independently: the failed desktop one does not stop the
        // start-up one. The SC row is written all the same, so the next Open does not try again.
        QVERIFY(FileExist(ShortcutPath(p.paths, StartupShortcutFolder)));
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM SC"), std::optional<std::int64_t>(1));

        // Hidden and opened again: nothing more is asked or told.
        p.choose(Program::Hide);
        p.choose(Program::Open);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.prompt.shown.size(), std::size_t(1));

        // Asked for on the shortcut screen, the failure is told again, and the screen closes.
        p.main()->showShortcuts(false);
        // The same failure as on the first Open, but now the user asked for the shortcut, so the
        // prompt count goes from 1 to 2.
        auto* screen = child<frmShortcut>(p.main(), "frmShortcut");
        child<QCheckBox>(screen, "ChkDesktop")->setChecked(true);
        child<QPushButton>(screen, "CmdOK")->click();
        QCOMPARE(p.prompt.shown.size(), std::size_t(2));
        QVERIFY(p.prompt.lastText().starts_with("Ostrel cannot make the shortcut "));
        QCOMPARE(p.prompt.shown.back().icon, PromptIcon::Warning);
        // Polled, since the screen may be deleted only when control is back in the event loop.
        QTRY_VERIFY(p.main()->findChild<frmShortcut*>("frmShortcut") == nullptr);
    }

    void dialogOptions() {
        Program p;
        p.menu().setTrayAvailable(true);
        QSignalSpy quit(p.app.get(), &OstrelApp::quitRequested);
        QVERIFY(p.app->start());
        frmSelection* dialog = p.menu().selection();

        // OK with nothing chosen opens the database and leaves the dialog open.
        const QList<QRadioButton*> options = {child<QRadioButton>(dialog, "Option1"),
                                              child<QRadioButton>(dialog, "Option2"),
                                              child<QRadioButton>(dialog, "Option3")};
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness
        // is switched off to reach the state with nothing chosen. It is switched on again below,
        // so that choosing one option clears the others.
        for (QRadioButton* option : options) {
            option->setAutoExclusive(false);
            option->setChecked(false);
        }
        child<QPushButton>(dialog, "Command1")->click();
        // OK opens the session before it looks at the options. That is why the database is open
        // although no main window was made.
        QVERIFY(p.app->services().session.isOpen());
        QVERIFY(dialog->isVisible());
        QVERIFY(p.main() == nullptr);
        for (QRadioButton* option : options)
            option->setAutoExclusive(true);

        // Cancel only closes it; a click on the icon brings it back, other clicks do not.
        child<QPushButton>(dialog, "Command2")->click();
        // After Cancel the dialog may be gone or merely hidden; either is accepted, so a null
        // pointer has to be tested first.
        QTRY_VERIFY(p.menu().selection() == nullptr || !p.menu().selection()->isVisible());
        p.menu().trayActivated(QSystemTrayIcon::Context);
        QTRY_VERIFY(p.menu().selection() == nullptr || !p.menu().selection()->isVisible());
        // Trigger is the plain click. The dialog is checked at once, without polling, so it must
        // be visible by the time trayActivated() returns.
        p.menu().trayActivated(QSystemTrayIcon::Trigger);
        QVERIFY(p.menu().selection()->isVisible());

        p.choose(Program::Open);
        // A screen other than the one Open starts with, so that the check after Hide and Open can
        // tell a kept window from a freshly set up one.
        p.main()->ShowOnly("frmreminder");
        p.choose(Program::Hide);
        QVERIFY(!p.main()->isVisible());
        // "Open" again shows the window as it was.
        p.choose(Program::Open);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.openScreens(), QStringList{"frmReminder"});

        // Close asks to quit and also takes the icon out of the tray, so no dead icon is left on
        // the panel.
        p.choose(Program::Close);
        QCOMPARE(quit.count(), 1);
        QVERIFY(!p.menu().trayIcon()->isVisible());
    }

    void trayThatComesLaterGetsTheIcon() {
        // Two rounds, each with a fresh program, for the two ways a late tray is noticed: when the
        // dialog is shown again, and while nothing happens on screen.
        for (bool throughTheDialog : {true, false}) {
            Program p;
            bool trayUp = false;
            // The probe reads the local variable by reference. Setting trayUp to true later
            // changes what the menu finds when it next looks, without telling it that anything
            // changed.
            p.menu().setTrayProbe([&trayUp] { return trayUp; });
            QVERIFY(p.app->start());
            QVERIFY(!p.menu().hasTray());
            QVERIFY(!p.menu().trayIcon()->isVisible());

            trayUp = true;
            if (throughTheDialog) {
                // The start-up dialog is shown again, as when the main window closes.
                p.menu().ShowTraySelection();
                // Checked without waiting: showing the dialog has to look for the tray itself and
                // not leave that to the later check.
                QVERIFY(p.menu().trayIcon()->isVisible());
            } else {
                // Nothing happens on screen: the icon comes when the panel does.
                QTRY_VERIFY_WITH_TIMEOUT(p.menu().trayIcon()->isVisible(), 10000);
            }
            QVERIFY(p.menu().hasTray());
            // With a tray, Cancel hides the dialog instead of minimising it.
            child<QPushButton>(p.menu().selection(), "Command2")->click();
            QTRY_VERIFY(!p.menu().selection()->isVisible());
        }
    }

    void withoutTrayTheProgramStaysReachable() {
        Program p;
        QVERIFY(p.start());
        // Hiding the dialog with no tray icon would leave the user no way back to the program, so
        // Cancel minimises it and it stays in the task bar.
        child<QPushButton>(p.menu().selection(), "Command2")->click();
        QVERIFY(p.menu().selection()->isVisible());
        QVERIFY(p.menu().selection()->isMinimized());

        p.choose(Program::Open);
        // Hide follows the same rule for the main window: it is minimised, and still counts as
        // visible.
        p.choose(Program::Hide);
        QVERIFY(p.main()->isVisible());
        QVERIFY(p.main()->isMinimized());
        // Closing the main window brings the dialog back, so that one window is left to reach the
        // program by.
        p.main()->close();
        QVERIFY(p.menu().selection()->isVisible());
    }

    // On Open, CurrentUserNo decides the first screen: the user home if that user exists, the user
    // selection if not.
    void reopenAfterCloseGoesToUserHome() {
        Program p;
        QVERIFY(p.start());
        p.choose(Program::Open);
        test::Seed seed(p.db());
        seed.user("Ann");
        seed.user("Bob");
        // Set directly instead of through the user selection. Users are numbered in the order they
        // are added, so Ann is 1 and Bob is 2.
        p.app->services().state.CurrentUserNo = 2;
        p.main()->close();
        QVERIFY(p.openScreens().isEmpty());
        p.choose(Program::Open);
        QCOMPARE(userElements(p), all(true));
        QCOMPARE(p.openScreens(), QStringList{"frmuserhome"});

        // A user deleted meanwhile: "Invalid User." and back to the selection.
        p.main()->close();
        // Bob's row goes while CurrentUserNo is still 2. Open must look the number up in the
        // table, or it would show a home for a user who no longer exists.
        p.db().run("DELETE FROM userinfo WHERE userno = 2");
        p.choose(Program::Open);
        QCOMPARE(p.prompt.lastText(), std::string("Invalid User."));
        QCOMPARE(p.prompt.shown.back().icon, PromptIcon::Error);
        QCOMPARE(userElements(p), all(false));
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});
    }

    void showOnlyReplacesMainScreensOnly() {
        Program p;
        QVERIFY(p.start());
        p.choose(Program::Open);
        MDIForm1* main = p.main();
        // The name asked for and the object name can differ in case: "frmreminder" opens the
        // screen that calls itself "frmReminder".
        main->ShowOnly("frmreminder");
        QCOMPARE(p.openScreens(), QStringList{"frmReminder"});
        main->showShortcuts(false);
        // A plain dialog parented to the main window stands for a modal screen. open() returns at
        // once, unlike exec(), so the test can go on with the dialog up.
        auto* modal = new QDialog(main);
        modal->setObjectName("frmcolorpicker");
        modal->open();
        main->ShowOnly("frmuserhome");
        // The reminder screen was replaced by the user home. The shortcut screen is not a main
        // screen, so it stays and makes two.
        QCOMPARE(p.openScreens(), (QStringList{"frmShortcut", "frmuserhome"}));
        QVERIFY(modal->isVisible());
        // Each name replaces the one before, so the count stays at two: the shortcut screen and
        // one main screen.
        for (const char* name : {"frmschedule", "frmtask", "frmtimeframe", "frmuserselect"}) {
            main->ShowOnly(name);
            QCOMPARE(p.openScreens().size(), 2);
        }
        // Names are compared exactly; a name the table does not hold is a
        // programming error, and nothing is closed on the way.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, main->ShowOnly("frmTimeframe"));
        // The name tried just before, "frmTimeframe", is the object name of a real screen, but the
        // table holds "frmtimeframe".
        QVERIFY_THROWS_EXCEPTION(std::logic_error, main->ShowOnly("nothing"));
        // The last good name of the loop is still open after both exceptions, so the name is
        // looked up before anything is closed.
        QCOMPARE(p.openScreens(), (QStringList{"frmShortcut", "frmuserselect"}));
        // The main window is its parent and would delete it as well. Deleting it here first takes
        // it off the parent's list, so it is not deleted twice.
        delete modal;
    }

    void shortcutScreenOffersWhatExists() {
        Program p;
        QVERIFY(p.start());
        p.choose(Program::Open);
        const DesktopPaths& paths = p.app->services().paths;
        // The first Open made both shortcuts. Removing one leaves the desktop shortcut present and
        // the start-up one absent, which covers both cases on one screen.
        RemoveShortcut(paths, StartupShortcutFolder);
        QVERIFY(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));

        p.main()->showShortcuts(true);
        auto* screen = child<frmShortcut>(p.main(), "frmShortcut");
        QVERIFY(screen->isVisible());
        // Passing true shows Frame2 and passing false shows Frame1.
        QVERIFY(child<QGroupBox>(p.main(), "Frame2")->isVisible());
        // The boxes without a 1 make a shortcut and those with a 1 remove it. Each is enabled only
        // where it has something to do: the desktop one can be removed, the start-up one can be
        // made.
        QVERIFY(!child<QCheckBox>(p.main(), "ChkDesktop")->isEnabled());
        QVERIFY(child<QCheckBox>(p.main(), "ChkDesktop1")->isEnabled());
        QVERIFY(child<QCheckBox>(p.main(), "ChkStartup")->isEnabled());
        QVERIFY(!child<QCheckBox>(p.main(), "ChkStartup1")->isEnabled());

        child<QCheckBox>(p.main(), "ChkDesktop1")->setChecked(true);
        child<QPushButton>(screen, "CmdOK")->click();
        QVERIFY(!FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
        // Waits until the old screen is gone. The next lookup goes by the same object name and
        // could otherwise find the one that is closing.
        QTRY_VERIFY(p.main()->findChild<frmShortcut*>("frmShortcut") == nullptr);

        // Set Default with neither present makes both.
        p.main()->showShortcuts(false);
        QVERIFY(child<QGroupBox>(p.main(), "Frame1")->isVisible());
        child<QPushButton>(child<frmShortcut>(p.main(), "frmShortcut"), "CmdDefault")->click();
        QVERIFY(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
        QVERIFY(FileExist(ShortcutPath(paths, StartupShortcutFolder)));
    }

    void linksOpenConfiguredAddresses() {
        Program p;
        QVERIFY(p.openMainWindow());
        auto* home = child<LinkLabel>(p.main(), "CmdLink1");
        auto* saving = child<LinkLabel>(p.main(), "CmdLink2");
        QTest::mouseClick(home, Qt::LeftButton);
        QTest::mouseClick(saving, Qt::LeftButton);
        QTest::keyClick(saving, Qt::Key_Return);
        // Esc anywhere in the window is the first link.
        QTest::keyClick(child<QComboBox>(p.main(), "cmbuser"), Qt::Key_Escape);
        // In order: the click on the first link, the click on the second, Return on the second,
        // and Esc in the user box, which opens the first again.
        QCOMPARE(p.launcher.urls,
                 (std::vector<std::string>{"https://home.example/", "https://saving.example/",
                                           "https://saving.example/", "https://home.example/"}));
        QCOMPARE(saving->text(), QString("Saving Time"));
        // This caption comes from the settings, while the other link's is fixed.
        QCOMPARE(home->text(), QString::fromStdString(p.services().settings.linkCaption));
    }

    void linksArePressableForAssistiveTechnologies() {
        Program p;
        MDIForm1* main = p.openMainWindow();
        QVERIFY(main);
        auto* home = child<LinkLabel>(main, "CmdLink1");
        auto* saving = child<LinkLabel>(main, "CmdLink2");
        struct Case {
            LinkLabel* link;
            QString caption; // also its tool tip
            std::string address;
        };
        for (const Case& c :
             {Case{home, QString::fromStdString(p.services().settings.linkCaption), "https://home.example/"},
              Case{saving, "Saving Time", "https://saving.example/"}}) {
            QAccessibleInterface* link = QAccessible::queryAccessibleInterface(c.link);
            QVERIFY(link);
            // Either role tells a screen reader that the element can be pressed. On failure the
            // role is printed in hexadecimal, as Qt's documentation lists them.
            QVERIFY2(link->role() == QAccessible::Link || link->role() == QAccessible::Button,
                     qPrintable(QString::number(link->role(), 16)));
            QCOMPARE(link->text(QAccessible::Name), c.caption);
            QCOMPARE(link->text(QAccessible::Description), c.caption);
            QVERIFY(link->state().focusable);
            QAccessibleActionInterface* actions = link->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            // Emptied for each link, so the comparison below sees just the address opened by this
            // press.
            p.launcher.urls.clear();
            actions->doAction(QAccessibleActionInterface::pressAction());
            // Polled, because the press may be carried out only after doAction() has returned.
            QTRY_COMPARE(p.launcher.urls, std::vector<std::string>{c.address});
        }
        // Tab leads from the first link to the second, which Space and Enter open.
        home->setFocus(Qt::TabFocusReason);
        // The key goes to the first link, and the focus must land on the second without a stop
        // between them.
        QTest::keyClick(home, Qt::Key_Tab);
        QVERIFY(saving->hasFocus());
        p.launcher.urls.clear();
        QTest::keyClick(saving, Qt::Key_Space);
        QTest::keyClick(saving, Qt::Key_Enter);
        QCOMPARE(p.launcher.urls,
                 (std::vector<std::string>{"https://saving.example/", "https://saving.example/"}));
    }

    void menuLettersGiveWayToTheScreenInFront() {
        Program p;
        MDIForm1* main = p.openMainWindow("Ann");
        QVERIFY(main);
        QWidget* home = main->openScreen("frmuserhome");
        QVERIFY(home);
        // "&FRAMES" on the user home and "&File" share the letter: the screen's button wins.
        QCOMPARE(child<QMenu>(main, "mnuFile")->title(), QString("File"));
        QCOMPARE(child<QMenu>(main, "mnuHelp")->title(), QString("&Help"));
        // The menu stays reachable with F10.
        child<QLineEdit>(home, "txtadd")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QCOMPARE(main->menuBar()->activeAction(), child<QMenu>(main, "mnuFile")->menuAction());
        // Leaves the menu bar again, so that the keys sent later are not taken by an active menu.
        QTest::keyClick(main->menuBar(), Qt::Key_Escape);

        // With a project chosen, Alt+F runs FRAMES.
        QVERIFY(!AddProject(p.db(), p.services().state.CurrentUserNo, "Garden", "2026/12/01", "2026/12/31"));
        child<QRadioButton>(home, "optProject")->click();
        child<QListWidget>(home, "List1")->setCurrentRow(0);
        // The focus is put in the text box on purpose: Alt+F has to reach the button from there
        // too.
        child<QLineEdit>(home, "txtadd")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(p.openScreens(), QStringList{"frmTimeframe"});
        QCOMPARE(p.services().state.SelProjectNo, 1);

        // The user selection has no F: the menu has its letter back.
        child<QAction>(main, "mnuUserSelect")->trigger();
        QCOMPARE(child<QMenu>(main, "mnuFile")->title(), QString("&File"));
    }

    void documentedKeysWinInATextBox() {
        Program p;
        MDIForm1* main = p.openMainWindow("Ann");
        QVERIFY(main);
        QSignalSpy exit(main, &MDIForm1::exitRequested);
        // A text box on the screen in front that claims the keys for itself.
        auto textBox = [&] {
            // The screen owns the box, so the box goes when the screen is replaced. Each round
            // therefore needs a new one, and an old pointer must not be used after a change of
            // screen.
            auto* box = new ClaimingLineEdit(main->openScreen("frmuserhome"));
            box->show();
            box->setFocus();
            return box;
        };
        struct Case {
            Qt::Key key;
            QString shows; // the screen then in front
        };
        // Ctrl+H comes last for a reason: it leaves the user home in front, and textBox() needs
        // that screen open when it is called again after the loop.
        for (const Case& c : {Case{Qt::Key_U, "frmuserselect"}, Case{Qt::Key_R, "frmReminder"},
                              Case{Qt::Key_S, "frmschedule"}, Case{Qt::Key_H, "frmuserhome"}}) {
            // Each round starts from the user home, since the round before left another screen in
            // front.
            main->ShowOnly(screen::UserHome);
            QTRY_COMPARE(p.openScreens(), QStringList{"frmuserhome"});
            // Nothing to show for Ctrl+H from the home itself: start elsewhere.
            if (c.key == Qt::Key_H) {
                main->ShowOnly(screen::Reminder);
                auto* box = new ClaimingLineEdit(main->openScreen("frmReminder"));
                box->show();
                box->setFocus();
                QTest::keyClick(box, c.key, Qt::ControlModifier);
            } else {
                QTest::keyClick(textBox(), c.key, Qt::ControlModifier);
            }
            QTRY_COMPARE(p.openScreens(), QStringList{c.shows});
        }
        ClaimingLineEdit* box = textBox();
        QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exit.count(), 1);
        // The box would have accepted Ctrl+E, and its count of 0 shows that the window acted
        // before the box was offered the key.
        QCOMPARE(box->claimed, 0);

        // Without a user chosen the keys are off, and the text box has them.
        main->setUserChosen(false);
        QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exit.count(), 1);
        // The same key in the same box: the exit count stays at 1 and the box now gets its first
        // claim.
        QCOMPARE(box->claimed, 1);
    }

    void accessibleNamesOfTheWindowParts() {
        Program p;
        MDIForm1* main = p.openMainWindow();
        QVERIFY(main);
        auto* toolbar = child<QToolBar>(main, "Toolbar1");
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(toolbar);
        QVERIFY(bar);
        QCOMPARE(bar->text(QAccessible::Name), QString("Main toolbar"));

        child<QAction>(main, "mnuContents")->trigger();
        auto* help = child<QWidget>(main, "frmhelp");
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help);
        QVERIFY(window);
        // The help has to be announced as a window of its own with a name, not as a nameless part
        // of the main window.
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Ostrel Help"));
    }

    void helpShowsItsPage() {
        Program p;
        QVERIFY(p.start());
        p.choose(Program::Open);
        QAction* contents = child<QAction>(p.main(), "mnuContents");
        QCOMPARE(contents->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
        contents->trigger();
        auto* help = child<QWidget>(p.main(), "frmhelp");
        QVERIFY(help->isVisible());
        // The help is a child object of the main window, which is how it is found by name, yet it
        // is a separate top-level window.
        QVERIFY(help->isWindow());
        QVERIFY(child<QTextBrowser>(help, "txtHelp")->toPlainText().contains("Select Your Option"));
        // Qt runs shortcuts only in the active window, so Esc sent earlier could be lost.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(child<QTextBrowser>(help, "txtHelp"), Qt::Key_Escape);
        QTRY_VERIFY(p.main()->findChild<QWidget*>("frmhelp") == nullptr);
    }

    void guardEndsOnlyWhenTheDatabaseCannotBeTrusted() {
        // The cast is unchecked: it relies on the test runner having created a GuardedApplication
        // as the application object.
        auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
        struct Case {
            // The action throws the error, shown is the exact text the user must see, and ending
            // says whether the program is to stop.
            std::function<void()> fail;
            std::string shown;
            bool ending;
        };
        // The wording follows from what is known about the data. Errors worth repeating get
        // "Please try again", refused writes say that nothing was changed, and 08007, where the
        // outcome of a commit is unknown, gets neither, since either claim could be false.
        const Case cases[] = {
            {[] { throw DbError("disk I/O error"); }, "disk I/O error", true},
            {[] { throw DbError("database disk image is malformed", DbError::Kind::Damaged); },
             "database disk image is malformed", true},
            {[] { throw std::runtime_error("something else"); }, "something else", true},
            // A full disk, a busy or locked database: shown, and Ostrel goes on.
            {[] { throw DbError("database or disk is full", DbError::Kind::Full); },
             "database or disk is full\nNothing was changed. Please try again.", false},
            {[] { throw DbError("database is locked", DbError::Kind::Busy); },
             "database is locked\nNothing was changed. Please try again.", false},
            {[] { throw DbError("database table is locked", DbError::Kind::Busy); },
             "database table is locked\nNothing was changed. Please try again.", false},
            // A server's conflict with another machine's write, still there after the retries.
            {[] { throw DbError("could not serialize access", DbError::Kind::Serialization); },
             "The change could not be written; nothing was changed.\ncould not serialize access", false},
            {[] { throw DbError("duplicate key value", DbError::Kind::DuplicateKey); },
             "The change could not be written; nothing was changed.\nduplicate key value", false},
            // A server that refuses the role's write, restarts, or drops a commit's answer.
            {[] { throw PgError("permission denied for table task", "42501"); },
             "The change could not be written; nothing was changed.\npermission denied for table task",
             false},
            {[] { throw PgError("The connection to the database server ann@db:5432/plan broke", "57P01"); },
             "The connection to the database server ann@db:5432/plan broke\nNothing was changed. Please try "
             "again.",
             false},
            {[] { throw PgError("Ostrel cannot tell whether the server stored it", "08007"); },
             "Ostrel cannot tell whether the server stored it", false},
        };
        for (const Case& c : cases) {
            // A new prompt for each case, so exactly one message is expected. It lives only for
            // this round, which is why the application is given a null prompt again before the
            // checks.
            test::FakePrompt prompt;
            app->setPrompt(&prompt);
            QSignalSpy shown(app, &GuardedApplication::failureShown);
            // Throws from inside event handling, where a real handler would fail. The event type
            // is not looked at, so any event sent to it sets off the error.
            struct Failing : QObject {
                std::function<void()> fail;
                bool event(QEvent*) override {
                    fail();
                    return true;
                }
            } failing;
            failing.fail = c.fail;
            QEvent event(QEvent::User);
            // sendEvent() goes through the application's notify(), so the exception passes the
            // guard. A direct call of event() would throw into the test instead.
            QCoreApplication::sendEvent(&failing, &event);
            app->setPrompt(nullptr);
            QCOMPARE(prompt.shown.size(), std::size_t(1));
            QCOMPARE(prompt.shown[0].text, c.shown);
            QCOMPARE(prompt.shown[0].icon, PromptIcon::Critical);
            QCOMPARE(prompt.shown[0].title, std::string("Ostrel"));
            QCOMPARE(shown.count(), 1);
            // The signal's first argument is the ending flag.
            QCOMPARE(shown[0][0].toBool(), c.ending);
        }
        // The ending cases asked the application to exit; only a run of its
        // own loop forgets that, or every later modal window of this test
        // process would close at once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        // Returns as soon as the timer above has fired, which happens in the first turn of the
        // loop.
        QCoreApplication::exec();
    }

    void busyDatabaseDuringAnAddIsShownAndOstrelGoesOn() {
        Program p;
        QVERIFY(p.openMainWindow("Ann"));
        auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
        // The guard's messages go to the same fake prompt as the program's own, so lastText()
        // below sees them.
        app->setPrompt(&p.prompt);
        QSignalSpy failures(app, &GuardedApplication::failureShown);
        QWidget* home = p.main()->openScreen("frmuserhome");
        auto* name = child<QLineEdit>(home, "txtadd");
        auto* add = child<QPushButton>(home, "CmdOK");
        {
            // Another program holds the write lock for longer than Ostrel waits.
            Database other(p.dir / "data" / "kelvane.mdb");
            // The lock is held until the closing brace, where the transaction ends first and then
            // its connection. The second click, after the block, finds the database free.
            Transaction holding = other.transaction();
            name->setText("Garden");
            // The click returns only after the add has waited in vain. All of this runs on one
            // thread, so the lock cannot be released in the meantime.
            QTest::mouseClick(add, Qt::LeftButton);
        }
        QCOMPARE(failures.count(), 1);
        // False means that the program goes on, unlike the ending cases of the guard test.
        QCOMPARE(failures[0][0].toBool(), false);
        QCOMPARE(p.prompt.lastText(),
                 std::string("database is locked\nNothing was changed. Please try again."));
        // Nothing was stored, nothing the user typed is lost, and the window stays.
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM projects"), std::optional<std::int64_t>(0));
        QCOMPARE(name->text(), QString("Garden"));
        QVERIFY(p.main()->isVisible());

        // The name is not typed again: the text kept in the box is enough for the second try to
        // store the project.
        QTest::mouseClick(add, Qt::LeftButton);
        // Taken away before p and its prompt are destroyed, or the application would keep a
        // pointer to a dead object.
        app->setPrompt(nullptr);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM projects"), std::optional<std::int64_t>(1));
        QCOMPARE(child<QListWidget>(home, "List1")->count(), 1);
    }

    void settingsGetDefaultsAndStayPrivate() {
        test::TempDir dir;
        QString file = QString::fromStdString((dir / "config/Ostrel/Ostrel.conf").string());
        {
            // In a block of its own, because QSettings is sure to have written the file once it is
            // destroyed, and LoadSettings must find it on disk.
            QSettings ini(file, QSettings::IniFormat);
            // The one value set beforehand. Loading has to keep it while filling in the others.
            ini.setValue("Web/HomePage", "https://mine.example/");
        }
        Settings settings = LoadSettings(file);
        QCOMPARE(settings.homePageUrl, std::string("https://mine.example/"));
        QCOMPARE(settings.databasePassword, std::string());
        QVERIFY(!settings.savingTimeUrl.empty());
        QVERIFY(!settings.productivityUrl.empty());
        QVERIFY(!settings.linkCaption.empty());
        QVERIFY(!settings.slogan.empty());
        QCOMPARE(settings.dataFolder.filename().string(), std::string("Ostrel"));
        // Read afresh from the file, to show that the defaults were written back and not just
        // returned. The empty password has its key too, so the user can see where to put one.
        QSettings written(file, QSettings::IniFormat);
        for (const char* key : {"Database/Password", "Web/HomePage", "Web/SavingTime", "Web/Productivity",
                                "Web/LinkCaption", "Web/Slogan", "Data/Folder"})
            QVERIFY2(written.contains(key), key);
        namespace fs = std::filesystem;
        // The file has a place for the database password, so it must be readable by its owner
        // alone.
        QCOMPARE(fs::status(file.toStdString()).permissions(),
                 fs::perms::owner_read | fs::perms::owner_write);
    }

    void dataFolderKeepsItsModeUnlessOstrelMadeIt() {
        namespace fs = std::filesystem;
        {
            // A shared folder the user named, with its setgid bit.
            Program p;
            // Made before the start, so Ostrel finds the folder and must leave its mode alone. The
            // mode is then set by chmod, since a mode given at creation would be cut down by the
            // umask.
            fs::create_directories(p.dir / "data");
            ::chmod((p.dir / "data").c_str(), 02775);
            QVERIFY(p.start());
            // This is 02775 spelled out: the setgid bit, 7 for the owner, 7 for the group, and 5,
            // read and enter, for others.
            QCOMPARE(fs::status(p.dir / "data").permissions(),
                     fs::perms::set_gid | fs::perms::owner_all | fs::perms::group_all |
                         fs::perms::others_read | fs::perms::others_exec);
            p.choose(Program::Open);
            // The database file is made by Ostrel, so it is private (0600) even inside the shared
            // folder.
            QCOMPARE(fs::status(p.dir / "data" / "kelvane.mdb").permissions(),
                     fs::perms::owner_read | fs::perms::owner_write);
        }
        Program p;
        QVERIFY(p.start());
        // Nobody made the folder beforehand this time, so Ostrel creates it and gives it mode
        // 0700.
        QCOMPARE(fs::status(p.dir / "data").permissions(), fs::perms::owner_all);
    }

    void lockFailuresSayWhy() {
        {
            Program p;
            std::filesystem::create_directories(p.dir / "data");
            ::chmod((p.dir / "data").c_str(), 0500);
            // The result is kept and checked only after the folder has its write permission back.
            // A failing QVERIFY returns at once and would leave behind a folder that cannot be
            // emptied.
            bool started = false;
            {
                // Alive for the start alone; its block ends before the folder's mode is put back.
                test::FileModesApply modes;
                started = p.start();
            }
            ::chmod((p.dir / "data").c_str(), 0700);
            QVERIFY(!started);
            QCOMPARE(p.prompt.lastText(), "Ostrel cannot write in its data folder " +
                                              (p.dir / "data").string() +
                                              ": permission denied.\nChoose a folder you may write in "
                                              "(Data/Folder in the settings).");
            QCOMPARE(p.prompt.shown.back().icon, PromptIcon::Critical);
        }
        {
            // A full disk: the lock file is made but its content cannot be written.
            Program p;
            std::filesystem::create_directories(p.dir / "data");
            ::signal(SIGXFSZ, SIG_IGN);
            // SIGXFSZ is ignored because a write past the file size limit would otherwise kill the
            // process; now the write just fails. With a limit of 0 an empty file can still be
            // created, which gives a lock file without content.
            rlimit saved{};
            ::getrlimit(RLIMIT_FSIZE, &saved);
            // Only the soft limit is lowered. The hard limit stays, since an unprivileged process
            // could not raise it again.
            rlimit none{0, saved.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &none);
            // Limit and signal hold for the whole process, so they are restored before any check
            // can return from the test or print its result.
            const bool started = p.start();
            ::setrlimit(RLIMIT_FSIZE, &saved);
            ::signal(SIGXFSZ, SIG_DFL);
            QVERIFY(!started);
            // The lock file exists but is empty. That must not be taken for the lock of another
            // running Ostrel.
            QVERIFY2(p.prompt.lastText().find("already running") == std::string::npos,
                     p.prompt.lastText().c_str());
            QCOMPARE(p.prompt.lastText(), "Ostrel cannot write its lock file in its data folder " +
                                              (p.dir / "data").string() + ". The disk may be full.");
        }
    }

    // The running one comes forward instead; the second says nothing and does not run.
    void secondInstanceHandsOver() {
        Program p;
        QVERIFY(p.start());
        // Minimised first, so that the last check can see the dialog come forward.
        child<QPushButton>(p.menu().selection(), "Command2")->click();
        QVERIFY(p.menu().selection()->isMinimized());
        // The second instance gets a prompt of its own, so its silence can be checked apart from
        // the first one's messages.
        test::FakePrompt prompt;
        DesktopPaths paths{p.dir / "Desktop", p.dir / "autostart", "/usr/bin/ostrel"};
        // The same settings file leads it to the same data folder, and so to the lock the first
        // instance holds.
        OstrelApp second(p.settingsFile(), paths, prompt, p.launcher, p.clock, AppScreens());
        QVERIFY(!second.start());
        // start() also returns false when the lock cannot be written. handedOver() tells this
        // peaceful end from such a failure.
        QVERIFY(second.handedOver());
        QVERIFY(prompt.shown.empty());
        QVERIFY(!p.menu().selection()->isMinimized());
    }
};

OSTREL_UI_TEST(ShellTest)

#include "shell_uitest.moc"
