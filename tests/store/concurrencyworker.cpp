// SPDX-License-Identifier: GPL-3.0-or-later
// concurrency_worker CONNECTION WORKER SEED OPERATIONS LOG: one of several
// clients writing at once to the same server database for the user "Team".
// It adds and deletes subtasks, orders and ranks them, adds and deletes time
// frames of its own activity ("Worker WORKER") and reminders, and ticks its
// final tasks done, choosing at random (SEED). It touches only what it made
// (names starting "wWORKER-") besides the projects' roots and ranks, so that
// what it wrote can be checked afterwards: each change that reported success
// is one line of LOG ("task+ NAME", "task- NAME", "done NAME Yes", "frame+
// KEY", "frame- KEY", "reminder+ NAME", "reminder- NAME"), in order. A change
// the server refused (another client's transaction got in the way) must have
// changed nothing and is not logged. The last line ("figures ...") counts
// the operations, those done, declined (nothing to do, or a check said no),
// refused and run again, and the refusals by operation. Any other error ends
// it with status 2.

#include "reminders/reminders.hpp"
#include "schedules/done.hpp"
#include "store/database.hpp"
#include "tasks/ranking.hpp"
#include "tasks/taskedit.hpp"
#include "timeframes/framechecks.hpp"
#include "users/users.hpp"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace ostrel;

namespace {

// Runs a random series of plan changes as one client among several and logs those that succeeded.
// main opens the connection and the log and calls step once per operation; step picks an action
// and hands it to attempt, which sorts the outcome into done, declined or refused. An action
// writes its log line only after the change was reported done, so the log can be replayed against
// the database. Refusals arrive either as a notice, sorted by judge, or as a DbError caught in
// attempt; other errors go up to main and end the run.
enum class Result { Done, Declined, Refused };

// These are the server's own message texts for a transaction that lost against another, looked for
// anywhere in the text since a notice may wrap them.
bool refusedText(const std::string& text) {
    return text.find("could not serialize") != std::string::npos ||
           text.find("deadlock detected") != std::string::npos ||
           text.find("duplicate key value") != std::string::npos;
}

// No notice means the change went through. A notice quoting a server conflict is a refusal, and
// one with any other text is a check that said no.
Result judge(const std::optional<Notice>& notice) {
    if (!notice)
        return Result::Done;
    return refusedText(notice->text) ? Result::Refused : Result::Declined;
}

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// An hour slot as the frame screen writes it: "09 AM", "12 PM", "03 PM".
std::string hourText(int hour) {
    // Noon and midnight both leave remainder 0 and are shown as 12: 12 gives "12 PM", 15 gives "03
    // PM", 0 gives "12 AM".
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return two(shown) + (hour < 12 ? " AM" : " PM");
}

class Worker {
public:
    Worker(Database& db, int worker, unsigned seed, std::ofstream& log)
        : m_db(db), m_prefix("w" + std::to_string(worker) + "-"), m_random(seed), m_log(log) {
        // Both rows must have been stored before the worker starts. A lookup that finds nothing
        // gives 0, and the check below turns that into an error that ends the program.
        m_user = FindUserNo(db, "Team").value_or(0);
        m_activity = db.queryInt("SELECT activityno FROM activity WHERE activityname = ?",
                                 "Worker " + std::to_string(worker))
                         .value_or(0);
        if (m_user == 0 || m_activity == 0)
            throw std::runtime_error("the user Team or the activity Worker " + std::to_string(worker) +
                                     " is missing");
    }

    void step(int index) {
        // The draw is from 0 to 11, so the number of cases is an action's weight: adding a subtask
        // has 3 chances in 12, deleting one has 1. Adding outweighs deleting for tasks and frames,
        // so there is usually something to work on.
        switch (pick(12)) {
        case 0:
        case 1:
        case 2:
            attempt("add subtask", [&] { return addSubtask(index); });
            break;
        case 3:
            attempt("delete subtask", [&] { return deleteSubtask(); });
            break;
        case 4:
            attempt("order", [&] { return order(); });
            break;
        case 5:
            // ranking gives no result that is looked at here, so it counts as done unless it
            // throws. It writes no log line.
            attempt("ranking", [&] {
                ranking(m_db, m_user, project());
                return Result::Done;
            });
            break;
        case 6:
            attempt("tick done", [&] { return tick(); });
            break;
        case 7:
        case 8:
            attempt("add frame", [&] { return addFrame(); });
            break;
        case 9:
            attempt("delete frame", [&] { return deleteFrame(); });
            break;
        case 10:
            attempt("add reminder", [&] { return addReminder(index); });
            break;
        default:
            attempt("delete reminder", [&] { return deleteReminder(); });
            break;
        }
    }

