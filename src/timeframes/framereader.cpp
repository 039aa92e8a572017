// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framereader.hpp"

#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

namespace ostrel {

namespace {

void ReadInto(Statement& rows, bool weekly, std::vector<StoredFrame>& frames, std::size_t& skipped) {
    while (rows.step()) {
        StoredFrame frame;
        frame.starttime = rows.getText(3);
        frame.endtime = rows.getText(4);
        const std::optional<int> from = ClockMinutes(frame.starttime);
        const std::optional<int> to = ClockMinutes(frame.endtime);
        // Rows with an unreadable time or an end before the start are counted but not returned.
        // Equal times pass, since the first and last slots are both taken: 09 AM to 09 AM covers
        // slot 9 alone.
        if (!from || !to || *to < *from) {
            ++skipped;
            continue;
        }
        frame.number = rows.getInt(0);
        frame.projectno = rows.getInt(1);
        frame.activityno = rows.getInt(2);
        frame.first = *from / 60;
        frame.last = *to / 60;
        frame.startMinutes = *from;
        frame.endMinutes = *to;
        frame.when = rows.getText(5);
        if (weekly) {
            const long long day = LeadingNumber(frame.when);
            // A day outside 1 to 7 becomes weekday 0 and the frame is still kept. The range is
            // tested before the cast, so a huge number cannot be narrowed into a valid day.
            frame.weekday = day >= 1 && day <= 7 ? static_cast<int>(day) : 0;
        } else {
            frame.weekday = WeekdayNumber(frame.when);
        }
        frames.push_back(std::move(frame));
    }
}

// The user's rows of one table, narrowed by the selection; the parameters go
// in the order the conditions are written.
Statement Select(Database& db, const std::string& table, const std::string& whenColumn, Key userNo,
                 const FrameSelection& which, bool dated) {
    // The table and column names become part of the SQL text, so they must be fixed names from the
    // code; values go in as parameters.
    std::string sql = "SELECT timeframeno, projectno, activityno, starttime, endtime, " + whenColumn +
                      " FROM " + table + " WHERE userno = ?";
    if (which.projectNo)
        sql += " AND projectno = ?";
    // The date bounds are inclusive and narrow only the single-date table; a weekly read ignores
    // them, just as a dated read ignores the weekday.
    if (dated && which.firstDate)
        sql += " AND " + whenColumn + " >= ?";
    if (dated && which.lastDate)
        sql += " AND " + whenColumn + " <= ?";
    if (!dated && which.weekday)
        sql += " AND " + whenColumn + " = ?";
    Statement rows = db.prepare(sql + " ORDER BY timeframeno");
    // The conditions below must mirror those above, or a value lands on the wrong parameter. With
    // a project and both dates, the user is 1, the project 2, the first date 3 and the last date
    // 4.
    int index = 1;
    rows.bind(index++, userNo);
    if (which.projectNo)
        rows.bind(index++, *which.projectNo);
    if (dated && which.firstDate)
        rows.bind(index++, *which.firstDate);
    if (dated && which.lastDate)
        rows.bind(index++, *which.lastDate);
    if (!dated && which.weekday)
        rows.bind(index++, std::to_string(*which.weekday));
    return rows;
}

} // namespace

FrameSelection FrameSelection::OfProject(std::optional<Key> projectNo, std::optional<std::string> lastDate) {
    FrameSelection which;
    which.projectNo = projectNo;
    which.lastDate = std::move(lastDate);
    return which;
}

FrameSelection FrameSelection::Dated(std::string firstDate, std::string lastDate) {
    FrameSelection which;
    // An empty text still sets a bound, unlike an absent one: an empty last date lets no row with
    // a non-empty date through.
    which.firstDate = std::move(firstDate);
    which.lastDate = std::move(lastDate);
    return which;
}

FrameStatements::FrameStatements(Database& db, Key userNo, const FrameSelection& which)
    : m_weekly(Select(db, "timeframeweek", "day", userNo, which, false)),
      m_single(Select(db, "timeframesingle", "Tdate", userNo, which, true)) {}

UserFrames FrameStatements::read() {
    UserFrames frames;
    ReadInto(m_weekly, true, frames.weekly, frames.skipped);
    ReadInto(m_single, false, frames.single, frames.skipped);
    return frames;
}

UserFrames ReadUserFrames(Database& db, Key userNo, const FrameSelection& which) {
    FrameStatements reads(db, userNo, which);
    db.runTogether(reads.statements());
    return reads.read();
}

int FrameSlot(const std::string& time) {
    // An unreadable time gives 0, the same as the midnight hour, so the caller cannot tell the two
    // apart.
    const auto clock = ParseClock(time);
    return clock ? clock->hour : 0;
}

} // namespace ostrel
