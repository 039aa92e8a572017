// SPDX-License-Identifier: GPL-3.0-or-later
// Ostrel killed at any moment: a worker process writes at random into a real
// file and is killed with SIGKILL at random moments; after each kill the file
// must be sound and every rule between the tables must hold.
// Test labels: file-only (about the SQLite file itself; not run again on the test server)

#include "store/database.hpp"
#include "support/invariants.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"
#include "support/workerprocess.hpp"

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
            test::WorkerProcess worker(OSTREL_CRASH_WORKER,
                                       {file.string(), std::to_string(seed + static_cast<unsigned>(round))});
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
