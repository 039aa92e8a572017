// SPDX-License-Identifier: GPL-3.0-or-later
// The database file as the running program meets it: bad files at open, a
// full disk, a database held by another program, a stale lock file, the data
// folder setting, the password lock and the backups.

#include "shell/frmmenu.hpp"
#include "shell/frmpassword.hpp"
#include "shell/frmrestore.hpp"
#include "shell/frmselection.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtapplication.hpp"
#include "shell/screennames.hpp"
#include "store/backups.hpp"
#include "support/faultydisk.hpp"
#include "support/filemodes.hpp"
#include "support/program.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "timeframes/frmtimeframe.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <fstream>
#include <functional>
#include <iterator>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ostrel;

namespace {

namespace fs = std::filesystem;
using test::child;
using test::Program;

// Reads in binary mode, so two results are equal only if the files match byte for byte. A file
// that cannot be opened gives an empty string, not an error.
std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The folder is created first because the database may be the first thing in it. The connection is
// a local, so it is gone before the caller starts the program on the file. With no password given,
// the file is left unlocked.
void makeDatabase(const fs::path& file, const std::string& password = "") {
    fs::create_directories(file.parent_path());
    Database db(file, password);
    test::Seed(db).user("Ann");
}

// One row of the table below. The password goes into the settings and need not be the one make()
// used to lock the file; each part in told must appear somewhere in the one message shown.
struct BadFile {
    const char* what;
    std::function<void(const fs::path& file)> make;
    QString password; // in the settings
    std::vector<std::string> told;
};

const BadFile badFiles[] = {
    {"wrong password",
     [](const fs::path& file) { makeDatabase(file, "tulip"); },
     "rose",
     {"wrong database password", "Database/Password in the settings file"}},
    {"not a database",
     [](const fs::path& file) {
         fs::create_directories(file.parent_path());
         // The stream is a temporary, closed at the end of this statement, so the text is on disk
         // before the program looks at it.
         std::ofstream(file) << "Shopping: milk, bread, eggs\n";
     },
     "",
     {"not an Ostrel database", "Restore a backup"}},
    {"read-only file",
     [](const fs::path& file) {
         makeDatabase(file);
         // replace drops all other permission bits, so this has to come after makeDatabase, which
         // still needs to write.
         fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
     },
     "",
     {"cannot write to the database", "has not started working on it"}},
    {"newer Ostrel",
     [](const fs::path& file) {
         makeDatabase(file);
         // SQLite keeps user_version in the file for the application and gives it no meaning
         // itself. The file is otherwise a good database, so this number alone makes the program
         // refuse it.
         Database(file).exec("PRAGMA user_version = 99");
     },
     "",
     {"newer version of Ostrel"}},
};

} // namespace

// Qt Test runs each private slot as a test of its own. A test usually prepares files and settings
// first, then starts a Program, drives it by menu choices or clicks, and reads the messages from
// prompt.shown in the order they came. Answers to questions, and answerModal handlers for modal
// windows, must be in place before the action that brings them up, since that action does not
// return until the window is done.
class DatabaseFileTest : public QObject {
    Q_OBJECT
private slots:
    void badFilesAreToldAtOpenAndLeftAsTheyWere() {
        for (const BadFile& bad : badFiles) {
            Program p("Desktop", {{"Database/Password", bad.password}});
            bad.make(p.databaseFile());
            // Taken after the bad file is made and before the program starts, so any later
            // difference is the program's doing.
            const std::string before = bytes(p.databaseFile());
            QVERIFY(p.start());
            QSignalSpy quit(p.app.get(), &OstrelApp::quitRequested);
            {
                // The block limits this object to the open itself. The read-only row depends on
                // file permissions being enforced, and the superuser is not bound by them.
                test::FileModesApply modes;
                p.choose(Program::Open);
            }
            // A failed check returns from the test, so the size is checked before shown[0] is
            // read. bad.what tells which row failed.
            QVERIFY2(p.prompt.shown.size() == 1, bad.what);
            const std::string told = p.prompt.shown[0].text;
            QCOMPARE(p.prompt.shown[0].icon, PromptIcon::Critical);
            QVERIFY2(contains(told, p.databaseFile().string()), told.c_str());
            for (const std::string& part : bad.told)
                QVERIFY2(contains(told, part), told.c_str());
            // Nothing started: no main window, the dialog stays for another choice.
            QVERIFY2(p.main() == nullptr, bad.what);
            QVERIFY(!p.services().session.isOpen());
            QVERIFY(p.menu().selection()->isVisible());
            QVERIFY2(bytes(p.databaseFile()) == before, bad.what);
            // A refused file must not be copied as a backup either.
            QVERIFY(!fs::exists(p.dir / "data" / "backups"));
            // The dialog is still in working order after the refusal: closing from it asks the
            // program to quit, exactly once.
            p.choose(Program::Close);
            QCOMPARE(quit.count(), 1);
        }
    }

