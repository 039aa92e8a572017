// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/heavydb.hpp"

#include "store/timetext.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace ostrel::bench {

namespace {

// splitmix64: small, and the same numbers on every machine and library
// (the standard distributions are not).
class Random {
public:
    // Any seed will do, zero included, because the state is moved on before it is mixed.
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: between(1, 7) is 1 + below(7). If high is less than low, the result
    // is low.
    int between(int low, int high) { return low + below(high - low + 1); }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them into 0 up to but
    // not including 1.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Draws one number whatever p is; 0 never succeeds and 1 always does.
    bool chance(double p) { return unit() < p; }
    template <class T, std::size_t N> const T& pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

private:
    std::uint64_t m_state;
};

// Arrays of a fixed size, because pick takes the number of choices from the type.
const std::array<const char*, 24> Verbs = {"Plan",    "Draft", "Review", "Build",   "Test",    "Order",
                                           "Fix",     "Write", "Check",  "Paint",   "Measure", "Call",
                                           "Prepare", "Clean", "Sort",   "Design",  "Print",   "Install",
                                           "Update",  "Book",  "Sketch", "Compare", "Repair",  "Translate"};
const std::array<const char*, 24> Nouns = {
    "kitchen", "report", "garden",   "budget",   "website", "invoice", "roof",     "chapter",
    "slides",  "fence",  "database", "brochure", "tiles",   "engine",  "contract", "lesson",
    "survey",  "poster", "shelf",    "server",   "letters", "figures", "windows",  "timetable"};
const std::array<const char*, 12> NoteWords = {"ask",   "before", "the",  "supplier", "after",  "lunch",
                                               "bring", "keys",   "call", "twice",    "budget", "draft"};

// Pads to two digits for numbers from 0: 7 gives "07" and 12 gives "12".
std::string Digits2(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// A reminder time as the reminder screen stores it: "09:30 AM", "12:05 PM".
std::string ReminderClock(int minuteOfDay) {
    const int hour = minuteOfDay / 60;
    const int minute = minuteOfDay % 60;
    // Hours 0 and 12 both show as 12. Minute 725 is hour 12, minute 5, so "12:05 PM"; minute 5
    // would be "12:05 AM".
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return Digits2(shown) + ":" + Digits2(minute) + (hour < 12 ? " AM" : " PM");
}

std::string DateOf(long long days) {
    return FormatDate(CivilFromDays(days));
}

// Turns a date into a day count, so that spans and offsets are plain arithmetic. Text that
// ParseDate refuses throws here instead of giving a wrong day.
long long DayOf(const std::string& date) {
    const auto parsed = ParseDate(date);
    if (!parsed)
        throw std::invalid_argument("not a date: " + date);
    return DaysFromCivil(*parsed);
}

// 1 is Sunday and 7 is Saturday, the numbering used by FramePlan and the weekly frame rows.
int WeekdayOf(long long days) {
    return WeekdayNumber(CivilFromDays(days));
}

std::string Colour(Random& random) {
    // A lower bound of 40 keeps every channel away from black.
    const int r = random.between(40, 255), g = random.between(40, 255), b = random.between(40, 255);
    // Packs red in the lowest byte: 255, 128 and 64 give 255 + 32768 + 4194304 = 4227327.
    return std::to_string(r + 256 * g + 65536 * b);
}

std::string TaskName(Random& random) {
    return std::string(random.pick(Verbs)) + " the " + random.pick(Nouns) + " " +
           std::to_string(random.between(1, 99));
}

std::string Notes(Random& random) {
    // About seven tasks or reminders in ten have no notes.
    if (!random.chance(0.3))
        return "";
    std::string notes = random.pick(Verbs);
    const int words = random.between(3, 12);
    for (int i = 0; i < words; ++i)
        notes += std::string(" ") + random.pick(NoteWords);
    return notes;
}

// Text as "hours:minutes" without padding, such as "1:0" or "2:45".
std::string Duration(Random& random) {
    if (random.chance(0.01))
        return "0:0";
    // Repeated entries weight the pick: one hour comes up three times in ten, six hours once in
    // ten.
    static const std::array<int, 10> hours = {0, 0, 1, 1, 1, 2, 2, 3, 4, 6};
    static const std::array<int, 4> minutes = {0, 15, 30, 45};
    int h = random.pick(hours);
    int m = random.pick(minutes);
    // Without this, one pick in twenty would be 0:0; the zero duration is meant to come only from
    // the rare case above.
    if (h == 0 && m == 0)
        m = 30;
    return std::to_string(h) + ":" + std::to_string(m);
}

// ---- Task trees ----

struct TaskNode {
    // Always smaller than the task's own index, since a parent is in the tree before its children.
    int parent = -1; // index in the tree; -1 for the root
    int depth = 0;
    // A final task is a leaf with a duration of its own; only tasks that are not final can be
    // parents.
    bool final = false;
    // Place among its siblings, counted from 1.
    int order = 0;
    int children = 0;
    std::string name, duration = "0:0", notes;
    double created = 0; // days; a child is always made after its parent
    int taskno = 0;
    int rank = 0; // as the ranking numbers it: final tasks 1, 2, 3 ... in outline order
    bool done = false;
    std::string donedate;
};

// The root (index 0) and `count` tasks under it. New tasks go mostly under
// recently made ones, often one level deeper than the last, so that trees
// reach the depth limit; about half are final.
std::vector<TaskNode> GrowTree(Random& random, int count) {
    std::vector<TaskNode> tree(1);
    // Holds indexes of tasks that are not final, oldest first. The root is never removed, so there
    // is always a parent to choose.
    std::vector<int> open{0}; // tasks that may still get subtasks
    tree.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        int parent;
        // 35% go under the newest open task, 45% under one of the 20 newest and 20% under any open
        // one. The first share builds depth, the last keeps old branches growing.
        const double how = random.unit();
        if (how < 0.35)
            parent = open.back();
        else if (how < 0.8)
            parent = open[open.size() - 1 -
                          static_cast<std::size_t>(
                              random.below(static_cast<int>(std::min<std::size_t>(open.size(), 20))))];
        else
            parent = open[static_cast<std::size_t>(random.below(static_cast<int>(open.size())))];
        TaskNode node;
        node.parent = parent;
        node.depth = tree[static_cast<std::size_t>(parent)].depth + 1;
        // A task at the depth limit must be final, otherwise it would enter open and could get
        // children below the limit. An upper task is final 42% of the time, so a small tree may
        // have no final task.
        node.final = node.depth >= MaxTaskDepth || random.chance(0.42);
        // The parent's count after the increment is also this task's order, so siblings are
        // numbered 1, 2, 3 without gaps.
        node.order = ++tree[static_cast<std::size_t>(parent)].children;
        node.name = TaskName(random);
        node.notes = Notes(random);
        if (node.final)
            node.duration = Duration(random);
        tree.push_back(std::move(node));
        // Reads the task from the tree because node has been moved from.
        if (!tree.back().final)
            open.push_back(static_cast<int>(tree.size()) - 1);
    }
    return tree;
}

// The final tasks in the order of the outline (the ranking's order).
std::vector<int> StreamOrder(const std::vector<TaskNode>& tree) {
    // Index order within each list is sibling order, because GrowTree appends children as it
    // numbers them.
    std::vector<std::vector<int>> children(tree.size());
    for (std::size_t i = 1; i < tree.size(); ++i)
        children[static_cast<std::size_t>(tree[i].parent)].push_back(static_cast<int>(i));
    std::vector<int> stream;
    // Each entry is a task and the position of its next child, a depth-first walk without
    // recursion. With A (not final) holding A1 and A2, then B beside A, the stream is A1, A2, B,
    // even if B was made before A2.
    std::vector<std::pair<int, std::size_t>> stack{{0, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        const auto& below = children[static_cast<std::size_t>(node)];
        if (next == below.size()) {
            stack.pop_back();
            continue;
        }
        // The position moves on before the push below, which may reallocate the stack and leave
        // node and next dangling.
        const int child = below[next++];
        if (tree[static_cast<std::size_t>(child)].final)
            stream.push_back(child);
        else
            stack.push_back({child, 0});
    }
    return stream;
}

// Depends on the finished tree: adding a task afterwards could shift every later rank. Tasks that
// are not final keep 0.
void RankTree(std::vector<TaskNode>& tree) {
    int rank = 0;
    for (int index : StreamOrder(tree))
        tree[static_cast<std::size_t>(index)].rank = ++rank;
}

// ---- Frames the checks accept ----

struct Span {
    long long start, end; // days, both included
};

// A frame before it gets its number. Exactly one of projectno and activityno is set, and weekday
// is filled in for single-date frames too, because FrameSpace files by it.
struct FramePlan {
    bool weekly;
    int weekday;    // 1 = Sunday
    long long date; // single-date frames
    int projectno;  // 0 for an activity's frame
    int activityno; // 0 for a project's frame
    // Hour slots of the day, both included: 9 and 11 cover three hours.
    int first, last;
};

// One user's frames. Two frames that share an hour slot may both stand only
// when they are single-date frames on different dates, or when they are on
// the same weekday and both belong to projects whose date ranges do not meet.
// That is stricter than each check alone, so the frames pass the checks in
// any order they are tried.
class FrameSpace {
public:
    // Keeps a reference, so the map must outlive this object and hold every project whose frames
    // are tested.
    explicit FrameSpace(const std::map<int, Span>& spans) : m_spans(spans) {}

    bool fits(const FramePlan& frame) const {
        // Frames on different weekdays cannot meet, so one list is enough to search.
        for (const FramePlan& other : m_byWeekday[static_cast<std::size_t>(frame.weekday)]) {
            // No common hour. 9 to 11 and 12 to 13 pass; 9 to 11 and 11 to 12 share slot 11 and go
            // on to the next tests.
            if (other.last < frame.first || other.first > frame.last)
                continue;
            // Two single dates clash only on the same day, whoever owns them.
            if (!other.weekly && !frame.weekly) {
                if (other.date == frame.date)
                    return false;
                continue;
            }
            // At least one of the two is weekly here. Two projects may still share the hour if
            // their date ranges never overlap; a project always meets its own range, so it cannot
            // double-book itself.
            if (other.projectno != 0 && frame.projectno != 0) {
                const Span& a = m_spans.at(other.projectno);
                const Span& b = m_spans.at(frame.projectno);
                if (a.end < b.start || b.end < a.start)
                    continue;
            }
            // Reached when an activity is involved, which has no date range to keep it apart, or
            // when the projects' ranges meet.
            return false;
        }
        return true;
    }
    // Does not test anything itself: call fits first, or the rule above no longer holds for the
    // frames returned.
    void add(const FramePlan& frame) {
        m_byWeekday[static_cast<std::size_t>(frame.weekday)].push_back(frame);
        m_frames.push_back(frame);
    }
    const std::vector<FramePlan>& frames() const { return m_frames; }

private:
    const std::map<int, Span>& m_spans;
    // Indexed by weekday 1 to 7; slot 0 is there so the number can be used unchanged.
    std::array<std::vector<FramePlan>, 8> m_byWeekday;
    // The same frames in the order they were accepted, which becomes their numbering.
    std::vector<FramePlan> m_frames;
};

// ---- The rows ----

struct ProjectPlan {
    // Assigned after all projects have been sorted by creation time; until then it has no meaning.
    int projectno;
    int userno;
    std::string name;
    Span span;
    // A day count with a fraction, on the same scale as the tasks' creation times.
    double created;
    std::vector<TaskNode> tree;
};

struct UserPlan {
    int userno;
    std::string name;
    // Targets for the generator. Tasks may differ by rounding, and frames may fall short when the
    // week is full.
    int projects, tasks, activities, frames, reminders;
};

// Turns the plans into rows. It neither numbers nor checks anything, so projects, tasks and ranks
// must be complete before they are handed over.
class Writer {
public:
    explicit Writer(Database& db) : m_db(db) {}

    void user(int userno, const std::string& name) {
        m_db.run("INSERT INTO userinfo (userno, username) VALUES (?, ?)", userno, name);
    }
    void project(const ProjectPlan& p, const std::string& colour) {
        m_db.run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno) VALUES (?, ?, ?, "
                 "?, ?)",
                 p.projectno, p.name, DateOf(p.span.start), DateOf(p.span.end), p.userno);
        // A colour row belongs to a project or an activity; the number that does not apply is 0.
        m_db.run("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (?, 0, ?, ?)",
                 p.projectno, colour, p.userno);
    }
    void activity(int activityno, const std::string& name, int userno, const std::string& colour) {
        m_db.run("INSERT INTO activity (activityno, activityname, userno) VALUES (?, ?, ?)", activityno, name,
                 userno);
        m_db.run("INSERT INTO colorinfo (projectno, activityno, colors, userno) VALUES (0, ?, ?, ?)",
                 activityno, colour, userno);
    }
    void task(const ProjectPlan& p, const TaskNode& t) {
        // The parent's number is read from the plan, so the whole tree must be numbered before its
        // first task is written.
        const int anterior = t.parent < 0 ? 0 : p.tree[static_cast<std::size_t>(t.parent)].taskno;
        // The root row stands for the project itself: it takes the project's name and has 0 for
        // both anterior and Torder.
        m_task.bindAll(t.taskno, t.parent < 0 ? p.name : t.name, p.projectno, anterior,
                       t.parent < 0 ? 0 : t.order, t.children, t.rank, std::string(t.final ? "Y" : "N"),
                       t.duration, t.depth, t.notes, p.userno, std::string(t.done ? "Yes" : "No"),
                       t.donedate);
        m_task.run();
        // One prepared statement serves all tasks, so it is made ready for the next set of values.
        m_task.reset();
    }
    void frame(int timeframeno, int userno, const FramePlan& f) {
        Statement& s = f.weekly ? m_weekly : m_single;
        // Both statements take the same seven values in the same order. Only the sixth differs:
        // the weekday number as text, or the date.
        s.bindAll(timeframeno, f.projectno, f.activityno, FrameTimeText(f.first), FrameTimeText(f.last),
                  f.weekly ? std::to_string(f.weekday) : DateOf(f.date), userno);
        s.run();
        s.reset();
    }

private:
    // Must stay above the statements: members are initialised in the order they are declared, and
    // the statements are prepared through it.
    Database& m_db;
    Statement m_task = m_db.prepare("INSERT INTO task (taskno, taskname, projectno, anterior, Torder, "
                                    "sumnext, rank, finaltask, duration, "
                                    "nextcounter, notes, spareno, userno, done, donedate) VALUES (?, ?, ?, "
                                    "?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)");
    Statement m_weekly =
        m_db.prepare("INSERT INTO timeframeweek (timeframeno, projectno, activityno, starttime, "
                     "endtime, day, userno) VALUES (?, ?, ?, ?, ?, ?, ?)");
    Statement m_single = m_db.prepare("INSERT INTO timeframesingle (timeframeno, projectno, activityno, "
                                      "starttime, endtime, Tdate, userno) VALUES (?, ?, ?, ?, ?, ?, ?)");
};

// Rounds to the nearest whole number but never goes below least. 8 activities at scale 0.1 are
// 0.8, so 1; 730 days at scale 0.01 are 7, raised to 28 by the caller's minimum.
int Scaled(double count, double scale, int least = 1) {
    return std::max(least, static_cast<int>(std::lround(count * scale)));
}

// Frames for one user: activities' weekly frames first (they are in the way
// of everything on their weekday), then the projects' weekly frames, then
// single-date frames up to the count.
std::vector<FramePlan> PlanFrames(Random& random, const std::map<int, Span>& spans,
                                  const std::vector<int>& activities, Span range, int count) {
    // Lives for this one user, so the frames of different users never block each other.
    FrameSpace space(spans);
    const auto tryAdd = [&](FramePlan frame) {
        if (!space.fits(frame))
            return false;
        space.add(frame);
        return true;
    };
    const auto hours = [&](FramePlan& frame, int longest) {
        const int length = random.between(1, longest);
        // Keeps frames between hour slots 6 and 21. A length of 3 allows starts from 6 to 19, and
        // a start at 19 ends at 21.
        frame.first = random.between(6, 22 - length);
        frame.last = frame.first + length - 1;
    };
    // Half of the count at most goes to weekly frames, activities and projects together, which
    // leaves the rest for single dates.
    const int weeklyBudget = count / 2;
    // A week holds only so many recurring hours: at any scale, no more
    // activities than at scale 1 have weekly frames.
    const std::size_t weeklyActivities = std::min<std::size_t>(activities.size(), 8);
    for (std::size_t a = 0; a < weeklyActivities; ++a) {
        const int activity = activities[a];
        const int wanted = random.between(1, 2);
        // i counts only accepted frames while tries counts every attempt, so a crowded week ends
        // the search after 40 tries with fewer frames than wanted.
        for (int i = 0, tries = 0;
             i < wanted && tries < 40 && static_cast<int>(space.frames().size()) < weeklyBudget; ++tries) {
            FramePlan frame{true, random.between(1, 7), 0, 0, activity, 0, 0};
            hours(frame, 2);
            if (tryAdd(frame))
                ++i;
        }
    }
    // The map is ordered by project number, so lower numbers choose first and later projects find
    // less room.
    for (const auto& [project, span] : spans) {
        const int wanted = random.between(1, 3);
        for (int i = 0, tries = 0;
             i < wanted && tries < 40 && static_cast<int>(space.frames().size()) < weeklyBudget; ++tries) {
            FramePlan frame{true, random.between(1, 7), 0, project, 0, 0, 0};
            hours(frame, 3);
            if (tryAdd(frame))
                ++i;
        }
    }
    std::vector<int> projects;
    for (const auto& entry : spans)
        projects.push_back(entry.first);
    // The cap on tries ends the loop when hardly any hour is free, so the result may hold fewer
    // frames than count. For 2000 frames it allows 200,000 tries.
    for (long long tries = 0; static_cast<int>(space.frames().size()) < count && tries < 100LL * count;
         ++tries) {
        FramePlan frame{false, 0, 0, 0, 0, 0, 0};
        // About four in five go to projects. A user without activities takes this branch every
        // time; at least one project is required, since the index is drawn from their list.
        if (activities.empty() || random.chance(0.8)) {
            frame.projectno =
                projects[static_cast<std::size_t>(random.below(static_cast<int>(projects.size())))];
            const Span& span = spans.at(frame.projectno);
            // The added 1 lets the last day of the range be drawn too.
            frame.date = span.start + random.below(static_cast<int>(span.end - span.start + 1));
        } else {
            frame.activityno =
                activities[static_cast<std::size_t>(random.below(static_cast<int>(activities.size())))];
            frame.date = range.start + random.below(static_cast<int>(range.end - range.start + 1));
        }
        // Derived from the date and needed by fits, which would otherwise search the wrong list.
        frame.weekday = WeekdayOf(frame.date);
        hours(frame, 3);
        // A refusal needs no handling: it only uses up one try.
        tryAdd(frame);
    }
    return space.frames();
}

// Reminders of the five kinds, with the popular times of day met often.
void WriteReminders(Database& db, Random& random, int userno, int count, Span range,
                    std::array<int, 5>& nextNumbers) {
    static const std::array<int, 6> popular = {8 * 60, 9 * 60, 9 * 60 + 30, 12 * 60, 18 * 60, 8 * 60 + 30};
    const auto clock = [&] {
        // Six in ten take a popular time. The rest fall on five-minute steps from 60 * 5 = 300, 5
        // AM, to 276 * 5 = 1380, 11 PM.
        return ReminderClock(random.chance(0.6) ? random.pick(popular) : random.between(5 * 12, 23 * 12) * 5);
    };
    const auto text = [&] { return std::string(random.pick(Verbs)) + " " + random.pick(Nouns); };
    const auto date = [&] {
        return range.start + random.below(static_cast<int>(range.end - range.start + 1));
    };
    for (int i = 0; i < count; ++i) {
        // One draw splits the kinds: 40% single, 15% daily, 25% weekly, 10% monthly and 10%
        // annual.
        const double kind = random.unit();
        if (kind < 0.4) {
            // Each kind has its own table and its own counter. The counters belong to the caller
            // and run on from user to user, so numbers stay unique within a table.
            db.run("INSERT INTO remindersingle (reminderno, reminder, notes, rdate, rtime, userno) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   nextNumbers[0]++, text(), Notes(random), DateOf(date()), clock(), userno);
        } else if (kind < 0.55) {
            // Drawn once and kept, because the end date is counted from it. The end may lie beyond
            // the plan's range.
            const long long first = date();
            db.run(
                "INSERT INTO reminderDaily (reminderno, reminder, notes, startdate, enddate, rtime, userno) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                nextNumbers[1]++, text(), Notes(random), DateOf(first), DateOf(first + random.between(7, 90)),
                clock(), userno);
        } else if (kind < 0.8) {
            db.run("INSERT INTO reminderweek (reminderno, reminder, notes, rweekday, rtime, userno) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   nextNumbers[2]++, text(), Notes(random), std::to_string(random.between(1, 7)), clock(),
                   userno);
        } else if (kind < 0.9) {
            // The day goes up to 31, so some of these reminders name a day that shorter months do
            // not have.
            db.run("INSERT INTO remindermonth (reminderno, reminder, notes, rday, rtime, userno) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   nextNumbers[3]++, text(), Notes(random), random.between(1, 31), clock(), userno);
        } else {
            // The day stops at 28, so it exists in every month, February included.
            db.run("INSERT INTO reminderannual (reminderno, reminder, notes, rmonth, rday, rtime, userno) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   nextNumbers[4]++, text(), Notes(random), Digits2(random.between(1, 12)),
                   random.between(1, 28), clock(), userno);
        }
    }
}

// Marks done, project by project, most of the first final tasks of the
// stream, as a user ticks off what the schedule gave.
void MarkDone(Random& random, std::vector<ProjectPlan*> projects, int count, long long lastDay) {
    // A Fisher-Yates shuffle: each place from the end swaps with one at or before it. It keeps the
    // marks from always going to the first projects when count runs out early.
    for (std::size_t i = projects.size(); i > 1; --i)
        std::swap(projects[i - 1], projects[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);
    int marked = 0;
    // Each pass goes a little further into every project. Tasks done in an earlier pass are
    // stepped over without using up reach, so the next pass starts where work is still open.
    while (marked < count) {
        bool any = false;
        for (ProjectPlan* project : projects) {
            if (marked >= count)
                break;
            const std::vector<int> stream = StreamOrder(project->tree);
            const int reach = random.between(5, 20);
            long long day = project->span.start;
            for (int k = 0, walked = 0;
                 k < static_cast<int>(stream.size()) && walked < reach && marked < count; ++k) {
                TaskNode& task = project->tree[static_cast<std::size_t>(stream[static_cast<std::size_t>(k)])];
                // Moves on 0 to 3 days per task, so within one pass the dates never go backwards.
                // They are capped at the project's end and at the plan's last day.
                day = std::min({day + random.between(0, 3), project->span.end, lastDay});
                if (task.done)
                    continue;
                ++walked;
                // One task in four is looked at but left open, which makes gaps in the finished
                // part as real use would.
                if (!random.chance(0.75))
                    continue;
                task.done = true;
                task.donedate = DateOf(day);
                ++marked;
                any = true;
            }
        }
        // A whole pass without a mark ends the work; otherwise a count above the number of final
        // tasks would loop for ever.
        if (!any)
            break;
    }
}

// Task numbers in the order the tasks were made, across all projects, as
// the program hands out the highest number plus one.
void NumberTasks(std::vector<ProjectPlan>& projects) {
    struct Made {
        double created;
        std::size_t project, index;
    };
    std::vector<Made> made;
    for (std::size_t p = 0; p < projects.size(); ++p)
        for (std::size_t i = 0; i < projects[p].tree.size(); ++i)
            made.push_back({projects[p].tree[i].created, p, i});
    // Stable, so tasks with equal times keep their project and tree order.
    std::stable_sort(made.begin(), made.end(),
                     [](const Made& a, const Made& b) { return a.created < b.created; });
    int next = 1;
    for (const Made& m : made)
        projects[m.project].tree[m.index].taskno = next++;
}

// Creation times along the project's first months, parents before children.
void DateTasks(Random& random, ProjectPlan& project) {
    const double length = static_cast<double>(project.span.end - project.span.start + 1);
    // Spreads the tasks over the first 60% of the project: 100 days and 60 tasks, root included,
    // give a step of one day.
    const double step = 0.6 * length / static_cast<double>(project.tree.size());
    // The jitter is less than half a step, so times rise strictly with the index: task 3 falls
    // between 3 and 3.5 steps, task 4 at 4 or later. As parents have smaller indexes, they stay
    // older than their children.
    for (std::size_t i = 0; i < project.tree.size(); ++i)
        project.tree[i].created = project.created + (static_cast<double>(i) + 0.5 * random.unit()) * step;
}

// Gathers the tasks of all projects and writes them by number, so rows of different projects lie
// mixed in the table, with each parent ahead of its children.
void InsertTasksInOrder(Writer& writer, const std::vector<ProjectPlan>& projects) {
    struct Row {
        int taskno;
        std::size_t project, index;
    };
    std::vector<Row> rows;
    for (std::size_t p = 0; p < projects.size(); ++p)
        for (std::size_t i = 0; i < projects[p].tree.size(); ++i)
            rows.push_back({projects[p].tree[i].taskno, p, i});
    // Task numbers are unique after NumberTasks, so a stable sort is not needed.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.taskno < b.taskno; });
    for (const Row& row : rows)
        writer.task(projects[row.project], projects[row.project].tree[row.index]);
}

Database Fresh(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    // SQLite could take a leftover rollback journal for one belonging to the new file and try to
    // replay it. Removing a file that does not exist is not an error.
    std::filesystem::remove(std::filesystem::path(file.string() + "-journal"));
    return Database(file);
}

} // namespace

// 9 gives "09 AM", 12 gives "12 PM" and 13 gives "01 PM". Takes an hour slot from 0 to 23.
std::string FrameTimeText(int hour) {
    if (hour < 12)
        return Digits2(hour) + " AM";
    return Digits2(hour == 12 ? 12 : hour - 12) + " PM";
}

void MakeHeavyDatabase(const std::filesystem::path& file, double scale, std::uint64_t seed) {
    // Checked before Fresh, so a bad scale does not cost the caller an existing file. The form of
    // the test also refuses NaN.
    if (!(scale > 0))
        throw std::invalid_argument("the scale must be above 0");
    Database db = Fresh(file);
    MakeHeavyDatabase(db, scale, seed);
}

// Plans everything in memory first and writes afterwards. The order of the steps matters: projects
// and trees, project numbers, task times, task numbers, done marks, then the rows. All numbers
// start at 1, so the database is expected to hold no plan yet.
void MakeHeavyDatabase(Database& db, double scale, std::uint64_t seed) {
    if (!(scale > 0))
        throw std::invalid_argument("the scale must be above 0");
    Random random(seed);
    const long long firstDay = DayOf("2024/01/01");
    // The range includes both ends, hence the minus 1: 730 days from 2024/01/01 end on 2025/12/30.
    const long long lastDay = firstDay + Scaled(730, scale, 28) - 1;
    const Span range{firstDay, lastDay};

    // User 1 carries the load and follows the scale. At 0.1 that is 5 projects, 2000 tasks, 1
    // activity, 200 frames and 50 reminders.
    std::vector<UserPlan> users{{1, "Heavy Planner", Scaled(50, scale, 2), Scaled(20000, scale, 20),
                                 Scaled(8, scale), Scaled(2000, scale, 10), Scaled(500, scale, 5)}};
    // Only the number of other users scales; each has the same small plan at every scale, so that
    // queries have foreign rows to pass over.
    const int others = Scaled(3, scale);
    for (int i = 0; i < others; ++i)
        users.push_back({i + 2, "Other Planner " + std::to_string(i + 1), 3, 150, 1, 20, 15});

    std::vector<ProjectPlan> projects;
    std::map<int, std::vector<int>> activitiesOf;
    std::map<int, std::string> projectColour, activityColour;
    // Runs on across users, so an activity number is never used twice.
    int nextActivity = 1;
    for (const UserPlan& user : users) {
        // Some long projects, more of a few months, some of a few weeks.
        std::vector<double> weights;
        // Where this user's projects begin in the shared list; weights[i] belongs to
        // projects[first + i]. This holds only while the list is unsorted, so sorting waits until
        // every user is planned.
        const std::size_t first = projects.size();
        for (int i = 0; i < user.projects; ++i) {
            // 20% run 270 to 720 days, 50% run 60 to 180 and 30% run 14 to 42.
            const double kind = random.unit();
            const long long wanted = kind < 0.2   ? random.between(270, 720)
                                     : kind < 0.7 ? random.between(60, 180)
                                                  : random.between(14, 42);
            // At small scales the range may be only 28 days, and a longer project would not fit in
            // it.
            const long long length = std::min(wanted, range.end - range.start + 1);
            // Every start that keeps the project inside the range is possible. In 730 days a
            // length of 700 leaves below(31), offsets 0 to 30, and offset 30 ends on the last day.
            const long long start =
                range.start + random.below(static_cast<int>(range.end - range.start + 2 - length));
            ProjectPlan project;
            project.userno = user.userno;
            project.name = "P" + Digits2(i + 1) + " " + random.pick(Verbs) + " " + random.pick(Nouns);
            project.span = {start, start + length - 1};
            // Projects are entered up to 20 days before they begin, so creation order differs from
            // start order.
            project.created = static_cast<double>(start) - random.between(0, 20);
            projects.push_back(std::move(project));
            // The first project outweighs the others by at least three to one. Among 50 it gets
            // about 30 of 300 parts, near 2000 of 20,000 tasks, which gives the benchmarks one
            // large tree.
            weights.push_back(i == 0 ? 30.0 : random.between(1, 10));
        }
        double total = 0;
        for (double w : weights)
            total += w;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // Rounding may move the user's total slightly, and each project has at least one task.
            // The root comes on top of this count.
            const int count = std::max(1, static_cast<int>(std::lround(user.tasks * weights[i] / total)));
            projects[first + i].tree = GrowTree(random, count);
            RankTree(projects[first + i].tree);
        }
        for (int i = 0; i < user.activities; ++i)
            activitiesOf[user.userno].push_back(nextActivity++);
    }
    // Project numbers in the order the projects were made, over all users.
    std::stable_sort(projects.begin(), projects.end(),
                     [](const ProjectPlan& a, const ProjectPlan& b) { return a.created < b.created; });
    // Must follow the sort and come before any row or frame, since both refer to projects by this
    // number.
    for (std::size_t i = 0; i < projects.size(); ++i)
        projects[i].projectno = static_cast<int>(i) + 1;
    for (ProjectPlan& project : projects)
        DateTasks(random, project);
    // Runs after every project is dated, because the numbering mixes tasks of all projects.
    NumberTasks(projects);

    for (const UserPlan& user : users) {
        // Pointers into projects, valid because the list no longer grows or moves from here on.
        std::vector<ProjectPlan*> own;
        for (ProjectPlan& project : projects)
            if (project.userno == user.userno)
                own.push_back(&project);
        MarkDone(random, own, user.userno == 1 ? Scaled(300, scale) : 5, lastDay);
    }

    // One transaction around all rows spares a commit for each insert, which would dominate the
    // time at this size.
    Transaction tx = db.transaction();
    Writer writer(db);
    for (const UserPlan& user : users)
        writer.user(user.userno, user.name);
    for (const ProjectPlan& project : projects)
        writer.project(project, Colour(random));
    for (const UserPlan& user : users)
        for (int activity : activitiesOf[user.userno])
            writer.activity(activity, "A" + Digits2(activity) + " " + random.pick(Nouns), user.userno,
                            Colour(random));
    InsertTasksInOrder(writer, projects);

    // Weekly and single frames are in separate tables and so are numbered separately, both across
    // all users.
    int weeklyNo = 1, singleNo = 1;
    std::array<int, 5> reminderNumbers = {1, 1, 1, 1, 1};
    for (const UserPlan& user : users) {
        // Only this user's ranges, keyed by project number: PlanFrames draws its projects from
        // this map and tests overlaps against it.
        std::map<int, Span> spans;
        for (const ProjectPlan& project : projects)
            if (project.userno == user.userno)
                spans.emplace(project.projectno, project.span);
        for (const FramePlan& frame :
             PlanFrames(random, spans, activitiesOf[user.userno], range, user.frames))
            writer.frame(frame.weekly ? weeklyNo++ : singleNo++, user.userno, frame);
        WriteReminders(db, random, user.userno, user.reminders, range, reminderNumbers);
    }
    // Shortcuts were made on the first start long ago.
    db.run("INSERT INTO SC (scno, scflag) VALUES (1, 1)");
    // Last of all, after the final insert, so the plan is stored as a whole.
    tx.commit();
}

void MakeStreamDatabase(const std::filesystem::path& file, const std::string& day, int days, int tasks) {
    // The seed depends only on the number of tasks, so different days or ranges do not change it.
    Random random(static_cast<std::uint64_t>(tasks) * 7919 + 1);
    const long long today = DayOf(day);
    ProjectPlan project;
    project.projectno = 1;
    project.userno = 1;
    project.name = "Stream";
    // The project began the given number of days before today and runs 30 days past it, so today
    // always lies inside when days is not negative.
    project.span = {today - days, today + 30};
    project.tree = GrowTree(random, tasks);
    RankTree(project.tree);
    // With a single project, tree order already puts parents before children, so no creation times
    // are needed for the numbering.
    for (std::size_t i = 0; i < project.tree.size(); ++i)
        project.tree[i].taskno = static_cast<int>(i) + 1;

    Database db = Fresh(file);
    Transaction tx = db.transaction();
    Writer writer(db);
    writer.user(1, "Stream Planner");
    writer.project(project, "8454016");
    for (const TaskNode& task : project.tree)
        writer.task(project, task);
    int number = 1;
    // Monday to Friday, hour slots 9 to 11, repeating through the whole project.
    for (int weekday = 2; weekday <= 6; ++weekday)
        writer.frame(number++, 1, FramePlan{true, weekday, 0, 1, 0, 9, 11});
    const long long length = project.span.end - project.span.start + 1;
    for (int i = 0; i < 20; ++i) {
        // Places 20 frames in the middle of equal slices. With days at 369 the length is 400,
        // giving offsets 10, 30, 50 and so on up to 390.
        const long long date = project.span.start + (2 * i + 1) * length / 40;
        // Slots 13 to 17 in turn, clear of the weekly slots 9 to 11. The frames are not run
        // through FrameSpace, so these hours must stay apart by hand.
        const int hour = 13 + i % 5;
        writer.frame(i + 1, 1, FramePlan{false, WeekdayOf(date), date, 1, 0, hour, hour});
    }
    tx.commit();
}

HeavyFacts ReadHeavyFacts(Database& db) {
    HeavyFacts facts;
    // The user with the most tasks, or the lowest number on a tie; 0 when there are no tasks. The
    // facts about projects and days below concern this user only.
    facts.userNo = static_cast<int>(
        db.queryInt("SELECT userno FROM task GROUP BY userno ORDER BY COUNT(*) DESC, userno LIMIT 1")
            .value_or(0));
    {
        Statement s = db.prepare("SELECT projectno, COUNT(*) FROM task WHERE userno = ? GROUP BY projectno "
                                 "ORDER BY COUNT(*) DESC, projectno LIMIT 1",
                                 facts.userNo);
        if (s.step()) {
            facts.largestProject = static_cast<int>(s.getInt(0));
            // Includes the project's root row, which is stored as a task as well.
            facts.largestProjectTasks = static_cast<int>(s.getInt(1));
        }
    }
    std::map<int, Span> spans;
    {
        Statement s =
            db.prepare("SELECT projectno, startdate, enddate FROM projects WHERE userno = ?", facts.userNo);
        // DayOf throws on a date it cannot read, so a damaged range stops here instead of
        // distorting the days.
        while (s.step())
            spans.emplace(static_cast<int>(s.getInt(0)), Span{DayOf(s.getText(1)), DayOf(s.getText(2))});
    }
    // Without projects there is no range to walk and begin() below would be invalid. The days and
    // totals then keep their initial values.
    if (spans.empty())
        return facts;
    if (const auto largest = spans.find(facts.largestProject); largest != spans.end()) {
        facts.largestProjectStart = DateOf(largest->second.start);
        facts.largestProjectEnd = DateOf(largest->second.end);
    }
    long long first = spans.begin()->second.start, last = spans.begin()->second.end;
    for (const auto& [number, span] : spans) {
        first = std::min(first, span.start);
        last = std::max(last, span.end);
    }
    // Frames per weekday for each project, zero where none is counted. Activity frames gather
    // under project 0, which is never looked up.
    std::map<int, std::array<int, 8>> weeklyByProject;
    {
        Statement s = db.prepare("SELECT projectno, day FROM timeframeweek WHERE userno = ?", facts.userNo);
        // The mask keeps the index within the eight slots whatever number the text holds.
        while (s.step())
            ++weeklyByProject[static_cast<int>(s.getInt(0))]
                             [static_cast<std::size_t>(LeadingNumber(s.getText(1)) & 7)];
    }
    // Counts by project and date, so that several frames on one day add up.
    std::map<std::pair<int, long long>, int> singles;
    {
        Statement s =
            db.prepare("SELECT projectno, Tdate FROM timeframesingle WHERE userno = ?", facts.userNo);
        while (s.step())
            ++singles[{static_cast<int>(s.getInt(0)), DayOf(s.getText(1))}];
    }
    // Starting values that any real day beats, so the first candidate is always taken.
    int mostActive = -1, mostFrames = -1, fewestActive = 1 << 30, fewestFrames = 1 << 30;
    // Visits every day of the range and every project on it. The frames are counted in memory
    // beforehand, so no query runs inside the loop.
    for (long long day = first; day <= last; ++day) {
        int active = 0, frames = 0;
        const int weekday = WeekdayOf(day);
        for (const auto& [number, span] : spans) {
            // A project outside its dates does not count, and neither do its weekly frames on that
            // day.
            if (span.start > day || span.end < day)
                continue;
            ++active;
            const auto weekly = weeklyByProject.find(number);
            if (weekly != weeklyByProject.end())
                frames += weekly->second[static_cast<std::size_t>(weekday)];
            const auto single = singles.find({number, day});
            if (single != singles.end())
                frames += single->second;
        }
        // Active projects decide first and frames break ties: 13 projects without a frame beat 12
        // with five. On a full tie the earlier day stays.
        if (active > mostActive || (active == mostActive && frames > mostFrames)) {
            mostActive = active;
            mostFrames = frames;
            facts.busiestDay = DateOf(day);
        }
        // The quiet day must still have something to lay out, so days with no project or no frame
        // are passed over.
        if (active >= 1 && frames >= 1 &&
            (active < fewestActive || (active == fewestActive && frames < fewestFrames))) {
            fewestActive = active;
            fewestFrames = frames;
            facts.quietDay = DateOf(day);
        }
    }
    // No day had both a project and a frame, so the first day stands in and the field is never
    // empty.
    if (facts.quietDay.empty())
        facts.quietDay = DateOf(first);
    facts.firstDay = DateOf(first);
    facts.lastDay = DateOf(last);
    // Two weeks before the end, or the first day when the whole range is shorter than that.
    facts.lateDay = DateOf(std::max(first, last - 14));
    // From here on the totals cover all users, unlike the facts above.
    facts.projects = static_cast<int>(db.queryInt("SELECT COUNT(*) FROM projects").value_or(0));
    facts.tasks = static_cast<int>(db.queryInt("SELECT COUNT(*) FROM task").value_or(0));
    facts.frames = static_cast<int>(db.queryInt("SELECT (SELECT COUNT(*) FROM timeframeweek) + "
                                                "(SELECT COUNT(*) FROM timeframesingle)")
                                        .value_or(0));
    facts.reminders = static_cast<int>(
        db.queryInt("SELECT (SELECT COUNT(*) FROM remindersingle) + (SELECT COUNT(*) FROM reminderDaily) + "
                    "(SELECT COUNT(*) FROM reminderweek) + (SELECT COUNT(*) FROM remindermonth) + "
                    "(SELECT COUNT(*) FROM reminderannual)")
            .value_or(0));
    return facts;
}

} // namespace ostrel::bench
