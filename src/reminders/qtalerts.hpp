// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/alertschedule.hpp"
#include "reminders/due.hpp"
#include "reminders/frmrem.hpp"
#include "shell/services.hpp"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace ostrel {

class frmMenu;

// Raises the current user's reminders: one check at the start of every
// minute, from start-up to the end of the program, whether the main window is
// shown, hidden or closed. Each reminder is raised once for its minute; one
// alert window collects them until the user answers it.
class ReminderAlerts : public QObject, public ReminderWatch {
    Q_OBJECT
public:
    // The tray host gives the main window (to centre the alert on, and to set
    // a reminder again in) and the tray icon (for desktop notifications);
    // without it the alert stands alone. The alerts watch the reminders the
    // screens of these services store.
    explicit ReminderAlerts(Services& services, frmMenu* trayHost = nullptr, QObject* parent = nullptr);
    ~ReminderAlerts() override;

    // Starts the minute check.
    void start();
    // Looks at every minute since the last check and raises what fell due.
    void check();
    // Raises at once what was stored for the current minute after its check.
    void remindersStored() override;

    // The open alert window, if any.
    frmrem* alertWindow() const { return m_window.data(); }
    QTimer* timer() const { return m_timer; }
    // Brings the open alert window to the front (a click on the notification).
    void showAlert();

private:
    void scheduleNext();
    // Looks at the minutes not yet checked and, after reminders were stored,
    // at the current minute once more.
    void look(bool stored);
    void raiseReminders(const std::string& day, const std::vector<DueReminder>& due);
    void placeAlert();
    void notify(const std::vector<DueReminder>& due);
    void setAgain(const std::string& reminder, const std::string& notes);

    Services& m_services;
    frmMenu* m_trayHost;
    AlertSchedule m_schedule;
    QTimer* m_timer;
    // Never shown: it only holds the alert window, which stays a window of its
    // own while the main window comes and goes.
    std::unique_ptr<QWidget> m_holder;
    QPointer<frmrem> m_window;
};

} // namespace ostrel