    void aDamagedFileIsReplacedByABackupRightAtOpen() {
        Program p;
        fs::create_directories(p.dir / "data");
        // Yesterday's start made a backup; Bob came after it.
        p.services().session.OpenDatabase("2026/12/14");
        test::Seed(p.db()).user("Bob");
        // The session lets go of the file before the next line overwrites it. The backup is a
        // separate file and keeps its content.
        p.services().session.close();
        std::ofstream(p.databaseFile(), std::ios::trunc) << "scrambled";
        QVERIFY(p.start());
        p.prompt.answers = {true, true}; // restore now? this backup?
        // Set up before Open is chosen, because the restore window appears inside that call. The
        // only backup is yesterday's, and the handler restores it without selecting a row first.
        auto restore = test::answerModal<frmrestore>(screen::Restore, [](frmrestore& window) {
            auto* list = child<QListWidget>(window, "lstBackups");
            QCOMPARE(list->count(), 1);
            QCOMPARE(list->item(0)->text(), QString("2026/12/14"));
            child<QPushButton>(window, "cmdRestore")->click();
        });
        p.choose(Program::Open);
        QVERIFY(restore->answered());
        QVERIFY(p.main() != nullptr && p.main()->isVisible());
        // Yesterday's backup was made before Bob was added, so an empty user table shows that the
        // data came from it.
        QCOMPARE(test::countRows(p.db(), "userinfo"), 0);
        // The messages come in this order: 0 the refusal, 1 the offer to restore, 2 the question
        // about the chosen backup, 3 the success. The two answers queued above go to 1 and 2.
        QVERIFY(contains(p.prompt.shown[0].text, "not an Ostrel database"));
        QCOMPARE(p.prompt.shown[1].text, std::string("Restore one of Ostrel's backups of the database now?"));
        QVERIFY(contains(p.prompt.shown[3].text, "was restored"));
        // The damaged file is not thrown away: it is kept among the backups, named by date and
        // time, with the same nine bytes written above.
        QCOMPARE(bytes(p.dir / "data" / "backups" / "kelvane-2026-12-15-093000.mdb"),
                 std::string("scrambled"));
    }

    void openMakesTheDaysBackupAndAFailureIsToldOnce() {
        Program p;
        fs::create_directories(p.dir / "data");
        // A plain file takes the name the backup folder needs, so the folder cannot be created.
        // Unlike removed permissions, this also stops the superuser.
        std::ofstream(p.dir / "data" / "backups") << "in the way";
        QVERIFY(p.openMainWindow());
        QCOMPARE(p.prompt.shown.size(), std::size_t(1));
        QVERIFY(contains(p.prompt.shown[0].text, "could not make today's backup"));
        p.choose(Program::Hide);
        p.choose(Program::Open);
        // Hiding and opening again on the same day leaves the count at 1, so the failure is not
        // repeated.
        QCOMPARE(p.prompt.shown.size(), std::size_t(1));
        QVERIFY(p.main()->isVisible());

        // The counterpart with nothing in the way: no message, and one backup labelled with the
        // day.
        Program q;
        QVERIFY(q.openMainWindow());
        QVERIFY(q.prompt.shown.empty());
        QCOMPARE(ListBackups(q.databaseFile()).size(), std::size_t(1));
        QCOMPARE(ListBackups(q.databaseFile())[0].label(), std::string("2026/12/15"));
    }

    void anUnlockedFileIsLockedWithTheSettingsPasswordAndToldOnce() {
        Program p("Desktop", {{"Database/Password", "tulip"}});
        // Made without a password while the settings name one, so it is the program that has to
        // add the lock.
        makeDatabase(p.databaseFile());
        QVERIFY(p.openMainWindow());
        QCOMPARE(p.prompt.shown.size(), std::size_t(1));
        QVERIFY(contains(p.prompt.shown[0].text, "now locked with the password in the settings"));
        p.choose(Program::Open);
        QCOMPARE(p.prompt.shown.size(), std::size_t(1));
        QVERIFY(p.db().hasPassword());
        // Having some password is not enough: it must be the one from the settings, or the next
        // start could not open the file.
        QVERIFY(p.db().passwordOpens("tulip"));
    }

