// SPDX-License-Identifier: GPL-3.0-or-later
// ostrel_bench: makes the heavy database, measures the hot paths on it beside
// the plain reading of the rows each path needs, and, with --complexity, how
// the paths grow with a project's age and its number of tasks.

#include "bench/benchsupport.hpp"
#include "bench/heavydb.hpp"

#include "reminders/due.hpp"
#include "schedules/daily.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "schedules/reports.hpp"
#include "schedules/weekgrid.hpp"
#include "store/pgengine.hpp"
#include "tasks/ranking.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/framegrids.hpp"
#include "timeframes/timefigures.hpp"
#include "timeframes/weekinput.hpp"
#include "timeframes/weeks.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

using namespace ostrel;
using namespace ostrel::bench;

namespace {

// ---- Baselines: the same SELECTs, rows read, nothing computed ----

bool IsRead(const std::string& sql) {
    std::size_t at = sql.find_first_not_of(" \t\r\n(");
    if (at == std::string::npos)
        return false;
    std::string word;
    while (at < sql.size() && std::isalpha(static_cast<unsigned char>(sql[at])))
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[at++])));
    return word == "SELECT" || word == "WITH";
}

// The reads the routine runs, with their parameters written in.
std::vector<std::string> RecordReads(Database& db, const std::function<void()>& routine) {
    std::vector<std::string> reads;
    db.traceStatements([&reads](const std::string& sql) {
        if (IsRead(sql))
            reads.push_back(sql);
    });
    routine();
    db.traceStatements({});
    return reads;
}

void ReadRows(Database& db, const std::vector<std::string>& reads) {
    for (const std::string& sql : reads) {
        Statement rows = db.prepare(sql);
        const int columns = rows.columnCount();
        while (rows.step())
            for (int column = 0; column < columns; ++column) {
                std::string value = rows.getText(column);
                benchmark::DoNotOptimize(value);
            }
    }
}

// ---- One hot path ----

struct HotPath {
    std::string label;
    std::function<void()> run;
    std::function<void()> before; // untimed, before every run (may be empty)
};

