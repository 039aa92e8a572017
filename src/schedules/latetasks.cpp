#include "schedules/latetasks.hpp"

#include "schedules/placement.hpp"
#include "store/cleantext.hpp"
#include "store/timetext.hpp"

#include <map>

namespace ostrel {

std::vector<LateTask> latetasks(Database& db, int userNo, const std::string& today) {
    struct Project {
        int projectno;
        bool ended;
    };
    std::vector<Project> projects;
    {
        Statement s = db.prepare("SELECT projectno, enddate FROM projects WHERE "
                                 "userno = ? AND startdate <= ? "
                                 "ORDER BY projectno",
                                 userNo, today);
        while (s.step())
            projects.push_back(Project{static_cast<int>(s.getInt(0)), s.getText(1) < today});
    }
    if (projects.empty())
        return {};

    std::map<int, std::string> colours;
    {
        Statement s = db.prepare("SELECT projectno, colors FROM colorinfo WHERE "
                                 "userno = ? AND projectno <> 0",
                                 userNo);
        while (s.step())
            colours.emplace(static_cast<int>(s.getInt(0)), s.getText(1));
    }
    std::map<int, std::vector<LateTask>> tasksByProject;
    std::map<int, std::vector<std::string>> durations;
    {
        Statement s = db.prepare("SELECT taskno, projectno, done, duration, taskname, notes FROM task "
                                 "WHERE userno = ? AND finaltask = 'Y' ORDER BY projectno, rank, taskno",
                                 userNo);
        while (s.step()) {
            const int projectno = static_cast<int>(s.getInt(1));
            tasksByProject[projectno].push_back(
                LateTask{static_cast<int>(s.getInt(0)), projectno, std::nullopt, s.getText(2), s.getText(3),
                         FieldText(s.getText(4), TaskNameChars), FieldText(s.getText(5), NotesChars)});
        }
    }
    const std::map<int, std::string> used = UsedTimeBefore(db, userNo, today);

    std::vector<LateTask> late;
    for (const Project& project : projects) {
        const auto tasks = tasksByProject.find(project.projectno);
        if (tasks == tasksByProject.end())
            continue;
        const auto usedTime = used.find(project.projectno);
        const std::string usedText = usedTime == used.end() ? "0:0" : usedTime->second;
        const auto colour = colours.find(project.projectno);
        std::string cumulative = "0:0";
        for (LateTask task : tasks->second) {
            cumulative = DurationAdd(cumulative, task.duration);
            const bool due = project.ended || DurationNotLess(usedText, cumulative);
            if (!due || task.done != "No")
                continue;
            task.duration = PadDuration(task.duration);
            if (colour != colours.end())
                task.colour = colour->second;
            late.push_back(std::move(task));
        }
    }
    return late;
}

} // namespace ostrel
