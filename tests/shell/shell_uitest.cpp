#include "shell/frmmenu.hpp"
#include "shell/frmselection.hpp"
#include "shell/frmshortcut.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtapplication.hpp"
#include "shell/shortcuts.hpp"
#include "support/fakes.hpp"
#include "support/program.hpp"
#include "support/tempdir.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ostrel;

namespace {

using test::child;
using test::Program;

// The eleven elements that say whether a user is chosen.
QList<bool> userElements(Program& p) {
    QList<bool> states;
    for (const char* name : {"mnuUserHome", "mnuExit", "mnuSchedule", "mnuReminder", "mnuTask", "tbUser",
                             "tbUserHome", "tbReminder", "tbSchedule", "tbExit"})
        states << child<QAction>(p.main(), name)->isEnabled();
    states << child<QTimer>(p.main(), "Timer1")->isActive();
    return states;
}

QList<bool> all(bool value) {
    return QList<bool>(11, value);
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void startOpenAddChooseExit() {
        Program p;
        p.menu().setTrayAvailable(false);
        QSignalSpy quit(p.app.get(), &OstrelApp::quitRequested);
        QVERIFY(p.app->start());
        QVERIFY(p.menu().selection()->isVisible());
        QCOMPARE(p.menu().selection()->windowTitle(), QString("Select Your Option"));

        p.choose(&frmSelection::Option1);
        QVERIFY(p.main() != nullptr);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.main()->windowTitle(), QString("Agenda"));
        QCOMPARE(userElements(p), all(false));
        QVERIFY(child<QAction>(p.main(), "mnuUserSelect")->isEnabled());
        QVERIFY(child<QAction>(p.main(), "mnuContents")->isEnabled());
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});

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
        users->setCurrentIndex(users->findText("Anns"));
        child<QPushButton>(p.main(), "cmdgo")->click();
        QCOMPARE(p.app->services().state.CurrentUserNo, 1);
        QCOMPARE(userElements(p), all(true));
        QTRY_COMPARE(p.openScreens(), QStringList{"frmuserhome"});

        // "Exit" on the toolbar asks; No leaves everything as it was.
        std::size_t asked = p.prompt.shown.size();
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
        child<QAction>(p.main(), "mnuExit")->trigger();
        QCOMPARE(quit.count(), 2);
        QCOMPARE(p.prompt.shown.size(), asked);
    }

    void firstOpenMakesShortcutsOnce() {
        Program p;
        QVERIFY(p.start());
        p.choose(&frmSelection::Option1);
        DesktopPaths& paths = const_cast<DesktopPaths&>(p.app->services().paths);
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM SC"), std::optional<std::int64_t>(1));
        QVERIFY(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
        QVERIFY(FileExist(ShortcutPath(paths, StartupShortcutFolder)));

        RemoveShortcut(paths, DesktopShortcutFolder);
        RemoveShortcut(paths, StartupShortcutFolder);
        p.choose(&frmSelection::Option1);
        QVERIFY(!FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
        QVERIFY(!FileExist(ShortcutPath(paths, StartupShortcutFolder)));
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM SC"), std::optional<std::int64_t>(1));
    }

    void dialogOptions() {
        Program p;
        p.menu().setTrayAvailable(true);
        QSignalSpy quit(p.app.get(), &OstrelApp::quitRequested);
        QVERIFY(p.app->start());
        frmSelection* dialog = p.menu().selection();

        // OK with nothing chosen opens the database and leaves the dialog open.
        for (QRadioButton* option : {dialog->Option1, dialog->Option2, dialog->Option3}) {
            option->setAutoExclusive(false);
            option->setChecked(false);
        }
        dialog->Command1->click();
        QVERIFY(p.app->services().session.isOpen());
        QVERIFY(dialog->isVisible());
        QVERIFY(p.main() == nullptr);
        for (QRadioButton* option : {dialog->Option1, dialog->Option2, dialog->Option3})
            option->setAutoExclusive(true);

        // Cancel only closes it; a click on the icon brings it back, other clicks do not.
        dialog->Command2->click();
        QTRY_VERIFY(p.menu().selection() == nullptr || !p.menu().selection()->isVisible());
        p.menu().trayActivated(QSystemTrayIcon::Context);
        QTRY_VERIFY(p.menu().selection() == nullptr || !p.menu().selection()->isVisible());
        p.menu().trayActivated(QSystemTrayIcon::Trigger);
        QVERIFY(p.menu().selection()->isVisible());

        p.choose(&frmSelection::Option1);
        p.main()->ShowOnly("frmreminder");
        p.choose(&frmSelection::Option2);
        QVERIFY(!p.main()->isVisible());
        // "Open" again shows the window as it was.
        p.choose(&frmSelection::Option1);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.openScreens(), QStringList{"frmReminder"});

        p.choose(&frmSelection::Option3);
        QCOMPARE(quit.count(), 1);
        QVERIFY(!p.menu().trayIcon()->isVisible());
    }

    void withoutTrayTheProgramStaysReachable() {
        Program p;
        QVERIFY(p.start());
        p.menu().selection()->Command2->click();
        QVERIFY(p.menu().selection()->isVisible());
        QVERIFY(p.menu().selection()->isMinimized());

        p.choose(&frmSelection::Option1);
        p.choose(&frmSelection::Option2);
        QVERIFY(p.main()->isVisible());
        QVERIFY(p.main()->isMinimized());
        p.main()->close();
        QVERIFY(p.menu().selection()->isVisible());
    }

    void reopenAfterCloseGoesToUserHome() {
        Program p;
        QVERIFY(p.start());
        p.choose(&frmSelection::Option1);
        p.db().run("INSERT INTO userinfo VALUES (1, 'Ann'), (2, 'Bob')");
        p.app->services().state.CurrentUserNo = 2;
        p.main()->close();
        QVERIFY(p.openScreens().isEmpty());
        p.choose(&frmSelection::Option1);
        QCOMPARE(userElements(p), all(true));
        QCOMPARE(p.openScreens(), QStringList{"frmuserhome"});

        // A user deleted meanwhile: "Invalid User." and back to the selection.
        p.main()->close();
        p.db().run("DELETE FROM userinfo WHERE userno = 2");
        p.choose(&frmSelection::Option1);
        QCOMPARE(p.prompt.lastText(), std::string("Invalid User."));
        QCOMPARE(p.prompt.shown.back().icon, PromptIcon::Error);
        QCOMPARE(userElements(p), all(false));
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});
    }

    void showOnlyReplacesMainScreensOnly() {
        Program p;
        QVERIFY(p.start());
        p.choose(&frmSelection::Option1);
        MDIForm1* main = p.main();
        main->ShowOnly("frmreminder");
        QCOMPARE(p.openScreens(), QStringList{"frmReminder"});
        main->showShortcuts(false);
        auto* modal = new QDialog(main);
        modal->setObjectName("frmcolorpicker");
        modal->open();
        main->ShowOnly("frmuserhome");
        QCOMPARE(p.openScreens(), (QStringList{"frmShortcut", "frmuserhome"}));
        QVERIFY(modal->isVisible());
        for (const char* name : {"frmschedule", "frmtask", "frmtimeframe", "frmuserselect"}) {
            main->ShowOnly(name);
            QCOMPARE(p.openScreens().size(), 2);
        }
        // Names are compared exactly; a name the table does not hold is a
        // programming error, and nothing is closed on the way.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, main->ShowOnly("frmTimeframe"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, main->ShowOnly("nothing"));
        QCOMPARE(p.openScreens(), (QStringList{"frmShortcut", "frmuserselect"}));
        delete modal;
    }

    void shortcutScreenOffersWhatExists() {
        Program p;
        QVERIFY(p.start());
        p.choose(&frmSelection::Option1);
        const DesktopPaths& paths = p.app->services().paths;
        RemoveShortcut(paths, StartupShortcutFolder);
        QVERIFY(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));

        p.main()->showShortcuts(true);
        auto* screen = child<frmShortcut>(p.main(), "frmShortcut");
        QVERIFY(screen->isVisible());
        QVERIFY(child<QGroupBox>(p.main(), "Frame2")->isVisible());
        QVERIFY(!child<QCheckBox>(p.main(), "ChkDesktop")->isEnabled());
        QVERIFY(child<QCheckBox>(p.main(), "ChkDesktop1")->isEnabled());
        QVERIFY(child<QCheckBox>(p.main(), "ChkStartup")->isEnabled());
        QVERIFY(!child<QCheckBox>(p.main(), "ChkStartup1")->isEnabled());

        child<QCheckBox>(p.main(), "ChkDesktop1")->setChecked(true);
        screen->findChild<QPushButton*>("CmdOK")->click();
        QVERIFY(!FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
        QTRY_VERIFY(p.main()->findChild<frmShortcut*>("frmShortcut") == nullptr);

        // Set Default with neither present makes both.
        p.main()->showShortcuts(false);
        QVERIFY(child<QGroupBox>(p.main(), "Frame1")->isVisible());
        child<frmShortcut>(p.main(), "frmShortcut")->findChild<QPushButton*>("CmdDefault")->click();
        QVERIFY(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
        QVERIFY(FileExist(ShortcutPath(paths, StartupShortcutFolder)));
    }

    void linksOpenConfiguredAddresses() {
        Program p;
        QVERIFY(p.start());
        p.choose(&frmSelection::Option1);
        child<QPushButton>(p.main(), "CmdLink1")->click();
        child<QPushButton>(p.main(), "CmdLink2")->click();
        QCOMPARE(p.launcher.urls,
                 (std::vector<std::string>{"https://home.example/", "https://saving.example/"}));
        QCOMPARE(child<QPushButton>(p.main(), "CmdLink2")->text(), QString("Saving Time"));
    }

    void helpShowsItsPage() {
        Program p;
        QVERIFY(p.start());
        p.choose(&frmSelection::Option1);
        QAction* contents = child<QAction>(p.main(), "mnuContents");
        QCOMPARE(contents->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
        contents->trigger();
        auto* help = p.main()->findChild<QTextBrowser*>("frmhelp");
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QVERIFY(help->toPlainText().contains("Select Your Option"));
    }

    void guardEndsOnlyWhenTheDatabaseCannotBeTrusted() {
        auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
        struct Case {
            std::function<void()> fail;
            std::string shown;
            bool ending;
        };
        const Case cases[] = {
            {[] { throw DbError("disk I/O error", 10); }, "disk I/O error", true},
            {[] { throw DbError("database disk image is malformed", 11); },
             "database disk image is malformed", true},
            {[] { throw std::runtime_error("something else"); }, "something else", true},
            // SQLITE_FULL, SQLITE_BUSY, SQLITE_LOCKED (extended codes too): shown, and Ostrel goes on.
            {[] { throw DbError("database or disk is full", 13); },
             "database or disk is full\nNothing was changed. Please try again.", false},
            {[] { throw DbError("database is locked", 5); },
             "database is locked\nNothing was changed. Please try again.", false},
            {[] { throw DbError("database table is locked", 6 | (1 << 8)); },
             "database table is locked\nNothing was changed. Please try again.", false},
        };
        for (const Case& c : cases) {
            test::FakePrompt prompt;
            app->setPrompt(&prompt);
            QSignalSpy shown(app, &GuardedApplication::failureShown);
            struct Failing : QObject {
                std::function<void()> fail;
                bool event(QEvent*) override {
                    fail();
                    return true;
                }
            } failing;
            failing.fail = c.fail;
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&failing, &event);
            app->setPrompt(nullptr);
            QCOMPARE(prompt.shown.size(), std::size_t(1));
            QCOMPARE(prompt.shown[0].text, c.shown);
            QCOMPARE(prompt.shown[0].icon, PromptIcon::Critical);
            QCOMPARE(prompt.shown[0].title, std::string("Ostrel"));
            QCOMPARE(shown.count(), 1);
            QCOMPARE(shown[0][0].toBool(), c.ending);
        }
    }

    void busyDatabaseDuringAnAddIsShownAndOstrelGoesOn() {
        Program p;
        QVERIFY(p.openMainWindow("Ann"));
        auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
        app->setPrompt(&p.prompt);
        QSignalSpy failures(app, &GuardedApplication::failureShown);
        QWidget* home = p.main()->openScreen("frmuserhome");
        auto* name = child<QLineEdit>(home, "txtadd");
        auto* add = child<QPushButton>(home, "CmdOK");
        {
            // Another program holds the write lock for longer than Ostrel waits.
            Database other(p.dir / "data" / "kelvane.mdb");
            Transaction holding = other.transaction();
            name->setText("Garden");
            QTest::mouseClick(add, Qt::LeftButton);
        }
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures[0][0].toBool(), false);
        QCOMPARE(p.prompt.lastText(),
                 std::string("database is locked\nNothing was changed. Please try again."));
        // Nothing was stored, nothing the user typed is lost, and the window stays.
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM projects"), std::optional<std::int64_t>(0));
        QCOMPARE(name->text(), QString("Garden"));
        QVERIFY(p.main()->isVisible());

        QTest::mouseClick(add, Qt::LeftButton);
        app->setPrompt(nullptr);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(p.db().queryInt("SELECT COUNT(*) FROM projects"), std::optional<std::int64_t>(1));
        QCOMPARE(child<QListWidget>(home, "List1")->count(), 1);
    }

    void settingsGetDefaultsAndStayPrivate() {
        test::TempDir dir;
        QString file = QString::fromStdString((dir / "config/Ostrel/Ostrel.conf").string());
        {
            QSettings ini(file, QSettings::IniFormat);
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
        QSettings written(file, QSettings::IniFormat);
        for (const char* key : {"Database/Password", "Web/HomePage", "Web/SavingTime", "Web/Productivity",
                                "Web/LinkCaption", "Web/Slogan", "Data/Folder"})
            QVERIFY2(written.contains(key), key);
        namespace fs = std::filesystem;
        QCOMPARE(fs::status(file.toStdString()).permissions(),
                 fs::perms::owner_read | fs::perms::owner_write);
    }

    void secondInstanceIsRefused() {
        Program p;
        QVERIFY(p.start());
        test::FakePrompt prompt;
        DesktopPaths paths{p.dir / "Desktop", p.dir / "autostart", "/usr/bin/ostrel"};
        OstrelApp second(p.settingsFile(), paths, prompt, p.launcher, p.clock, AppScreens());
        QVERIFY(!second.start());
        QVERIFY(prompt.lastText().find("already running") != std::string::npos);
    }
};

OSTREL_UI_TEST(ShellTest)

#include "shell_uitest.moc"
