// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/qtalerts.hpp"

#include "reminders/frmreminder.hpp"
#include "shell/frmmenu.hpp"
#include "shell/mdiform1.hpp"
#include "shell/screennames.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>

namespace ostrel {

ReminderAlerts::ReminderAlerts(Services& services, frmMenu* trayHost, QObject* parent)
    : QObject(parent), m_services(services), m_trayHost(trayHost), m_timer(new QTimer(this)),
      m_holder(std::make_unique<QWidget>()) {
    m_holder->setObjectName(QStringLiteral("alertHolder"));
    m_timer->setObjectName(QStringLiteral("ReminderTimer"));
    m_timer->setSingleShot(true);
    // A coarse timer may fire a little early; the check then finds its minute covered.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ReminderAlerts::check);
    if (m_trayHost != nullptr)
        connect(m_trayHost->trayIcon(), &QSystemTrayIcon::messageClicked, this, &ReminderAlerts::showAlert);
    m_services.reminderWatch = this;
}

ReminderAlerts::~ReminderAlerts() {
    if (m_services.reminderWatch == this)
        m_services.reminderWatch = nullptr;
}

void ReminderAlerts::start() {
    scheduleNext();
}

void ReminderAlerts::scheduleNext() {
    m_timer->start(MillisecondsToNextMinute(m_services.clock.now()));
}

void ReminderAlerts::check() {
    look(false);
    scheduleNext();
}

void ReminderAlerts::remindersStored() {
    look(true);
}

void ReminderAlerts::look(bool stored) {
    // Before the database is opened nobody can be chosen.
    const Key userNo = m_services.session.isOpen() ? m_services.state.CurrentUserNo : 0;
    const Moment now = m_services.clock.moment();
    std::optional<MinuteSpan> span = m_schedule.pending(userNo, now.date, now.time);
    if (!span && stored)
        span = m_schedule.recheck(userNo, now.date, now.time);
    if (!span)
        return;
    std::vector<DueReminder> due;
    try {
        due = DueRemindersBetween(m_services.db(), userNo, span->day, span->first, span->last);
        m_schedule.covered(*span);
        due = m_schedule.fresh(*span, std::move(due));
    } catch (const DbError& error) {
        // Busy or full for a moment: the span stays uncovered and the next
        // minute's check looks at it again. Anything else goes to the
        // application's guard.
        if (!error.isTemporary())
            throw;
    }
    if (!due.empty())
        raiseReminders(span->day, due);
}

void ReminderAlerts::raiseReminders(const std::string& day, const std::vector<DueReminder>& due) {
    if (m_window.isNull()) {
        m_services.windows.open(screen::Alert, m_holder.get());
        m_window = m_holder->findChild<frmrem*>(QStringLiteral("frmrem"));
        if (m_window.isNull())
            return;
        connect(m_window, &frmrem::remindLater, this, &ReminderAlerts::setAgain);
        m_window->addReminders(day, due);
        placeAlert();
    } else {
        m_window->addReminders(day, due);
        // Minimised or hidden, it would keep the new reminders out of sight.
        showAlert();
    }
    QApplication::alert(m_window);
    notify(due);
}

void ReminderAlerts::placeAlert() {
    m_window->adjustSize();
    MDIForm1* main = m_trayHost != nullptr ? m_trayHost->mainWindow() : nullptr;
    QRect area;
    if (main != nullptr && main->isVisible() && !main->isMinimized())
        area = main->geometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        m_window->move(area.center() - QPoint(m_window->width() / 2, m_window->height() / 2));
}

void ReminderAlerts::notify(const std::vector<DueReminder>& due) {
    // Seen also while Ostrel's windows are hidden.
    if (m_trayHost == nullptr || !m_trayHost->hasTray() || !m_trayHost->trayIcon()->isVisible() ||
        !QSystemTrayIcon::supportsMessages())
        return;
    QStringList lines;
    for (const DueReminder& reminder : due)
        lines << QString::fromStdString(reminder.rtime + "  " + reminder.reminder);
    m_trayHost->trayIcon()->showMessage(QStringLiteral("REMINDER"), lines.join(QLatin1Char('\n')),
                                        QSystemTrayIcon::Information, 15000);
}

void ReminderAlerts::showAlert() {
    if (m_window.isNull())
        return;
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

void ReminderAlerts::setAgain(const std::string& reminder, const std::string& notes) {
    MDIForm1* main = m_trayHost != nullptr ? m_trayHost->mainWindow() : nullptr;
    if (main == nullptr || m_services.state.CurrentUserNo == 0)
        return;
    // The other screens stay open; the reminder screen comes over them.
    main->showWindow();
    if (auto* screen = qobject_cast<frmReminder*>(main->ShowBeside(screen::Reminder)))
        screen->setAgain(reminder, notes);
}

} // namespace ostrel
