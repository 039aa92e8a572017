// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/latetasks.hpp"

#include "schedules/placement.hpp"
#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"
#include "store/timetext.hpp"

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
    std::map<Key, Project> projects;
    {
        Statement s = db.prepare("SELECT projectno, enddate FROM projects WHERE "
                                 "userno = ? AND startdate <= ? "
                                 "ORDER BY projectno",
                                 userNo, today);
        while (s.step())
            projects.emplace(s.getInt(0), Project{s.getText(1) < today, {}, std::nullopt});
    }
    if (projects.empty())
        return;

    {
        Statement s = db.prepare("SELECT projectno, colors FROM colorinfo WHERE "
                                 "userno = ? AND projectno <> 0",
                                 userNo);
        while (s.step()) {
            const auto project = projects.find(s.getInt(0));
            if (project != projects.end() && !project->second.colour)
                project->second.colour = s.getText(1);
        }
    }
    for (const auto& [number, used] : UsedTimeBefore(db, userNo, today)) {
        const auto project = projects.find(number);
        if (project != projects.end())
            project->second.used = ParseDuration(used);
    }

    // One pass over the final tasks, project by project in rank order; only
    // the late ones are copied out.
    Statement s = db.prepare("SELECT taskno, projectno, done, duration, taskname, notes FROM task "
                             "WHERE userno = ? AND finaltask = 'Y' ORDER BY projectno, rank, taskno",
                             userNo);
    Key current = 0;
    const Project* project = nullptr;
    DurationValue cumulative;
    while (s.step()) {
        const Key projectno = s.getInt(1);
        if (projectno != current || project == nullptr) {
            current = projectno;
            const auto found = projects.find(projectno);
            project = found == projects.end() ? nullptr : &found->second;
            cumulative = {};
        }
        if (project == nullptr)
            continue;
        const std::string duration = s.getText(3);
        cumulative = DurationSum(cumulative, SoundDuration(duration));
        const bool due = project->ended || DurationNotLess(project->used, cumulative);
        if (!due || s.getText(2) != "No")
            continue;
        visit(LateTask{s.getInt(0), projectno, project->colour, "No", PadDuration(duration),
                       FieldText(s.getText(4), TaskNameChars), FieldText(s.getText(5), NotesChars)});
    }
}

std::vector<LateTask> latetasks(Database& db, Key userNo, const std::string& today) {
    std::vector<LateTask> late;
    VisitLateTasks(db, userNo, today, [&late](LateTask&& task) { late.push_back(std::move(task)); });
    return late;
}

} // namespace ostrel
