// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/screenload.hpp"

#include "schedules/placement.hpp"
#include "tasks/ranking.hpp"
#include "timeframes/timefigures.hpp"

namespace ostrel {

namespace {

void Append(std::vector<Statement*>& all, const std::vector<Statement*>& more) {
    all.insert(all.end(), more.begin(), more.end());
}

} // namespace

TaskScreenLoad LoadTaskScreen(Database& db, Key userNo, Key projectNo, const std::string& today) {
    return retryWrite(db, [&] {
        Transaction tx = db.transaction();
        OutlineReads outline(db, userNo, projectNo);
        TimeNeededReads needed(db, userNo, projectNo);
        ProjectStreamReads stream(db, userNo, projectNo);
        Statement shape = TaskTree::shapeStatement(db, userNo, projectNo);
        Statement project = ProjectStatement(db, userNo, projectNo);
        AvailableTimeReads available(db, userNo, projectNo, today);
        std::vector<Statement*> all{&shape, &project};
        Append(all, outline.statements());
        Append(all, needed.statements());
        Append(all, stream.statements());
        Append(all, available.statements());
        db.runTogether(all);

        TaskScreenLoad load;
        load.outline = outline.read();
        load.timeNeeded = needed.read();
        load.forecast = ForecastOf(stream.read(), today);
        const TaskTree tree = TaskTree::shapeOf(shape, projectNo);
        if (tree.damaged())
            load.damaged = DamagedTreeNotice();
        load.project = ProjectFrom(project);
        load.available = available.read();
        RankTree(db, tree);
        tx.commit();
        return load;
    });
}

FrameScreenLoad LoadFrameScreen(Database& db, Key userNo, Key projectNo, const std::string& today) {
    TimeNeededReads needed(db, userNo, projectNo);
    Statement project = ProjectStatement(db, userNo, projectNo);
    AvailableTimeReads available(db, userNo, projectNo, today);
    std::vector<Statement*> all{&project};
    Append(all, needed.statements());
    Append(all, available.statements());
    db.runTogether(all);
    return FrameScreenLoad{needed.read(), ProjectFrom(project), available.read()};
}

} // namespace ostrel
