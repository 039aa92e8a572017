// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"
#include "store/database.hpp"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <vector>

class QAbstractItemView;
class QSocketNotifier;
class QTimer;

namespace ostrel {

// The user's place in a list, table or tree while its rows are read again:
// the current row and the selected ones, known by what `role` holds in the
// key column (their number), and the scroll position.
class ViewPlace {
public:
    explicit ViewPlace(QAbstractItemView* view, int role = Qt::UserRole, int keyColumn = 0);
    // Puts it back on the rows as they are now; a row that is gone is left out.
    void restore() const;
    // The number the current row had, or an empty value.
    const QVariant& current() const { return m_current.first; }

private:
    QModelIndex find(const QPair<QVariant, int>& cell) const;
    QPair<QVariant, int> keyOf(const QModelIndex& index) const;

    QAbstractItemView* m_view;
    int m_role;
    int m_keyColumn;
    QPair<QVariant, int> m_current; // its key and column
    QList<QPair<QVariant, int>> m_selected;
    int m_horizontal;
    int m_vertical;
};

// Follows the changes other machines commit to a plan on a server: waits on
// the connection's socket in the event loop and, a moment after a change of
// the chosen user's plan arrives, has every open screen (each a Reloadable)
// show it. A screen in the middle of an edit is reloaded once the edit is
// over: the focus left it, it was saved, or the window over it closed. The
// reminder alerts look again, so that a reminder added elsewhere for the
// current minute is raised. On a file there is nothing to follow.
class StoreWatch : public QObject {
    Q_OBJECT
public:
    explicit StoreWatch(Services& services, QObject* parent = nullptr);
    ~StoreWatch() override;

    // How long the changes of one burst are gathered before the screens reload.
    static constexpr int SettleMilliseconds = 150;
    // After the server was lost: the first wait before connecting again.
    static constexpr int FirstReconnectMilliseconds = 2000;

    // Whether a server's socket is being waited on.
    bool listening() const { return m_notifier != nullptr; }
    // The screens whose reload waits for an edit to end.
    int waitingScreens() const;

signals:
    // The screens were told to reload (those not waiting for an edit).
    void screensReloaded();

private:
    // Each time the event loop goes idle: follows a connection opened again,
    // and takes the changes that came in with this connection's own requests.
    void follow();
    void attach();
    void detach();
    // Waits on the connection's socket, listening again after a reconnect.
    void arm();
    void socketReady();
    void received(const std::vector<CommittedChange>& changes);
    void reloadScreens();
    // Reloads each waiting screen whose edit is over.
    void applyWaiting();
    void applyWaitingSoon();
    bool concerns(const CommittedChange& change) const;
    bool editing(QWidget* screen) const;

    Services& m_services;
    int m_generation = -1;
    Database* m_db = nullptr;
    int m_commitWatch = 0;
    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_settle;
    QTimer* m_reconnect;
    int m_reconnectWait = FirstReconnectMilliseconds;
    bool m_remindersChanged = false;
    bool m_applying = false;
    QList<QPointer<QWidget>> m_waiting;
};

} // namespace ostrel
