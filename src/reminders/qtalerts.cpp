#include "reminders/qtalerts.hpp"

#include "reminders/frmrem.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>

namespace ostrel {

WeekdayNames LocaleWeekdayNames() {
    // Qt counts Monday 1 .. Sunday 7.
    const QLocale locale = QLocale::system();
    WeekdayNames names;
    for (int day = 1; day <= 7; ++day)
        names[static_cast<std::size_t>(day - 1)] = locale.dayName(day == 1 ? 7 : day - 1).toStdString();
    return names;
}

ReminderAlerts::ReminderAlerts(Services& services, QObject* parent)
    : QObject(parent), m_services(services), m_timer(new QTimer(this)) {
    m_timer->setObjectName(QStringLiteral("ReminderTimer"));
    m_timer->setSingleShot(true);
    // A coarse timer may fire a little early; the check then finds its minute covered.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ReminderAlerts::check);
}

ReminderAlerts::~ReminderAlerts() {
    delete m_window.data();
}

void ReminderAlerts::setTrayIcon(QSystemTrayIcon* tray) {
    if (m_tray)
        disconnect(m_tray, nullptr, this, nullptr);
    m_tray = tray;
    if (m_tray)
        connect(m_tray, &QSystemTrayIcon::messageClicked, this, &ReminderAlerts::showAlert);
}

void ReminderAlerts::start() {
    scheduleNext();
}

void ReminderAlerts::scheduleNext() {
    m_timer->start(MillisecondsToNextMinute(m_services.clock.now()));
}

void ReminderAlerts::check() {
    const int userNo = m_services.state.CurrentUserNo;
    if (userNo == 0 || !m_services.session.isOpen()) {
        m_schedule.forget();
        scheduleNext();
        return;
    }
    const std::string today = m_services.clock.today();
    const std::optional<MinuteSpan> span = m_schedule.pending(userNo, today, m_services.clock.now());
    if (span) {
        std::vector<DueReminder> due;
        try {
            due = DueRemindersBetween(m_services.db(), userNo, span->day, span->first, span->last);
            m_schedule.covered(userNo, *span);
        } catch (const DbError&) {
            // The database is busy or away for a moment: the span stays
            // uncovered and the next minute's check looks at it again.
        }
        if (!due.empty())
            raiseReminders(due, today);
    }
    scheduleNext();
}

void ReminderAlerts::raiseReminders(const std::vector<DueReminder>& due, const std::string& today) {
    const bool opening = m_window.isNull();
    if (opening) {
        m_window = new frmrem;
        connect(m_window, &frmrem::remindLater, this,
                [this](const std::string& text, const std::string& notes) {
                    if (remindLater)
                        remindLater(text, notes);
                });
    }
    const int weekday = WeekdayNumber(today);
    const std::string dayName =
        weekday >= 1 ? LocaleWeekdayNames()[static_cast<std::size_t>(weekday - 1)] : std::string();
    m_window->addReminders(due, today, dayName);

    if (opening) {
        m_window->adjustSize();
        QWidget* over = anchor ? anchor() : nullptr;
        QRect area;
        if (over != nullptr && over->isVisible() && !over->isMinimized())
            area = over->geometry();
        else if (QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        if (area.isValid())
            m_window->move(area.center() - QPoint(m_window->width() / 2, m_window->height() / 2));
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    } else {
        m_window->raise();
    }
    QApplication::alert(m_window);

    if (m_tray && m_tray->isVisible() && QSystemTrayIcon::supportsMessages()) {
        QStringList lines;
        for (const DueReminder& reminder : due)
            lines << QString::fromStdString(reminder.rtime + "  " + reminder.reminder);
        m_tray->showMessage(QStringLiteral("REMINDER"), lines.join(QLatin1Char('\n')),
                            QSystemTrayIcon::Information, 15000);
    }
}

void ReminderAlerts::showAlert() {
    if (m_window.isNull())
        return;
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace ostrel
