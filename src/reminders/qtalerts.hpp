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
class Notifications;

// Raises the current user's reminders: one check at the start of every
// minute, from start-up to the end of the program, whether the main window is
// shown, hidden or closed. Each reminder is raised once for its minute; one
// alert window collects them until the user answers it.
class ReminderAlerts : public QObject, public ReminderWatch {
    Q_OBJECT
public:
    // The tray host gives the main window (to centre the alert on, and to set
    // a reminder again in) and the tray icon; without it the alert stands
    // alone. Each alert is also told to the desktop's notification service,
    // when one is given, and answered from there as in the window; where no
    // service answers, the tray's own balloon tells it. The alerts watch the
    // reminders the screens of these services store.
    explicit ReminderAlerts(Services& services, frmMenu* trayHost = nullptr,
                            Notifications* notifications = nullptr, QObject* parent = nullptr);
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
    void notify();
    void trayBalloon();
    void noticeShown(quint64 request, quint32 id);
    void noticeFailed(quint64 request);
    void noticeAnswered(quint32 id, const QString& action);
    void noticeClosed(quint32 id);
    // The alert window is gone: so is its notice.
    void alertGone();
    void setAgain(const std::string& reminder, const std::string& notes);

    Services& m_services;
    frmMenu* m_trayHost;
    AlertSchedule m_schedule;
    QTimer* m_timer;
    // Never shown: it only holds the alert window, which stays a window of its
    // own while the main window comes and goes.
    std::unique_ptr<QWidget> m_holder;
    QPointer<frmrem> m_window;
    // What the open alert window lists, for its notice.
    std::vector<DueReminder> m_listed;
    Notifications* m_notifications;
    quint32 m_notice = 0;  // the notice on the desktop, 0 while there is none
    quint64 m_request = 0; // the latest request for it, until it is answered
};

} // namespace ostrel
