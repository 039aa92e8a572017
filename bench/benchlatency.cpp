// SPDX-License-Identifier: GPL-3.0-or-later
// ostrel_bench_latency: every hot path and every screen's load (the reads and
// writes the screen makes as it opens) on a PostgreSQL server reached through
// a proxy that adds a round trip of 0, 1, 10 and 30 ms, beside the same path
// on the file store; with the requests each one sends.

#include "bench/benchsupport.hpp"
#include "bench/delayproxy.hpp"
#include "bench/heavydb.hpp"

#include "projects/projects.hpp"
#include "reminders/due.hpp"
#include "reminders/reminders.hpp"
#include "schedules/daily.hpp"
#include "schedules/forecast.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "schedules/reports.hpp"
#include "store/pgengine.hpp"
#include "tasks/ranking.hpp"
#include "tasks/screenload.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/framegrids.hpp"
#include "timeframes/timefigures.hpp"
#include "timeframes/weekinput.hpp"
#include "timeframes/weeks.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace ostrel::bench {
// Declared by hand because no header carries it; if the parameters in benchlatencyweek.cpp change,
// this line must follow, or the program fails to link.
void PaintTheWeek(Database& db, Key userNo, const std::string& day); // benchlatencyweek.cpp
}

using namespace ostrel;
using namespace ostrel::bench;

