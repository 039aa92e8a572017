// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framebook.hpp"

#include "timeframes/weeks.hpp"

namespace ostrel {

// Gathers what the conflict checks need into one FrameBook: the dates of the user's projects, and
// the weekly and single-date frames that a new frame could meet. For a new weekly frame the spans
// are read first, because a project's own dates narrow the choice of single-date frames. For new
// single-date frames the choice rests on the dates given, so the statements are sent together and
// read afterwards. Looking up a span answers nullopt for a number that is no project in the book.
std::optional<DateSpan> FrameBook::spanOf(Key projectNo) const {
    const auto found = spans.find(projectNo);
    if (found == spans.end())
        return std::nullopt;
    return found->second;
}

namespace {

Statement SpansStatement(Database& db, Key userNo) {
    return db.prepare(
        "SELECT projectno, startdate, enddate FROM projects WHERE userno = ? ORDER BY projectno", userNo);
}

FrameBook SpansFrom(Statement& projects) {
    FrameBook book;
    // The map keeps the first row of a number: emplace leaves an entry that is already there
    // unchanged.
    while (projects.step())
        book.spans.emplace(projects.getInt(0), DateSpan{projects.getText(1), projects.getText(2)});
    return book;
}

FrameBook ReadSpans(Database& db, Key userNo) {
    Statement projects = SpansStatement(db, userNo);
    return SpansFrom(projects);
}

void ReadFrames(Database& db, Key userNo, const FrameSelection& which, FrameBook& book) {
    UserFrames frames = ReadUserFrames(db, userNo, which);
    book.weekly = std::move(frames.weekly);
    book.single = std::move(frames.single);
}

// Weekly frames of the day (of every day without one); a project's new frame
// meets single-date frames within its own dates only, an activity's any.
FrameBook InTheWayOfWeekly(Database& db, Key userNo, FrameOwner owner, std::optional<int> day) {
    FrameBook book = ReadSpans(db, userNo);
    FrameSelection which;
    which.weekday = day;
    // For an activity, or a project with no row among the spans, the dates of the selection stay
    // as they are by default, so no span narrows it.
    if (IsProject(owner))
        if (const std::optional<DateSpan> span = book.spanOf(owner.number)) {
            which.firstDate = span->start;
            which.lastDate = span->end;
        }
    ReadFrames(db, userNo, which, book);
    return book;
}

} // namespace

FrameBook ReadFramesInTheWay(Database& db, Key userNo, FrameOwner owner, int day) {
    return InTheWayOfWeekly(db, userNo, owner, day);
}

FrameBook ReadFramesInTheWay(Database& db, Key userNo, FrameOwner owner) {
    return InTheWayOfWeekly(db, userNo, owner, std::nullopt);
}

FrameBook ReadFramesInTheWay(Database& db, Key userNo, const std::string& first, const std::string& last) {
    FrameSelection which;
    which.firstDate = first;
    which.lastDate = last;
    // A range of one date has one weekday, so weekly frames of other days need not be read; a
    // longer range leaves the weekday open.
    if (first == last)
        which.weekday = WeekdayNumber(first);
    // The frames do not depend on the spans: both in one request.
    Statement projects = SpansStatement(db, userNo);
    FrameStatements frames(db, userNo, which);
    db.runTogether({&projects, frames.statements()[0], frames.statements()[1]});
    FrameBook book = SpansFrom(projects);
    UserFrames read = frames.read();
    book.weekly = std::move(read.weekly);
    book.single = std::move(read.single);
    return book;
}

FrameBook ReadFramesInTheWay(Database& db, Key userNo, const std::string& date) {
    return ReadFramesInTheWay(db, userNo, date, date);
}

} // namespace ostrel
