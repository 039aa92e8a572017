// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started with the copy switches: no window, one line
// on stdout, the error on stderr, the exit status.
#ifdef OSTREL_PROGRAM

#include "store/copystore.hpp"
#include "store/filemaintenance.hpp"
#include "support/commandline.hpp"
#include "support/sampleplan.hpp"
#include "support/seed.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <thread>
#include <unistd.h>

// Runs the real program with its copy switches and checks its exit status, its output and the plan
// that results. One test copies a plan to a server and back, one kills copies from a server at
// random moments, and one reads the progress line on a pseudo-terminal. Each test has its own home
// directory, where the settings with the plan's password must be written before the program
// starts. Results are judged by comparing snapshots of source and copy.
extern char** environ;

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
    // The program takes the plan's password from here, as it is not on the command line. It must
    // be the one the databases in the test are opened with.
    std::ofstream(home / "config" / "Ostrel" / "Ostrel.conf") << "[Database]\nPassword=secret\n";
    std::filesystem::create_directories(home / "data" / "Ostrel");
    const std::filesystem::path plan = home / "data" / "Ostrel" / "kelvane.mdb";
    {
        // The block closes the plan file before the program opens it.
        Database db(plan, "secret");
        test::SeedSamplePlan(db);
    }
    // The server's password never shows, whatever the connection string holds.
    Outcome refused = ostrel(home, "--copy-to " + quoted("host=" + (home / "nowhere").string() +
                                                         " dbname=faraway user=ostrel password=hunter2"));
    // The host is a directory that was never made, so no server can be reached. The error should
    // name the database but, as checked at the end, not the password.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("faraway"), std::string::npos) << refused.err;

    Database original(plan, "secret");
    // Counted from the source, so the number the program prints is checked against the plan
    // itself.
    const std::string total = std::to_string(test::StoredRowCount(original));
    Outcome to = ostrel(home, "--copy-to " + quoted(empty.conninfo() + " password=hunter2"));
    Database onServer(StoreLocation::Server(empty.conninfo()), "secret");
    EXPECT_EQ(to.status, 0) << to.err;
    // The whole output is compared, so an extra line on stdout would fail too.
    EXPECT_EQ(to.out, "Copied " + total + " rows in 17 tables to " + onServer.location() + ".\n");
    EXPECT_EQ(to.err, "");
    EXPECT_EQ(test::StoredSnapshot(onServer), test::StoredSnapshot(original));

    // The same command again: the server now holds a plan, and a second copy has to be refused and
    // not written over it.
    Outcome again = ostrel(home, "--copy-to " + quoted(empty.conninfo() + " password=hunter2"));
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find(onServer.location() + " already holds one"), std::string::npos) << again.err;

    const std::filesystem::path back = home / "back.mdb";
    Outcome from = ostrel(home, "--copy-from " + quoted(empty.conninfo()) + " " + quoted(back.string()));
    EXPECT_EQ(from.status, 0) << from.err;
    EXPECT_EQ(from.out, "Copied " + total + " rows in 17 tables to " + back.string() + ".\n");
    Database copy(back, "secret");
    // Compared with the first plan, not with the server's copy, so a loss on either leg of the way
    // would show.
    EXPECT_EQ(test::StoredSnapshot(copy), test::StoredSnapshot(original));

    // The file to write to is left out, which has to bring up the usage text.
    Outcome usage = ostrel(home, "--copy-from " + quoted(empty.conninfo()));
    EXPECT_EQ(usage.status, 1);
    EXPECT_NE(usage.err.find("usage: ostrel --copy-to CONNECTION"), std::string::npos) << usage.err;

    // The password was given in three of these runs; both output streams of all five are searched
    // for it.
    for (const Outcome& run : {refused, to, again, from, usage})
        EXPECT_EQ((run.out + run.err).find("hunter2"), std::string::npos) << run.out << run.err;
}

