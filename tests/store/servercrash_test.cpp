// SPDX-License-Identifier: GPL-3.0-or-later
// Ostrel killed at any moment while it works on a server database: the
// server drops the killed connection with the transaction it had open, and
// after each kill every rule between the tables holds.

#include "store/database.hpp"
#include "support/invariants.hpp"
#include "support/tables.hpp"
#include "support/tempserver.hpp"
#include "support/workerprocess.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace ostrel {
namespace {

// The connections to the database other than db's own.
std::int64_t otherConnections(Database& db) {
    return db
        .queryInt("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> "
                  "pg_backend_pid()")
        .value_or(-1);
}

TEST(ServerCrash, KilledAtRandomMomentsTheServerKeepsOnlyWholeWrites) {
    constexpr int Kills = 25;
    test::TempServerDatabase server;
    const StoreLocation where = StoreLocation::Server(server.conninfo());
    Database{where}; // the tables, before the first worker
    const char* given = std::getenv("OSTREL_CRASH_SEED");
    const unsigned seed = given != nullptr && *given != '\0' ? static_cast<unsigned>(std::stoul(given))
                                                             : std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (OSTREL_CRASH_SEED runs it again)");
    std::mt19937 random(seed);
    std::size_t committedTasks = 0;
    std::set<test::Row> tasksSeen;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        {
            test::WorkerProcess worker(
                OSTREL_CRASH_WORKER,
                {"--server", server.conninfo(), std::to_string(seed + static_cast<unsigned>(round))});
            ASSERT_TRUE(worker.ready()) << "the worker did not start";
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 250)(random)));
            const std::optional<int> ended = worker.kill();
            ASSERT_FALSE(ended) << "the worker ended by itself, status " << *ended;
        }
        Database db(where);
        // The rules are read once the server has let the killed connection go.
        std::int64_t open = -1;
        for (int i = 0; i < 1000 && (open = otherConnections(db)) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(open, 0) << "the server still holds the killed worker's connection";
        const std::vector<std::string> broken = test::BrokenInvariants(db);
        for (const std::string& rule : broken)
            ADD_FAILURE() << rule;
        if (!broken.empty())
            return;
        const test::Snapshot now = test::snapshot(db);
        for (const test::Row& task : now.at("task"))
            committedTasks += tasksSeen.insert(task).second ? 1 : 0;
    }
    EXPECT_GT(committedTasks, 0u) << "the worker got nowhere before the kills";
    std::cout << "[ crash   ] " << Kills << " kills on the server; " << committedTasks
              << " task rows committed and kept\n";
}

} // namespace
} // namespace ostrel
