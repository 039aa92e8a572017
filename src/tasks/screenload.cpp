// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/screenload.hpp"

#include "schedules/placement.hpp"
#include "tasks/ranking.hpp"
#include "timeframes/timefigures.hpp"

namespace ostrel {

namespace {

// Only pointers are gathered. The statements stay owned by the caller's locals, which have to
// outlive both the joint run and the reading of results.
void Append(std::vector<Statement*>& all, const std::vector<Statement*>& more) {
    all.insert(all.end(), more.begin(), more.end());
}

} // namespace

TaskScreenLoad LoadTaskScreen(Database& db, Key userNo, Key projectNo, const std::string& today) {
    return retryWrite(db, [&] {
        Transaction tx = db.transaction();
        // The project's task rows are read once: the time needed, and the
        // user's tree that is outlined, checked and ranked.
        TimeNeededReads tasks(db, userNo, projectNo, true);
        ProjectStreamReads stream(db, userNo, projectNo, false);
        Statement project = ProjectStatement(db, userNo, projectNo);
        AvailableTimeReads available(db, userNo, projectNo, today);
        std::vector<Statement*> all{&project};
        Append(all, tasks.statements());
        Append(all, stream.statements());
        Append(all, available.statements());
        // Runs once every statement is gathered and before any of the reads below takes its rows.
        db.runTogether(all);

        // Declared inside the lambda, so a repeated attempt starts from empty figures.
        TaskScreenLoad load;
        load.project = ProjectFrom(project);
        load.timeNeeded = tasks.read();
        const TaskTree tree = tasks.tree();
        // Without a project row the outline stays empty, while the other figures are still filled.
        if (load.project)
            load.outline = OutlineOf(tree, load.project->name);
        if (tree.damaged())
            load.damaged = DamagedTreeNotice();
        load.forecast = ForecastOf(stream.read(), today);
        load.available = available.read();
        // Comes last and compares against the ranks and depths this transaction read, so only rows
        // that differ are written.
        RankTree(db, tree);
        tx.commit();
        return load;
    });
}

// Opens no transaction and ranks nothing, unlike LoadTaskScreen; it only gathers the statements,
// runs them together and reads the figures.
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
