// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmmenu.hpp"
#include "shell/mdiform1.hpp"
#include "support/program.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <filesystem>

using namespace ostrel;
using test::Program;

namespace {

// An icon theme of the test's own in a temporary folder, the program's icon
// installed in it as the package installs it; the theme settings as they
// were come back at the end.
struct IconTheme {
    test::TempDir dir;
    QStringList searchPaths = QIcon::themeSearchPaths();
    QString name = QIcon::themeName();

    explicit IconTheme(bool withOstrel) {
        const QString root = QString::fromStdString(dir.path().string());
        QDir().mkpath(root + "/hicolor/48x48/apps");
        QFile index(root + "/hicolor/index.theme");
        if (!index.open(QIODevice::WriteOnly))
            QTest::qFail("cannot write the icon theme", __FILE__, __LINE__);
        index.write(
            "[Icon Theme]\nName=hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        if (withOstrel && !QFile::copy(":/ostrel/ostrel.png", root + "/hicolor/48x48/apps/ostrel.png"))
            QTest::qFail("cannot install the icon", __FILE__, __LINE__);
        QIcon::setThemeSearchPaths({root});
        QIcon::setThemeName("hicolor");
    }
    ~IconTheme() {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(name);
    }
};

QStringList captions(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class TrayIconTest : public QObject {
    Q_OBJECT

private slots:
    // The icon theme is read once a tray takes the icon, not for the start-up dialog.
    void iconGoesByItsInstalledName() {
        {
            IconTheme theme(true);
            Program p;
            p.menu().setTrayAvailable(false);
            QVERIFY(p.app->start());
            QVERIFY(p.menu().trayIcon()->icon().isNull());
            p.menu().setTrayAvailable(true);
            p.menu().AddTrayIcon();
            QVERIFY(p.menu().trayIcon()->isVisible());
            QCOMPARE(p.menu().trayIcon()->icon().name(), QString("ostrel"));
        }
        // Not installed: the picture the program carries.
        IconTheme theme(false);
        Program p;
        p.menu().setTrayAvailable(true);
        QVERIFY(p.app->start());
        const QIcon icon = p.menu().trayIcon()->icon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.name().isEmpty());
    }

    void menuDoesWhatTheStartUpDialogDoes() {
        Program p;
        p.menu().setTrayAvailable(true);
        QSignalSpy quit(p.app.get(), &OstrelApp::quitRequested);
        QVERIFY(p.app->start());
        QMenu* menu = p.menu().trayIcon()->contextMenu();
        QVERIFY(menu != nullptr);
        QCOMPARE(captions(menu), (QStringList{"Open", "Hide", "Close"}));
        auto choose = [menu](int index) { menu->actions().at(index)->trigger(); };

        // "Open" opens the database, makes the first-run shortcuts and shows the main window.
        choose(0);
        QVERIFY(p.services().session.isOpen());
        QVERIFY(p.main() != nullptr && p.main()->isVisible());
        QVERIFY(!p.menu().selection()->isVisible());
        QCOMPARE(test::countRows(p.db(), "SC"), 1);
        QVERIFY(std::filesystem::exists(p.paths.desktopFolder / "Ostrel.desktop"));

        choose(1);
        QVERIFY(!p.main()->isVisible());
        choose(0);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(quit.count(), 0);

        choose(2);
        QCOMPARE(quit.count(), 1);
        QVERIFY(!p.menu().trayIcon()->isVisible());
    }
};

OSTREL_UI_TEST(TrayIconTest)
#include "trayicon_uitest.moc"
