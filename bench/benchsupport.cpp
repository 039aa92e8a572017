// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/benchsupport.hpp"

#include "bench/heavydb.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace ostrel::bench {

namespace {

// Takes a benchmark program from its command line to its results table. TakeOptions strips the
// program's own switches so that Google Benchmark can parse what is left, and PlaceHeavyDatabase
// puts a database where the timings may change it. Collector receives the finished runs, converts
// their times to milliseconds and files them by name, so its getters have values only after the
// benchmarks have run. The two output functions format Compared rows, with a dash for a missing
// value.
double ToMillis(double value, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return value / 1e6;
    case benchmark::kMicrosecond:
        return value / 1e3;
    case benchmark::kMillisecond:
        return value;
    case benchmark::kSecond:
        return value * 1e3;
    }
    return value;
}

std::string BigOText(benchmark::BigO complexity) {
    switch (complexity) {
    case benchmark::o1:
        return "O(1)";
    case benchmark::oN:
        return "O(N)";
    case benchmark::oNSquared:
        return "O(N^2)";
    case benchmark::oNCubed:
        return "O(N^3)";
    case benchmark::oLogN:
        return "O(lgN)";
    case benchmark::oNLogN:
        return "O(NlgN)";
    default:
        return "?";
    }
}

// Leaves out the suffixes the library adds to a full benchmark name, such as repetitions or
// threads, so lookups need only "name" or "name/arg".
std::string RunKey(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + "/" + run.run_name.args;
}

std::string Fixed(std::optional<double> value, int decimals) {
    if (!value)
        return "-";
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << *value;
    return text.str();
}

} // namespace

// Compacts argv in place: kept never passes i, so only slots already read are overwritten. "prog
// --quiet --benchmark_filter=x --runs 3" leaves argc at 2 with the program name and the filter.
BenchOptions TakeOptions(int& argc, char** argv) {
    BenchOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advances i past the value, so the loop does not read it as an option. The next word is
        // taken whatever it looks like.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--make-db") {
            options.makeDb = value();
        } else if (arg == "--db") {
            options.db = value();
        } else if (arg == "--scale") {
            const std::string text = value();
            char* end = nullptr;
            options.scale = std::strtod(text.c_str(), &end);
            // The end pointer rejects empty text and trailing characters ("2x"); writing the test
            // as !(scale > 0) also rejects NaN.
            if (end == text.c_str() || *end != '\0' || !(options.scale > 0) || options.scale > 100)
                throw std::invalid_argument("--scale takes a number above 0 and at most 100");
        } else if (arg == "--project-tasks") {
            options.projectTasks = std::atoi(value().c_str());
            if (options.projectTasks < 1)
                throw std::invalid_argument("--project-tasks takes a whole number of at least 1");
        } else if (arg == "--table") {
            options.table = value();
        } else if (arg == "--runs") {
            options.runs = std::atoi(value().c_str());
            if (options.runs < 1)
                throw std::invalid_argument("--runs takes a whole number of at least 1");
        } else if (arg == "--server") {
            options.server = value();
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--complexity") {
            options.complexity = true;
        } else if (arg == "--smoke") {
            options.smoke = true;
        } else if (arg == "--peak-rss") {
            options.peakRss = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // Keeps the convention that argv ends in a null pointer; kept is at most the old argc, so the
    // slot exists.
    argv[argc] = nullptr;
    return options;
}

ScratchFolder::ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/ostrel-bench-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs this writable string, and m_path is
    // set only once the folder exists.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder: " + std::string(std::strerror(errno)));
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void PlaceHeavyDatabase(const BenchOptions& options, const std::filesystem::path& file) {
    if (options.db)
        std::filesystem::copy_file(*options.db, file, std::filesystem::copy_options::overwrite_existing);
    else
        MakeHeavyDatabase(file, options.scale);
}

Collector::Collector(bool echo) : m_echo(echo) {}

bool Collector::ReportContext(const Context& context) {
    // Returning false would tell the library not to run the benchmarks, so quiet mode answers
    // true.
    return !m_echo || m_console.ReportContext(context);
}

void Collector::ReportRuns(const std::vector<Run>& runs) {
    if (m_echo)
        m_console.ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run leaves no entry, so its name later yields no value instead of a misleading
        // time.
        if (run.error_occurred)
            continue;
        if (run.run_type == Run::RT_Iteration) {
            // The adjusted time is per iteration, in the run's own unit. Each repetition appends
            // one entry under the same key.
            m_times[RunKey(run)].push_back(ToMillis(run.GetAdjustedRealTime(), run.time_unit));
            m_cpuTimes[RunKey(run)].push_back(ToMillis(run.GetAdjustedCPUTime(), run.time_unit));
        } else if (run.aggregate_name == "BigO") {
            // A fit spans all sizes of a family, so its key has no argument. BigO and RMS arrive
            // as separate runs and fill the same Fit.
            m_fits[run.run_name.function_name].bigO = BigOText(run.complexity);
        } else if (run.aggregate_name == "RMS") {
            // For this aggregate the time field carries the error, a ratio, so it is not converted
            // to milliseconds.
            m_fits[run.run_name.function_name].rms = run.real_accumulated_time;
        }
    }
}

void Collector::Finalize() {
    if (m_echo)
        m_console.Finalize();
}

namespace {

std::optional<double> Median(const std::map<std::string, std::vector<double>>& all, const std::string& name) {
    const auto found = all.find(name);
    if (found == all.end() || found->second.empty())
        return std::nullopt;
    // Sorts a copy, so the stored runs keep their order. For 4, 1, 3, 2 the result is (2 + 3) / 2
    // = 2.5.
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

} // namespace

std::optional<double> Collector::millis(const std::string& name) const {
    return Median(m_times, name);
}

std::optional<double> Collector::cpuMillis(const std::string& name) const {
    return Median(m_cpuTimes, name);
}

std::optional<Collector::Fit> Collector::fit(const std::string& family) const {
    const auto found = m_fits.find(family);
    if (found == m_fits.end())
        return std::nullopt;
    return found->second;
}

std::optional<double> Compared::ratio() const {
    // A zero baseline would make the division meaningless. With 3 ms against 2 ms the ratio is
    // 1.5, so above 1 means slower than the baseline.
    if (!ms || !baselineMs || *baselineMs <= 0)
        return std::nullopt;
    return *ms / *baselineMs;
}

void PrintCompared(std::ostream& out, const std::string& heading, const std::vector<Compared>& rows) {
    std::size_t width = heading.size();
    for (const Compared& row : rows)
        width = std::max(width, row.label.size());
    // setw holds for one item only and is repeated for each column, while left and right stay in
    // force until changed.
    out << std::left << std::setw(static_cast<int>(width)) << heading << std::right << std::setw(12) << "ms"
        << std::setw(14) << "baseline ms" << std::setw(8) << "ratio" << std::setw(10) << "cpu ms" << '\n';
    for (const Compared& row : rows)
        out << std::left << std::setw(static_cast<int>(width)) << row.label << std::right << std::setw(12)
            << Fixed(row.ms, 3) << std::setw(14) << Fixed(row.baselineMs, 3) << std::setw(8)
            << Fixed(row.ratio(), 2) << std::setw(10) << Fixed(row.cpuMs, 3) << '\n';
}

void WriteCompared(std::ostream& out, const std::string& kind, const std::vector<Compared>& rows) {
    for (const Compared& row : rows)
        out << kind << '\t' << row.label << '\t' << Fixed(row.ms, 4) << '\t' << Fixed(row.baselineMs, 4)
            << '\t' << Fixed(row.cpuMs, 4) << '\n';
}

} // namespace ostrel::bench