// `traced` is the same path on a file of the same rows: the reads are found
// there (a server cannot report them) and replayed on `db` as the baseline.
void RegisterPath(Database& db, const HotPath& path, std::vector<std::string>& labels, Database& tracedDb,
                  const HotPath& traced) {
    if (traced.before)
        traced.before();
    auto reads = std::make_shared<std::vector<std::string>>(RecordReads(tracedDb, traced.run));
    benchmark::RegisterBenchmark(path.label.c_str(),
                                 [path](benchmark::State& state) {
                                     for (auto _ : state) {
                                         if (path.before) {
                                             state.PauseTiming();
                                             path.before();
                                             state.ResumeTiming();
                                         }
                                         path.run();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((path.label + " [baseline]").c_str(),
                                 [&db, reads](benchmark::State& state) {
                                     for (auto _ : state)
                                         ReadRows(db, *reads);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    labels.push_back(path.label);
}

template <class T> void Keep(T&& value) {
    benchmark::DoNotOptimize(value);
}

// The order change the ranking follows: the first and the last subtask of
// the root trade places, and back on the next call, so every call finds the
// ranks of the whole project out of date.
std::function<void()> SwapEnds(Database& db, Key userNo, Key projectNo) {
    TaskTree tree = TaskTree::read(db, userNo, projectNo);
    const TaskRecord* root = tree.root();
    if (!root)
        return {};
    const auto children = tree.children(root->taskno);
    if (children.size() < 2)
        return {};
    const Key first = children.front()->taskno, last = children.back()->taskno;
    const int firstOrder = children.front()->order, lastOrder = children.back()->order;
    auto swapped = std::make_shared<bool>(false);
    return [&db, first, last, firstOrder, lastOrder, swapped] {
        *swapped = !*swapped;
        Transaction tx = db.transaction();
        db.run("UPDATE task SET Torder = ? WHERE taskno = ?", *swapped ? lastOrder : firstOrder, first);
        db.run("UPDATE task SET Torder = ? WHERE taskno = ?", *swapped ? firstOrder : lastOrder, last);
        tx.commit();
    };
}

struct FrameSlot {
    int day = 1;
    std::string start = "12 AM", end = "12 AM";
};

// A weekly slot the checks let the project have, so that a check reads
// everything and finds nothing; the last one tried when every slot is taken.
FrameSlot FreeWeeklySlot(Database& db, Key userNo, Key projectNo) {
    FrameSlot slot;
    for (int day = 1; day <= 7; ++day)
        for (int hour = 6; hour < 23; ++hour) {
            slot = {day, FrameTimeText(hour), FrameTimeText(hour)};
            if (!AddWeeklyDayConflict(db, userNo, {'P', projectNo}, day, slot.start, slot.end,
                                      EnglishWeekdayNames))
                return slot;
        }
    return slot;
}

FrameSlot FreeSingleSlot(Database& db, Key userNo, Key projectNo, const std::string& date) {
    FrameSlot slot;
    for (int hour = 0; hour < 24; ++hour) {
        slot = {0, FrameTimeText(hour), FrameTimeText(hour)};
        if (!SingleFrameConflict(db, userNo, {'P', projectNo}, date, slot.start, slot.end,
                                 EnglishWeekdayNames))
            return slot;
    }
    return slot;
}

std::string Middle(const std::string& first, const std::string& last) {
    const long long a = DaysFromCivil(*ParseDate(first)), b = DaysFromCivil(*ParseDate(last));
    return FormatDate(CivilFromDays((a + b) / 2));
}

std::vector<HotPath> HotPaths(Database& db, const HeavyFacts& facts) {
    const int user = facts.userNo;
    const int project = facts.largestProject;
    // The task and frame screens are looked at while the largest project runs.
    const std::string today = Middle(facts.largestProjectStart, facts.largestProjectEnd);
    const auto busyWeek = WeekOfDate(facts.busiestDay);
    const std::string year = facts.busiestDay.substr(0, 4);
    const int week = weekfind(facts.busiestDay);
    const FrameSlot weekly = FreeWeeklySlot(db, user, project);
    const FrameSlot single = FreeSingleSlot(db, user, project, today);
    const FrameOwner owner{'P', project};
    const std::string busiest = facts.busiestDay, quiet = facts.quietDay, late = facts.lateDay;
    Database* d = &db;

    return {
        {"LayDay, quiet day", [=] { Keep(LayDay(*d, user, quiet)); }, {}},
        {"LayDay, busiest day", [=] { Keep(LayDay(*d, user, busiest)); }, {}},
        {"Day screen load (reminders + placement)",
         [=] {
             Keep(GatherDayReminders(*d, user, busiest));
             Keep(LayDay(*d, user, busiest));
         },
         {}},
        {"Week painting with legends, busy week", [=] { Keep(PaintWeek(*d, user, busyWeek)); }, {}},
        {"WeeklyReportHtml, busy week",
         [=] { Keep(WeeklyReportHtml(*d, user, year, week, EnglishWeekdayNames)); },
         {}},
        {"latetasks, near the end of the range", [=] { Keep(latetasks(*d, user, late)); }, {}},
        {"LateTasksReportHtml", [=] { Keep(LateTasksReportHtml(*d, user, late, EnglishWeekdayNames)); }, {}},
        {"ranking after an order change, largest project", [=] { ranking(*d, user, project); },
         SwapEnds(db, user, project)},
        {"Outline, largest project", [=] { Keep(ReadOutline(*d, user, project)); }, {}},
        {"Needed and available, largest project",
         [=] { Keep(ProjectTimeFigures(*d, user, project, today)); },
         {}},
        {"TimeframeTimeneed, largest project",
         [=] { Keep(TimeframeTimeneed(*d, user, project, today)); },
         {}},
        {"Weekly frame grid, largest project", [=] { Keep(PaintWeekGrid(*d, user, owner)); }, {}},
        {"Single-date frame grid, busy week", [=] { Keep(PaintSingleGrid(*d, user, owner, busyWeek)); }, {}},
        {"Weekly frame conflict check",
         [=] {
             Keep(AddWeeklyDayConflict(*d, user, owner, weekly.day, weekly.start, weekly.end,
                                       EnglishWeekdayNames));
         },
         {}},
        {"Single-date frame conflict check",
         [=] {
             Keep(SingleFrameConflict(*d, user, owner, today, single.start, single.end, EnglishWeekdayNames));
         },
         {}},
        {"DueReminders, one minute", [=] { Keep(DueReminders(*d, user, busiest, 9, 0)); }, {}},
        {"DueRemindersBetween, a day's catch-up",
         [=] { Keep(DueRemindersBetween(*d, user, busiest, 0, 1439)); },
         {}},
    };
}

// ---- Growth ----

// Projects of one month to thirty years, and of a hundred to a hundred
// thousand tasks; each file is made once and kept open.
class StreamFiles {
public:
    explicit StreamFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    static constexpr const char* Day = "2030/06/12"; // a Wednesday: one weekly frame and the rest

    Database& get(int days, int tasks) {
        const auto key = std::make_pair(days, tasks);
        auto found = m_open.find(key);
        if (found != m_open.end())
            return *found->second;
        const auto file = m_folder / ("stream-" + std::to_string(days) + "-" + std::to_string(tasks) + ".db");
        MakeStreamDatabase(file, Day, days, tasks);
        return *m_open.emplace(key, std::make_unique<Database>(file)).first->second;
    }

private:
    std::filesystem::path m_folder;
    std::map<std::pair<int, int>, std::unique_ptr<Database>> m_open;
};

struct Growth {
    std::string label;
    bool byTasks; // otherwise by days since the project's start
    std::function<void(Database&)> run;
    std::function<void(Database&)> before; // untimed, before every run (may be empty)
};

constexpr int FixedTasks = 400;
constexpr int FixedDays = 365;
const std::vector<int> DaySizes = {30, 91, 365, 1826, 3652, 10957};
const std::vector<int> TaskSizes = {100, 1000, 10000, 100000};

std::vector<Growth> GrowthPaths() {
    const std::string day = StreamFiles::Day;
    return {
        {"LayDay by days since start", false, [day](Database& db) { Keep(LayDay(db, 1, day)); }, {}},
        {"usedtm by days since start", false, [day](Database& db) { Keep(usedtm(db, 1, 1, day)); }, {}},
        {"latetasks by days since start", false, [day](Database& db) { Keep(latetasks(db, 1, day)); }, {}},
        {"TimeframeTimeneed by days since start",
         false,
         [day](Database& db) { Keep(TimeframeTimeneed(db, 1, 1, day)); },
         {}},
        {"LayDay by tasks", true, [day](Database& db) { Keep(LayDay(db, 1, day)); }, {}},
        {"latetasks by tasks", true, [day](Database& db) { Keep(latetasks(db, 1, day)); }, {}},
        {"Outline by tasks", true, [](Database& db) { Keep(ReadOutline(db, 1, 1)); }, {}},
        {"Needed and available by tasks",
         true,
         [day](Database& db) { Keep(ProjectTimeFigures(db, 1, 1, day)); },
         {}},
        {"ranking after an order change by tasks", true, [](Database& db) { ranking(db, 1, 1); },
         [](Database& db) {
             // The swap of the file's own root subtasks, made once per file.
             static std::map<Database*, std::function<void()>> swaps;
             auto& swap = swaps[&db];
             if (!swap)
                 swap = SwapEnds(db, 1, 1);
             if (swap)
                 swap();
         }},
    };
}

std::vector<int> Sizes(const Growth& growth, bool smoke) {
    std::vector<int> sizes = growth.byTasks ? TaskSizes : DaySizes;
    if (smoke)
        sizes.resize(2);
    return sizes;
}

void RegisterGrowth(StreamFiles& files, const Growth& growth, bool smoke) {
    auto* registered =
        benchmark::RegisterBenchmark(growth.label.c_str(), [&files, growth](benchmark::State& state) {
            const int n = static_cast<int>(state.range(0));
            Database& db = growth.byTasks ? files.get(FixedDays, n) : files.get(n, FixedTasks);
            // One run untimed: the largest sizes run only once or twice, and
            // should not be measured with the file's pages still on the disk.
            if (growth.before)
                growth.before(db);
            growth.run(db);
            for (auto _ : state) {
                if (growth.before) {
                    state.PauseTiming();
                    growth.before(db);
                    state.ResumeTiming();
                }
                growth.run(db);
            }
            state.SetComplexityN(n);
        });
    for (int n : Sizes(growth, smoke))
        registered->Arg(n);
    registered->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oAuto);
    if (!smoke)
        registered->MinTime(0.2);
}

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

int RunGrowth(const BenchOptions& options, ScratchFolder& scratch, Collector& collector) {
    StreamFiles files(scratch.path());
    const std::vector<Growth> growths = GrowthPaths();
    for (const Growth& growth : growths)
        RegisterGrowth(files, growth, options.smoke);
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::ofstream table;
    if (options.table)
        table.open(*options.table);
    std::cout << "\nHow the paths grow (time at the smallest and the largest size, fitted order)\n";
    for (const Growth& growth : growths) {
        const std::vector<int> sizes = Sizes(growth, options.smoke);
        const auto low = collector.millis(growth.label + "/" + std::to_string(sizes.front()));
        const auto high = collector.millis(growth.label + "/" + std::to_string(sizes.back()));
        const auto fit = collector.fit(growth.label);
        if (!low || !high || !fit)
            continue;
        const std::string unit = growth.byTasks ? " tasks" : " days";
        std::cout << "  " << growth.label << ": " << Fixed(*low, 3) << " ms at " << sizes.front() << unit
                  << ", " << Fixed(*high, 3) << " ms at " << sizes.back() << unit << " (x"
                  << Fixed(*high / *low, 1) << " for x" << sizes.back() / sizes.front() << "), fit "
                  << fit->bigO << '\n';
        if (table)
            table << "growth\t" << growth.label << '\t' << sizes.front() << '\t' << sizes.back() << '\t'
                  << Fixed(*low, 4) << '\t' << Fixed(*high, 4) << '\t' << fit->bigO << '\n';
    }
    return 0;
}

// A database of its own on the server, dropped again at the end.
class ServerScratch {
public:
    explicit ServerScratch(std::string server)
        : m_server(std::move(server)), m_name("ostrel_bench_" + std::to_string(::getpid())) {
        PgEngine admin(m_server);
        admin.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        admin.exec("CREATE DATABASE " + m_name);
    }
    ~ServerScratch() {
        try {
            PgEngine admin(m_server);
            admin.exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
        } catch (const DbError&) {
            // A server that went away took the database with it.
        }
    }
    ServerScratch(const ServerScratch&) = delete;
    ServerScratch& operator=(const ServerScratch&) = delete;
    std::string conninfo() const { return m_server + " dbname=" + m_name; }

private:
    std::string m_server, m_name;
};

int RunPaths(const BenchOptions& options, ScratchFolder& scratch, Collector& collector) {
    const auto file = scratch.path() / "kelvane.mdb";
    PlaceHeavyDatabase(options, file);
    Database fileDb(file);
    std::optional<ServerScratch> serverScratch;
    std::optional<Database> serverDb;
    if (options.server) {
        if (options.db)
            throw std::invalid_argument("--server makes its rows from --scale, not from --db");
        serverScratch.emplace(*options.server);
        serverDb.emplace(StoreLocation::Server(serverScratch->conninfo()));
        MakeHeavyDatabase(*serverDb, options.scale);
    }
    Database& db = serverDb ? *serverDb : fileDb;
    const HeavyFacts facts = ReadHeavyFacts(db);
    std::vector<std::string> labels;
    const std::vector<HotPath> paths = HotPaths(db, facts);
    const std::vector<HotPath> traced = serverDb ? HotPaths(fileDb, ReadHeavyFacts(fileDb)) : paths;
    for (std::size_t i = 0; i < paths.size(); ++i)
        RegisterPath(db, paths[i], labels, fileDb, traced[i]);
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::vector<Compared> rows;
    for (const std::string& label : labels) {
        Compared row{label, collector.millis(label), collector.millis(label + " [baseline]"),
                     collector.cpuMillis(label)};
        if (row.ms || row.baselineMs)
            rows.push_back(row);
    }
    std::cout << "\nHot paths " << (serverDb ? "on the server, " : "") << "on " << facts.projects
              << " projects, " << facts.tasks << " tasks, " << facts.frames << " frames, " << facts.reminders
              << " reminders (largest project " << facts.largestProjectTasks << " tasks; busiest day "
              << facts.busiestDay << ", quiet day " << facts.quietDay << ", late day " << facts.lateDay
              << ")\n";
    PrintCompared(std::cout, "path", rows);
    if (options.table) {
        std::ofstream table(*options.table);
        WriteCompared(table, "path", rows);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const BenchOptions options = TakeOptions(argc, argv);
        if (options.makeDb) {
            MakeHeavyDatabase(*options.makeDb, options.scale);
            Database db(*options.makeDb);
            const HeavyFacts facts = ReadHeavyFacts(db);
            std::cout << *options.makeDb << ": " << facts.projects << " projects, " << facts.tasks
                      << " tasks, " << facts.frames << " frames, " << facts.reminders << " reminders\n";
            return 0;
        }
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 2;
        ScratchFolder scratch;
        Collector collector(!options.quiet);
        return options.complexity ? RunGrowth(options, scratch, collector)
                                  : RunPaths(options, scratch, collector);
    } catch (const std::exception& error) {
        std::cerr << "ostrel_bench: " << error.what() << '\n';
        return 1;
    }
}
