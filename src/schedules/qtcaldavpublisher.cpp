// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/qtcaldavpublisher.hpp"

#include "schedules/qtcalendarfeed.hpp"
#include "schedules/schedulechanges.hpp"
#include "shell/frmmenu.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qttext.hpp"
#include "store/timetext.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

namespace ostrel {

namespace {

// How long the first change of a burst waits before a round starts; setDelays replaces it.
constexpr int ChangeWaitMs = 10 * 1000;
// How often look() checks for an opened or exchanged database and refreshes the status line.
constexpr int LookMs = 15 * 1000;

// The password of an account whose password the desktop does not keep, once per session.
std::optional<std::string> AskForPassword(const CaldavAccount& account) {
    // exec() below runs its own event loop, so timers and other slots of the publisher can run
    // while the user types. publishNow relies on m_jobs being set before this is called.
    const std::unique_ptr<QInputDialog> dialog = MakePasswordDialog(account, QApplication::activeWindow());
    // Cancelling and confirming an empty field count the same: no password was given.
    if (dialog->exec() != QDialog::Accepted || dialog->textValue().isEmpty())
        return std::nullopt;
    return toStd(dialog->textValue());
}

} // namespace

std::unique_ptr<QInputDialog> MakePasswordDialog(const CaldavAccount& account, QWidget* parent) {
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(CalendarPublisher::tr("Publish to calendar"));
    dialog->setTextEchoMode(QLineEdit::Password);
    dialog->setLabelText(FillIn(CalendarPublisher::tr("Password of %1 on the calendar server %2:"),
                                {qs(account.user), qs(account.address)}));
    // The user name and address are stored text: shown as they are, never as markup.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    return dialog;
}

// Enters itself in the services as the calendar publisher but starts no timer; the regular look
// begins with start(). AskForPassword is the default way of asking until setAskPassword replaces
// it.
CalendarPublisher::CalendarPublisher(Services& services, MakeHttp makeHttp, SecretStore* secrets,
                                     frmMenu* trayHost, QObject* parent)
    : QObject(parent), m_services(services), m_makeHttp(std::move(makeHttp)), m_passwords(secrets),
      m_trayHost(trayHost), m_ask(AskForPassword), m_soon(new QTimer(this)), m_look(new QTimer(this)),
      m_retry(new QTimer(this)) {
    setObjectName(QStringLiteral("CalendarPublisher"));
    m_soon->setSingleShot(true);
    m_soon->setInterval(ChangeWaitMs);
    m_look->setInterval(LookMs);
    m_retry->setSingleShot(true);
    connect(m_soon, &QTimer::timeout, this, &CalendarPublisher::publishNow);
    connect(m_look, &QTimer::timeout, this, &CalendarPublisher::look);
    connect(m_retry, &QTimer::timeout, this, &CalendarPublisher::publishNow);
    m_services.calendarPublishing = this;
}

CalendarPublisher::~CalendarPublisher() {
    // Another publisher may have entered itself since, and its entry must stay.
    if (m_services.calendarPublishing == this)
        m_services.calendarPublishing = nullptr;
    // A QThread must not be destroyed while it runs, so this blocks until the round's last request
    // has ended.
    if (m_thread != nullptr) {
        // Each request ends within its timeout.
        m_thread->wait();
        delete m_thread;
    }
    // m_watched is only compared, never followed, until the open database proves to have the same
    // address: the watched one may be gone already.
    if (m_watched != nullptr && m_services.session.isOpen() && &m_services.db() == m_watched)
        m_watched->unwatchCommits(m_watch);
}

// Looks at once as well, so that an already open database does not wait for the first tick.
void CalendarPublisher::start() {
    m_look->start();
    look();
}

// The retry time is kept in a field instead of on its timer, because roundDone gives m_retry a new
// time at each start. Zero brings back the growing waits.
void CalendarPublisher::setDelays(int changeMs, int lookMs, int retryMs) {
    m_retryMs = retryMs;
    m_soon->setInterval(changeMs);
    m_look->setInterval(lookMs);
}

// Runs at start and on each tick of m_look. It publishes only when the open database is a
// different object from the one watched; otherwise a tick just refreshes the status line.
void CalendarPublisher::look() {
    // The main window may have come, or another user been chosen, since the line was set.
    showStatus();
    if (!m_services.session.isOpen())
        return;
    Database& db = m_services.db();
    if (&db == m_watched)
        return;
    // Opened, or another database took the place of the last one: follow its
    // changes, and publish what it holds.
    m_watched = &db;
    // Commits that touch only tables MovesSchedule turns down start no round.
    m_watch = db.watchCommits([this](const std::set<std::string>& tables) {
        if (MovesSchedule(tables))
            changed();
    });
    // The resting users and the failure count belong to the former database, where the same user
    // number may have meant someone else.
    m_resting.clear();
    m_failures = 0;
    publishNow();
}

// A running wait is not started again, so steady editing cannot put off the round. With the 10
// second wait, changes at 0, 4 and 9 seconds all go out at 10.
void CalendarPublisher::changed() {
    if (!m_soon->isActive())
        m_soon->start();
}

// Starts a round: the database and passwords are read here, the worker thread does only the
// requests, and roundDone writes the results back. A user is left out when resting or without a
// password.
void CalendarPublisher::publishNow() {
    // One round at a time. Calls during a round, however many, leave a single mark that leads to
    // one more round after it. m_jobs covers the time before the thread exists.
    if (m_thread != nullptr || m_jobs) {
        m_again = true;
        return;
    }
    if (!m_services.session.isOpen())
        return;
    // This round sends whatever the two timers were waiting to send.
    m_retry->stop();
    m_soon->stop();
    ++m_rounds;
    Database& db = m_services.db();
    auto jobs = std::make_shared<std::vector<Job>>();
    m_jobs = jobs; // busy from here on, also while a password is asked for

    // Taken once, so that all users of the round are published for the same span of time.
    const CalendarRequest request = CalendarRequestNow(m_services.clock, CalendarWeeks);
    for (const Key userNo : CaldavUsers(db)) {
        const std::optional<CaldavAccount> account = ReadCaldavAccount(db, userNo);
        if (!account)
            continue;
        const bool stopping = m_stopping.contains(userNo);
        // A user being stopped still gets a job, since the events have to be removed.
        if (!stopping && m_resting.contains(userNo))
            continue;
        std::optional<std::string> password = m_passwords.find(account->address, account->user);
        // The insert comes last, so an account is marked as asked only when the question is really
        // put. Its second value is true the first time only: a cancelled question is not repeated
        // by later rounds.
        if (!password && !stopping && m_ask && m_asked.insert({account->address, account->user}).second) {
            password = m_ask(*account);
            if (password && !password->empty())
                m_passwords.keep(account->address, account->user, *password);
        }
        // This must come before any further use of db, which would otherwise refer to a database
        // that is no longer open.
        if (!m_services.session.isOpen() || &m_services.db() != &db)
            break; // the database went while the password was asked for
        if (!password || password->empty()) {
            // Without a password no request can be made, so the stop ends here with the account
            // forgotten locally.
            if (stopping) {
                ForgetCaldavAccount(db, userNo);
                m_stopping.erase(userNo);
                setStatus(userNo, {});
            } else {
                setStatus(userNo,
                          tr("Publishing to the calendar waits for its password: enter it under Options › "
                             "Publish to calendar…"));
            }
            continue;
        }
        Job job;
        job.userNo = userNo;
        job.account = *account;
        job.password = *password;
        job.stopping = stopping;
        // The stopping mark itself is not passed to PublishToCaldav; a stop reaches it as an empty
        // list of wanted events.
        if (!stopping)
            job.wanted = CaldavEvents(db, userNo, request);
        // Read before the requests and left as it is, because roundDone hands it to
        // SaveCaldavState beside the new state.
        job.state = ReadCaldavState(db, userNo);
        jobs->push_back(std::move(job));
    }
    // m_jobs must be emptied here, or every later call would take the publisher for busy. A call
    // that came during a password question is made up for from the event loop, not by calling
    // itself.
    if (jobs->empty() || !m_services.session.isOpen()) {
        m_jobs.reset();
        if (std::exchange(m_again, false))
            QTimer::singleShot(0, this, &CalendarPublisher::publishNow);
        return;
    }
    // The worker touches neither the publisher nor the database. It shares the jobs, which nobody
    // else uses until it has finished, has its own copy of the factory, and creates and destroys
    // the client in its own thread.
    m_thread = QThread::create([jobs, make = m_makeHttp] {
        const std::unique_ptr<HttpClient> http = make();
        for (Job& job : *jobs)
            job.result = PublishToCaldav(*http, job.account, job.password, job.wanted, job.state);
    });
    // With this object as receiver, roundDone runs in the publisher's thread, where the database
    // may be used.
    connect(m_thread, &QThread::finished, this, &CalendarPublisher::roundDone);
    m_thread->start();
}

// Ends a round: writes each job's result to the database, sets the status lines and decides on a
// retry. When the database was closed or exchanged meanwhile, the results are dropped.
void CalendarPublisher::roundDone() {
    m_thread->deleteLater();
    m_thread = nullptr;
    // Taken out of the member, so that a new round can begin while these results are still being
    // read.
    const std::shared_ptr<std::vector<Job>> jobs = std::move(m_jobs);
    m_jobs.reset();
    bool unanswered = false;
    if (m_services.session.isOpen() && &m_services.db() == m_watched) {
        Database& db = m_services.db();
        for (const Job& job : *jobs) {
            const PublishResult& result = job.result;
            const std::optional<CaldavAccount> now = ReadCaldavAccount(db, job.userNo);
            // Saved anew (or stopped) meanwhile: what was done belongs to the old account.
            if (!now || now->address != job.account.address || now->user != job.account.user)
                continue;
            if (job.stopping) {
                // The account is forgotten whatever the outcome, so a stop is never tried again;
                // the message below tells the user what is left.
                ForgetCaldavAccount(db, job.userNo);
                m_passwords.forget(job.account.address, job.account.user);
                m_stopping.erase(job.userNo);
                setStatus(job.userNo, {});
                if (result.outcome != PublishOutcome::Published || result.waiting > 0)
                    m_services.prompt.message(
                        toStd(tr("Publishing has stopped, but not all of Ostrel's events could be removed "
                                 "from the "
                                 "calendar at %1 (%2); remove them with the calendar program.")
                                  .arg(qs(job.account.address), qs(result.detail))),
                        PromptIcon::Warning);
                continue;
            }
            SaveCaldavState(db, job.userNo, job.state, result.state);
            // The calendar the round found is stored with the account, and later rounds are given
            // it.
            if (!result.calendar.empty() && result.calendar != now->calendar)
                SaveCaldavAccount(db, job.userNo, {now->address, now->user, result.calendar});
            QString notice;
            // Only outcomes that another try cannot mend get a notice. Offline and Refused lead to
            // a retry instead.
            switch (result.outcome) {
            case PublishOutcome::Published:
            case PublishOutcome::Offline:
            case PublishOutcome::Refused:
                break;
            case PublishOutcome::WrongPassword:
                notice = tr("The calendar server at %1 did not accept the user name and password. Enter them "
                            "again under Options › Publish to calendar….")
                             .arg(qs(job.account.address));
                break;
            case PublishOutcome::NoCalendar:
                notice =
                    tr("No calendar for events was found at %1. Give the address of a calendar, or of your "
                       "account on the server, under Options › Publish to calendar….")
                        .arg(qs(job.account.address));
                break;
            case PublishOutcome::BadAddress:
                notice =
                    tr("The calendar's address %1 cannot be used: it must begin with https:// (http:// only "
                       "for a server on this computer) and hold no user name or password.")
                        .arg(qs(job.account.address));
                break;
            }
            unanswered = unanswered || result.outcome == PublishOutcome::Offline ||
                         result.outcome == PublishOutcome::Refused;
            setStatus(job.userNo, describe(job));
            if (!notice.isEmpty()) {
                // Told once; the user's publishing rests until the account is saved again.
                m_resting.insert(job.userNo);
                m_services.prompt.message(toStd(notice), PromptIcon::Error);
            }
        }
    }
    // Counted once per round, however many users failed. The retry is a whole round, so users
    // whose publishing went well take part again.
    if (unanswered) {
        ++m_failures;
        // The count was raised first, so the wait and the lines set below agree. The lines set in
        // the loop above still used the count before this round.
        m_retry->start(m_retryMs > 0 ? m_retryMs : CaldavRetrySeconds(m_failures) * 1000);
        // The status lines name the time of the next try.
        for (const Job& job : *jobs)
            if (!job.stopping && (job.result.outcome == PublishOutcome::Offline ||
                                  job.result.outcome == PublishOutcome::Refused))
                setStatus(job.userNo, describe(job));
    } else {
        m_failures = 0;
    }
    // The mark is cleared before the call, so that it can be set anew during the next round.
    if (std::exchange(m_again, false))
        publishNow();
}

QString CalendarPublisher::describe(const Job& job) const {
    const PublishResult& result = job.result;
    // The program's clock, in the program's 12-hour form.
    const ClockTime clock = m_services.clock.now();
    const auto timeAfter = [&clock](long long seconds) {
        // Wraps past midnight: at 23:58 with 300 seconds to wait, 86580 / 60 is 1443 minutes, and
        // 1443 % 1440 leaves 3, so "00:03" goes to To12Hour.
        const long long minutes = ((clock.hour * 3600LL + clock.minute * 60LL + seconds) / 60) % (24 * 60);
        const auto twoDigits = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
        return qs(To12Hour(twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60)));
    };
    const QString at = timeAfter(0);
    // Before the first failed round is counted m_failures is 0, so the wait after one failure is
    // used.
    const QString next = timeAfter(CaldavRetrySeconds(std::max(m_failures, 1)));
    // The server's words are filled in as they are, never read as places.
    switch (result.outcome) {
    case PublishOutcome::Published:
        if (result.rejected > 0)
            return FillIn(tr("Calendar published at %1; the server refused %2 events."),
                          {at, QString::number(result.rejected)});
        return FillIn(tr("Calendar published at %1."), {at});
    case PublishOutcome::Offline:
        return FillIn(tr("Calendar not reached (%1): %2 changes wait, next try at %3."),
                      {qs(result.detail), QString::number(result.waiting), next});
    case PublishOutcome::Refused:
        return FillIn(tr("The calendar server refused the changes (%1): %2 changes wait, next try at %3."),
                      {qs(result.detail), QString::number(result.waiting), next});
    case PublishOutcome::WrongPassword:
        return tr("Publishing stopped: the server did not accept the user name and password.");
    case PublishOutcome::NoCalendar:
        return tr("Publishing stopped: no calendar found.");
    case PublishOutcome::BadAddress:
        return tr("Publishing stopped: the address cannot be used.");
    }
    return {};
}