// A server database holding the sample plan and enough tasks that copying
// it takes a while.
void seedServer(const std::string& conninfo, const test::TempDir& dir, const std::string& password) {
    // The plan is built in a file first and then copied to the server in one go.
    const std::filesystem::path file = dir / "seed.mdb";
    {
        // The block closes the file before CopyPlan opens it.
        Database db(file, password);
        test::SeedSamplePlan(db);
        test::Seed seed(db);
        const Key user = seed.user("Bea");
        const Key project = seed.project(user, "Barn", "2026/03/01", "2026/03/31");
        // One transaction around all 3000 tasks; a commit for each would make the setup far
        // slower.
        Transaction tx = db.transaction();
        for (int i = 0; i < 3000; ++i)
            seed.task(user, project,
                      {.name = "Task " + std::to_string(i),
                       .parent = 1,
                       .order = i + 1,
                       .notes = std::string(100, 'n')});
        tx.commit();
    }
    // The server's plan gets the same password as the file, which is also the one the tests write
    // to the settings.
    CopyPlan(StoreLocation::File(file), StoreLocation::Server(conninfo), password);
}

void writeSettings(const test::TempDir& home) {
    std::filesystem::create_directories(home / "config" / "Ostrel");
    std::ofstream(home / "config" / "Ostrel" / "Ostrel.conf") << "[Database]\nPassword=secret\n";
}

