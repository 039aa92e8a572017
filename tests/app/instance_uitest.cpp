// SPDX-License-Identifier: GPL-3.0-or-later
// One Ostrel per data folder: a later start of the program itself brings the running one's window
// forward and ends with 0; a start on another folder runs beside it; what a crash left is taken over;
// a holder of the lock that does not answer is told as before.
#ifdef OSTREL_PROGRAM

#include "shell/qtinstance.hpp"
#include "support/program.hpp"
#include "support/ui_registry.hpp"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>

#include <filesystem>
#include <sys/stat.h>

using namespace ostrel;
using test::child;
using test::Program;

namespace {

namespace fs = std::filesystem;

struct Run {
    int status = -1; // -1 while it still ran when given up on
    QString err;
    qint64 ms = 0;
};

// The settings of a start of the real program: its own settings file, naming `dataFolder`.
void writeSettings(const test::TempDir& home, const fs::path& dataFolder) {
    fs::create_directories(home / "config" / "Ostrel");
    QSettings ini(QString::fromStdString((home / "config" / "Ostrel" / "Ostrel.conf").string()),
                  QSettings::IniFormat);
    ini.setValue("Data/Folder", QString::fromStdString(dataFolder.string()));
}

// Starts the real program on `dataFolder`, with the runtime folder of this process.
void launch(QProcess& process, const test::TempDir& home, const fs::path& dataFolder) {
    writeSettings(home, dataFolder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
    env.insert("XDG_DATA_HOME", QString::fromStdString((home / "share").string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OSTREL_PROGRAM), {});
}

// A start that should end by itself: waited for while this process answers it.
Run runToEnd(const fs::path& dataFolder) {
    test::TempDir home;
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    launch(process, home, dataFolder);
    (void)QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 15000);
    Run run;
    run.ms = clock.elapsed();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QString lockOf(const fs::path& dataFolder) {
    return QString::fromStdString((dataFolder / "kelvane.mdb.lock").string());
}

// Another window of the desktop has the focus, so that coming forward is seen.
struct OtherWindow {
    QWidget widget;
    OtherWindow() {
        widget.setWindowTitle("another program");
        widget.resize(200, 100);
        widget.show();
        widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
    }
};

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
    test::TempDir m_runtime;
    QByteArray m_savedRuntime;

private slots:
    // Sockets of this test only, in a private runtime folder the child processes share.
    void initTestCase() {
        ::chmod(m_runtime.path().c_str(), 0700);
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().c_str());
    }
    void cleanupTestCase() {
        if (m_savedRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
    }

    void aSecondStartBringsTheRunningWindowForward() {
        enum class Face { Dialog, Main };
        const struct {
            const char* name;
            bool tray;
            std::function<void(Program&)> leave; // how the user left the running Ostrel
            Face face;                           // what is to come forward
            bool databaseOpened;
        } cases[] = {
            {"dialog cancelled to the taskbar, no tray", false,
             [](Program& p) { child<QPushButton>(p.menu().selection(), "Command2")->click(); }, Face::Dialog,
             false},
            {"dialog cancelled to the tray", true,
             [](Program& p) { child<QPushButton>(p.menu().selection(), "Command2")->click(); }, Face::Dialog,
             false},
            {"main window hidden, no tray", false,
             [](Program& p) {
                 p.choose(Program::Open);
                 p.choose(Program::Hide);
             },
             Face::Main, true},
            {"main window hidden to the tray", true,
             [](Program& p) {
                 p.choose(Program::Open);
                 p.choose(Program::Hide);
             },
             Face::Main, true},
            {"main window closed to the tray", true,
             [](Program& p) {
                 p.choose(Program::Open);
                 p.main()->close();
             },
             Face::Main, true},
        };
        for (const auto& c : cases) {
            Program p;
            p.menu().setTrayAvailable(c.tray);
            QVERIFY2(p.app->start(), c.name);
            c.leave(p);
            QWidget* face = c.face == Face::Main ? static_cast<QWidget*>(p.main()) : p.menu().selection();
            QVERIFY2(face != nullptr, c.name);
            // Out of sight before: hidden or minimised.
            QVERIFY2(!face->isVisible() || face->isMinimized(), c.name);
            OtherWindow other;

            const Run second = runToEnd(p.dir / "data");
            QVERIFY2(second.status == 0, qPrintable(QString(c.name) + ": " + second.err));
            QVERIFY2(face->isVisible() && !face->isMinimized(), c.name);
            QVERIFY2(QTest::qWaitForWindowActive(face), c.name);
            // The second start touched nothing: a database only the first's "Open" made.
            QCOMPARE(fs::exists(p.databaseFile()), c.databaseOpened);
            if (c.face == Face::Main) {
                // Shown as "Open" shows it: the user selection is there again after a close.
                QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});
                QVERIFY2(p.main()->isMaximized(), c.name);
            }
            qInfo("%s: the second start ended after %lld ms", c.name, static_cast<long long>(second.ms));
        }
    }

    void anotherFolderRunsBesideItAndACrashedOneIsTakenOver() {
        Program first;
        QVERIFY(first.openMainWindow());
        first.choose(Program::Hide);
        QVERIFY(first.main()->isMinimized());

        // Another data folder: a program of its own, that keeps running and answers its own later start.
        test::TempDir home;
        const fs::path other = home / "other data";
        QProcess beside;
        launch(beside, home, other);
        const QString socket = InstanceSocketName(lockOf(other));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 15000));
        QVERIFY(socket != InstanceSocketName(lockOf(first.dir / "data")));
        QTest::qWait(300);
        QCOMPARE(beside.state(), QProcess::Running);
        QVERIFY2(first.main()->isMinimized(), "the start on another folder brought this one forward");
        const Run third = runToEnd(other);
        QCOMPARE(third.status, 0);
        QCOMPARE(beside.state(), QProcess::Running);
        QVERIFY(first.main()->isMinimized());

        // Killed, it leaves its lock and its socket behind.
        beside.kill();
        QVERIFY(beside.waitForFinished());
        QVERIFY(QFileInfo::exists(lockOf(other)));
        QVERIFY(QFileInfo::exists(socket));
        Program after("Desktop", {{"Data/Folder", QString::fromStdString(other.string())}});
        QVERIFY(after.start());
        child<QPushButton>(after.menu().selection(), "Command2")->click();
        QVERIFY(after.menu().selection()->isMinimized());
        const Run fourth = runToEnd(other);
        QCOMPARE(fourth.status, 0);
        QVERIFY(!after.menu().selection()->isMinimized());
        QVERIFY(first.main()->isMinimized());

        // Another way to the first one's folder is the same folder.
        fs::create_directory_symlink(first.dir / "data", home / "link");
        const Run fifth = runToEnd(home / "link");
        QCOMPARE(fifth.status, 0);
        QVERIFY(!first.main()->isMinimized());
    }

    // A lock held by something that does not answer (here this test) is told as before, after a
    // short wait for an answer.
    void aSilentHolderOfTheLockIsToldAsBefore() {
        Program p;
        fs::create_directories(p.dir / "data");
        QLockFile held(lockOf(p.dir / "data"));
        QVERIFY(held.tryLock(0));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!p.start());
        QVERIFY(!p.app->handedOver());
        QVERIFY2(clock.elapsed() < 6000, "waited too long for an answer");
        QCOMPARE(p.prompt.lastText(), LockFailureText(QLockFile::LockFailedError, (p.dir / "data").string()));
        QCOMPARE(p.prompt.shown.back().icon, PromptIcon::Critical);
        QVERIFY(!fs::exists(p.databaseFile()));
    }
};

OSTREL_UI_TEST(SingleInstanceTest)

#include "instance_uitest.moc"

#endif
