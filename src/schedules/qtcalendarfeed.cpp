// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/qtcalendarfeed.hpp"

#include "schedules/schedulechanges.hpp"
#include "shell/frmmenu.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qttext.hpp"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTime>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>

namespace ostrel {

namespace {

// Keeps one user's calendar file in step with the schedule, from the INI group that holds its
// setting to the status line that tells a failure. Choosing a user or changing the setting rereads
// the group and writes at once, while a commit that moves the schedule only restarts the quiet
// timer. Both timers end in write(), which stops them, writes the file and sets the day timer for
// the next midnight. These paths share the user number and the last read setting, so the user has
// to be stored before readSetting() runs.
QString key(const std::string& group, const char* name) {
    return qs(group) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

FeedSetting ReadFeedSetting(const std::string& settingsFile, const std::string& group) {
    FeedSetting setting;
    if (settingsFile.empty())
        return setting;
    QSettings ini(qs(settingsFile), QSettings::IniFormat);
    setting.file = toStd(ini.value(key(group, "File")).toString());
    // toLongLong tells through this flag whether the value parsed, so a missing or non-numeric
    // entry reaches FeedWeeks as nullopt and not as 0.
    bool number = false;
    const long long weeks = ini.value(key(group, "Weeks")).toLongLong(&number);
    setting.weeks = FeedWeeks(number ? std::optional<long long>(weeks) : std::nullopt);
    return setting;
}

bool SaveFeedSetting(const std::string& settingsFile, const std::string& group, const FeedSetting& setting) {
    if (settingsFile.empty())
        return false;
    const QString file = qs(settingsFile);
    {
        // The inner block destroys this object before the permissions are set below, so its own
        // last sync cannot come after them.
        QSettings ini(file, QSettings::IniFormat);
        if (setting.file.empty()) {
            // No file means the feed is off. Removing the group drops File and Weeks together, so
            // the next read gives a setting without a file.
            ini.remove(qs(group));
        } else {
            ini.setValue(key(group, "File"), qs(setting.file.string()));
            ini.setValue(key(group, "Weeks"), setting.weeks);
        }
        // Writes now, so that status() can report a failure; otherwise the values might reach the
        // disk only after true was returned.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    // The settings may hold the database password: they stay private.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

CalendarRequest CalendarRequestNow(const Clock& clock, int weeks) {
    // Read once, so that the date and the stamp cannot fall on different sides of midnight.
    const Moment now = clock.moment();
    CalendarRequest request;
    request.today = now.date;
    request.weeks = weeks;
    request.timeZone = QTimeZone::systemTimeZoneId().toStdString();
    // The date text is parsed back in the form yyyy/MM/dd and joined with the time as local time,
    // which gives the stamp in seconds since 1970 UTC.
    request.stamp = QDateTime(QDate::fromString(qs(now.date), QStringLiteral("yyyy/MM/dd")),
                              QTime(now.time.hour, now.time.minute, now.time.second))
                        .toSecsSinceEpoch();
    return request;
}

// Chooses the reason by kind first, then sets it into the outer sentence after the file's path.
// For Other the detail is passed on untranslated.
QString FeedProblemText(const FileProblem& problem) {
    const QString folder = qs(problem.file.parent_path().string());
    QString reason;
    switch (problem.kind) {
    case FileProblem::Kind::NoFolder:
        reason = FillIn(QCoreApplication::translate("ostrel::CalendarFeed", "the folder %1 does not exist"),
                        {folder});
        break;
    case FileProblem::Kind::NotWritable:
        reason = FillIn(QCoreApplication::translate("ostrel::CalendarFeed",
                                                    "the folder %1 or the file may not be written (%2)"),
                        {folder, qs(problem.detail)});
        break;
    case FileProblem::Kind::Other:
        reason = qs(problem.detail);
        break;
    }
    return FillIn(QCoreApplication::translate("ostrel::CalendarFeed",
                                              "The calendar feed could not be written to %1: %2."),
                  {qs(problem.file.string()), reason});
}

CalendarFeed::CalendarFeed(Services& services, frmMenu* trayHost, QObject* parent)
    : QObject(parent), m_services(services), m_trayHost(trayHost), m_quiet(new QTimer(this)),
      m_day(new QTimer(this)) {
    m_quiet->setObjectName(QStringLiteral("FeedQuiet"));
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(QuietMilliseconds);
    // A coarse timer may end a twentieth early: the quiet second is a whole one.
    m_quiet->setTimerType(Qt::PreciseTimer);
    connect(m_quiet, &QTimer::timeout, this, &CalendarFeed::write);
    m_day->setObjectName(QStringLiteral("FeedDay"));
    m_day->setSingleShot(true);
    connect(m_day, &QTimer::timeout, this, &CalendarFeed::write);
    // The commit callback and userWatches both hold a bare pointer to this object, so the
    // destructor has to undo both; m_watch is the handle it needs for the first.
    m_watch =
        m_services.session.watchCommits([this](const std::set<std::string>& tables) { committed(tables); });
    m_services.userWatches.push_back(this);
}

CalendarFeed::~CalendarFeed() {
    std::erase(m_services.userWatches, this);
    m_services.session.unwatchCommits(m_watch);
}

void CalendarFeed::userChosen(Key userNo) {
    m_user = userNo;
    readSetting();
    write();
}

void CalendarFeed::userSettingsChanged() {
    readSetting();
    write();
}

void CalendarFeed::readSetting() {
    // Cleared first: with no user or a closed session the setting keeps no file, and write() then
    // stops early.
    m_setting = FeedSetting{};
    if (m_user != 0 && m_services.session.isOpen())
        m_setting = ReadFeedSetting(m_services.settings.file, FeedSettingsGroup(m_services.db(), m_user));
}

void CalendarFeed::committed(const std::set<std::string>& tables) {
    // Restarted by each commit: the feed is written once the edits pause.
    if (m_user != 0 && !m_setting.file.empty() && MovesSchedule(tables))
        m_quiet->start();
}

void CalendarFeed::write() {
    // A direct call may come while either timer runs. This write covers what they were waiting
    // for, so neither may fire a second one.
    m_quiet->stop();
    m_day->stop();
    if (m_user == 0 || m_setting.file.empty() || !m_services.session.isOpen()) {
        // With the feed off, an earlier failure is taken back and both timers stay stopped.
        tell({});
        return;
    }
    const FeedWrite result = WriteCalendarFeed(m_services.db(), m_user, m_setting.file,
                                               CalendarRequestNow(m_services.clock, m_setting.weeks));
    if (result.problem) {
        tell(FeedProblemText(*result.problem));
    } else {
        ++m_writes;
        tell({});
        emit written();
    }
    // Just after midnight the weeks start a day later.
    const ClockTime now = m_services.clock.now();
    // At 23:59:50, 86390 seconds of the day are gone and 10 are left, so the timer runs for 11000
    // ms and ends just past midnight. A failed write gets here too and is tried again then.
    const int secondsLeft = 24 * 3600 - (now.hour * 3600 + now.minute * 60 + now.second);
    m_day->start((secondsLeft + 1) * 1000);
}

// Stores the problem even when there is no main window to show it. A success clears the status
// line only if it still shows this feed's earlier problem, so a message put there since by
// something else stays.
void CalendarFeed::tell(const QString& problem) {
    const QString before = m_problem;
    m_problem = problem;
    MDIForm1* main = m_trayHost != nullptr ? m_trayHost->mainWindow() : nullptr;
    if (main == nullptr)
        return;
    if (!problem.isEmpty())
        main->statusBar()->showMessage(problem);
    else if (!before.isEmpty() && main->statusBar()->currentMessage() == before)
        main->statusBar()->clearMessage();
}

} // namespace ostrel
