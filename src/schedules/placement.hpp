// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/timetext.hpp"
#include "timeframes/framereader.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Laying a project's final tasks into its time frames. Each project is one
// stream of work: all frame time it has had since its start date counts as
// spent on its final tasks one after another in rank order, done or not. A
// frame therefore holds the tasks whose place in the stream lies past the
// frame time the project had before it. Nothing is stored: every call works
// from the projects, frames and tasks as they are.
namespace ostrel {

// One task laid into a frame, in the order the day lists them.
struct PlacedTask {
    Key taskno;
    Key projectno;
    std::string startClock;            // "hh:mm", 24-hour, where the laid part begins
    std::string shownTime;             // the same as "hh:mm AM" / "hh:mm PM"
    std::optional<std::string> colour; // the project's colour number; none without a colour row
    std::string done, taskname, notes;
    bool operator==(const PlacedTask&) const = default;
};

// The frame time ("h:m") the project had on the days from its start date up
// to, not including, `day`. "0:0" for a project the user does not have, or
// when the day is not after the start date.
std::string usedtm(Database& db, Key userNo, Key projectNo, const std::string& day);

// usedtm of every project of the user at once (projects without frames give
// "0:0"), read in three queries whatever the number of projects and days.
std::map<Key, std::string> UsedTimeBefore(Database& db, Key userNo, const std::string& day);
// Minutes as the used times are written: "h:m", minutes always 0..59.
std::string DurationFromMinutes(long long minutes);

// The statements of UsedTimeBefore, prepared and not yet run, for a path
// that sends them along with its own (Database::runTogether).
class UsedTimeReads {
public:
    UsedTimeReads(Database& db, Key userNo, const std::string& day);
    std::vector<Statement*> statements();
    std::map<Key, std::string> read();

private:
    std::string m_day;
    Statement m_projects;
    FrameStatements m_frames;
};

// The day's frames of the projects active on it (start date <= day <= end
// date), weekly and single-date alike, in the order of their start times,
// each filled from its project's stream; two frames of one project on the
// day continue one stream. Activities' frames take no part.
std::vector<PlacedTask> LayDay(Database& db, Key userNo, const std::string& day);

// A task laid into a frame with the length ("h:m") of the part laid there:
// up to the end of the task, or to the end of the frame when it carries on.
struct LaidPart {
    PlacedTask task;
    std::string length;
    bool operator==(const LaidPart&) const = default;
};

// The days first, first + 1 .. first + count - 1 (fewer when they would pass
// 9999/12/31), each laid exactly as LayDay lays it; the projects, frames and
// tasks are read once for all of them.
std::vector<std::vector<LaidPart>> LayDays(Database& db, Key userNo, const std::string& first, int count);

// One project's stream as the placement reads it: its dates and colour, its
// frames that can be read (single-date ones from its start date on) in the
// order they were stored, and its final tasks in rank order.
struct StreamWeeklyFrame {
    int day; // 1 = Sunday .. 7
    std::string start, end;
};
struct StreamSingleFrame {
    std::string date, start, end;
};
struct StreamTask {
    Key taskno;
    DurationValue duration; // read once, added up for every frame
    std::string done, taskname, notes;
};
struct ProjectStream {
    std::string startdate, enddate;
    std::optional<std::string> colour;
    std::vector<StreamWeeklyFrame> weekly;
    std::vector<StreamSingleFrame> singles;
    std::vector<StreamTask> tasks;
};

// The user's project with all its frames and final tasks, in four reads; none
// when the user has no such project. Without `texts` the tasks' names and
// notes are left empty, for a reader that needs only where each task ends.
std::optional<ProjectStream> ReadProjectStream(Database& db, Key userNo, Key projectNo, bool texts = true);
// The statements of ReadProjectStream, prepared and not yet run, for a path
// that sends them along with its others (Database::runTogether).
class ProjectStreamReads {
public:
    // Without `tasks` only the project's row and frames are read (for its frame time).
    ProjectStreamReads(Database& db, Key userNo, Key projectNo, bool texts = true, bool tasks = true);
    std::vector<Statement*> statements();
    std::optional<ProjectStream> read();

private:
    Key m_projectNo;
    Statement m_row;
    FrameStatements m_frames;
    std::optional<Statement> m_tasks;
};

// A frame as the stream takes it, in minutes: where it starts on its day and
// how much time it adds to the stream.
struct StreamFrame {
    long long start;
    long long length;
    bool operator==(const StreamFrame&) const = default;
};

// The project's frames on `day` in the order LayDay lays them, whether or not
// the day lies within the project's dates (past its end date the stream goes
// on as usedtm counts it).
std::vector<StreamFrame> StreamFramesOn(const ProjectStream& project, const std::string& day);

// The frame time, in minutes, the project had on the days from its start date
// up to, not including, `day`: what usedtm says.
long long StreamMinutesBefore(const ProjectStream& project, const std::string& day);

} // namespace ostrel
