// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program, its seams faked, on the Wayland platform of a real compositor
// (wayland_test.sh starts one): from the start-up dialog to the main window, a message over it,
// hidden and open again, and Close. Windows are driven through Qt as a user would click them; what
// is checked is what the compositor was told and gave back (exposed surfaces, the window a box
// belongs to).

#include "app/identity.hpp"
#include "support/program.hpp"

#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QWindow>

using namespace ostrel;
using test::child;
using test::Program;

class WaylandSessionTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnWayland() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void fromTheStartUpDialogToTheMainWindowAndBackToClose() {
        Program p;
        QSignalSpy quit(p.app.get(), &OstrelApp::quitRequested);
        QVERIFY(p.start());
        frmSelection* dialog = p.menu().selection();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        p.choose(Program::Open);
        QVERIFY(!dialog->isVisible());
        MDIForm1* main = p.main();
        QVERIFY(main != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});
        // The compositor gave the window a size of its own choosing: the screen's area at most.
        QVERIFY(main->isMaximized());
        QVERIFY(main->width() > 0 && main->width() <= 1366 && main->height() <= 768);

        // A message: a surface of its own, which the compositor is told belongs over the main
        // window, since it cannot be placed there by position.
        bool came = false, exposed = false;
        QWindow* over = nullptr;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            answer.stop();
            came = true;
            exposed = QTest::qWaitForWindowExposed(box);
            over = box->windowHandle() != nullptr ? box->windowHandle()->transientParent() : nullptr;
            box->button(QMessageBox::Ok)->click();
        });
        answer.start();
        QtPrompt prompt;
        prompt.message("Invalid User.", PromptIcon::Error, "Ostrel");
        QVERIFY2(came, "no message box came up");
        QVERIFY(exposed);
        QCOMPARE(over, main->windowHandle());

        p.choose(Program::Hide);
        QVERIFY(main->isMinimized());
        p.choose(Program::Open);
        QVERIFY(main->isVisible() && !main->isMinimized());
        QVERIFY(QTest::qWaitForWindowExposed(main));

        p.choose(Program::Close);
        QCOMPARE(quit.count(), 1);
        QVERIFY(!p.menu().trayIcon()->isVisible());
    }

    // The program itself started again on the same folder: the main window, hidden to the tray
    // (its surface gone), is on screen again.
    void aSecondStartShowsTheHiddenMainWindow() {
        Program p;
        p.menu().setTrayAvailable(true);
        QVERIFY(p.app->start());
        p.choose(Program::Open);
        p.choose(Program::Hide);
        MDIForm1* main = p.main();
        QVERIFY(main != nullptr && !main->isVisible());

        test::TempDir home;
        std::filesystem::create_directories(home / "Ostrel");
        QSettings(QString::fromStdString((home / "Ostrel" / "Ostrel.conf").string()), QSettings::IniFormat)
            .setValue("Data/Folder", QString::fromStdString((p.dir / "data").string()));
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(home.path().string()));
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(OSTREL_PROGRAM), {});
        QVERIFY(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(main->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(p.openScreens(), QStringList{"frmuserselect"});
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QStandardPaths::setTestModeEnabled(true);
    // The app id the compositor sees, as the program gives it.
    NameApplication();
    WaylandSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_session.moc"
