#pragma once

#include "reminders/alertschedule.hpp"
#include "reminders/due.hpp"
#include "reminders/frmrem.hpp"
#include "shell/services.hpp"
#include "timeframes/weeks.hpp"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QSystemTrayIcon;
class QTimer;

namespace ostrel {

// Raises the current user's reminders: one check at the start of every
// minute, from start-up to the end of the program, whether the main window is
// shown, hidden or closed. Each reminder is raised once for its minute; one
// alert window collects them until the user answers it.
class ReminderAlerts : public QObject {
    Q_OBJECT
public:
    explicit ReminderAlerts(Services& services, QObject* parent = nullptr);
    ~ReminderAlerts() override;

    // Also shows each alert as a desktop notification; a click on it brings
    // the alert window forward. May be null.
    void setTrayIcon(QSystemTrayIcon* tray);
    // The window the alert centres on when it opens (the main window), if shown.
    std::function<QWidget*()> anchor;
    // "Remind Me Later": set the reminder with this text and these notes again.
    std::function<void(const std::string& reminder, const std::string& notes)> remindLater;

    // Starts the minute check.
    void start();
    // Looks at every minute since the last check and raises what fell due.
    void check();

    frmrem* alertWindow() const { return m_window.data(); }
    QTimer* timer() const { return m_timer; }
    // Shows the open alert window in front, if there is one.
    void showAlert();

private:
    void scheduleNext();
    void raiseReminders(const std::vector<DueReminder>& due, const std::string& today);

    Services& m_services;
    AlertSchedule m_schedule;
    QTimer* m_timer;
    QPointer<QSystemTrayIcon> m_tray;
    QPointer<frmrem> m_window;
};

// The full weekday names of the user's locale, Sunday first.
WeekdayNames LocaleWeekdayNames();

} // namespace ostrel
