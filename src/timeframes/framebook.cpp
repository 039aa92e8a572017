// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeframes/framebook.hpp"

namespace ostrel {

std::optional<DateSpan> FrameBook::spanOf(Key projectNo) const {
    const auto found = spans.find(projectNo);
    if (found == spans.end())
        return std::nullopt;
    return found->second;
}

FrameBook ReadFrameBook(Database& db, Key userNo) {
    FrameBook book;
    UserFrames frames = ReadUserFrames(db, userNo);
    book.weekly = std::move(frames.weekly);
    book.single = std::move(frames.single);
    Statement projects = db.prepare(
        "SELECT projectno, startdate, enddate FROM projects WHERE userno = ? ORDER BY projectno", userNo);
    while (projects.step())
        book.spans.emplace(projects.getInt(0), DateSpan{projects.getText(1), projects.getText(2)});
    return book;
}

} // namespace ostrel
