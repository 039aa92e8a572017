// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/tempdir.hpp"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

#include <atomic>

namespace ostrel::test {

// A D-Bus message bus of the test's own, listening in a temporary folder and
// stopped by its process id at the end. No service of the desktop is on it,
// and none is started on demand: a test puts on it what it needs.
class PrivateBus {
public:
    PrivateBus() {
        const QString folder = QString::fromStdString(m_dir.path().string());
        const QString config = folder + QStringLiteral("/bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            QTest::qFail("cannot write the bus configuration", __FILE__, __LINE__);
            return;
        }
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig>\n"
                       "  <type>session</type>\n"
                       "  <listen>unix:dir=%1</listen>\n"
                       "  <auth>EXTERNAL</auth>\n"
                       "  <policy context=\"default\">\n"
                       "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                       "    <allow eavesdrop=\"true\"/>\n"
                       "    <allow own=\"*\"/>\n"
                       "  </policy>\n"
                       "</busconfig>\n")
                       .arg(folder)
                       .toUtf8());
        file.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(10000)) {
            QTest::qFail("dbus-daemon did not start (package dbus-daemon)", __FILE__, __LINE__);
            return;
        }
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (m_address.isEmpty())
            QTest::qFail("dbus-daemon gave no address", __FILE__, __LINE__);
    }
    ~PrivateBus() {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const QString& address() const { return m_address; }

    // A new connection to the bus, under a name of its own.
    QDBusConnection connect(const QString& purpose) const {
        static std::atomic<int> made{0};
        return QDBusConnection::connectToBus(m_address, purpose + QString::number(++made));
    }

private:
    TempDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

} // namespace ostrel::test
