// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/forecast.hpp"

#include "store/inputchecks.hpp"
#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace ostrel {

namespace {

constexpr long long MinutesPerDay = 24 * 60;

// Minutes of an "h:m" duration, read as the duration routines read it.
long long Minutes(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return LeadingNumber(text) * 60;
    return LeadingNumber(text.substr(0, colon)) * 60 + LeadingNumber(text.substr(colon + 1));
}

struct Frame {
    long long start; // minutes after midnight
    long long length;
};

// A frame that covers no time (or cannot be read) gives nothing.
std::optional<Frame> ReadFrame(const std::string& start, const std::string& end) {
    if (!IsSoundFrame(start, end))
        return std::nullopt;
    const std::optional<int> from = ClockMinutes(start);
    const long long length = Minutes(ClockSpan(start, end));
    if (!from || length <= 0)
        return std::nullopt;
    return Frame{*from, length};
}

// A task of the work still to do and where it ends in it.
struct Work {
    Key taskno;
    long long end; // minutes of work up to and including this task
};

std::string ClockText(long long minutes) {
    const long long hour = minutes / 60, minute = minutes % 60;
    return std::string(hour < 10 ? "0" : "") + std::to_string(hour) + (minute < 10 ? ":0" : ":") +
           std::to_string(minute);
}

std::string Count(long long n, const std::string& unit) {
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

long long CeilDiv(long long a, long long b) {
    return (a + b - 1) / b;
}

// What more frame time would finish by the end date, as "; about ...".
std::string ExtraHours(const ProjectForecast& f) {
    if (f.endPassed || f.shortMinutes <= 0)
        return "";
    if (f.daysLeft >= 7)
        return "; about " + Count(CeilDiv(f.shortMinutes * 7, f.daysLeft * 60), "more hour") +
               " a week would finish on time";
    return "; about " + Count(CeilDiv(f.shortMinutes, 60), "more hour") +
           " before the end date would finish on time";
}

} // namespace

ProjectForecast ForecastFinish(Database& db, Key userNo, Key projectNo, const std::string& today) {
    ProjectForecast forecast;
    Statement project = db.prepare(
        "SELECT startdate, enddate FROM projects WHERE projectno = ? AND userno = ?", projectNo, userNo);
    const std::optional<CivilDate> now = ParseDate(today);
    if (!project.step() || !now)
        return forecast;
    forecast.enddate = project.getText(1);
    const long long todayDay = DaysFromCivil(*now);
    const long long startDay = DaysFromCivil(ParseDate(project.getText(0)).value_or(*now));
    const long long endDay = DaysFromCivil(ParseDate(forecast.enddate).value_or(*now));

    std::vector<Work> work;
    long long needed = 0;
    Statement tasks = db.prepare("SELECT taskno, duration FROM task WHERE projectno = ? AND userno = ? "
                                 "AND finaltask = 'Y' AND done = 'No' ORDER BY rank, taskno",
                                 projectNo, userNo);
    while (tasks.step()) {
        const DurationValue duration = SoundDuration(tasks.getText(1));
        needed += std::max(0LL, duration.hours * 60 + duration.minutes);
        work.push_back(Work{tasks.getInt(0), needed});
    }
    if (work.empty())
        return forecast;

    const long long first = std::max(todayDay, startDay);
    bool anyFrame = false;
    std::array<std::vector<Frame>, 8> weekly; // by weekday number, 1 = Sunday
    long long weekTotal = 0;
    Statement weeklyRows = db.prepare("SELECT day, starttime, endtime FROM timeframeweek WHERE projectno = ? "
                                      "AND userno = ? ORDER BY timeframeno",
                                      projectNo, userNo);
    while (weeklyRows.step()) {
        anyFrame = true;
        const long long day = LeadingNumber(weeklyRows.getText(0));
        const std::optional<Frame> frame = ReadFrame(weeklyRows.getText(1), weeklyRows.getText(2));
        if (frame && day >= 1 && day <= 7) {
            weekly[static_cast<std::size_t>(day)].push_back(*frame);
            weekTotal += frame->length;
        }
    }
    std::map<long long, std::vector<Frame>> singles; // from the first day up to the end date
    Statement singleRows = db.prepare("SELECT Tdate, starttime, endtime FROM timeframesingle "
                                      "WHERE projectno = ? AND userno = ? ORDER BY timeframeno",
                                      projectNo, userNo);
    while (singleRows.step()) {
        anyFrame = true;
        const std::optional<CivilDate> date = ParseDate(singleRows.getText(0));
        const std::optional<Frame> frame = ReadFrame(singleRows.getText(1), singleRows.getText(2));
        if (!date || !frame)
            continue;
        const long long day = DaysFromCivil(*date);
        if (day >= first && day <= endDay)
            singles[day].push_back(*frame);
    }
    if (!anyFrame) {
        forecast.outcome = ForecastOutcome::NoFrames;
        return forecast;
    }

    auto framesOf = [&](long long day) {
        std::vector<Frame> frames = weekly[static_cast<std::size_t>(WeekdayNumber(CivilFromDays(day)))];
        if (auto found = singles.find(day); found != singles.end())
            frames.insert(frames.end(), found->second.begin(), found->second.end());
        std::sort(frames.begin(), frames.end(),
                  [](const Frame& a, const Frame& b) { return a.start < b.start; });
        return frames;
    };

    // The frame time up to the end date tells whether the work fits.
    forecast.endPassed = todayDay > endDay;
    if (!forecast.endPassed) {
        forecast.daysLeft = std::max(0LL, endDay - first + 1);
        long long available = 0;
        for (long long day = first; day <= endDay; ++day)
            for (const Frame& frame : framesOf(day))
                available += frame.length;
        forecast.shortMinutes = std::max(0LL, needed - available);
    }
    forecast.late = forecast.endPassed || forecast.shortMinutes > 0;

    const long long lastSingle = singles.empty() ? first - 1 : singles.rbegin()->first;
    const long long lastDay = DaysFromCivil(CivilDate{9999, 12, 31});
    long long consumed = 0;
    std::size_t next = 0;
    for (long long day = first; next < work.size() && day <= lastDay; ++day) {
        if (day > lastSingle) {
            if (weekTotal == 0)
                break;
            // Past the single-date frames every week brings the same time:
            // whole weeks in which no task ends are passed over at once.
            const long long gap = work[next].end - consumed;
            if (gap > weekTotal) {
                const long long weeks = (gap - 1) / weekTotal;
                day += 7 * weeks;
                consumed += weeks * weekTotal;
                if (day > lastDay)
                    break;
            }
        }
        for (const Frame& frame : framesOf(day)) {
            while (next < work.size() && work[next].end <= consumed + frame.length) {
                const long long at = frame.start + (work[next].end - consumed);
                forecast.tasks.push_back(TaskEnd{work[next].taskno,
                                                 FormatDate(CivilFromDays(day + at / MinutesPerDay)),
                                                 ClockText(at % MinutesPerDay)});
                ++next;
            }
            consumed += frame.length;
        }
    }
    if (next < work.size()) {
        forecast.outcome = ForecastOutcome::FramesRunOut;
        return forecast;
    }
    forecast.outcome = ForecastOutcome::Finishes;
    forecast.finish = forecast.tasks.back().date;
    if (forecast.late)
        forecast.daysLate = DaysFromCivil(*ParseDate(forecast.finish)) - endDay;
    return forecast;
}

std::string ForecastLine(const ProjectForecast& f) {
    const std::string lead = "Forecast finish: ";
    switch (f.outcome) {
    case ForecastOutcome::NothingLeft:
        return lead + "nothing left to do";
    case ForecastOutcome::NoFrames:
        return lead + "the project has no time frames";
    case ForecastOutcome::FramesRunOut:
        return lead + "the time frames run out before the work is done" + ExtraHours(f);
    case ForecastOutcome::Finishes:
        break;
    }
    if (!f.late)
        return lead + f.finish + " — on time";
    const std::string after =
        (f.daysLate < 7 ? Count(f.daysLate, "day") : Count((f.daysLate + 3) / 7, "week")) +
        " after the end date";
    return lead + f.finish + " — " + after + (f.endPassed ? ", which has passed" : ExtraHours(f));
}

std::string TaskEndTip(const TaskEnd& end) {
    return "ends " + end.date + " " + To12Hour(end.clock);
}

} // namespace ostrel
