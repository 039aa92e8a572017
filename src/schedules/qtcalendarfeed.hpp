// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/calendarfeed.hpp"
#include "shell/clock.hpp"
#include "shell/services.hpp"
#include "shell/userwatch.hpp"

#include <QObject>
#include <QString>

#include <filesystem>
#include <set>
#include <string>

class QTimer;

namespace ostrel {

class frmMenu;

// A user's feed as the settings keep it: no file when it is off.
struct FeedSetting {
    std::filesystem::path file;
    int weeks = CalendarWeeks;
    bool operator==(const FeedSetting&) const = default;
};

// The feed of the group (FeedSettingsGroup) in the settings file.
FeedSetting ReadFeedSetting(const std::string& settingsFile, const std::string& group);
// Keeps it, or forgets the group when the feed is off; true when it is written.
bool SaveFeedSetting(const std::string& settingsFile, const std::string& group, const FeedSetting& setting);

// A calendar of the weeks from the clock's today, in the system's zone,
// stamped with the clock's now: what the export and the feed ask for.
CalendarRequest CalendarRequestNow(const Clock& clock, int weeks);

// What the status line says when the feed could not be written.
QString FeedProblemText(const FileProblem& problem);

// Keeps the chosen user's calendar feed current: written when the user is
// chosen and when the feed's setting changes, and again one quiet second
// after the last of a burst of commits that move the schedule, so that a
// burst of edits writes it once. The new day moves its weeks on: it is
// written again just after midnight. A failure shows in the main window's
// status line, once, never in a box.
class CalendarFeed : public QObject, public UserWatch {
    Q_OBJECT
public:
    static constexpr int QuietMilliseconds = 1000;

    // The tray host gives the main window whose status line tells a failure.
    explicit CalendarFeed(Services& services, frmMenu* trayHost = nullptr, QObject* parent = nullptr);
    ~CalendarFeed() override;

    void userChosen(Key userNo) override;
    void userSettingsChanged() override;

    // The chosen user's feed, as last read from the settings.
    const FeedSetting& setting() const { return m_setting; }
    // Runs from a commit that moved the schedule until the feed is written.
    QTimer* quietTimer() const { return m_quiet; }
    // Runs until just after the next midnight.
    QTimer* dayTimer() const { return m_day; }
    // Feed files written so far.
    int writes() const { return m_writes; }
    // Why the last write failed; empty when it went well.
    const QString& problem() const { return m_problem; }

signals:
    void written();

private:
    void committed(const std::set<std::string>& tables);
    void readSetting();
    void write();
    void tell(const QString& problem);

    Services& m_services;
    frmMenu* m_trayHost;
    QTimer* m_quiet;
    QTimer* m_day;
    int m_watch = 0;
    Key m_user = 0;
    FeedSetting m_setting;
    int m_writes = 0;
    QString m_problem;
};

} // namespace ostrel