    void figures() {
        // Looking up a result that never occurred adds it to the map with 0, so the line always
        // has the same fields.
        m_log << "figures operations " << m_operations << ", done " << m_counts[Result::Done] << ", declined "
              << m_counts[Result::Declined] << ", refused " << m_counts[Result::Refused] << ", retries "
              << m_db.retries();
        // The map is sorted by name; its first entry opens the bracket and later ones follow a
        // comma, as in " (refused: add frame 2, order 1)". With no refusals there is no bracket at
        // all.
        for (const auto& [what, count] : m_refusedBy)
            m_log << (what == m_refusedBy.begin()->first ? " (refused: " : ", ") << what << " " << count;
        m_log << (m_refusedBy.empty() ? "\n" : ")\n");
    }

private:
    // Counts the operation before running it. A refusal is counted the same way whether fn
    // returned it or threw it.
    template <class Fn> void attempt(const char* what, Fn&& fn) {
        ++m_operations;
        Result result;
        try {
            result = fn();
        } catch (const DbError& error) {
            // The text is tried as well, for a conflict that neither of the two flags reports.
            // Anything else is thrown on and reaches main, so the figures line is not written.
            if (!error.isSerializationFailure() && !error.isDuplicateKey() && !refusedText(error.what()))
                throw;
            result = Result::Refused;
        }
        ++m_counts[result];
        if (result == Result::Refused)
            ++m_refusedBy[what];
    }

    std::size_t pick(std::size_t below) {
        // Both ends of the distribution are included, hence below - 1. below must be at least 1,
        // since 0 would wrap to a huge upper end.
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(m_random);
    }

    struct Row {
        std::int64_t number;
        std::string text;
    };
    // The statement must have exactly two placeholders, the user and then the name pattern, and
    // select a number and a text in that order.
    std::vector<Row> pairs(const std::string& sql) {
        std::vector<Row> all;
        Statement rows = m_db.prepare(sql, m_user, m_prefix + "%");
        while (rows.step())
            all.push_back({rows.getInt(0), rows.getText(1)});
        return all;
    }
    // One of the rows, or number 0 when there is none.
    Row any(const std::string& sql) {
        const std::vector<Row> all = pairs(sql);
        // The empty case is settled before pick, which needs at least one row to choose from.
        return all.empty() ? Row{0, {}} : all[pick(all.size())];
    }
    Key project() {
        // The worker makes no projects of its own; the name condition takes the pattern that pairs
        // passes as its second value. The order makes the choice depend on the draw alone.
        const std::vector<Row> all = pairs("SELECT projectno, projectname FROM projects WHERE userno = ? AND "
                                           "projectname NOT LIKE ? ORDER BY projectno");
        // The plan must hold at least one project, as there is no check for an empty list here.
        return all[pick(all.size())].number;
    }
    // A task that is no longer there gives project 0.
    Key projectOf(Key task) {
        return m_db.queryInt("SELECT projectno FROM task WHERE taskno = ?", task).value_or(0);
    }

    Result addSubtask(int index) {
        // Under a project's root, shared with the other clients, or under a task of its own.
        std::int64_t parent = 0;
        // Half the time a task of its own is looked for. If the draw says no or no task fits,
        // parent stays 0 and the step below takes a project's root instead.
        if (pick(2) == 0)
            parent = any("SELECT taskno, taskname FROM task WHERE userno = ? AND finaltask = 'N' AND "
                         "nextcounter < 9 AND anterior <> 0 AND taskname LIKE ?")
                         .number;
        if (parent == 0)
            parent = m_db.queryInt("SELECT taskno FROM task WHERE anterior = 0 AND projectno = ?", project())
                         .value_or(0);
        // A step number is used once, so step 7 of worker 1 makes "w1-t7" and no name comes twice;
        // the replayed log relies on that.
        const std::string name = m_prefix + "t" + std::to_string(index);
        const Result result = judge(
            AddSubtask(m_db, m_user, projectOf(parent), parent,
                       {name, pick(2) == 0, std::to_string(pick(4)), std::to_string(5 * pick(12)), ""}));
        // Logged after the result is known: a refused or declined subtask must leave no line, or
        // the check would look for it.
        if (result == Result::Done)
            m_log << "task+ " << name << "\n";
        return result;
    }

