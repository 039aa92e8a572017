// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtnotifications.hpp"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace ostrel {

namespace {

// Shows and withdraws desktop notices through the notification service on D-Bus, without blocking
// on its replies. Both public calls go through bus(), which opens the session bus when none was
// given and subscribes to the service's signals once. A notice is known by a local request number
// until the reply brings the service's own id; from then on, button clicks and closings are
// reported by that id.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

QString NoticeMarkupEscaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the source characters, so an ampersand added by an escape is not escaped
    // again: "a<b" becomes "a&lt;b", and a literal "&lt;" becomes "&amp;lt;".
    for (QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

DBusNotifications::DBusNotifications(QObject* parent) : Notifications(parent) {}

DBusNotifications::DBusNotifications(QDBusConnection bus, QObject* parent)
    : Notifications(parent), m_bus(std::move(bus)) {
    // A connection handed in is subscribed at once, not at the first notice.
    this->bus();
}

QDBusConnection* DBusNotifications::bus() {
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected())
        return nullptr;
    // The flag keeps later calls from connecting the slots again, which would deliver each signal
    // more than once. It is set only after the connection check, so a failed attempt does not use
    // it up.
    if (!m_listening) {
        m_listening = true;
        m_bus->connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                       SLOT(onActionInvoked(uint, QString)));
        m_bus->connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                       SLOT(onNotificationClosed(uint, uint)));
    }
    return &*m_bus;
}

QString DBusNotifications::iconName() {
    return QStringLiteral("ostrel");
}

QString DBusNotifications::desktopEntry() {
    return QStringLiteral("org.ostrel.Ostrel");
}

quint64 DBusNotifications::show(const DesktopNotice& notice, quint32 replaces) {
    QDBusConnection* connection = bus();
    if (connection == nullptr)
        return 0;
    QStringList actions;
    // The service expects one flat list with key and caption alternating.
    for (const auto& [key, caption] : notice.actions)
        actions << key << caption;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), desktopEntry());
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The alert window stays until it is answered: so does its notice.
    constexpr qint32 NeverExpires = 0;
    call << QStringLiteral("Ostrel") << replaces << iconName() << notice.summary
         << NoticeMarkupEscaped(notice.body) << actions << hints << NeverExpires;
    // Counting starts at 1, which leaves 0 free to mean that nothing was sent.
    const quint64 request = ++m_requests;
    auto* watcher = new QDBusPendingCallWatcher(connection->asyncCall(call), this);
    // The reply is handled from the event loop, after show() has returned, so the caller already
    // has the number to match it with.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<quint32> reply = *done;
                done->deleteLater();
                if (reply.isError())
                    emit failed(request);
                else
                    emit shown(request, reply.value());
            });
    return request;
}

void DBusNotifications::withdraw(quint32 id) {
    // Id 0 names no notice, so it returns without opening the bus.
    QDBusConnection* connection = id == 0 ? nullptr : bus();
    if (connection == nullptr)
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("CloseNotification"));
    call << id;
    // A notice the service closed already gets an error back; nothing to do about it.
    connection->asyncCall(call);
}

void DBusNotifications::onActionInvoked(uint id, const QString& action) {
    emit actionInvoked(id, action);
}

void DBusNotifications::onNotificationClosed(uint id, uint /*reason*/) {
    emit closed(id);
}

} // namespace ostrel