// The account must already be stored, as it is read back here for the password's address and user.
// An empty password leaves the known one in place. Saving also calls off a stop that has not
// finished.
void CalendarPublisher::accountSaved(Key userNo, const std::string& password) {
    m_resting.erase(userNo);
    m_stopping.erase(userNo);
    if (!password.empty() && m_services.session.isOpen())
        if (const std::optional<CaldavAccount> account = ReadCaldavAccount(m_services.db(), userNo))
            m_passwords.keep(account->address, account->user, password);
    m_failures = 0;
    setStatus(userNo, tr("Publishing to the calendar…"));
    publishNow();
}

// The account must still be in the database: the round reads it from there, and it is forgotten
// only once the round is over.
void CalendarPublisher::stopPublishing(Key userNo) {
    m_stopping.insert(userNo);
    m_resting.erase(userNo);
    setStatus(userNo, tr("Removing Ostrel's events from the calendar…"));
    publishNow();
}

// Only looks the password up and never asks for it.
bool CalendarPublisher::knowsPassword(Key userNo) {
    if (!m_services.session.isOpen())
        return false;
    const std::optional<CaldavAccount> account = ReadCaldavAccount(m_services.db(), userNo);
    return account && m_passwords.find(account->address, account->user).has_value();
}

std::string CalendarPublisher::statusLine(Key userNo) const {
    const auto found = m_status.find(userNo);
    return found != m_status.end() ? toStd(found->second) : std::string();
}

// An empty text removes the user's line. The signal goes out for any user, while the main window
// shows only the current one's.
void CalendarPublisher::setStatus(Key userNo, QString text) {
    if (text.isEmpty())
        m_status.erase(userNo);
    else
        m_status[userNo] = std::move(text);
    showStatus();
    emit statusChanged();
}

// Also called from look(), because neither a new main window nor a change of user is announced
// here.
void CalendarPublisher::showStatus() {
    MDIForm1* window = m_trayHost != nullptr ? m_trayHost->mainWindow() : nullptr;
    if (window == nullptr)
        return;
    const auto found = m_status.find(m_services.state.CurrentUserNo);
    // No status bar at all for whoever does not publish.
    if (found == m_status.end()) {
        // Searched for instead of calling statusBar(), which would create a bar where there is
        // none.
        if (auto* bar = window->findChild<QStatusBar*>())
            bar->clearMessage();
        return;
    }
    // Creates the bar if needed; without a time limit the message stays until it is replaced or
    // cleared.
    window->statusBar()->showMessage(found->second);
}

} // namespace ostrel