    Result deleteSubtask() {
        const Row task = any("SELECT taskno, taskname FROM task WHERE userno = ? AND taskname LIKE ?");
        if (task.number == 0)
            return Result::Declined;
        // Only this client adds below its own tasks: the subtree stays as read.
        std::vector<Row> gone{task};
        // The list grows while it is walked, level by level, until no row has children left. An
        // index is used because push_back may move the elements.
        for (std::size_t i = 0; i < gone.size(); ++i) {
            Statement children =
                m_db.prepare("SELECT taskno, taskname FROM task WHERE anterior = ?", gone[i].number);
            while (children.step())
                gone.push_back({children.getInt(0), children.getText(1)});
        }
        const Key project = projectOf(task.number);
        TaskRecord bare;
        bare.taskno = task.number;
        // If the task cannot be read, a record with nothing but its number goes on, and
        // DeleteSubtask gives the answer.
        const TaskRecord shown = ReadTask(m_db, m_user, project, task.number).value_or(bare);
        const Result result = judge(DeleteSubtask(m_db, m_user, project, shown));
        // Deleting takes the whole subtree, so each name gathered above gets a line. With the top
        // name alone, the replay would still expect the tasks below it.
        if (result == Result::Done)
            for (const Row& row : gone)
                m_log << "task- " << row.text << "\n";
        return result;
    }

    Result order() {
        const Row task = any("SELECT taskno, taskname FROM task WHERE userno = ? AND taskname LIKE ?");
        if (task.number == 0)
            return Result::Declined;
        const Key project = projectOf(task.number);
        TaskRecord bare;
        bare.taskno = task.number;
        const TaskRecord shown = ReadTask(m_db, m_user, project, task.number).value_or(bare);
        // The wanted place is "1", "2" or "3", drawn without regard to how many siblings there
        // are, so a declined request is part of the mix.
        const OrderOutcome outcome = SetOrder(m_db, m_user, project, shown, std::to_string(1 + pick(3)));
        // A move counts as done. Otherwise the notice decides, and an outcome with no notice
        // counts as done too. Orders are not logged, because the final check does not compare
        // them.
        return outcome.kind == OrderOutcome::Kind::Moved ? Result::Done : judge(outcome.notice);
    }

    Result tick() {
        // Only tasks with finaltask 'Y' are picked for ticking.
        const Row task =
            any("SELECT taskno, taskname FROM task WHERE userno = ? AND finaltask = 'Y' AND taskname LIKE ?");
        if (task.number == 0)
            return Result::Declined;
        // The new state is drawn without looking at the old one, so a task may be set to what it
        // already is.
        const bool done = pick(2) == 0;
        // SetTaskDone is given the state as it is stored now, so it is read just before the call.
        Statement line = m_db.prepare("SELECT done FROM task WHERE taskno = ?", task.number);
        if (!line.step())
            return Result::Declined;
        // Whatever notice comes back counts as declined, and no line is written.
        if (SetTaskDone(m_db, m_user, {task.number, task.text, line.getText(0)}, done, "2026/03/05"))
            return Result::Declined;
        // The state comes last because the replay splits at the last space.
        m_log << "done " << task.text << " " << (done ? "Yes" : "No") << "\n";
        return Result::Done;
    }

    // What a frame of its own activity holds, as the check reads it back.
    std::string frameKey(bool weekly, std::int64_t number) {
        // The text must match the query in the concurrency test character for character, since it
        // is compared there as a whole. The two kinds are in separate tables, so the W or S also
        // tells apart equal times.
        Statement row =
            m_db.prepare(weekly ? "SELECT 'W ' || day || ' ' || starttime || ' ' || endtime FROM "
                                  "timeframeweek WHERE timeframeno = ?"
                                : "SELECT 'S ' || Tdate || ' ' || starttime || ' ' || endtime FROM "
                                  "timeframesingle WHERE timeframeno = ?",
                         number);
        // No other client touches this activity, so a missing row means the run itself went wrong.
        // This is not a DbError, so attempt lets it pass and the program ends.
        if (!row.step())
            throw std::runtime_error("a frame stored a moment ago is gone");
        return row.getText(0);
    }

    Result addFrame() {
        const bool weekly = pick(2) == 0;
        // Starts run from 6 to 19, and the end is the same hour or the next one, so the latest end
        // is 20, written "08 PM".
        const int start = 6 + static_cast<int>(pick(14));
        const std::string from = hourText(start), to = hourText(start + static_cast<int>(pick(2)));
        const FrameOwner owner{'A', m_activity};
        const FrameAdd add =
            weekly ? AddWeeklyDay(m_db, m_user, owner, 1 + static_cast<int>(pick(7)), from, to,
                                  EnglishWeekdayNames)
                   : AddSingleFrame(m_db, m_user, owner, "2026/03/" + two(1 + static_cast<int>(pick(28))),
                                    from, to, EnglishWeekdayNames);
        // A number of 0 means nothing was stored, and only then does the notice matter. A frame
        // that was stored is logged even if a notice came with it.
        if (add.stored == 0)
            return add.notice ? judge(add.notice) : Result::Declined;
        // The key is read back from the stored row, not put together from the input, so it has the
        // form the database gives the times.
        m_log << "frame+ " << frameKey(weekly, add.stored) << "\n";
        return Result::Done;
    }