namespace {

// One set of arguments for all the paths on both stores. main fills it from the file database, so
// the user and project numbers reach the matching rows on the server only if both databases number
// their rows alike.
struct Where {
    Key user = 0, project = 0;
    std::string day;     // the busiest day
    std::string late;    // the late tasks' day
    std::string running; // a day while the largest project runs
};

// The database is a parameter of run, not a capture, so the same closure measures the file store
// and each delayed connection.
struct LoadPath {
    std::string label;
    bool screen; // a screen's load rather than a hot path
    std::function<void(Database&, const Where&)> run;
};

// The order here is the order of the printed lines, and main pairs paths[i] with rows[i]. Labels
// are padded to 30 characters but not cut, so a longer one pushes its line's figures to the right.
std::vector<LoadPath> LoadPaths() {
    return {
        {"LayDay, busiest day", false, [](Database& db, const Where& w) { LayDay(db, w.user, w.day); }},
        {"latetasks", false, [](Database& db, const Where& w) { latetasks(db, w.user, w.late); }},
        {"LateTasksReportHtml", false,
         [](Database& db, const Where& w) { LateTasksReportHtml(db, w.user, w.late, EnglishWeekdayNames); }},
        {"Outline, largest project", false,
         [](Database& db, const Where& w) { ReadOutline(db, w.user, w.project); }},
        {"Needed and available", false,
         [](Database& db, const Where& w) { ProjectTimeFigures(db, w.user, w.project, w.running); }},
        {"Week painting, busy week", false,
         [](Database& db, const Where& w) { PaintTheWeek(db, w.user, w.day); }},
        {"Weekly frame grid", false,
         [](Database& db, const Where& w) {
             PaintWeekGrid(db, w.user, {'P', w.project});
         }},
        {"Single-date frame grid", false,
         [](Database& db, const Where& w) {
             PaintSingleGrid(db, w.user, {'P', w.project}, WeekOfDate(w.running));
         }},
        {"Weekly frame check", false,
         [](Database& db, const Where& w) {
             // The hour is fixed and the answer is dropped, so a check that finds a conflict is
             // timed just like one that finds none.
             AddWeeklyDayConflict(db, w.user, {'P', w.project}, 3, "02 AM", "02 AM", EnglishWeekdayNames);
         }},
        {"Single-date frame check", false,
         [](Database& db, const Where& w) {
             SingleFrameConflict(db, w.user, {'P', w.project}, w.running, "02 AM", "02 AM",
                                 EnglishWeekdayNames);
         }},
        {"DueReminders, one minute", false,
         [](Database& db, const Where& w) { DueReminders(db, w.user, w.day, 9, 0); }},
        {"Day screen load", true,
         [](Database& db, const Where& w) {
             GatherDayReminders(db, w.user, w.day);
             LayDay(db, w.user, w.day);
         }},
        {"Reminder screen load", true,
         [](Database& db, const Where& w) {
             ReminderList(db, w.user, ReminderKind::Single, EnglishWeekdayNames);
         }},
        {"Task screen load", true,
         [](Database& db, const Where& w) { LoadTaskScreen(db, w.user, w.project, w.running); }},
        {"Time-frame screen load", true,
         [](Database& db, const Where& w) {
             // The grid is the same call as in "Single-date frame grid", so this line contains
             // that path's requests on top of those of LoadFrameScreen.
             LoadFrameScreen(db, w.user, w.project, w.running);
             PaintSingleGrid(db, w.user, {'P', w.project}, WeekOfDate(w.running));
         }},
        {"Weekly schedule load", true, [](Database& db, const Where& w) { PaintTheWeek(db, w.user, w.day); }},
    };
}

// A database of its own on the server, dropped again at the end.
class ServerDatabase {
public:
    // The process number in the name keeps two runs on one server apart. The first DROP clears a
    // database left behind by an earlier process that had the same number. If CREATE fails, the
    // constructor throws and the destructor does not run.
    explicit ServerDatabase(std::string server)
        : m_server(std::move(server)), m_name("ostrel_latency_" + std::to_string(::getpid())) {
        PgEngine admin(m_server);
        admin.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        admin.exec("CREATE DATABASE " + m_name);
    }
    // Drops over a fresh connection to the original conninfo, since PostgreSQL refuses to drop the
    // database a session is connected to. The DbError is caught here because an exception leaving
    // a destructor would end the program.
    ~ServerDatabase() {
        try {
            PgEngine admin(m_server);
            admin.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        } catch (const DbError&) {
            // A server that went away took the database with it.
        }
    }
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;
    // Appended last so that it overrides a dbname already in the string, as libpq takes the later
    // of two equal keywords. The string therefore has to be in keyword=value form.
    std::string conninfo() const { return m_server + " dbname=" + m_name; }

private:
    std::string m_server, m_name;
};

// Needs at least one run, since an empty list has no middle; main passes three or more. With an
// even count it takes the upper of the two middle times: for 4 runs, index 2, the third smallest.
double MedianMillis(Database& db, const LoadPath& path, const Where& where, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        path.run(db, where);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// The order is that of the table's columns and of Row::delayed. The "1ms/file" column reads
// delayed[1], so 1 has to stay in second place.
constexpr int Delays[] = {0, 1, 10, 30}; // the added round trip, ms

} // namespace

int main(int argc, char** argv) {
    try {
        BenchOptions options = TakeOptions(argc, argv);
        if (!options.server)
            throw std::invalid_argument("--server CONNINFO is needed");
        // With three runs a single slow one cannot be the median: 5, 40 and 6 ms give 6.
        const int runs = std::max(options.runs, 3);
        ScratchFolder scratch;
        const auto file = scratch.path() / "kelvane.mdb";
        PlaceHeavyDatabase(options, file);
        ServerDatabase server(*options.server);
        {
            // Filled straight on the server, not through the proxy, and in a block of its own so
            // that this connection is closed before the measuring starts.
            Database db(StoreLocation::Server(server.conninfo()));
            MakeHeavyDatabase(db, options.scale);
        }

        Database fileDb(file);
        const HeavyFacts facts = ReadHeavyFacts(fileDb);
        // The day halfway between the project's start and end, counted in whole days: day numbers
        // 100 and 131 give 115. ParseDate's result is dereferenced unchecked, so both facts have
        // to be valid dates.
        const long long start = DaysFromCivil(*ParseDate(facts.largestProjectStart));
        const long long end = DaysFromCivil(*ParseDate(facts.largestProjectEnd));
        const Where where{facts.userNo, facts.largestProject, facts.busiestDay, facts.lateDay,
                          FormatDate(CivilFromDays((start + end) / 2))};
        const std::vector<LoadPath> paths = LoadPaths();

        struct Row {
            std::uint64_t roundTrips = 0;
            double file = 0;
            std::vector<double> delayed;
        };
        std::vector<Row> rows(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // One untimed run first, as on the server below, so that neither store is measured on
            // its first run.
            paths[i].run(fileDb, where);
            rows[i].file = MedianMillis(fileDb, paths[i], where, runs);
        }
        // Declared after server, so it is destroyed before the database is dropped.
        DelayProxy proxy(ProxyTarget(server.conninfo()), std::chrono::microseconds(0));
        for (const int delay : Delays) {
            proxy.setRoundTrip(std::chrono::milliseconds(delay));
            // A new connection for each delay, opened after the delay is set. Statements prepared
            // on the previous connection do not carry over, which is why each path is run again
            // untimed below.
            Database db(StoreLocation::Server(ThroughProxy(server.conninfo(), proxy.port())));
            for (std::size_t i = 0; i < paths.size(); ++i) {
                // Once untimed: a screen opened before has its statements prepared.
                paths[i].run(db, where);
                // Counted on the second run, so the requests that prepare statements for the first
                // time stay out of the figure.
                const std::uint64_t before = db.roundTrips();
                paths[i].run(db, where);
                // Overwritten at each delay, so the table shows the count from the last one, 30
                // ms.
                rows[i].roundTrips = db.roundTrips() - before;
                rows[i].delayed.push_back(MedianMillis(db, paths[i], where, runs));
            }
        }

        std::cout << "Round trips and time (ms, median of " << runs << ") on " << facts.projects
                  << " projects, " << facts.tasks << " tasks, " << facts.frames << " frames, "
                  << facts.reminders
                  << " reminders, with the round trip to the server made longer by a proxy\n";
        std::cout << std::left << std::setw(30) << "path or screen load" << std::right << std::setw(6)
                  << "trips" << std::setw(9) << "file";
        for (const int delay : Delays)
            std::cout << std::setw(9) << (std::to_string(delay) + " ms");
        std::cout << std::setw(10) << "1ms/file" << '\n';
        std::optional<std::ofstream> table;
        if (options.table)
            table.emplace(*options.table);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const Row& row = rows[i];
            std::cout << std::left << std::setw(30) << paths[i].label << std::right << std::setw(6)
                      << row.roundTrips << std::setw(9) << Fixed(row.file, 2);
            for (double ms : row.delayed)
                std::cout << std::setw(9) << Fixed(ms, 2);
            // How many times slower the path is at a 1 ms round trip than on the file: 12 ms
            // against 3 ms prints 4.00. A file time of zero prints 0.00 instead of dividing by it.
            std::cout << std::setw(10) << Fixed(row.file > 0 ? row.delayed[1] / row.file : 0, 2) << '\n';
            // Tab-separated, without a heading line: kind, label, requests, file time, then one
            // time per delay in the order of Delays, with four decimals where the screen has two.
            if (table) {
                *table << (paths[i].screen ? "screen" : "path") << '\t' << paths[i].label << '\t'
                       << row.roundTrips << '\t' << Fixed(row.file, 4);
                for (double ms : row.delayed)
                    *table << '\t' << Fixed(ms, 4);
                *table << '\n';
            }
        }
        return 0;
    } catch (const std::exception& error) {
        // Because the exception is caught here, the stack is unwound first, and a ServerDatabase
        // already made is dropped on a failed run too.
        std::cerr << "ostrel_bench_latency: " << error.what() << '\n';
        return 1;
    }
}