    void aFullDiskRefusesTheWriteAndOstrelGoesOn() {
        // Declared before the Program, so it exists before the database is opened and is destroyed
        // after the Program.
        test::FaultyDisk disk;
        Program p;
        QVERIFY(p.openMainWindow("Ann"));
        auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
        // Failures caught by the application go to this test's prompt, so that their text can be
        // read below.
        app->setPrompt(&p.prompt);
        QSignalSpy failures(app, &GuardedApplication::failureShown);
        QWidget* home = p.main()->openScreen("frmuserhome");
        auto* name = child<QLineEdit>(home, "txtadd");
        name->setText("Garden");
        auto* add = child<QPushButton>(home, "CmdOK");
        // The fault is switched on only around the click. Opening the screen before it and
        // counting rows after it need a working disk.
        disk.failAll(SQLITE_FULL);
        QTest::mouseClick(add, Qt::LeftButton);
        disk.heal();
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures[0][0].toBool(), false);
        QCOMPARE(p.prompt.lastText(),
                 std::string("database or disk is full\nNothing was changed. Please try again."));
        QCOMPARE(test::countRows(p.db(), "projects"), 0);
        // The typed name survives the failure, so the second click below needs no retyping and
        // adds the one project.
        QCOMPARE(name->text(), QString("Garden"));
        QVERIFY(p.main()->isVisible());
        QTest::mouseClick(add, Qt::LeftButton);
        // The prompt belongs to p and ends with this test, while the application lives on, so the
        // pointer is taken back.
        app->setPrompt(nullptr);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(test::countRows(p.db(), "projects"), 1);
    }

    void aBusyDatabaseIsToldOncePerActionNotOncePerDay() {
        test::ScreenEnv env;
        test::Seed seed(env.db());
        const int ann = seed.user("Ann");
        const int garden = seed.project(ann, "Garden", "2026/12/01", "2026/12/31");
        env.state.CurrentUserNo = ann;
        env.state.SelKind = "P";
        env.state.SelProjectNo = garden;
        auto screen = env.show<frmTimeframe>();
        child<QRadioButton>(*screen, "optweekly")->click();
        auto* grid = child<QTableWidget>(*screen, "MSFlexGrid1");
        // An item view takes mouse events on its viewport, and visualItemRect gives viewport
        // coordinates, so the click goes there and not to the table itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(10, 1)).center());
        for (const char* day : {"chkSunday", "chkMonday", "chkTuesday", "chkWednesday", "chkThursday",
                                "chkFriday", "chkSaturday"})
            child<QCheckBox>(*screen, day)->setChecked(true);
        // Drops anything shown during the set-up, so the count below covers only the add.
        env.prompt.shown.clear();
        {
            // Another program holds the write lock for longer than Ostrel waits.
            Database other(env.dir / "kelvane.mdb");
            // The transaction lasts to the end of the block, so the click runs entirely while the
            // lock is held. It is destroyed before the connection it belongs to.
            Transaction holding = other.transaction();
            child<QPushButton>(*screen, "cmdadd1")->click();
        }
        // Seven days are ticked, so one message instead of seven shows that the action stops at
        // the first refusal or gathers them. The rows are counted after the lock is released, and
        // no day was written.
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
        QVERIFY(contains(env.prompt.shown[0].text, "database is locked"));
        QCOMPARE(test::countRows(env.db(), "timeframeweek"), 0);
    }

    void aStaleLockFileOfAKilledOstrelDoesNotStopTheNextStart() {
        Program p;
        fs::create_directories(p.dir / "data");
        const QString lockFile = QString::fromStdString((p.dir / "data" / "kelvane.mdb.lock").string());
        // A real second process is needed, because QLockFile records the owner's process id and
        // treats the lock as stale once that process is gone. _exit skips destructors, so the lock
        // file stays behind as after a kill.
        const pid_t child = ::fork();
        if (child == 0) {
            // An Ostrel that took the lock and was killed before it let go.
            QLockFile lock(lockFile);
            ::_exit(lock.tryLock(0) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Exit code 0 means the child did get the lock; otherwise the test would prove nothing.
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(lockFile));
        QVERIFY(p.start());
        QVERIFY(p.prompt.shown.empty());
    }

    void theDataFolderSettingIsExpandedOrRefused() {
        // An empty setting and a relative path are both refused at start, before any database is
        // opened.
        for (const QString& setting : {QString(""), QString("plans/Ostrel")}) {
            Program p("Desktop", {{"Data/Folder", setting}});
            QVERIFY(!p.start());
            QCOMPARE(p.prompt.shown.size(), std::size_t(1));
            const std::string told = p.prompt.shown[0].text;
            QVERIFY2(contains(told, "The setting Data/Folder in " + p.settingsFile().toStdString()),
                     told.c_str());
            QCOMPARE(p.prompt.shown[0].icon, PromptIcon::Critical);
        }
        test::TempDir home;
        const QByteArray savedHome = qgetenv("HOME");
        // HOME belongs to the whole process, so it is changed before the Program is created and
        // put back once the Program is gone.
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));
        {
            Program p("Desktop", {{"Data/Folder", "~/Plans"}});
            QVERIFY(p.start());
            p.choose(Program::Open);
            // The tilde became the temporary home folder.
            QVERIFY(fs::exists(home / "Plans" / "kelvane.mdb"));
        }
        qputenv("HOME", savedHome);
    }

    void thePasswordIsSetChangedAndRemovedFromTheOptionsMenu() {
        Program p;
        QVERIFY(p.openMainWindow("Ann"));
        auto* item = child<QAction>(p.main(), "mnuPassword");
        QCOMPARE(item->text(), QString("Database password\u2026"));
        // Reads through a new QSettings on each call, so every check sees the value as it is at
        // that moment.
        auto setting = [&p] {
            return QSettings(p.settingsFile(), QSettings::IniFormat).value("Database/Password").toString();
        };

        auto first = test::answerModal<frmpassword>(screen::Password, [](frmpassword& window) {
            QVERIFY(!child<QLineEdit>(window, "txtcurrent")->isEnabled());
            child<QLineEdit>(window, "txtnew")->setText("tulip");
            child<QLineEdit>(window, "txtagain")->setText("tulip");
            child<QPushButton>(window, "cmdOK")->click();
        });
        item->trigger();
        QVERIFY(first->answered());
        QCOMPARE(p.prompt.lastText(), std::string("The database is locked with the new password now."));
        QCOMPARE(setting(), QString("tulip"));
        QVERIFY(p.db().hasPassword());

        // First a wrong current password: the window stays open for another try. Then the right
        // one, with both new fields left empty, which removes the password.
        auto second = test::answerModal<frmpassword>(screen::Password, [&p](frmpassword& window) {
            auto* current = child<QLineEdit>(window, "txtcurrent");
            QVERIFY(current->isEnabled());
            current->setText("rose");
            child<QPushButton>(window, "cmdOK")->click();
            QCOMPARE(p.prompt.lastText(), std::string("The current password is not right."));
            QVERIFY(window.isVisible());
            current->setText("tulip");
            child<QPushButton>(window, "cmdOK")->click();
        });
        item->trigger();
        QVERIFY(second->answered());
        QCOMPARE(p.prompt.lastText(), std::string("The database has no password now."));
        QCOMPARE(setting(), QString(""));
        // The key that holds the new password during a change must be gone once the change is
        // complete.
        QVERIFY(!QSettings(p.settingsFile(), QSettings::IniFormat).contains("Database/PendingPassword"));
        QVERIFY(!p.db().hasPassword());
        // The program opens the file again as it is now.
        p.choose(Program::Open);
        QVERIFY(p.services().session.isOpen());
    }

    // A kill during a password change leaves the new password beside the
    // current one; the program opens with the one the lock holds and keeps it.
    void aPasswordChangeCutShortIsFinishedAtStart() {
        // lock is the password the file really holds, and also the one that must remain in the
        // settings. With "rose", Password goes from tulip to rose; with "tulip" it stays. The
        // pending key is removed in both cases.
        const struct {
            const char* what;
            QString lock;
        } cases[] = {{"the new lock was written", "rose"}, {"the lock was not changed", "tulip"}};
        for (const auto& c : cases) {
            Program p("Desktop", {{"Database/Password", "tulip"}, {"Database/PendingPassword", "rose"}});
            makeDatabase(p.databaseFile(), c.lock.toStdString());
            QVERIFY2(p.openMainWindow(), c.what);
            QVERIFY2(p.prompt.shown.empty(), c.what);
            QSettings ini(p.settingsFile(), QSettings::IniFormat);
            QCOMPARE(ini.value("Database/Password").toString(), c.lock);
            QVERIFY2(!ini.contains("Database/PendingPassword"), c.what);
            QCOMPARE(p.services().session.password(), c.lock.toStdString());
        }
    }

    void aRestoreShowsTheUsersOfTheRestoredFile() {
        Program p;
        fs::create_directories(p.dir / "data");
        // Today's backup holds Ann; Bob came after it.
        p.services().session.OpenDatabase();
        test::Seed(p.db()).user("Ann");
        // The earlier open named no day, which left time to add Ann. This one names the day and
        // makes its backup, so the backup holds Ann but not Bob, who is added next.
        p.services().session.OpenDatabase("2026/12/15");
        test::Seed(p.db()).user("Bob");
        QVERIFY(p.openMainWindow());
        const auto users = [&p] {
            // Screens closed with deleteLater can still be found as children until this event is
            // handled. Without it the lookup could return the list of a screen that is on its way
            // out.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            auto* list = child<QComboBox>(p.main(), "cmbuser");
            QStringList names;
            for (int i = 0; i < list->count(); ++i)
                names << list->itemText(i);
            return names;
        };
        QCOMPARE(users(), (QStringList{"Ann", "Bob"}));
        p.prompt.answers = {true};
        auto restore = test::answerModal<frmrestore>(
            screen::Restore, [](frmrestore& window) { child<QPushButton>(window, "cmdRestore")->click(); });
        child<QAction>(p.main(), "mnuRestore")->trigger();
        QVERIFY(restore->answered());
        QVERIFY(contains(p.prompt.lastText(), "was restored"));
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});
        QCOMPARE(users(), QStringList{"Ann"});
        // The user number chosen in the replaced file need not mean the same person in the
        // restored one, so the choice is cleared.
        QCOMPARE(p.services().state.CurrentUserNo, 0);
    }

    void noRestoreFromTheMenuForAPlanOnAServer() {
        const struct {
            const char* what;
            std::map<QString, QString> settings;
            bool offered;
        } cases[] = {{"a file", {}, true},
                     {"a server", {{"Data/Server", "host=/nonexistent/ostrel dbname=ostrel"}}, false}};
        for (const auto& c : cases) {
            Program p("Desktop", c.settings);
            // The window is built directly, without starting the program or opening a database;
            // the settings alone decide whether the item is offered.
            MDIForm1 window(p.services(), AppScreens().screens);
            auto* item = child<QAction>(window, "mnuRestore");
            QCOMPARE(item->isEnabled(), c.offered);
            QCOMPARE(item->toolTip().contains("server's own tools (pg_dump)"), !c.offered);
            // Qt menus do not show the tooltips of their actions unless told to, so the reason for
            // the disabled item would otherwise stay hidden.
            QCOMPARE(child<QMenu>(window, "mnuOptions")->toolTipsVisible(), !c.offered);
        }
    }

    void aBackupIsRestoredFromTheOptionsMenu() {
        Program p;
        QVERIFY(p.openMainWindow("Ann")); // today's backup holds Ann
        test::Seed(p.db()).user("Bob");
        auto* item = child<QAction>(p.main(), "mnuRestore");
        QCOMPARE(item->text(), QString("Restore from backup\u2026"));
        p.prompt.answers = {true};
        auto restore = test::answerModal<frmrestore>(
            screen::Restore, [](frmrestore& window) { child<QPushButton>(window, "cmdRestore")->click(); });
        item->trigger();
        QVERIFY(restore->answered());
        // The success message is last, so the question is the one before it. Counting from the end
        // leaves earlier messages out of account.
        QCOMPARE(
            p.prompt.shown[p.prompt.shown.size() - 2].text,
            std::string(
                "Restore the backup of 2026/12/15?\nThe database as it is now is kept as a backup first."));
        QVERIFY(contains(p.prompt.lastText(), "was restored"));
        QCOMPARE(test::rows(p.db(), "SELECT username FROM userinfo"), (std::vector<test::Row>{{"Ann"}}));
        QCOMPARE(p.services().state.CurrentUserNo, 0);
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});
        QVERIFY(!child<QAction>(p.main(), "mnuUserHome")->isEnabled());
        // Today's backup, and the copy of the database with Bob in it that was kept before the
        // restore.
        QCOMPARE(ListBackups(p.databaseFile()).size(), std::size_t(2));
    }
};

// A class with Q_OBJECT in a .cpp file needs its generated moc code included in that same file,
// after the class.
OSTREL_UI_TEST(DatabaseFileTest)

#include "databasefile_uitest.moc"
