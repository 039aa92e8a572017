// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/caldavpublish.hpp"
#include "schedules/caldavsecret.hpp"
#include "shell/services.hpp"

#include <QInputDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QThread;
class QTimer;

namespace ostrel {

class frmMenu;

// Keeps the plans of the users who publish on their CalDAV calendars: at
// start, shortly after each change that moves the schedule or the reminders
// (a burst of changes is sent once), and again after a failure, waiting
// longer each time. The requests run on a thread of their own, so that no
// screen waits for the server. What happened is one status line (in the main
// window's status bar and the publishing window); a wrong password or a
// missing calendar is told once in a message, and that user's publishing
// rests until the account is saved again.
// The window that asks for an account's password when the desktop keeps none.
std::unique_ptr<QInputDialog> MakePasswordDialog(const CaldavAccount& account, QWidget* parent = nullptr);

class CalendarPublisher : public QObject, public CalendarPublishing {
    Q_OBJECT
public:
    using MakeHttp = std::function<std::unique_ptr<HttpClient>()>;
    // Asked once per session for an account whose password is not known; nothing: not given.
    using AskPassword = std::function<std::optional<std::string>(const CaldavAccount& account)>;

    // `secrets` is the desktop's store (nullptr: none, the passwords last the
    // session). The tray host gives the main window for the status line.
    CalendarPublisher(Services& services, MakeHttp makeHttp, SecretStore* secrets,
                      frmMenu* trayHost = nullptr, QObject* parent = nullptr);
    ~CalendarPublisher() override;

    void start();
    void setAskPassword(AskPassword ask) { m_ask = std::move(ask); }
    // How long a change waits for more before it is sent, and how often the
    // database and the waits are looked at; tests make them short.
    // A retry after a failure waits retryMs instead of CaldavRetrySeconds (0: that).
    void setDelays(int changeMs, int lookMs, int retryMs = 0);

    void accountSaved(Key userNo, const std::string& password) override;
    void stopPublishing(Key userNo) override;
    bool knowsPassword(Key userNo) override;
    std::string statusLine(Key userNo) const override;

    // True while a round's requests are under way.
    bool busy() const { return m_thread != nullptr; }
    // How many times the accounts were looked at for a round so far.
    int rounds() const { return m_rounds; }

signals:
    void statusChanged();

private:
    struct Job {
        Key userNo = 0;
        CaldavAccount account;
        std::string password;
        std::vector<CaldavEvent> wanted;
        CaldavState state;
        bool stopping = false;
        PublishResult result;
    };

    void look();
    void changed();
    void publishNow();
    void roundDone();
    void setStatus(Key userNo, QString text);
    void showStatus();
    QString describe(const Job& job) const;

    Services& m_services;
    MakeHttp m_makeHttp;
    CaldavPasswords m_passwords;
    frmMenu* m_trayHost;
    AskPassword m_ask;
    QTimer* m_soon;  // a change waits here for more
    QTimer* m_look;  // the database opened, a wait ended
    QTimer* m_retry; // after a failure
    Database* m_watched = nullptr;
    int m_watch = 0;
    QThread* m_thread = nullptr;
    std::shared_ptr<std::vector<Job>> m_jobs;
    bool m_again = false;
    std::set<Key> m_resting;                               // told of a wrong password or missing calendar
    std::set<Key> m_stopping;                              // their events are to be removed
    std::set<std::pair<std::string, std::string>> m_asked; // accounts asked for their password
    int m_failures = 0;
    int m_retryMs = 0;
    int m_rounds = 0;
    std::map<Key, QString> m_status;
};

} // namespace ostrel
