// SPDX-License-Identifier: GPL-3.0-or-later
// Ostrel killed at any moment: a worker process writes at random into a real
// file and is killed with SIGKILL at random moments; after each kill the file
// must be sound and every rule between the tables must hold.
// Test labels: file-only (about the SQLite file itself; not run again on the test server)

#include "store/database.hpp"
#include "support/invariants.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <poll.h>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ostrel {
namespace {

// The worker, started with its output on a pipe.
class WorkerProcess {
public:
    WorkerProcess(const std::filesystem::path& file, unsigned seed) {
        int out[2];
        if (::pipe(out) != 0)
            throw std::runtime_error("no pipe");
        const std::string seedText = std::to_string(seed);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(OSTREL_CRASH_WORKER, OSTREL_CRASH_WORKER, file.c_str(), seedText.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        m_out = out[0];
    }
    ~WorkerProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_out);
    }
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;

    // True once the worker said it has the file open.
    bool ready() {
        pollfd wait{m_out, POLLIN, 0};
        if (::poll(&wait, 1, 10000) != 1)
            return false;
        char line[16] = {};
        return ::read(m_out, line, sizeof line - 1) > 0 && std::string(line) == "ready\n";
    }

    // Kills the worker; its status when it had ended by itself meanwhile.
    std::optional<int> kill() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            return std::nullopt;
        return status;
    }

private:
    pid_t m_pid = 0;
    int m_out = -1;
};

// The seed of a run, or the one OSTREL_CRASH_SEED names to run a failure again.
unsigned CrashSeed() {
    const char* given = std::getenv("OSTREL_CRASH_SEED");
    return given != nullptr && *given != '\0' ? static_cast<unsigned>(std::stoul(given))
                                              : std::random_device{}();
}

// Rows of `now` that `before` did not hold.
std::size_t NewRows(const std::vector<test::Row>& before, const std::vector<test::Row>& now) {
    const std::set<test::Row> earlier(before.begin(), before.end());
    return static_cast<std::size_t>(std::count_if(
        now.begin(), now.end(), [&earlier](const test::Row& row) { return !earlier.contains(row); }));
}

TEST(Crash, KilledAtRandomMomentsTheFileStaysSoundAndWhole) {
    constexpr int Kills = 60;
    test::TempDir dir;
    const std::filesystem::path file = dir / "kelvane.mdb";
    const unsigned seed = CrashSeed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (OSTREL_CRASH_SEED runs it again)");
    std::mt19937 random(seed);
    int survived = 0;
    int midWrite = 0; // kills that left a transaction to roll back
    // What the worker committed and the kills left, counted as it came: it
    // may as well delete every project and user again later.
    test::Snapshot before;
    std::size_t committed = 0, committedTasks = 0;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        {
            WorkerProcess worker(file, seed + static_cast<unsigned>(round));
            ASSERT_TRUE(worker.ready()) << "the worker did not start";
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 250)(random)));
            const std::optional<int> ended = worker.kill();
            ASSERT_FALSE(ended) << "the worker ended by itself, status " << *ended;
        }
        std::error_code none;
        if (std::filesystem::file_size(dir / "kelvane.mdb-journal", none) > 0 && !none)
            ++midWrite;
        Database db(file);
        ASSERT_EQ(test::integrity(db), "ok");
        const std::vector<std::string> broken = test::BrokenInvariants(db);
        for (const std::string& rule : broken)
            ADD_FAILURE() << rule;
        if (!broken.empty())
            return;
        ++survived;
        const test::Snapshot now = test::snapshot(db);
        for (const auto& [table, rows] : now) {
            const std::size_t added = NewRows(before[table], rows);
            committed += added;
            if (table == "task")
                committedTasks += added;
        }
        before = now;
    }
    // The worker got somewhere: the kills met rows it had committed, tasks among them.
    EXPECT_GT(committedTasks, 0u);
    EXPECT_GT(midWrite, 0) << "no kill came in the middle of a write";
    std::cout << "[ crash   ] " << survived << " kills survived, " << midWrite
              << " of them in the middle of a write; " << committed << " rows committed and kept at a kill, "
              << committedTasks << " of them tasks\n";
}

} // namespace
} // namespace ostrel