    Result deleteFrame() {
        const bool weekly = pick(2) == 0;
        // Frames have no name to carry the worker's prefix; they are found by its own activity
        // instead, which keeps the clients apart.
        Statement frames =
            m_db.prepare(weekly ? "SELECT timeframeno FROM timeframeweek WHERE activityno = ?"
                                : "SELECT timeframeno FROM timeframesingle WHERE activityno = ?",
                         m_activity);
        std::vector<std::int64_t> all;
        while (frames.step())
            all.push_back(frames.getInt(0));
        if (all.empty())
            return Result::Declined;
        const std::int64_t frame = all[pick(all.size())];
        // Read before the deletion, because afterwards there is no row left to build the key from.
        const std::string key = frameKey(weekly, frame);
        const Result result = judge(DeleteFrame(m_db, m_user, weekly, frame, {'A', m_activity}));
        if (result == Result::Done)
            m_log << "frame- " << key << "\n";
        return result;
    }

    Result addReminder(int index) {
        ReminderEntry entry;
        entry.kind = ReminderKind::Single;
        // The letter r sets reminders apart from tasks, which use t: step 7 of worker 1 would make
        // "w1-r7".
        entry.reminder = m_prefix + "r" + std::to_string(index);
        entry.date = "2026/03/" + two(1 + static_cast<int>(pick(28)));
        // Times run from "01:00" to "12:55" in steps of five minutes, with both parts padded to
        // two digits.
        entry.timeBox = two(1 + static_cast<int>(pick(12))) + ":" + two(static_cast<int>(5 * pick(12)));
        entry.ampm = pick(2) == 0 ? "AM" : "PM";
        const AddReminderResult added = AddReminder(m_db, m_user, entry);
        // As with frames, 0 means nothing was stored, and without a notice that is simply
        // declined.
        if (added.stored == 0)
            return added.notice ? judge(added.notice) : Result::Declined;
        m_log << "reminder+ " << entry.reminder << "\n";
        return Result::Done;
    }

    Result deleteReminder() {
        const Row reminder =
            any("SELECT reminderno, reminder FROM remindersingle WHERE userno = ? AND reminder LIKE ?");
        if (reminder.number == 0)
            return Result::Declined;
        // The reminder is read first because DeleteReminder takes what was shown, not just a
        // number. Nothing to show, or a notice from the deletion, counts as declined.
        const std::optional<ReminderShown> shown =
            ReadReminder(m_db, m_user, ReminderKind::Single, reminder.number, "2026/03/01");
        if (!shown || DeleteReminder(m_db, m_user, ReminderKind::Single, *shown, "", "2026/03/01"))
            return Result::Declined;
        m_log << "reminder- " << reminder.text << "\n";
        return Result::Done;
    }

    // The connection and the log are references owned by main, which creates both before the
    // worker, so they outlive it.
    Database& m_db;
    std::string m_prefix;
    std::mt19937 m_random;
    std::ofstream& m_log;
    Key m_user = 0;
    Key m_activity = 0;
    int m_operations = 0;
    std::map<Result, int> m_counts;
    // Holds only operations that were refused at least once; figures takes an empty map to mean
    // there were none.
    std::map<std::string, int> m_refusedBy;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: concurrency_worker CONNECTION WORKER SEED OPERATIONS LOG\n");
        return 2;
    }
    try {
        Database db(StoreLocation::Server(argv[1]));
        // Opening the file empties it, so a log left by an earlier run is not added to.
        std::ofstream log(argv[5]);
        Worker worker(db, std::stoi(argv[2]), static_cast<unsigned>(std::stoul(argv[3])), log);
        const int operations = std::stoi(argv[4]);
        // Counting starts at 1, and the number goes into the names of the tasks and reminders made
        // in that step.
        for (int i = 1; i <= operations; ++i)
            worker.step(i);
        worker.figures();
        log.flush();
        // A stream remembers a failed write, so after the flush this also catches a line lost
        // earlier. Such a log must not pass for a complete one, hence status 2.
        return log ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "concurrency_worker: %s\n", error.what());
        return 2;
    }
}
