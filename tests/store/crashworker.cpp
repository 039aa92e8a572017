// SPDX-License-Identifier: GPL-3.0-or-later
// crash_worker FILE SEED: works on the database FILE without end, choosing
// its writes at random (SEED), until it is killed. It says "ready" once the
// file is open. With --server CONNINFO in place of FILE it works on a server
// database instead. The crash test kills it at random moments and checks what is
// left; an error of its own ends it with status 2 and the message on stderr.

#include "projects/projects.hpp"
#include "reminders/reminders.hpp"
#include "schedules/daily.hpp"
#include "schedules/done.hpp"
#include "store/database.hpp"
#include "tasks/ranking.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framechecks.hpp"
#include "users/users.hpp"

#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <vector>

using namespace ostrel;

namespace {

// Does an endless run of small random changes to a plan, for a test that kills the process at any
// moment. Main opens the database, reports that it is ready and calls step until an exception or a
// kill ends it. A step settles on a current user, then picks one kind of action and calls the
// program's own functions for it. The helpers share that user and one random generator, so step
// must set m_user before it calls those that read it. Rows are read afresh before a write, as a
// screen would have shown them.
class Worker {
public:
    Worker(Database& db, unsigned seed) : m_db(db), m_random(seed) {}

    void step() {
        // Adds at most one user a step. On an empty database this gives the line below a user to
        // pick from, as pick cannot choose among none.
        if (numbers("SELECT userno FROM userinfo").size() < 2)
            AddUser(m_db, "User" + std::to_string(pick(100000)));
        const std::vector<int> users = numbers("SELECT userno FROM userinfo");
        m_user = users[pick(users.size())];
        // The values are 0 to 16. Adding a subtask has three of them, so it is tried three times
        // as often as deleting one.
        switch (pick(17)) {
        case 0:
            // The limits on counts in these cases keep the plan small however long the worker
            // runs. The end month is 3 to 8, so one leading zero is enough.
            if (count("projects") < 6)
                AddProject(m_db, m_user, "P" + std::to_string(pick(1000)), "2026/03/01",
                           "2026/0" + std::to_string(3 + pick(6)) + "/28");
            break;
        case 1:
            if (count("activity") < 4)
                AddActivity(m_db, m_user, "A" + std::to_string(pick(1000)));
            break;
        case 2:
        case 3:
        case 4:
            // The parent is chosen before the count is looked at, so a random number may be used
            // up even when the user already has 40 tasks and nothing is added.
            if (const int parent = any("SELECT taskno FROM task WHERE userno = ? AND finaltask = 'N' AND "
                                       "nextcounter < 9");
                parent != 0 && count("task") < 40)
                AddSubtask(m_db, m_user, projectOf(parent), parent,
                           {"T" + std::to_string(pick(1000)), pick(2) == 0, std::to_string(pick(5)),
                            std::to_string(pick(60)), "n"});
            break;
        case 5:
            // The callback answers true to any Notice without looking at it, since nobody is there
            // to be asked.
            if (const int task = subtask())
                SaveSubtask(m_db, m_user, projectOf(task), shownTask(task),
                            {"S" + std::to_string(pick(1000)), pick(2) == 0, "1", "30", ""},
                            [](const Notice&) { return true; });
            break;
        case 6:
            if (const int task = subtask())
                DeleteSubtask(m_db, m_user, projectOf(task), shownTask(task));
            break;
        case 7:
            if (const int task = subtask())
                SetOrder(m_db, m_user, projectOf(task), shownTask(task), std::to_string(1 + pick(4)));
            break;
        case 8:
            if (const int project = any("SELECT projectno FROM projects WHERE userno = ?"))
                ranking(m_db, m_user, project);
            break;
        case 9: {
            FrameEntry entry;
            entry.weekly = true;
            // The start is 1 to 10 and the end is the same hour or the next: 10 can give 10 to 11,
            // or 10 to 10. With each day set one time in three, an entry without any day also
            // occurs.
            const int start = 1 + static_cast<int>(pick(10));
            entry.hours = {two(start), "AM", two(start + static_cast<int>(pick(2))), "AM"};
            for (bool& day : entry.days)
                day = pick(3) == 0;
            if (const auto owner = frameOwner())
                ValidateFrame(m_db, m_user, *owner, entry, EnglishWeekdayNames);
            break;
        }
        case 10: {
            // Start and end are the same hour here, and the day stops at 28.
            const int hour = 1 + static_cast<int>(pick(10));
            if (const auto owner = frameOwner())
                AddSingleFrame(m_db, m_user, *owner, "2026/03/" + two(1 + static_cast<int>(pick(28))),
                               two(hour) + " PM", two(hour) + " PM", EnglishWeekdayNames);
            break;
        }
        case 11:
            if (const int frame = any("SELECT timeframeno FROM timeframeweek WHERE userno = ?"))
                DeleteFrame(m_db, m_user, true, frame, frameOwnerOf(frame));
            break;
        case 12: {
            ReminderEntry entry;
            entry.kind = ReminderKind::Weekly;
            entry.reminder = "R" + std::to_string(pick(1000));
            for (bool& day : entry.weekdays)
                day = pick(2) == 0;
            // The hour is 1 to 9, which gives 01:15 to 09:15.
            entry.timeBox = "0" + std::to_string(1 + pick(9)) + ":15";
            entry.ampm = "PM";
            if (count("reminderweek") < 30)
                AddReminder(m_db, m_user, entry);
            break;
        }
        case 13:
            if (const int task = any("SELECT taskno FROM task WHERE userno = ? AND finaltask = 'Y'"))
                SetTaskDone(m_db, m_user, shownLine(task), pick(2) == 0, "2026/03/05");
            break;
        case 14:
            // One time in three it is a project's turn. If the user has none, the step does
            // nothing and does not turn to the activities instead.
            if (pick(3) == 0) {
                if (const int project = any("SELECT projectno FROM projects WHERE userno = ?"))
                    DeleteEntries(m_db, m_user, EntryKind::Project,
                                  shownEntries(EntryKind::Project, project));
            } else if (const int activity = any("SELECT activityno FROM activity WHERE userno = ?")) {
                DeleteEntries(m_db, m_user, EntryKind::Activity, shownEntries(EntryKind::Activity, activity));
            }
            break;
        case 15:
            // Tried in about one step of 68. The deleted user stays in m_user only until the next
            // step picks again.
            if (pick(4) == 0)
                DeleteUser(m_db, m_user);
            break;
        case 16:
            GatherDayReminders(m_db, m_user, "2026/03/" + two(1 + static_cast<int>(pick(28))));
            break;
        default:
            break;
        }
    }

private:
    // Gives 0 to below - 1. The argument must be at least 1: with 0 the subtraction wraps round to
    // the largest number, and the result would be far outside any list.
    std::size_t pick(std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(m_random);
    }
    static std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    std::vector<int> numbers(const std::string& sql) {
        std::vector<int> all;
        Statement rows = m_db.prepare(sql);
        // The user is bound only when the query has a place for it, and at most one place is
        // filled.
        if (sql.find('?') != std::string::npos)
            rows.bind(1, m_user);
        while (rows.step())
            all.push_back(static_cast<int>(rows.getInt(0)));
        // The statement is finished and destroyed on return, so no read is still open when the
        // caller goes on to write.
        return all;
    }
    // One of the current user's rows the query lists, or 0 when there is none.
    int any(const std::string& sql) {
        const std::vector<int> all = numbers(sql);
        return all.empty() ? 0 : all[pick(all.size())];
    }
    int count(const std::string& table) {
        // A table name cannot be bound as a parameter, so it is joined into the text. The callers
        // in step pass fixed names.
        return static_cast<int>(
            m_db.queryInt("SELECT COUNT(*) FROM " + table + " WHERE userno = ?", m_user).value_or(0));
    }
    int projectOf(int task) {
        return static_cast<int>(
            m_db.queryInt("SELECT projectno FROM task WHERE taskno = ?", task).value_or(0));
    }
    // A row whose anterior is 0 is left out, so saving, deleting and reordering do not pick it.
    int subtask() { return any("SELECT taskno FROM task WHERE userno = ? AND anterior <> 0"); }
    // A row as a screen reads it before it names the row in a write.
    TaskRecord shownTask(int task) {
        TaskRecord bare;
        bare.taskno = task;
        // When nothing can be read, the record carries the number alone and its other fields keep
        // their defaults.
        return ReadTask(m_db, m_user, projectOf(task), task).value_or(bare);
    }
    DoneLine shownLine(int task) {
        Statement row = m_db.prepare("SELECT taskname, done FROM task WHERE taskno = ?", task);
        return row.step() ? DoneLine{task, row.getText(0), row.getText(1)} : DoneLine{task, "", ""};
    }
    std::vector<ListEntry> shownEntries(EntryKind kind, int number) {
        for (const ListEntry& entry : ListEntries(m_db, m_user, kind))
            if (entry.number == number)
                return {entry};
        // An entry that is not listed gives an empty list, which the caller passes on as it is.
        return {};
    }
    FrameOwner frameOwnerOf(int frame) {
        Statement row =
            m_db.prepare("SELECT projectno, activityno FROM timeframeweek WHERE timeframeno = ?", frame);
        if (!row.step())
            return {'P', 0};
        // A projectno of 0 means that the frame belongs to an activity: projectno 0 with
        // activityno 4 gives A and 4.
        return row.getInt(0) != 0 ? FrameOwner{'P', row.getInt(0)} : FrameOwner{'A', row.getInt(1)};
    }
    std::optional<FrameOwner> frameOwner() {
        // A user without projects falls through to the activities, but not the other way round:
        // one with projects only gets no owner about half the time.
        if (pick(2) == 0) {
            if (const int project = any("SELECT projectno FROM projects WHERE userno = ?"))
                return FrameOwner{'P', project};
        }
        if (const int activity = any("SELECT activityno FROM activity WHERE userno = ?"))
            return FrameOwner{'A', activity};
        return std::nullopt;
    }

    Database& m_db;
    std::mt19937 m_random;
    int m_user = 0;
};

} // namespace

int main(int argc, char** argv) {
    // The server form has one argument more, which moves the seed from position 2 to position 3.
    const bool server = argc == 4 && std::string(argv[1]) == "--server";
    if (argc != 3 && !server) {
        std::fprintf(stderr, "usage: crash_worker FILE SEED | crash_worker --server CONNINFO SEED\n");
        return 2;
    }
    try {
        Database db(server ? StoreLocation::Server(argv[2]) : StoreLocation::File(argv[1]));
        // A seed that is not a number makes stoul throw, and the handler below reports it.
        Worker worker(db, static_cast<unsigned>(std::stoul(argv[server ? 3 : 2])));
        std::printf("ready\n");
        // Output to a pipe is buffered, so without the flush the waiting process would not see the
        // word.
        std::fflush(stdout);
        for (;;)
            worker.step();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crash_worker: %s\n", error.what());
        return 2;
    }
}
