// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framebook.hpp"

#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

namespace ostrel {

namespace {

std::vector<StoredFrame> ReadFrames(Database& db, const std::string& sql, Key userNo, bool weekly) {
    std::vector<StoredFrame> frames;
    Statement rows = db.prepare(sql, userNo);
    while (rows.step()) {
        StoredFrame frame;
        frame.number = rows.getInt(0);
        frame.projectno = rows.getInt(1);
        frame.activityno = rows.getInt(2);
        frame.starttime = rows.getText(3);
        frame.endtime = rows.getText(4);
        frame.first = FrameSlot(frame.starttime);
        frame.last = FrameSlot(frame.endtime);
        frame.when = rows.getText(5);
        if (weekly) {
            const long long day = LeadingNumber(frame.when);
            frame.weekday = day >= 1 && day <= 7 ? static_cast<int>(day) : 0;
        } else {
            frame.weekday = WeekdayNumber(frame.when);
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace

std::optional<DateSpan> FrameBook::spanOf(Key projectNo) const {
    const auto found = spans.find(projectNo);
    if (found == spans.end())
        return std::nullopt;
    return found->second;
}

int FrameSlot(const std::string& time) {
    const auto clock = ParseClock(time);
    return clock ? clock->hour : 0;
}

FrameBook ReadFrameBook(Database& db, Key userNo) {
    FrameBook book;
    book.weekly = ReadFrames(db,
                             "SELECT timeframeno, projectno, activityno, starttime, endtime, day "
                             "FROM timeframeweek WHERE userno = ? ORDER BY timeframeno",
                             userNo, true);
    book.single = ReadFrames(db,
                             "SELECT timeframeno, projectno, activityno, starttime, endtime, Tdate "
                             "FROM timeframesingle WHERE userno = ? ORDER BY timeframeno",
                             userNo, false);
    Statement projects = db.prepare(
        "SELECT projectno, startdate, enddate FROM projects WHERE userno = ? ORDER BY projectno", userNo);
    while (projects.step())
        book.spans.emplace(projects.getInt(0), DateSpan{projects.getText(1), projects.getText(2)});
    return book;
}

} // namespace ostrel
