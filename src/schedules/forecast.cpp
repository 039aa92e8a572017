// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/forecast.hpp"

#include "schedules/placement.hpp"
#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace ostrel {

namespace {

constexpr long long MinutesPerDay = 24 * 60;

long long Minutes(const DurationValue& duration) {
    return duration.hours * 60 + duration.minutes;
}

// An unfinished task and where it ends in the project's stream.
struct Work {
    Key taskno;
    long long end; // minutes of work up to and including this task, done tasks too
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
    const std::optional<ExtraTime> extra = ExtraTimeNeeded(f);
    if (!extra)
        return "";
    return "; about " + Count(extra->hours, "more hour") +
           (extra->perWeek ? " a week would finish on time" : " before the end date would finish on time");
}

std::string LateTasks(const ProjectForecast& f) {
    return f.lateTasks > 0 ? "; " + Count(f.lateTasks, "late task") : "";
}

} // namespace

ProjectForecast ForecastFinish(Database& db, Key userNo, Key projectNo, const std::string& today) {
    return ForecastOf(ReadProjectStream(db, userNo, projectNo, false), today);
}

ProjectForecast ForecastOf(const std::optional<ProjectStream>& stream, const std::string& today) {
    ProjectForecast forecast;
    const std::optional<CivilDate> now = ParseDate(today);
    if (!stream || !now)
        return forecast;
    forecast.enddate = stream->enddate;
    const long long todayDay = DaysFromCivil(*now);
    const long long startDay = DaysFromCivil(ParseDate(stream->startdate).value_or(*now));
    const long long endDay = DaysFromCivil(ParseDate(forecast.enddate).value_or(*now));

    // Done tasks keep their place in the stream; only the others get an end.
    std::vector<Work> work;
    long long cumulative = 0;
    for (const StreamTask& task : stream->tasks) {
        cumulative += Minutes(task.duration);
        if (task.done == "No")
            work.push_back(Work{task.taskno, cumulative});
    }
    if (work.empty())
        return forecast;

    // Late as the late-task list has it: a project that has begun, and a task
    // whose time has passed, or any unfinished task once the end date has.
    const bool examined = stream->startdate <= today;
    const bool ended = stream->enddate < today;
    const long long spent = StreamMinutesBefore(*stream, today);
    const auto late = [&](long long end) { return examined && (ended || end <= spent); };
    forecast.lateTasks = std::count_if(work.begin(), work.end(), [&](const Work& w) { return late(w.end); });

    std::array<bool, 8> weeklyOn{}; // by weekday number, 1 = Sunday
    long long weekTotal = 0;
    for (const StreamWeeklyFrame& frame : stream->weekly)
        if (frame.day >= 1 && frame.day <= 7) {
            weeklyOn[static_cast<std::size_t>(frame.day)] = true;
            weekTotal += Minutes(ParseDuration(ClockSpan(frame.start, frame.end)));
        }
    std::set<long long> singleDays;
    for (const StreamSingleFrame& frame : stream->singles)
        if (const std::optional<CivilDate> date = ParseDate(frame.date))
            singleDays.insert(DaysFromCivil(*date));
    if (weekTotal == 0 && singleDays.empty()) {
        forecast.outcome = ForecastOutcome::NoFrames;
        forecast.late = forecast.lateTasks > 0;
        return forecast;
    }

    // The frame time up to the end date tells whether the work fits.
    forecast.endPassed = todayDay > endDay;
    if (!forecast.endPassed) {
        forecast.daysLeft = std::max(0LL, endDay - std::max(todayDay, startDay) + 1);
        const std::optional<std::string> afterEnd = AddDays(forecast.enddate, 1);
        const long long available = afterEnd ? StreamMinutesBefore(*stream, *afterEnd) : cumulative;
        forecast.shortMinutes = std::max(0LL, work.back().end - available);
    }

    // The stream, frame by frame from the start date, the way the placement
    // lays it: a task ends in the first frame that reaches its place.
    const long long lastDay = DaysFromCivil(CivilDate{9999, 12, 31});
    long long consumed = 0;
    std::size_t next = 0;
    std::array<std::optional<std::vector<StreamFrame>>, 8> weekFrames; // by weekday number
    for (long long day = startDay; next < work.size() && day <= lastDay; ++day) {
        const auto single = singleDays.lower_bound(day);
        if (weekTotal == 0) {
            if (single == singleDays.end())
                break;
            day = *single;
        } else if (const long long gap = work[next].end - consumed; gap > weekTotal) {
            // Whole weeks in which no task ends and no single-date frame lies
            // bring the same time each: they are passed over at once.
            long long weeks = (gap - 1) / weekTotal;
            if (single != singleDays.end())
                weeks = std::min(weeks, (*single - day) / 7);
            day += 7 * weeks;
            consumed += weeks * weekTotal;
            if (day > lastDay)
                break;
        }
        const CivilDate date = CivilFromDays(day);
        const auto weekday = static_cast<std::size_t>(WeekdayNumber(date));
        const bool singleOn = singleDays.contains(day);
        if (!weeklyOn[weekday] && !singleOn)
            continue;
        // A day without a single-date frame has its weekday's frames, the same every week.
        std::optional<std::vector<StreamFrame>> ofDay;
        if (singleOn || !weekFrames[weekday])
            ofDay = StreamFramesOn(*stream, FormatDate(date));
        if (!singleOn && !weekFrames[weekday])
            weekFrames[weekday] = ofDay;
        for (const StreamFrame& frame : singleOn ? *ofDay : *weekFrames[weekday]) {
            while (next < work.size() && work[next].end <= consumed + frame.length) {
                const long long at = frame.start + (work[next].end - consumed);
                const bool isLate = late(work[next].end);
                forecast.tasks.push_back(
                    TaskEnd{work[next].taskno, FormatDate(CivilFromDays(day + at / MinutesPerDay)),
                            ClockText(at % MinutesPerDay), isLate, isLate && work[next].end <= spent});
                ++next;
            }
            consumed += frame.length;
        }
    }
    forecast.late = forecast.lateTasks > 0 || forecast.endPassed || forecast.shortMinutes > 0;
    if (next < work.size()) {
        forecast.outcome = ForecastOutcome::FramesRunOut;
        forecast.late = true;
        return forecast;
    }
    forecast.outcome = ForecastOutcome::Finishes;
    forecast.finish = forecast.tasks.back().date;
    forecast.daysLate = std::max(0LL, DaysFromCivil(*ParseDate(forecast.finish)) - endDay);
    forecast.late = forecast.late || forecast.daysLate > 0;
    return forecast;
}

