// SPDX-License-Identifier: GPL-3.0-or-later
// The names a desktop matches Ostrel's windows by agree with its desktop entry and its AppStream
// metadata: the window class (X11) with StartupWMClass, the app id (Wayland) with the entry's file
// name, which the metadata's id and launchable name too.

#include "app/identity.hpp"
#include "support/ui_registry.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString contents(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(in.readAll());
}

// The one match of `pattern`'s first group in `text`, or an empty string.
QString captured(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).captured(1);
}

} // namespace

class ApplicationIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void theDesktopEntryAndTheMetadataNameTheWindow() {
        const QString name = QCoreApplication::applicationName();
        const QString desktopFile = QGuiApplication::desktopFileName();
        ostrel::NameApplication();
        const QString id = QGuiApplication::desktopFileName();
        const QString className = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(name);
        QGuiApplication::setDesktopFileName(desktopFile);

        QCOMPARE(id, QString::fromLatin1(ostrel::DesktopId));
        const QString entry =
            contents(QStringLiteral(OSTREL_RESOURCES "/") + id + QStringLiteral(".desktop.in"));
        QVERIFY2(!entry.isEmpty(), "no desktop entry named after the desktop file name");
        QCOMPARE(captured(entry, QStringLiteral("^StartupWMClass=(.*)$")), className);

        const QString metainfo =
            contents(QStringLiteral(OSTREL_RESOURCES "/") + id + QStringLiteral(".metainfo.xml"));
        QVERIFY2(!metainfo.isEmpty(), "no metadata named after the desktop file name");
        QCOMPARE(captured(metainfo, QStringLiteral("<id>([^<]*)</id>")), id);
        QCOMPARE(captured(metainfo, QStringLiteral("<launchable type=\"desktop-id\">([^<]*)</launchable>")),
                 id + QStringLiteral(".desktop"));
    }
};

OSTREL_UI_TEST(ApplicationIdentityTest)

#include "identity_uitest.moc"
