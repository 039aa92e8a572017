// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/projects.hpp"
#include "support/invariants.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"
#include "users/users.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel {
namespace {

// Starts several worker programs that write to one server database at the same time, then checks
// that the plan is still whole. Each worker logs the changes that were reported as done; replay
// turns such a log into the rows that should be left, and texts reads the rows that are. The plan
// has to be set up before the workers start, and the checks begin after the last one has ended.
// Names starting with the client's number keep the clients' rows apart.
constexpr int Clients = 3;
constexpr int Operations = 200;

// The state a client's log leaves its own rows in, replayed line by line.
struct Expected {
    std::set<std::string> tasks, frames, reminders;
    std::map<std::string, std::string> done; // task name -> "Yes" / "No"
    std::string figures;
};

Expected replay(const std::filesystem::path& log) {
    Expected expected;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        // The first word is the kind of line, the rest its value. With no space at all npos + 1
        // wraps to 0 and both parts hold the whole line.
        const std::size_t space = line.find(' ');
        const std::string what = line.substr(0, space), rest = line.substr(space + 1);
        if (what == "task+") {
            expected.tasks.insert(rest);
            expected.done[rest] = "No";
        } else if (what == "task-") {
            // The entry in done may stay behind, since the test looks up only names still in
            // tasks.
            expected.tasks.erase(rest);
        } else if (what == "done") {
            // The last space splits name from state: "w1-t5 Yes" gives "w1-t5" and "Yes".
            expected.done[rest.substr(0, rest.rfind(' '))] = rest.substr(rest.rfind(' ') + 1);
        } else if (what == "frame+") {
            expected.frames.insert(rest);
        } else if (what == "frame-") {
            expected.frames.erase(rest);
        } else if (what == "reminder+") {
            expected.reminders.insert(rest);
        } else if (what == "reminder-") {
            expected.reminders.erase(rest);
        } else if (what == "figures") {
            expected.figures = rest;
        } else {
            ADD_FAILURE() << "unknown log line: " << line;
        }
    }
    return expected;
}

template <class... Args>
std::set<std::string> texts(Database& db, const std::string& sql, const Args&... args) {
    // A set takes away the order of the rows, so the result can be compared with a replayed log
    // directly.
    std::set<std::string> all;
    Statement rows = db.prepare(sql, args...);
    while (rows.step())
        all.insert(rows.getText(0));
    return all;
}

TEST(Concurrency, ClientsWritingAtOnceKeepThePlanWhole) {
    test::TempDir dir;
    test::TempServerDatabase server;
    {
        // The block closes this connection before the fork, so the children do not inherit it.
        Database db(StoreLocation::Server(server.conninfo()));
        ASSERT_FALSE(AddUser(db, "Team"));
        const int team = *FindUserNo(db, "Team");
        ASSERT_FALSE(AddProject(db, team, "Shared A", "2026/01/01", "2026/12/31"));
        ASSERT_FALSE(AddProject(db, team, "Shared B", "2026/02/01", "2026/12/31"));
        for (int client = 1; client <= Clients; ++client)
            ASSERT_FALSE(AddActivity(db, team, "Worker " + std::to_string(client)));
    }

    std::vector<pid_t> clients;
    for (int client = 1; client <= Clients; ++client) {
        // Seeds are fixed at 1001, 1002 and so on, so the random generators start alike in each
        // run; how the clients interleave still varies.
        const std::string number = std::to_string(client), seed = std::to_string(1000 + client),
                          operations = std::to_string(Operations), log = (dir / ("client" + number)).string();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child becomes the worker. If that fails, _exit leaves with 127 without running the
        // destructors and exit handlers copied from the test.
        if (pid == 0) {
            ::execl(OSTREL_CONCURRENCY_WORKER, OSTREL_CONCURRENCY_WORKER, server.conninfo().c_str(),
                    number.c_str(), seed.c_str(), operations.c_str(), log.c_str(), nullptr);
            ::_exit(127);
        }
        clients.push_back(pid);
    }
    for (const pid_t pid : clients) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Not an assertion that stops the test, so the remaining clients are still waited for.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a client ended with " << status;
    }

    Database db(StoreLocation::Server(server.conninfo()));
    for (const IndexDef& index : SchemaIndexes()) {
        if (!index.unique)
            continue;
        // Grouping by the index's own columns leaves a row only where two records share a key, so
        // no rows is the good result.
        EXPECT_EQ(test::rows(db, "SELECT " + index.columns + " FROM " + index.table + " GROUP BY " +
                                     index.columns + " HAVING COUNT(*) > 1"),
                  std::vector<test::Row>{})
            << "a key taken twice in " << index.table;
    }
    EXPECT_EQ(test::BrokenInvariants(db), std::vector<std::string>{});

    int added = 0;
    for (int client = 1; client <= Clients; ++client) {
        SCOPED_TRACE("client " + std::to_string(client));
        const Expected expected = replay(dir / ("client" + std::to_string(client)));
        // The dash ends the number: "w1-%" would not match a name of client 10 if there were that
        // many.
        const std::string prefix = "w" + std::to_string(client) + "-%";
        // Comparing whole sets catches both a logged change that got lost and a row that no log
        // line accounts for.
        EXPECT_EQ(texts(db, "SELECT taskname FROM task WHERE taskname LIKE ?", prefix), expected.tasks);
        EXPECT_EQ(texts(db, "SELECT reminder FROM remindersingle WHERE reminder LIKE ?", prefix),
                  expected.reminders);
        const std::string activity = "Worker " + std::to_string(client);
        // The texts are built just as the worker's frameKey builds them, with W for weekly and S
        // for single, and the two must stay alike. The name is passed twice, once for each half of
        // the union.
        EXPECT_EQ(
            texts(db,
                  "SELECT 'W ' || day || ' ' || starttime || ' ' || endtime FROM timeframeweek f JOIN "
                  "activity a "
                  "ON a.activityno = f.activityno WHERE a.activityname = ? UNION ALL SELECT 'S ' || Tdate || "
                  "' ' "
                  "|| starttime || ' ' || endtime FROM timeframesingle f JOIN activity a ON a.activityno = "
                  "f.activityno WHERE a.activityname = ?",
                  activity, activity),
            expected.frames);
        // A count of exactly 1 catches a wrong done state and also a task stored twice. at() finds
        // its entry because "task+" always sets one.
        for (const std::string& task : expected.tasks)
            EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM task WHERE taskname = ? AND done = ?", task,
                                  expected.done.at(task)),
                      1)
                << task;
        added += static_cast<int>(expected.tasks.size());
        // The figures are the last line a worker writes, so without them the log was cut short and
        // the comparisons above mean little.
        ASSERT_FALSE(expected.figures.empty()) << "the client did not finish its log";
        std::printf("client %d: %s; left %zu tasks, %zu frames, %zu reminders\n", client,
                    expected.figures.c_str(), expected.tasks.size(), expected.frames.size(),
                    expected.reminders.size());
    }
    std::printf("%d clients, %d operations each\n", Clients, Operations);
    // With 3 clients and 200 operations, more than 30 tasks have to be left in total.
    EXPECT_GT(added, Clients * Operations / 20) << "too few changes got through to prove anything";
}

} // namespace
} // namespace ostrel
