// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/placement.hpp"

#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"
#include "store/timetext.hpp"
#include "timeframes/framereader.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>

namespace ostrel {

std::string DurationFromMinutes(long long minutes) {
    long long hours = minutes / 60;
    long long rest = minutes % 60;
    if (rest < 0) {
        rest += 60;
        --hours;
    }
    return std::to_string(hours) + ":" + std::to_string(rest);
}

namespace {

// Minutes of an "h:m" duration, read as the duration routines read it ("" and
// "0" are nothing, a text without ":" is whole hours; "-1:30" is -60 + 30).
long long DurationMinutes(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return LeadingNumber(text) * 60;
    const std::size_t next = text.find(':', colon + 1);
    return LeadingNumber(text.substr(0, colon)) * 60 +
           LeadingNumber(text.substr(colon + 1, next == std::string::npos ? next : next - colon - 1));
}

using Streams = std::map<Key, ProjectStream>;

// Frame time of the days startdate .. day - 1. The weekly frames are counted
// by how many of each weekday the range holds rather than day by day, so a
// long-running project costs no more than a new one.
long long MinutesBefore(const ProjectStream& project, const std::string& day) {
    const auto from = ParseDate(project.startdate);
    const auto to = ParseDate(day);
    if (!from || !to)
        return 0;
    const long long days = DaysFromCivil(*to) - DaysFromCivil(*from);
    if (days <= 0)
        return 0;
    const long long fullWeeks = days / 7;
    const long long extraDays = days % 7;
    const int firstWeekday = WeekdayNumber(*from);
    long long total = 0;
    for (const StreamWeeklyFrame& frame : project.weekly) {
        if (frame.day < 1 || frame.day > 7)
            continue;
        const int offset = (frame.day - firstWeekday + 7) % 7;
        const long long count = fullWeeks + (offset < extraDays ? 1 : 0);
        total += count * DurationMinutes(ClockSpan(frame.start, frame.end));
    }
    for (const StreamSingleFrame& frame : project.singles) {
        if (IsValidDate(frame.date) && frame.date >= project.startdate && frame.date < day)
            total += DurationMinutes(ClockSpan(frame.start, frame.end));
    }
    return total;
}

// The frames of the projects in `streams`, as read by
// FrameSelection::OfProject (single-date ones up to its last day); frames of
// other projects and of activities, and single-date ones before their
// project's start, are passed over.
void AddFrames(Streams& streams, const UserFrames& frames) {
    for (const StoredFrame& frame : frames.weekly) {
        const auto project = streams.find(frame.projectno);
        if (project != streams.end())
            project->second.weekly.push_back(
                StreamWeeklyFrame{frame.weekday, frame.starttime, frame.endtime});
    }
    for (const StoredFrame& frame : frames.single) {
        const auto project = streams.find(frame.projectno);
        if (project != streams.end() && frame.when >= project->second.startdate)
            project->second.singles.push_back(StreamSingleFrame{frame.when, frame.starttime, frame.endtime});
    }
}

// A final task with its rank, read in the order of the index and put in
// rank order here: cheaper than having the engine sort a whole project.
struct RankedTask {
    long long rank;
    StreamTask task;
};

// The columns taskno, duration, done, taskname, notes from `first` on.
StreamTask ReadStreamTask(const Statement& row, int first) {
    return StreamTask{row.getInt(first), SoundDuration(row.getText(first + 1)), row.getText(first + 2),
                      FieldText(row.getText(first + 3), TaskNameChars),
                      FieldText(row.getText(first + 4), NotesChars)};
}

// By rank, ties by number.
std::vector<StreamTask> InRankOrder(std::vector<RankedTask> ranked) {
    std::vector<std::size_t> order(ranked.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ranked[a].rank != ranked[b].rank ? ranked[a].rank < ranked[b].rank
                                                : ranked[a].task.taskno < ranked[b].task.taskno;
    });
    std::vector<StreamTask> tasks;
    tasks.reserve(ranked.size());
    for (std::size_t i : order)
        tasks.push_back(std::move(ranked[i].task));
    return tasks;
}

// A frame of the day being laid.
struct DayFrame {
    Key projectno;
    std::string start, end;
    int startMinutes;
};

// The project's frames of the day, weekly ones first, each kind in the order
// it was stored; SortDayFrames then puts them in the order they are laid.
void AddDayFrames(Key number, const ProjectStream& project, const std::string& day, int weekday,
                  std::vector<DayFrame>& frames) {
    for (const StreamWeeklyFrame& frame : project.weekly)
        if (frame.day == weekday)
            frames.push_back(DayFrame{number, frame.start, frame.end, ClockMinutes(frame.start).value_or(0)});
    for (const StreamSingleFrame& frame : project.singles)
        if (frame.date == day)
            frames.push_back(DayFrame{number, frame.start, frame.end, ClockMinutes(frame.start).value_or(0)});
}

// Weekly and single-date frames together, by start time; a frame at midnight
// is laid like any other.
void SortDayFrames(std::vector<DayFrame>& frames) {
    std::stable_sort(frames.begin(), frames.end(),
                     [](const DayFrame& a, const DayFrame& b) { return a.startMinutes < b.startMinutes; });
}

// Lays one frame; `laidToday` is the frame time of each project laid earlier
// on the same day. The arithmetic is that of the duration texts, on values.
void LayFrame(const DayFrame& frame, const ProjectStream& project, const std::string& day,
              std::map<Key, DurationValue>& laidToday, std::vector<LaidPart>& out) {
    constexpr DurationValue Nothing{};
    std::string clock = ClockHHMM(frame.start).value_or("00:00");
    const DurationValue length = ParseDuration(ClockSpanText(frame.start, frame.end));
    DurationValue remaining = length;
    DurationValue used = ParseDuration(DurationFromMinutes(MinutesBefore(project, day)));
    auto earlier = laidToday.find(frame.projectno);
    if (earlier == laidToday.end()) {
        laidToday.emplace(frame.projectno, length);
    } else {
        used = DurationSum(used, earlier->second);
        earlier->second = DurationSum(length, earlier->second);
    }

    DurationValue cumulative;
    bool first = true;
    for (const StreamTask& task : project.tasks) {
        cumulative = DurationSum(cumulative, task.duration);
        if (remaining == Nothing || !DurationGreater(cumulative, used))
            continue; // ended before this frame, or the frame is full
        out.push_back(LaidPart{PlacedTask{task.taskno, frame.projectno, clock, To12Hour(clock),
                                          project.colour, task.done, task.taskname, task.notes},
                               DurationValueText(remaining)});
        // The first task may have begun in an earlier frame: only its rest is here.
        const DurationValue part = first ? DurationDifference(used, cumulative) : task.duration;
        if (DurationGreater(part, remaining))
            break; // carries on in the project's next frame
        const std::string partText = DurationValueText(part);
        out.back().length = partText;
        remaining = DurationDifference(part, remaining);
        clock = DurationAddPadded(clock, partText);
        first = false;
    }
}

} // namespace

