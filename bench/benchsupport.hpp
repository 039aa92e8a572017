// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the benchmark programs share: their options, a scratch folder, the
// heavy database they work on, and a reporter that keeps every result so the
// program can print its table of paths beside their baselines.
namespace ostrel::bench {

struct BenchOptions {
    std::optional<std::filesystem::path> makeDb; // --make-db FILE: only make the database
    std::optional<std::filesystem::path> db;     // --db FILE: measure on a copy of this file
    double scale = 1;                            // --scale S: the database made when no --db is given
    int projectTasks = 0; // --project-tasks N: with --make-db, one project of N tasks instead
    std::optional<std::filesystem::path> table; // --table FILE: results as tab-separated lines
    bool quiet = false;                         // --quiet: no Google Benchmark console output
    bool complexity = false;                    // --complexity: the growth runs instead of the paths
    bool smoke = false;                         // --smoke: the growth runs on their two smallest sizes
    bool peakRss = false;                       // --peak-rss: open the screens once, print peak memory
    int runs = 10;                              // --runs N: timed openings of each screen
    std::optional<std::string> server; // --server CONNINFO: the paths on a new database of this server
};

// Takes the program's own options out of argv, leaving Google Benchmark's.
// Throws std::invalid_argument on a bad value.
BenchOptions TakeOptions(int& argc, char** argv);

// A private temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The heavy database to measure as `file`: a copy of --db, or one made at
// --scale. Benchmarks write (ranks, scratch rows), so never the original.
void PlaceHeavyDatabase(const BenchOptions& options, const std::filesystem::path& file);

// Keeps every run; repeated runs are summed up by their median.
class Collector : public benchmark::BenchmarkReporter {
public:
    explicit Collector(bool echo);
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Milliseconds per call of the benchmark ("name" or "name/arg"): the
    // median over repetitions, of the time on the clock or of the time the
    // processor spent on it. No value when it did not run.
    std::optional<double> millis(const std::string& name) const;
    std::optional<double> cpuMillis(const std::string& name) const;

    struct Fit {
        std::string bigO; // "O(1)", "O(N)", "O(NlgN)" ...
        double rms = 0;   // the fit's normalised root mean square error
    };
    std::optional<Fit> fit(const std::string& family) const;

private:
    bool m_echo;
    benchmark::ConsoleReporter m_console;
    std::map<std::string, std::vector<double>> m_times, m_cpuTimes;
    std::map<std::string, Fit> m_fits;
};

// One line of the programs' tables: a thing measured beside its baseline.
struct Compared {
    std::string label;
    std::optional<double> ms, baselineMs;
    std::optional<double> cpuMs; // the processor's share of ms: what is left of it on a busy machine
    std::optional<double> ratio() const;
};

// Prints the rows as an aligned table under the heading.
void PrintCompared(std::ostream& out, const std::string& heading, const std::vector<Compared>& rows);
// Writes the rows as "kind TAB label TAB ms TAB baseline ms TAB cpu ms" lines.
void WriteCompared(std::ostream& out, const std::string& kind, const std::vector<Compared>& rows);

} // namespace ostrel::bench
