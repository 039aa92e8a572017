// SPDX-License-Identifier: GPL-3.0-or-later
// Test labels: file-only (the session opens its file by name)
#include "store/session.hpp"

#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ostrel {
namespace {

using Tables = std::set<std::string>;

// A watcher of the session hears the commits of each connection the session
// opens, the first and those after it, until it stops watching.
TEST(SessionWatch, AWatcherFollowsEachConnectionTheSessionOpens) {
    test::TempDir dir;
    DatabaseSession session(dir / "kelvane.mdb", "");
    std::vector<Tables> heard;
    const int id = session.watchCommits([&](const Tables& tables) { heard.push_back(tables); });
    session.OpenDatabase();
    session.db().run("INSERT INTO userinfo (userno, username) VALUES (1, 'Ann')");
    session.OpenDatabase(); // the start-up dialog's OK, a second time
    {
        Transaction tx = session.db().transaction();
        session.db().run("INSERT INTO userinfo (userno, username) VALUES (2, 'Bob')");
        session.db().run("INSERT INTO projects (projectno, projectname, startdate, enddate, userno) "
                         "VALUES (1, 'Shed', '2026/12/14', '2027/01/31', 2)");
        tx.commit();
    }
    EXPECT_EQ(heard, (std::vector<Tables>{{"userinfo"}, {"projects", "userinfo"}}));

    // A second watcher hears the same; one that stopped hears nothing more.
    std::vector<Tables> second;
    session.watchCommits([&](const Tables& tables) { second.push_back(tables); });
    session.unwatchCommits(id);
    session.db().run("UPDATE userinfo SET username = 'Anne' WHERE userno = 1");
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(second, std::vector<Tables>{{"userinfo"}});
}

} // namespace
} // namespace ostrel