std::optional<ExtraTime> ExtraTimeNeeded(const ProjectForecast& f) {
    if (f.endPassed || f.shortMinutes <= 0)
        return std::nullopt;
    if (f.daysLeft >= 7)
        return ExtraTime{CeilDiv(f.shortMinutes * 7, f.daysLeft * 60), true};
    return ExtraTime{CeilDiv(f.shortMinutes, 60), false};
}

Lateness LateBy(const ProjectForecast& f) {
    return f.daysLate < 7 ? Lateness{f.daysLate, false} : Lateness{(f.daysLate + 3) / 7, true};
}

std::string ForecastLine(const ProjectForecast& f) {
    const std::string lead = "Forecast finish: ";
    switch (f.outcome) {
    case ForecastOutcome::NothingLeft:
        return lead + "nothing left to do";
    case ForecastOutcome::NoFrames:
        return lead + "the project has no time frames" + LateTasks(f);
    case ForecastOutcome::FramesRunOut:
        return lead + "the time frames run out before the work is done" + ExtraHours(f) + LateTasks(f);
    case ForecastOutcome::Finishes:
        break;
    }
    if (!f.late)
        return lead + f.finish + " — on time";
    std::string line = lead + f.finish + " — ";
    if (f.daysLate > 0) {
        const Lateness by = LateBy(f);
        line += Count(by.count, by.weeks ? "week" : "day") + " after the end date" +
                (f.endPassed ? ", which has passed" : ExtraHours(f)) + LateTasks(f);
        return line;
    }
    if (f.lateTasks > 0)
        return line + Count(f.lateTasks, "late task");
    return line + "the end date has passed";
}

std::string TaskEndTip(const TaskEnd& end) {
    const std::string when = end.date + " " + To12Hour(end.clock);
    if (end.passed)
        return "late: was due " + when;
    return (end.late ? "late: ends " : "ends ") + when;
}

} // namespace ostrel
