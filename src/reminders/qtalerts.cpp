// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/qtalerts.hpp"

#include "reminders/alertnotice.hpp"
#include "reminders/frmreminder.hpp"
#include "shell/frmmenu.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtnotifications.hpp"
#include "shell/qttext.hpp"
#include "shell/screennames.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>

namespace ostrel {

ReminderAlerts::ReminderAlerts(Services& services, frmMenu* trayHost, Notifications* notifications,
                               QObject* parent)
    : QObject(parent), m_services(services), m_trayHost(trayHost), m_timer(new QTimer(this)),
      m_holder(std::make_unique<QWidget>()), m_notifications(notifications) {
    m_holder->setObjectName(QStringLiteral("alertHolder"));
    m_timer->setObjectName(QStringLiteral("ReminderTimer"));
    m_timer->setSingleShot(true);
    // A coarse timer may fire a little early; the check then finds its minute covered.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ReminderAlerts::check);
    if (m_trayHost != nullptr)
        connect(m_trayHost->trayIcon(), &QSystemTrayIcon::messageClicked, this, &ReminderAlerts::showAlert);
    if (m_notifications != nullptr) {
        connect(m_notifications, &Notifications::shown, this, &ReminderAlerts::noticeShown);
        connect(m_notifications, &Notifications::failed, this, &ReminderAlerts::noticeFailed);
        connect(m_notifications, &Notifications::actionInvoked, this, &ReminderAlerts::noticeAnswered);
        connect(m_notifications, &Notifications::closed, this, &ReminderAlerts::noticeClosed);
    }
    m_services.reminderWatch = this;
}

ReminderAlerts::~ReminderAlerts() {
    if (m_services.reminderWatch == this)
        m_services.reminderWatch = nullptr;
    // The window goes with the holder: its notice would answer nobody.
    if (!m_window.isNull())
        disconnect(m_window, nullptr, this, nullptr);
    alertGone();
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
        connect(m_window, &QObject::destroyed, this, &ReminderAlerts::alertGone);
        m_listed.clear();
        m_window->addReminders(day, due);
        placeAlert();
    } else {
        m_window->addReminders(day, due);
        // Minimised or hidden, it would keep the new reminders out of sight.
        showAlert();
    }
    m_listed.insert(m_listed.end(), due.begin(), due.end());
    QApplication::alert(m_window);
    notify();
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

void ReminderAlerts::notify() {
    if (m_notifications == nullptr) {
        trayBalloon();
        return;
    }
    // One notice per alert window, listing what the window lists: a later
    // reminder takes the place of the notice that is up.
    const AlertNoticeText text = AlertNotice(m_listed);
    // The summary is the alert window's title word and the time: the word in the program's language.
    QString summary = qs(text.summary);
    const QString word = QStringLiteral("REMINDER");
    if (summary.startsWith(word))
        summary.replace(0, word.size(), QCoreApplication::translate("ostrel::frmrem", "REMINDER"));
    DesktopNotice notice{
        summary,
        qs(text.body),
        {{QStringLiteral("default"), QCoreApplication::translate("ostrel::frmrem", "REMINDER MESSAGE")},
         {QStringLiteral("later"), QCoreApplication::translate("ostrel::frmrem", "Remind Me Later")},
         {QStringLiteral("ok"), QCoreApplication::translate("ostrel::frmrem", "OK")}}};
    m_request = m_notifications->show(notice, m_notice);
    if (m_request == 0)
        trayBalloon();
}

void ReminderAlerts::trayBalloon() {
    // Seen also while Ostrel's windows are hidden.
    if (m_trayHost == nullptr || !m_trayHost->hasTray() || !m_trayHost->trayIcon()->isVisible() ||
        !QSystemTrayIcon::supportsMessages() || m_listed.empty())
        return;
    QStringList lines;
    for (const DueReminder& reminder : m_listed)
        lines << qs(reminder.rtime + "  " + reminder.reminder);
    m_trayHost->trayIcon()->showMessage(QCoreApplication::translate("ostrel::frmrem", "REMINDER"),
                                        lines.join(QLatin1Char('\n')), QSystemTrayIcon::Information, 15000);
}

void ReminderAlerts::noticeShown(quint64 request, quint32 id) {
    if (request == m_request && !m_window.isNull()) {
        m_notice = id;
        m_request = 0;
    } else if (id != m_notice) {
        // Answered before the service was, or overtaken by a later notice.
        m_notifications->withdraw(id);
    }
}

void ReminderAlerts::noticeFailed(quint64 request) {
    if (request != m_request)
        return;
    m_request = 0;
    trayBalloon();
}

void ReminderAlerts::noticeAnswered(quint32 id, const QString& action) {
    // The service tells every program of every notice: only ours count.
    if (id == 0 || id != m_notice || m_window.isNull())
        return;
    if (action == QLatin1String("default"))
        showAlert();
    else if (action == QLatin1String("later"))
        m_window->remindMeLater();
    else if (action == QLatin1String("ok"))
        m_window->close();
}

void ReminderAlerts::noticeClosed(quint32 id) {
    if (id != 0 && id == m_notice)
        m_notice = 0;
}

void ReminderAlerts::alertGone() {
    if (m_notice != 0 && m_notifications != nullptr)
        m_notifications->withdraw(m_notice);
    m_notice = 0;
    m_request = 0;
    m_listed.clear();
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
