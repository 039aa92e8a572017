// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/latetasks.hpp"

#include "schedules/placement.hpp"
#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"
#include "store/timetext.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace ostrel {

void VisitLateTasks(Database& db, Key userNo, const std::string& today,
                    const std::function<void(LateTask&&)>& visit) {
    // The projects examined, with what the stream of each needs: whether it
    // has ended, the frame time it had before today and its colour.
    struct Project {
        bool ended;
        DurationValue used;
        std::optional<std::string> colour;
    };
    // Everything is asked at once: none of the reads needs another's rows.
    Statement projectRows = db.prepare("SELECT projectno, enddate FROM projects WHERE "
                                       "userno = ? AND startdate <= ? "
                                       "ORDER BY projectno",
                                       userNo, today);
    Statement colourRows = db.prepare("SELECT projectno, colors FROM colorinfo WHERE "
                                      "userno = ? AND projectno <> 0",
                                      userNo);
    UsedTimeReads usedTime(db, userNo, today);
    Statement s = db.prepare("SELECT taskno, projectno, done, duration, taskname, notes, rank FROM task "
                             "WHERE userno = ? AND finaltask = 'Y'",
                             userNo);
    std::vector<Statement*> together = usedTime.statements();
    together.insert(together.begin(), {&projectRows, &colourRows});
    together.push_back(&s);
    db.runTogether(together);

    std::map<Key, Project> projects;
    while (projectRows.step())
        projects.emplace(projectRows.getInt(0), Project{projectRows.getText(1) < today, {}, std::nullopt});
    if (projects.empty())
        return;

    while (colourRows.step()) {
        const auto project = projects.find(colourRows.getInt(0));
        if (project != projects.end() && !project->second.colour)
            project->second.colour = colourRows.getText(1);
    }
    for (const auto& [number, used] : usedTime.read()) {
        const auto project = projects.find(number);
        if (project != projects.end())
            project->second.used = ParseDuration(used);
    }

    // The final tasks of the projects examined, read in the order of the
    // index and put in rank order here, project by project: cheaper than
    // having the engine sort them all. Only the late ones are copied out.
    // The texts of all of them go into one buffer, since only the few late
    // ones are ever copied out.
    struct Final {
        long long rank;
        Key taskno;
        bool notDone;
        DurationValue duration;
        std::size_t texts; // where its duration, name and notes begin in `buffer`
        std::size_t durationSize, nameSize, notesSize;
    };
    std::string buffer;
    std::map<Key, std::vector<Final>> finals;
    while (s.step()) {
        const Key projectno = s.getInt(1);
        if (!projects.contains(projectno))
            continue;
        const std::string duration = s.getText(3), name = s.getText(4), notes = s.getText(5);
        finals[projectno].push_back(Final{s.getInt(6), s.getInt(0), s.getText(2) == "No",
                                          SoundDuration(duration), buffer.size(), duration.size(),
                                          name.size(), notes.size()});
        buffer += duration;
        buffer += name;
        buffer += notes;
    }
    for (auto& [projectno, tasks] : finals) {
        const Project& project = projects.at(projectno);
        std::sort(tasks.begin(), tasks.end(), [](const Final& a, const Final& b) {
            return a.rank != b.rank ? a.rank < b.rank : a.taskno < b.taskno;
        });
        DurationValue cumulative;
        for (const Final& task : tasks) {
            cumulative = DurationSum(cumulative, task.duration);
            const bool due = project.ended || DurationNotLess(project.used, cumulative);
            if (!due || !task.notDone)
                continue;
            const std::size_t name = task.texts + task.durationSize, notes = name + task.nameSize;
            visit(LateTask{task.taskno, projectno, project.colour, "No",
                           PadDuration(buffer.substr(task.texts, task.durationSize)),
                           FieldText(buffer.substr(name, task.nameSize), TaskNameChars),
                           FieldText(buffer.substr(notes, task.notesSize), NotesChars)});
        }
    }
}

std::vector<LateTask> latetasks(Database& db, Key userNo, const std::string& today) {
    std::vector<LateTask> late;
    VisitLateTasks(db, userNo, today, [&late](LateTask&& task) { late.push_back(std::move(task)); });
    return late;
}

} // namespace ostrel
