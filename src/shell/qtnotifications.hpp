// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <optional>

namespace ostrel {

// What a desktop notification says and offers.
struct DesktopNotice {
    QString summary;
    QString body; // plain text: the service is handed it escaped
    // Key and caption of each button; the key "default" is a click on the notice itself.
    QList<QPair<QString, QString>> actions;
};

// The desktop's notification service, as the program uses it. Ids are the
// service's own; the answers come as signals, since a service may take its
// time and the program does not wait for it.
class Notifications : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Asks for the notice, in place of notice `replaces` (0: a new one). The
    // request number comes back with shown() or failed(); 0 when the request
    // could not even be sent.
    virtual quint64 show(const DesktopNotice& notice, quint32 replaces) = 0;
    // Takes a shown notice away.
    virtual void withdraw(quint32 id) = 0;

signals:
    void shown(quint64 request, quint32 id);
    // Nobody answered: there is no notification service.
    void failed(quint64 request);
    void actionInvoked(quint32 id, const QString& action);
    // The notice is gone (expired, dismissed, or withdrawn).
    void closed(quint32 id);
};

// org.freedesktop.Notifications on a D-Bus connection, the session bus by default.
class DBusNotifications : public Notifications {
    Q_OBJECT
public:
    // The session bus, reached at the first notice: a start with no bus (or one
    // that would be launched on demand) does not wait for it before the dialog.
    explicit DBusNotifications(QObject* parent = nullptr);
    explicit DBusNotifications(QDBusConnection bus, QObject* parent = nullptr);

    quint64 show(const DesktopNotice& notice, quint32 replaces) override;
    void withdraw(quint32 id) override;

    // The name a desktop knows the program by: its icon and its menu entry.
    static QString iconName();
    static QString desktopEntry();

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onNotificationClosed(uint id, uint reason);

private:
    // The bus, connected to the service's signals; null when there is none.
    QDBusConnection* bus();

    std::optional<QDBusConnection> m_bus;
    bool m_listening = false;
    quint64 m_requests = 0;
};

// Escapes what a service that reads body markup would take for it.
QString NoticeMarkupEscaped(const QString& text);

} // namespace ostrel
