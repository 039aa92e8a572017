// SPDX-License-Identifier: GPL-3.0-or-later
// The heavy benchmark plan (scale 1) moved to a server and back with the program's
// copy switches: the same rows, and the same days laid out of them.

#include "bench/heavydb.hpp"
#include "support/commandline.hpp"
#include "support/sampleplan.hpp"
#include "support/tempserver.hpp"
#include "timeframes/weeks.hpp"

#include <gtest/gtest.h>

namespace ostrel::bench {
namespace {

// Checks the copy switches end to end by running the real program twice, first to a temporary
// server database and then back into a second file. The days laid out from the original serve as
// the reference for both the returned file and the server. The program's messages and the row
// counts of each table that is not scratch are compared as well.
TEST(HeavyCopy, TheHeavyPlanGoesToTheServerAndBackUnchanged) {
    test::TempDir home;
    test::TempServerDatabase server;
    std::filesystem::create_directories(home / "config" / "Ostrel");
    // The first command names only the server, so the plan has to lie where the program looks for
    // it under this home.
    const std::filesystem::path plan = home / "data" / "Ostrel" / "kelvane.mdb";
    std::filesystem::create_directories(plan.parent_path());
    MakeHeavyDatabase(plan, 1);

    const test::Outcome to =
        test::RunWithHome(OSTREL_PROGRAM, home, "--copy-to " + test::quoted(server.conninfo()));
    ASSERT_EQ(to.status, 0) << to.err;
    const std::filesystem::path back = home / "back.mdb";
    const test::Outcome from = test::RunWithHome(OSTREL_PROGRAM, home,
                                                 "--copy-from " + test::quoted(server.conninfo()) + " " +
                                                     test::quoted(back.string()));
    ASSERT_EQ(from.status, 0) << from.err;

    Database original(plan);
    Database copy(back);
    const HeavyFacts facts = ReadHeavyFacts(original);
    // Ten days spread over the plan's range, and the busiest one.
    const long long span =
        DaysFromCivil(*ParseDate(facts.lastDay)) - DaysFromCivil(*ParseDate(facts.firstDay));
    std::vector<std::string> days{facts.busiestDay};
    // i / 9 runs from 0 to 1, so the first and last days are both included; a span of 729 gives
    // offsets 0, 81, 162 and so on up to 729.
    for (int i = 0; i < 10; ++i)
        days.push_back(*AddDays(facts.firstDay, span * i / 9));
    const std::vector<std::string> placed = test::Placements(original, days);
    // Guards the comparisons below, which would also pass if every list were empty.
    ASSERT_GT(placed.size(), 100U);
    EXPECT_EQ(test::Placements(copy, days), placed);
    Database onServer(StoreLocation::Server(server.conninfo()));
    EXPECT_EQ(test::Placements(onServer, days), placed);

    const std::string copied =
        "Copied " + std::to_string(test::StoredRowCount(original)) + " rows in 17 tables to ";
    EXPECT_EQ(to.out, copied + onServer.location() + ".\n");
    EXPECT_EQ(from.out, copied + back.string() + ".\n");
    for (const TableDef& table : SchemaTables()) {
        // Scratch tables are left out of the row comparison.
        if (table.scratch)
            continue;
        EXPECT_EQ(test::countRows(copy, table.name), test::countRows(original, table.name)) << table.name;
    }
}

} // namespace
} // namespace ostrel::bench
