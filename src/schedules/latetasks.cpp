// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/latetasks.hpp"

#include "schedules/placement.hpp"
#include "store/cleantext.hpp"
#include "store/inputchecks.hpp"
#include "store/timetext.hpp"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ostrel {

namespace {

// A project's frames are found among all of the user's, so each project read
// alone costs about what reading everyone's costs once; a few running
// projects are read one by one, more of them all at once.
constexpr std::size_t FewProjects = 4;

// The frame time before `day` of the projects running on it, as UsedTimeBefore
// counts it, in one request; nothing to ask when none runs.
std::map<Key, std::string> usedTimeOf(Database& db, Key userNo, const std::string& day,
                                      const std::vector<Key>& running) {
    std::map<Key, std::string> used;
    if (running.empty())
        return used;
    if (running.size() > FewProjects)
        return UsedTimeBefore(db, userNo, day);
    std::vector<ProjectStreamReads> reads;
    reads.reserve(running.size());
    std::vector<Statement*> together;
    for (const Key number : running) {
        reads.emplace_back(db, userNo, number, false, false); // frames only
        for (Statement* statement : reads.back().statements())
            together.push_back(statement);
    }
    db.runTogether(together);
    for (std::size_t i = 0; i < running.size(); ++i)
        if (const std::optional<ProjectStream> stream = reads[i].read())
            used[running[i]] = DurationFromMinutes(StreamMinutesBefore(*stream, day));
    return used;
}

} // namespace

void VisitLateTasks(Database& db, Key userNo, const std::string& today,
                    const std::function<void(LateTask&&)>& visit,
                    const std::function<void(std::size_t)>& expect) {
    // The projects examined, with what the stream of each needs: whether it
    // has ended, the frame time it had before today and its colour.
    struct Project {
        bool ended;
        DurationValue used;
        std::optional<std::string> colour;
    };
    // The first request asks for everything but the frame time: none of these
    // reads needs another's rows, and only a project running today needs its
    // frame time, which the second request reads once the running ones are known.
    Statement projectRows = db.prepare("SELECT projectno, enddate FROM projects WHERE "
                                       "userno = ? AND startdate <= ? "
                                       "ORDER BY projectno",
                                       userNo, today);
    Statement colourRows = db.prepare("SELECT projectno, colors FROM colorinfo WHERE "
                                      "userno = ? AND projectno <> 0",
                                      userNo);
    Statement s = db.prepare("SELECT taskno, projectno, done, duration, taskname, notes, rank FROM task "
                             "WHERE userno = ? AND finaltask = 'Y'",
                             userNo);
    db.runTogether({&projectRows, &colourRows, &s});

    std::map<Key, Project> projects;
    std::vector<Key> running;
    while (projectRows.step()) {
        const Key number = projectRows.getInt(0);
        const bool ended = projectRows.getText(1) < today;
        projects.emplace(number, Project{ended, {}, std::nullopt});
        if (!ended)
            running.push_back(number);
    }
    if (projects.empty()) {
        if (expect)
            expect(0);
        return;
    }

    while (colourRows.step()) {
        const auto project = projects.find(colourRows.getInt(0));
        if (project != projects.end() && !project->second.colour)
            project->second.colour = colourRows.getText(1);
    }
    for (const auto& [number, used] : usedTimeOf(db, userNo, today, running)) {
        const auto project = projects.find(number);
        if (project != projects.end())
            project->second.used = ParseDuration(used);
    }

    // The final tasks of the projects examined, read in the order of the
    // index and put in rank order here, project by project: cheaper than
    // having the engine sort them all. Only a task not done can be listed, so
    // only such a task keeps its texts, ready to be handed on.
    struct Final {
        long long rank;
        Key taskno;
        DurationValue duration;
        std::size_t texts; // its place in `texts`; NoTexts unless its done mark is "No"
    };
    constexpr std::size_t NoTexts = static_cast<std::size_t>(-1);
    struct Texts {
        std::string duration, taskname, notes;
    };
    // Kept where they were made, never moved while the list grows.
    std::deque<Texts> texts;
    struct Finals {
        const Project* project;
        std::vector<Final> tasks;
    };
    std::map<Key, Finals> finals;
    // A project's tasks mostly come one after another.
    Key lastProject = 0;
    std::vector<Final>* into = nullptr;
    while (s.step()) {
        const Key projectno = s.getInt(1);
        if (into == nullptr || projectno != lastProject) {
            const auto project = projects.find(projectno);
            lastProject = projectno;
            into = project == projects.end()
                       ? nullptr
                       : &finals.try_emplace(projectno, Finals{&project->second, {}}).first->second.tasks;
            if (into == nullptr)
                continue;
        }
        const std::string duration = s.getText(3);
        std::size_t place = NoTexts;
        if (s.getText(2) == "No") {
            place = texts.size();
            texts.push_back(Texts{PadDuration(duration), FieldText(s.getText(4), TaskNameChars),
                                  FieldText(s.getText(5), NotesChars)});
        }
        into->push_back(Final{s.getInt(6), s.getInt(0), SoundDuration(duration), place});
    }
    // The late ones, in the order they are listed.
    std::vector<std::pair<Key, const Final*>> late;
    for (auto& [projectno, list] : finals) {
        std::vector<Final>& tasks = list.tasks;
        const auto inOrder = [](const Final& a, const Final& b) {
            return a.rank != b.rank ? a.rank < b.rank : a.taskno < b.taskno;
        };
        if (!std::is_sorted(tasks.begin(), tasks.end(), inOrder))
            std::sort(tasks.begin(), tasks.end(), inOrder);
        const Project& project = *list.project;
        DurationValue cumulative;
        for (const Final& task : tasks) {
            if (!project.ended)
                cumulative = DurationSum(cumulative, task.duration);
            if (task.texts != NoTexts && (project.ended || DurationNotLess(project.used, cumulative)))
                late.emplace_back(projectno, &task);
        }
    }
    if (expect)
        expect(late.size());
    for (const auto& [projectno, task] : late) {
        Texts& text = texts[task->texts];
        visit(LateTask{task->taskno, projectno, projects.at(projectno).colour, "No", std::move(text.duration),
                       std::move(text.taskname), std::move(text.notes)});
    }
}

std::vector<LateTask> latetasks(Database& db, Key userNo, const std::string& today) {
    std::vector<LateTask> late;
    VisitLateTasks(
        db, userNo, today, [&late](LateTask&& task) { late.push_back(std::move(task)); },
        [&late](std::size_t count) { late.reserve(count); });
    return late;
}

} // namespace ostrel