std::string usedtm(Database& db, Key userNo, Key projectNo, const std::string& day) {
    Statement project =
        db.prepare("SELECT startdate FROM projects WHERE projectno = ? AND userno = ?", projectNo, userNo);
    FrameStatements frames(db, userNo, FrameSelection::OfProject(projectNo, day));
    db.runTogether({&project, frames.statements()[0], frames.statements()[1]});
    if (!project.step())
        return "0:0";
    Streams streams;
    streams[projectNo].startdate = project.getText(0);
    AddFrames(streams, frames.read());
    return DurationFromMinutes(MinutesBefore(streams[projectNo], day));
}

UsedTimeReads::UsedTimeReads(Database& db, Key userNo, const std::string& day)
    : m_day(day),
      m_projects(db.prepare("SELECT projectno, startdate FROM projects WHERE userno = ?", userNo)),
      m_frames(db, userNo, FrameSelection::OfProject(std::nullopt, day)) {}

std::vector<Statement*> UsedTimeReads::statements() {
    std::vector<Statement*> all = m_frames.statements();
    all.insert(all.begin(), &m_projects);
    return all;
}

std::map<Key, std::string> UsedTimeReads::read() {
    Streams streams;
    while (m_projects.step())
        streams[m_projects.getInt(0)].startdate = m_projects.getText(1);
    AddFrames(streams, m_frames.read());
    std::map<Key, std::string> used;
    for (const auto& [number, project] : streams)
        used[number] = DurationFromMinutes(MinutesBefore(project, m_day));
    return used;
}

std::map<Key, std::string> UsedTimeBefore(Database& db, Key userNo, const std::string& day) {
    UsedTimeReads reads(db, userNo, day);
    db.runTogether(reads.statements());
    return reads.read();
}

