// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtstorewatch.hpp"

#include "shell/reloadable.hpp"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace ostrel {

namespace {

constexpr int LongestReconnectWait = 60000;

// Whether the user is typing in this control: text changed by hand and not
// yet saved (a cell being edited in a list is such a box too).
bool typingIn(const QWidget* control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return !line->isReadOnly() && line->isModified();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable() && combo->lineEdit() != nullptr && combo->lineEdit()->isModified();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return !plain->isReadOnly() && plain->document()->isModified();
    if (const auto* rich = qobject_cast<const QTextEdit*>(control))
        return !rich->isReadOnly() && rich->document()->isModified();
    return false;
}

// A screen closed by its window waits for deletion, hidden: it shows nothing.
bool closed(const QWidget* screen) {
    for (const QWidget* up = screen; up != nullptr && !up->isWindow(); up = up->parentWidget())
        if (up->isHidden())
            return true;
    return false;
}

} // namespace

StoreWatch::StoreWatch(Services& services, QObject* parent)
    : QObject(parent), m_services(services), m_settle(new QTimer(this)), m_reconnect(new QTimer(this)) {
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMilliseconds);
    connect(m_settle, &QTimer::timeout, this, &StoreWatch::reloadScreens);
    m_reconnect->setSingleShot(true);
    // Connected again, the store says that notices may have been missed.
    connect(m_reconnect, &QTimer::timeout, this, &StoreWatch::arm);
    // Notices that arrived with this connection's own answers wait in
    // memory, not on the socket: they are taken whenever the program idles.
    // A loop that only looks for events (never blocking) still wakes.
    for (auto signal : {&QAbstractEventDispatcher::aboutToBlock, &QAbstractEventDispatcher::awake})
        connect(QAbstractEventDispatcher::instance(), signal, this, &StoreWatch::follow);
    connect(qApp, &QApplication::focusChanged, this, &StoreWatch::applyWaitingSoon);
}

StoreWatch::~StoreWatch() {
    const bool same = m_services.session.isOpen() && m_services.session.generation() == m_generation;
    if (same && m_db != nullptr && m_commitWatch != 0)
        m_db->unwatchCommits(m_commitWatch);
    detach();
}

int StoreWatch::waitingScreens() const {
    return static_cast<int>(std::count_if(m_waiting.begin(), m_waiting.end(),
                                          [](const QPointer<QWidget>& screen) { return !screen.isNull(); }));
}

void StoreWatch::follow() {
    DatabaseSession& session = m_services.session;
    if (session.generation() != m_generation) {
        // The connection it followed is gone, and its watchers with it.
        detach();
        m_generation = session.generation();
        if (session.isOpen())
            attach();
    }
    if (m_db == nullptr || !m_db->isServer() || m_db->inTransaction())
        return;
    if (std::vector<CommittedChange> queued = m_db->takeChanges(false); !queued.empty())
        received(queued);
}

void StoreWatch::attach() {
    m_db = &m_services.session.db();
    if (!m_db->isServer())
        return;
    m_db->setAnnouncer([&state = m_services.state] { return state.CurrentUserNo; });
    // This machine's own saves end an edit that a reload waits for.
    m_commitWatch = m_db->watchCommits([this](const std::set<std::string>&) { applyWaitingSoon(); });
    m_reconnectWait = FirstReconnectMilliseconds;
    arm();
}

void StoreWatch::detach() {
    delete m_notifier;
    m_notifier = nullptr;
    m_socket = -1;
    m_reconnect->stop();
    m_commitWatch = 0;
    m_db = nullptr;
}

void StoreWatch::arm() {
    if (m_db == nullptr)
        return;
    const int socket = m_db->listenSocket();
    if (socket == m_socket && m_notifier != nullptr)
        return;
    if (m_notifier != nullptr) {
        // Possibly inside its own signal: it goes once that is over.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    m_socket = socket;
    if (socket < 0) {
        // The server is away: try again later, less often the longer it stays away.
        m_reconnect->start(m_reconnectWait);
        m_reconnectWait = std::min(2 * m_reconnectWait, LongestReconnectWait);
        return;
    }
    m_reconnectWait = FirstReconnectMilliseconds;
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StoreWatch::socketReady);
}

void StoreWatch::socketReady() {
    // Read at once, also inside a transaction: a socket left readable would fire again and again.
    if (m_db == nullptr)
        return;
    const std::vector<CommittedChange> changes = m_db->takeChanges(true);
    // A broken connection shows as a socket that is gone; so does a new one.
    arm();
    if (!changes.empty())
        received(changes);
}

