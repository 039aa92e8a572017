// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started with the copy switches: no window, one line
// on stdout, the error on stderr, the exit status.
#ifdef OSTREL_PROGRAM

#include "support/commandline.hpp"
#include "support/sampleplan.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace ostrel {
namespace {

using test::Outcome;
using test::quoted;

Outcome ostrel(const test::TempDir& home, const std::string& arguments) {
    return test::RunWithHome(OSTREL_PROGRAM, home, arguments);
}

TEST(CopyStore, TheProgramCopiesAPlanToAServerAndBack) {
    test::TempDir home;
    test::TempServerDatabase empty;
    std::filesystem::create_directories(home / "config" / "Ostrel");
    std::ofstream(home / "config" / "Ostrel" / "Ostrel.conf") << "[Database]\nPassword=secret\n";
    std::filesystem::create_directories(home / "data" / "Ostrel");
    const std::filesystem::path plan = home / "data" / "Ostrel" / "kelvane.mdb";
    {
        Database db(plan, "secret");
        test::SeedSamplePlan(db);
    }
    // The server's password never shows, whatever the connection string holds.
    Outcome refused = ostrel(home, "--copy-to " + quoted("host=" + (home / "nowhere").string() +
                                                         " dbname=faraway user=ostrel password=hunter2"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("faraway"), std::string::npos) << refused.err;

    Database original(plan, "secret");
    const std::string total = std::to_string(test::StoredRowCount(original));
    Outcome to = ostrel(home, "--copy-to " + quoted(empty.conninfo() + " password=hunter2"));
    Database onServer(StoreLocation::Server(empty.conninfo()), "secret");
    EXPECT_EQ(to.status, 0) << to.err;
    EXPECT_EQ(to.out, "Copied " + total + " rows in 15 tables to " + onServer.location() + ".\n");
    EXPECT_EQ(to.err, "");
    EXPECT_EQ(test::StoredSnapshot(onServer), test::StoredSnapshot(original));

    Outcome again = ostrel(home, "--copy-to " + quoted(empty.conninfo() + " password=hunter2"));
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find(onServer.location() + " already holds one"), std::string::npos) << again.err;

    const std::filesystem::path back = home / "back.mdb";
    Outcome from = ostrel(home, "--copy-from " + quoted(empty.conninfo()) + " " + quoted(back.string()));
    EXPECT_EQ(from.status, 0) << from.err;
    EXPECT_EQ(from.out, "Copied " + total + " rows in 15 tables to " + back.string() + ".\n");
    Database copy(back, "secret");
    EXPECT_EQ(test::StoredSnapshot(copy), test::StoredSnapshot(original));

    Outcome usage = ostrel(home, "--copy-from " + quoted(empty.conninfo()));
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.err.find("usage: ostrel --copy-to CONNECTION"), std::string::npos) << usage.err;

    for (const Outcome& run : {refused, to, again, from, usage})
        EXPECT_EQ((run.out + run.err).find("hunter2"), std::string::npos) << run.out << run.err;
}

} // namespace
} // namespace ostrel

#endif
