// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/qtforecasttext.hpp"

#include "shell/qtlanguage.hpp"
#include "store/timetext.hpp"

#include <QCoreApplication>

namespace ostrel {

namespace {

// Words a project's forecast and a task's end for display. ForecastLineText wraps the text that
// rest picks by outcome, and rest joins clauses which the small helpers build or leave empty.
// QT_TRANSLATE_NOOP only marks a literal for translation; the lookup happens here at each call, so
// the context given there and here has to be the same.
QString text(const char* source) {
    return QCoreApplication::translate("ostrel::forecast", source);
}

// `one` for a count of 1, else `many`; both with the count at %1.
QString count(long long n, const char* one, const char* many) {
    // Only a count of exactly 1 takes the singular, so 0 reads as the plural.
    return FillIn(text(n == 1 ? one : many), {QString::number(n)});
}

QString moreHours(long long n) {
    return count(n, QT_TRANSLATE_NOOP("ostrel::forecast", "1 more hour"),
                 QT_TRANSLATE_NOOP("ostrel::forecast", "%1 more hours"));
}

// Brings its own leading "; " so that it can be appended to a finished clause, and is empty when
// ExtraTimeNeeded has no answer. With 3 hours per week it reads "; about 3 more hours a week would
// finish on time".
QString extraHours(const ProjectForecast& f) {
    const std::optional<ExtraTime> extra = ExtraTimeNeeded(f);
    if (!extra)
        return {};
    if (extra->perWeek)
        return FillIn(text(QT_TRANSLATE_NOOP("ostrel::forecast", "; about %1 a week would finish on time")),
                      {moreHours(extra->hours)});
    return FillIn(
        text(QT_TRANSLATE_NOOP("ostrel::forecast", "; about %1 before the end date would finish on time")),
        {moreHours(extra->hours)});
}

QString lateTasks(long long n) {
    return count(n, QT_TRANSLATE_NOOP("ostrel::forecast", "1 late task"),
                 QT_TRANSLATE_NOOP("ostrel::forecast", "%1 late tasks"));
}

// Empty without late tasks, so callers append it untested; 2 give "; 2 late tasks".
QString lateTasksAfter(const ProjectForecast& f) {
    return f.lateTasks > 0
               ? FillIn(text(QT_TRANSLATE_NOOP("ostrel::forecast", "; %1")), {lateTasks(f.lateTasks)})
               : QString();
}

// Each outcome but Finishes returns its own sentence; Finishes leaves the switch for the dated
// texts below.
QString rest(const ProjectForecast& f) {
    switch (f.outcome) {
    case ForecastOutcome::NothingLeft:
        return text(QT_TRANSLATE_NOOP("ostrel::forecast", "nothing left to do"));
    case ForecastOutcome::NoFrames:
        return text(QT_TRANSLATE_NOOP("ostrel::forecast", "the project has no time frames")) +
               lateTasksAfter(f);
    case ForecastOutcome::FramesRunOut:
        return text(
                   QT_TRANSLATE_NOOP("ostrel::forecast", "the time frames run out before the work is done")) +
               extraHours(f) + lateTasksAfter(f);
    case ForecastOutcome::Finishes:
        break;
    }
    const QString finish = QString::fromStdString(f.finish);
    if (!f.late)
        return FillIn(text(QT_TRANSLATE_NOOP("ostrel::forecast", "%1 — on time")), {finish});
    // The reason is chosen in order: days past the end date, then late tasks alone, then an end
    // date that has merely passed.
    QString late;
    if (f.daysLate > 0) {
        const Lateness lateness = LateBy(f);
        const QString by = lateness.weeks
                               ? count(lateness.count, QT_TRANSLATE_NOOP("ostrel::forecast", "1 week"),
                                       QT_TRANSLATE_NOOP("ostrel::forecast", "%1 weeks"))
                               : count(lateness.count, QT_TRANSLATE_NOOP("ostrel::forecast", "1 day"),
                                       QT_TRANSLATE_NOOP("ostrel::forecast", "%1 days"));
        // Once the end date has passed, the hint about extra hours gives way to saying so.
        // Otherwise a week late with 2 late tasks can read "1 week after the end date; about 3
        // more hours a week would finish on time; 2 late tasks".
        late = FillIn(text(QT_TRANSLATE_NOOP("ostrel::forecast", "%1 after the end date")), {by}) +
               (f.endPassed ? text(QT_TRANSLATE_NOOP("ostrel::forecast", ", which has passed"))
                            : extraHours(f)) +
               lateTasksAfter(f);
    } else if (f.lateTasks > 0) {
        late = lateTasks(f.lateTasks);
    } else {
        late = text(QT_TRANSLATE_NOOP("ostrel::forecast", "the end date has passed"));
    }
    return FillIn(text(QT_TRANSLATE_NOOP("ostrel::forecast", "%1 — %2")), {finish, late});
}

} // namespace

QString ForecastLineText(const ProjectForecast& forecast) {
    return FillIn(text(QT_TRANSLATE_NOOP("ostrel::forecast", "Forecast finish: %1")), {rest(forecast)});
}

// A passed end is tested first, so it reads "was due" whatever the late flag says.
QString TaskEndTipText(const TaskEnd& end) {
    const QString when = QString::fromStdString(end.date + " " + To12Hour(end.clock));
    if (end.passed)
        return FillIn(text(QT_TRANSLATE_NOOP("ostrel::forecast", "late: was due %1")), {when});
    return FillIn(end.late ? text(QT_TRANSLATE_NOOP("ostrel::forecast", "late: ends %1"))
                           : text(QT_TRANSLATE_NOOP("ostrel::forecast", "ends %1")),
                  {when});
}

} // namespace ostrel