bool StoreWatch::concerns(const CommittedChange& change) const {
    const Key user = m_services.state.CurrentUserNo;
    return change.tables.empty() || change.userNo == 0 || change.userNo == user ||
           change.tables.contains("userinfo");
}

void StoreWatch::received(const std::vector<CommittedChange>& changes) {
    bool any = false;
    for (const CommittedChange& change : changes) {
        if (!concerns(change))
            continue;
        any = true;
        if (change.tables.empty() ||
            std::any_of(change.tables.begin(), change.tables.end(),
                        [](const std::string& table) { return table.starts_with("reminder"); }))
            m_remindersChanged = true;
    }
    // Not restarted by each notice: a steady stream still reloads in time.
    if (any && !m_settle->isActive())
        m_settle->start();
}

void StoreWatch::reloadScreens() {
    if (!m_services.session.isOpen())
        return;
    if (std::exchange(m_remindersChanged, false) && m_services.reminderWatch != nullptr)
        m_services.reminderWatch->remindersStored();
    for (QWidget* widget : QApplication::allWidgets())
        if (dynamic_cast<Reloadable*>(widget) != nullptr && !m_waiting.contains(widget))
            m_waiting.append(widget);
    applyWaiting();
    emit screensReloaded();
}

bool StoreWatch::editing(QWidget* screen) const {
    if (dynamic_cast<Reloadable*>(screen)->editInProgress())
        return true;
    // A message or a window over the screen: its handler is still running.
    for (QWidget* over : {QApplication::activeModalWidget(), QApplication::activePopupWidget()})
        if (over != nullptr && over != screen && !over->isAncestorOf(screen) && !screen->isAncestorOf(over))
            return true;
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && screen->isAncestorOf(focus) && typingIn(focus);
}

void StoreWatch::applyWaitingSoon() {
    // After the focus moved or a save: once the handlers of that are done.
    if (!m_waiting.isEmpty())
        QTimer::singleShot(0, this, &StoreWatch::applyWaiting);
}

void StoreWatch::applyWaiting() {
    // Inside a write (a window over a screen, in the middle of it) the
    // screens wait for its commit.
    if (m_applying || !m_services.session.isOpen() || m_services.session.db().inTransaction())
        return;
    m_applying = true;
    const QList<QPointer<QWidget>> waiting = std::exchange(m_waiting, {});
    for (const QPointer<QWidget>& screen : waiting) {
        if (screen.isNull() || closed(screen))
            continue;
        if (editing(screen)) {
            m_waiting.append(screen);
            continue;
        }
        try {
            dynamic_cast<Reloadable*>(screen.data())->reloadFromStore();
        } catch (const DbError& error) {
            // The server away for a moment: the screen reloads with the next change.
            if (!error.isTemporary()) {
                m_applying = false;
                throw;
            }
            m_waiting.append(screen);
        }
    }
    m_applying = false;
}

// ---- ViewPlace ----

ViewPlace::ViewPlace(QAbstractItemView* view, int role, int keyColumn)
    : m_view(view), m_role(role), m_keyColumn(keyColumn), m_horizontal(view->horizontalScrollBar()->value()),
      m_vertical(view->verticalScrollBar()->value()) {
    if (view->currentIndex().isValid())
        m_current = keyOf(view->currentIndex());
    if (view->selectionModel() != nullptr)
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
            m_selected.append(keyOf(index));
}

QPair<QVariant, int> ViewPlace::keyOf(const QModelIndex& index) const {
    return {index.siblingAtColumn(m_keyColumn).data(m_role), index.column()};
}

QModelIndex ViewPlace::find(const QPair<QVariant, int>& cell) const {
    QAbstractItemModel* model = m_view->model();
    if (model == nullptr || !cell.first.isValid() || model->rowCount() == 0)
        return {};
    const QModelIndexList found = model->match(model->index(0, m_keyColumn), m_role, cell.first, 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.front().siblingAtColumn(cell.second);
}

void ViewPlace::restore() const {
    if (QItemSelectionModel* selection = m_view->selectionModel()) {
        QItemSelection kept;
        for (const auto& cell : m_selected)
            if (const QModelIndex index = find(cell); index.isValid())
                kept.select(index, index);
        if (const QModelIndex current = find(m_current); current.isValid())
            selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        selection->select(kept, QItemSelectionModel::ClearAndSelect);
    }
    // The scroll bars learn the new rows' extent first.
    m_view->doItemsLayout();
    m_view->horizontalScrollBar()->setValue(m_horizontal);
    m_view->verticalScrollBar()->setValue(m_vertical);
}

} // namespace ostrel