namespace {

// What the placement needs of the projects active on any day of first..last.
Streams ReadStreams(Database& db, Key userNo, const std::string& first, const std::string& last) {
    const std::string active = "AND p.startdate <= ? AND p.enddate >= ?";
    Streams streams;
    Statement projects = db.prepare("SELECT p.projectno, p.startdate, p.enddate, (SELECT c.colors FROM "
                                    "colorinfo c WHERE c.projectno = p.projectno AND c.userno = p.userno "
                                    "LIMIT 1) FROM projects p WHERE p.userno = ? " +
                                        active,
                                    userNo, last, first);
    FrameStatements frames(db, userNo, FrameSelection::OfProject(std::nullopt, last));
    Statement tasks = db.prepare(
        "SELECT t.projectno, t.taskno, t.duration, t.done, t.taskname, t.notes, t.rank FROM task t "
        "JOIN projects p ON p.projectno = t.projectno AND p.userno = t.userno "
        "WHERE t.userno = ? AND t.finaltask = 'Y' " +
            active,
        userNo, last, first);
    // One request for the three: none needs the others' rows.
    db.runTogether({&projects, frames.statements()[0], frames.statements()[1], &tasks});
    while (projects.step()) {
        ProjectStream& project = streams[projects.getInt(0)];
        project.startdate = projects.getText(1);
        project.enddate = projects.getText(2);
        if (!projects.isNull(3))
            project.colour = projects.getText(3);
    }
    if (streams.empty())
        return streams;
    AddFrames(streams, frames.read());
    std::map<Key, std::vector<RankedTask>> ranked;
    while (tasks.step())
        ranked[tasks.getInt(0)].push_back(RankedTask{tasks.getInt(6), ReadStreamTask(tasks, 1)});
    for (auto& [number, list] : ranked)
        streams[number].tasks = InRankOrder(std::move(list));
    return streams;
}

std::vector<LaidPart> LayOneDay(const Streams& streams, const std::string& day) {
    const int weekday = WeekdayNumber(day);
    std::vector<DayFrame> frames;
    for (const auto& [number, project] : streams)
        if (project.startdate <= day && project.enddate >= day)
            AddDayFrames(number, project, day, weekday, frames);
    SortDayFrames(frames);

    std::vector<LaidPart> placed;
    std::map<Key, DurationValue> laidToday;
    for (const DayFrame& frame : frames)
        LayFrame(frame, streams.at(frame.projectno), day, laidToday, placed);
    return placed;
}

} // namespace

std::vector<PlacedTask> LayDay(Database& db, Key userNo, const std::string& day) {
    std::vector<PlacedTask> placed;
    for (LaidPart& part : LayOneDay(ReadStreams(db, userNo, day, day), day))
        placed.push_back(std::move(part.task));
    return placed;
}

std::vector<std::vector<LaidPart>> LayDays(Database& db, Key userNo, const std::string& first, int count) {
    std::vector<std::string> days;
    for (int i = 0; i < count; ++i)
        if (std::optional<std::string> day = AddDays(first, i))
            days.push_back(*day);
    std::vector<std::vector<LaidPart>> laid;
    if (days.empty())
        return laid;
    const Streams streams = ReadStreams(db, userNo, days.front(), days.back());
    for (const std::string& day : days)
        laid.push_back(LayOneDay(streams, day));
    return laid;
}

std::optional<ProjectStream> ReadProjectStream(Database& db, Key userNo, Key projectNo, bool texts) {
    ProjectStreamReads reads(db, userNo, projectNo, texts);
    db.runTogether(reads.statements());
    return reads.read();
}

ProjectStreamReads::ProjectStreamReads(Database& db, Key userNo, Key projectNo, bool texts, bool tasks)
    : m_projectNo(projectNo),
      m_row(db.prepare("SELECT p.startdate, p.enddate, (SELECT c.colors FROM colorinfo c WHERE "
                       "c.projectno = p.projectno AND c.userno = p.userno LIMIT 1) FROM projects p "
                       "WHERE p.projectno = ? AND p.userno = ?",
                       projectNo, userNo)),
      m_frames(db, userNo, FrameSelection::OfProject(projectNo, "9999/12/31")),
      m_tasks(tasks ? std::optional<Statement>(db.prepare(
                          std::string("SELECT taskno, duration, done, ") +
                              (texts ? "taskname, notes" : "'', ''") +
                              ", rank FROM task WHERE projectno = ? AND userno = ? AND finaltask = 'Y'",
                          projectNo, userNo))
                    : std::nullopt) {}

std::vector<Statement*> ProjectStreamReads::statements() {
    std::vector<Statement*> all = m_frames.statements();
    all.insert(all.begin(), &m_row);
    if (m_tasks)
        all.push_back(&*m_tasks);
    return all;
}

std::optional<ProjectStream> ProjectStreamReads::read() {
    if (!m_row.step())
        return std::nullopt;
    Streams streams;
    ProjectStream& project = streams[m_projectNo];
    project.startdate = m_row.getText(0);
    project.enddate = m_row.getText(1);
    if (!m_row.isNull(2))
        project.colour = m_row.getText(2);
    AddFrames(streams, m_frames.read());
    std::vector<RankedTask> ranked;
    while (m_tasks && m_tasks->step())
        ranked.push_back(RankedTask{m_tasks->getInt(5), ReadStreamTask(*m_tasks, 0)});
    project.tasks = InRankOrder(std::move(ranked));
    return std::move(project);
}

std::vector<StreamFrame> StreamFramesOn(const ProjectStream& project, const std::string& day) {
    std::vector<DayFrame> frames;
    AddDayFrames(0, project, day, WeekdayNumber(day), frames);
    SortDayFrames(frames);
    std::vector<StreamFrame> stream;
    for (const DayFrame& frame : frames)
        stream.push_back(
            StreamFrame{frame.startMinutes, DurationMinutes(ClockSpanText(frame.start, frame.end))});
    return stream;
}

long long StreamMinutesBefore(const ProjectStream& project, const std::string& day) {
    return MinutesBefore(project, day);
}

} // namespace ostrel