// The program started with its settings under `home`, its output thrown away.
pid_t start(const test::TempDir& home, const std::vector<std::string>& arguments) {
    // The words go to the program without a shell, and env replaces itself with it, so the
    // returned pid is the program's own and a kill hits it directly. Without the display variables
    // there is no screen to open a window on.
    std::vector<std::string> words = {"env",
                                      "-u",
                                      "DISPLAY",
                                      "-u",
                                      "WAYLAND_DISPLAY",
                                      "XDG_CONFIG_HOME=" + (home / "config").string(),
                                      "XDG_DATA_HOME=" + (home / "data").string(),
                                      OSTREL_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of words, which must not change or go away until the
    // program has been started.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp returns an error number and not -1, so 0 is the one value that means success.
    // Only then does pid hold a process.
    const int failed = posix_spawnp(&pid, "env", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failed == 0 ? pid : -1;
}

// Whether the copy has begun to write: its file (under any name) is there.
bool writing(const std::filesystem::path& file) {
    // Both names are looked at, since a short copy may get from its part file to its final name
    // between two looks.
    return std::filesystem::exists(file) || std::filesystem::exists(CopyPartFile(file));
}

// A copy from the server killed at random moments while it writes leaves
// either no plan file at all or a whole one, and the next try makes it.
TEST(CopyStore, ACopyFromKilledAtRandomLeavesNoFileOrAWholeOne) {
    test::TempDir home;
    test::TempServerDatabase server;
    writeSettings(home);
    seedServer(server.conninfo(), home, "secret");
    Database onServer(StoreLocation::Server(server.conninfo()), "secret");
    // Read from the server, because that is the source of the copies made below.
    const test::Snapshot expected = test::StoredSnapshot(onServer);
    const std::filesystem::path file = home / "copy.mdb";
    const std::vector<std::string> arguments = {"--copy-from", server.conninfo(), file.string()};

    // How long the writing part of a whole run takes.
    using Clock = std::chrono::steady_clock;
    // One undisturbed run comes first; the time it spends writing sets the range for the kills.
    pid_t pid = start(home, arguments);
    ASSERT_GT(pid, 0);
    // With WNOHANG waitpid returns 0 while the program runs, so this wait also ends if the program
    // does before any file appears.
    while (!writing(file) && ::waitpid(pid, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const Clock::time_point began = Clock::now();
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto writingTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The finished plan is taken away, so a file found later can only come from one of the killed
    // runs.
    std::filesystem::remove(file);

    // The moments differ from run to run of the test; the trace below prints the one that was
    // drawn, so a failure shows when the kill came.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<std::int64_t> moment(0, writingTime.count());
    int cut = 0;
    for (int kill = 0; kill < 4; ++kill) {
        const std::int64_t after = moment(random);
        SCOPED_TRACE("killed " + std::to_string(after) + " microseconds into the writing");
        pid = start(home, arguments);
        ASSERT_GT(pid, 0);
        while (!writing(file) && ::waitpid(pid, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(after));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        // Only runs ended by a signal count. One that finished before the kill exits normally and
        // adds nothing.
        cut += WIFSIGNALED(status) ? 1 : 0;
        // No file under the final name is a good result. If there is one, it must pass the check
        // and hold the same plan as the server.
        if (std::filesystem::exists(file)) {
            // The run got to its end before the kill.
            Database copy(file, "secret");
            EXPECT_EQ(QuickCheck(copy), "ok");
            const test::Snapshot copied = test::StoredSnapshot(copy);
            EXPECT_EQ(copied, expected) << test::difference(expected, copied);
            // Cleared so that the next round starts without a finished plan.
            std::filesystem::remove(file);
        }
    }
    // The next try is not refused by what the killed ones left, and leaves nothing beside the plan.
    const Outcome again =
        ostrel(home, "--copy-from " + quoted(server.conninfo()) + " " + quoted(file.string()));
    // Part files of killed runs may still be there at this point; nothing in the test removes
    // them.
    EXPECT_EQ(again.status, 0) << again.err;
    ASSERT_TRUE(std::filesystem::exists(file));
    Database copy(file, "secret");
    EXPECT_EQ(test::StoredSnapshot(copy), expected);
    EXPECT_FALSE(std::filesystem::exists(CopyPartFile(file)));
    // If all four runs finished before their kill, the test has not shown what it is for, so that
    // counts as a failure.
    EXPECT_GT(cut, 0) << "no kill landed while the copy ran";
}

// On a terminal the copy keeps one line up to date that counts tables and
// rows; the result line follows it.
TEST(CopyStore, TheProgramShowsHowFarTheCopyIsOnATerminal) {
    test::TempDir home;
    test::TempServerDatabase server;
    writeSettings(home);
    std::filesystem::create_directories(home / "data" / "Ostrel");
    {
        Database db(home / "data" / "Ostrel" / "kelvane.mdb", "secret");
        test::SeedSamplePlan(db);
    }
    // `script` runs the program on a pseudo-terminal and writes what it showed.
    const std::string program =
        "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + quoted((home / "config").string()) +
        " XDG_DATA_HOME=" + quoted((home / "data").string()) + " " + quoted(OSTREL_PROGRAM) + " --copy-to " +
        quoted(server.conninfo());
    // With -e script passes on the program's exit status, which the check below relies on. The
    // typescript goes to /dev/null, and what the terminal showed is caught by the redirection.
    const std::string command = "script -qec " + quoted(program) + " /dev/null </dev/null >" +
                                quoted((home / "shown").string()) + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string shown = test::contents(home / "shown");
    Database onServer(StoreLocation::Server(server.conninfo()), "secret");
    const std::string total = std::to_string(test::StoredRowCount(onServer));
    int stored = 0;
    // Counted from the schema, so the expected texts follow when a table is added. Scratch tables
    // are left out because the copy does not count them.
    for (const TableDef& table : SchemaTables())
        stored += table.scratch ? 0 : 1;
    const std::string tables = std::to_string(stored);
    // Only the first and the last state of the line are checked, since what is shown between them
    // may depend on timing.
    EXPECT_NE(shown.find("Copying table 1 of " + tables + ": 0 rows"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Copying table " + tables + " of " + tables + ": " + total + " rows"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Copied " + total + " rows in " + tables + " tables to "), std::string::npos)
        << shown;
}

} // namespace
} // namespace ostrel

#endif
