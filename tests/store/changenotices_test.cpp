// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/projects.hpp"
#include "reminders/reminders.hpp"
#include "store/database.hpp"
#include "support/ownserver.hpp"
#include "support/tempdir.hpp"
#include "support/tempserver.hpp"
#include "tasks/taskedit.hpp"
#include "timeframes/framechecks.hpp"
#include "users/users.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <vector>

// Machines sharing a plan on a server hear of each other's commits: each
// commit announces the user and the tables it wrote, and every connection
// that listens gets the announcement on its socket, but never its own.
namespace ostrel {
namespace {

using namespace std::chrono_literals;

// Waits on the connection's socket until a change arrives or the time is up.
std::vector<CommittedChange> waitForChanges(Database& db, std::chrono::milliseconds limit) {
    // The deadline is fixed once, so all rounds of the loop share one limit however often the poll
    // wakes early.
    const auto until = std::chrono::steady_clock::now() + limit;
    // Taking before the first poll returns a change that is already at hand without any wait.
    std::vector<CommittedChange> got = db.takeChanges(false);
    while (got.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // The cast drops fractions, so less than a whole millisecond left counts as time up and
        // the list goes back empty.
        if (left <= 0ms)
            break;
        // The socket is asked for again in each round, because a connection made anew may have
        // another descriptor than the one polled before.
        pollfd socket{db.listenSocket(), POLLIN, 0};
        // poll ignores a negative descriptor and just sleeps, so without this check a missing
        // socket would look like silence.
        EXPECT_GE(socket.fd, 0);
        ::poll(&socket, 1, static_cast<int>(left.count()));
        // The result of poll is not looked at: on a timeout or a signal nothing is taken, and the
        // loop works out the time left again.
        for (CommittedChange& change : db.takeChanges())
            got.push_back(std::move(change));
    }
    // The wait ends with the first take that brings something, so a notice arriving later is left
    // for the next call.
    return got;
}

// A prefix covers a family of tables: "timeframe" matches both timeframeweek and timeframesingle,
// and "reminder" matches remindersingle. An empty table list matches nothing.
bool wrote(const CommittedChange& change, std::string_view prefix) {
    for (const std::string& table : change.tables)
        if (table.starts_with(prefix))
            return true;
    return false;
}

// Ann's plan: the project House and the activity Gym.
struct Plan {
    // A lookup that finds nothing leaves its number at 0, so the expectations in the tests fail
    // instead of the constructor throwing.
    Key ann = 0, house = 0, root = 0, gym = 0;
    explicit Plan(Database& db) {
        // Ann has to be stored first, since the project and the activity are added under her
        // number.
        EXPECT_EQ(AddUser(db, "Ann"), std::nullopt);
        ann = FindUserNo(db, "Ann").value_or(0);
        EXPECT_EQ(AddProject(db, ann, "House", "2026/03/01", "2026/03/31"), std::nullopt);
        EXPECT_EQ(AddActivity(db, ann, "Gym"), std::nullopt);
        // One entry of each kind was added, so the first is the right one; at() throws if the add
        // failed, which ends the test here.
        house = ListEntries(db, ann, EntryKind::Project).at(0).number;
        gym = ListEntries(db, ann, EntryKind::Activity).at(0).number;
        // The project's root is its task with anterior 0; the subtask case hangs its new task
        // below it.
        root = db.queryInt("SELECT taskno FROM task WHERE projectno = ? AND anterior = 0", house).value_or(0);
    }
};

class ChangeNotices : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the database exists before the two
    // connections and outlives them, and plan needs an open writer.
    test::TempServerDatabase server;
    Database writer{StoreLocation::Server(server.conninfo())};
    // This connection is open while plan is being written, yet the tests expect no notice of those
    // commits: they call listenSocket only afterwards.
    Database other{StoreLocation::Server(server.conninfo())};
    Plan plan{writer};
};

TEST_F(ChangeNotices, AnotherConnectionHearsWhoWroteWhatWithinTwoSecondsAndNeverItsOwn) {
    struct Case {
        const char* what;
        std::string_view table; // the kind of entry, by its table's name
        std::function<void(Database&, const Plan&)> write;
    };
    const Case cases[] = {
        {"a task", "task",
         [](Database& db, const Plan& p) {
             EXPECT_EQ(AddSubtask(db, p.ann, p.house, p.root, {"Paint", true, "1", "0", ""}), std::nullopt);
         }},
        {"a frame", "timeframe",
         [](Database& db, const Plan& p) {
             EXPECT_EQ(AddWeeklyDay(db, p.ann, {'A', p.gym}, 2, "09 AM", "10 AM", EnglishWeekdayNames).notice,
                       std::nullopt);
         }},
        {"a reminder", "reminder",
         [](Database& db, const Plan& p) {
             ReminderEntry entry;
             entry.reminder = "Call";
             entry.date = "2026/03/05";
             entry.timeBox = "09:00";
             entry.ampm = "AM";
             EXPECT_EQ(AddReminder(db, p.ann, entry).notice, std::nullopt);
         }},
    };
    // Set after plan is complete, so Ann's number is known. With no announcer the notices carry
    // user 0, as the next test shows.
    writer.setAnnouncer([this] { return plan.ann; });
    // The writer listens too, otherwise its silence at the end of each case would prove nothing.
    // Both sockets are asked for before the first write.
    ASSERT_GE(writer.listenSocket(), 0);
    ASSERT_GE(other.listenSocket(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock starts before the write, so the two seconds cover the commit as well as the
        // delivery.
        const auto started = std::chrono::steady_clock::now();
        c.write(writer, plan);
        const std::vector<CommittedChange> heard = waitForChanges(other, 2s);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
        // This has to stop the test on failure, because heard[0] is read right after it.
        ASSERT_EQ(heard.size(), 1U) << "one commit, one notice";
        EXPECT_EQ(heard[0].userNo, plan.ann);
        EXPECT_TRUE(wrote(heard[0], c.table));
        EXPECT_FALSE(wrote(heard[0], "temp")) << "scratch tables are no one else's business";
        // Silence can only be shown by waiting it out. The other connection has already heard the
        // commit by now, so the notice has had its chance to arrive.
        EXPECT_TRUE(waitForChanges(writer, 200ms).empty()) << "its own commit is not news to the writer";
    }
}

TEST_F(ChangeNotices, ARolledBackWriteTellsNothingAndAWriteOutsideATransactionTellsAtOnce) {
    ASSERT_GE(other.listenSocket(), 0);
    {
        // The transaction leaves its block without a commit, which undoes the update.
        Transaction tx = writer.transaction();
        writer.run("UPDATE projects SET projectname = 'Shed' WHERE projectno = ?", plan.house);
    }
    EXPECT_TRUE(waitForChanges(other, 300ms).empty());
    // The same statement as above, now outside a transaction: that it is heard shows the earlier
    // silence came from the rollback and not from the statement.
    writer.run("UPDATE projects SET projectname = 'Shed' WHERE projectno = ?", plan.house);
    const std::vector<CommittedChange> heard = waitForChanges(other, 2s);
    ASSERT_EQ(heard.size(), 1U);
    // No announcer is set on this writer, hence the 0.
    EXPECT_EQ(heard[0], (CommittedChange{0, {"projects"}})) << "no user was named";
}

TEST_F(ChangeNotices, ANoticeWaitsForTheCommitItBelongsTo) {
    ASSERT_GE(other.listenSocket(), 0);
    // Held open over the first wait, so the update is done but not committed while the other side
    // listens.
    Transaction tx = writer.transaction();
    writer.run("UPDATE projects SET projectname = 'Shed' WHERE projectno = ?", plan.house);
    EXPECT_TRUE(waitForChanges(other, 300ms).empty()) << "heard before the commit";
    tx.commit();
    EXPECT_EQ(waitForChanges(other, 2s).size(), 1U);
}

TEST(ChangePayloads, ReadBackAsWritten) {
    // The cases cover a user with several tables, no user, and a user with an empty table list.
    const CommittedChange cases[] = {{7, {"keymark", "task"}}, {0, {"projects"}}, {12, {}}};
    for (const CommittedChange& change : cases)
        EXPECT_EQ(ParseChangePayload(ChangePayload(change.userNo, change.tables)), change);
    // A round trip alone would pass with any two functions that undo each other, so the text
    // itself is fixed here as well.
    EXPECT_EQ(ChangePayload(3, {"keymark", "task"}), "3 keymark,task");
    EXPECT_EQ(ParseChangePayload(""), CommittedChange{}) << "missed notices: anything may have changed";
    // A user part that is not a number reads as 0, and the tables after it are still kept.
    EXPECT_EQ(ParseChangePayload("x task"), (CommittedChange{0, {"task"}}));
}

TEST(ChangeNoticesOnFile, AFileHasNoSocketToListenOn) {
    test::TempDir dir;
    Database db(dir / "kelvane.mdb");
    // On a file -1 stands for "no socket"; taking changes still works there and gives an empty
    // list, even after a commit.
    EXPECT_EQ(db.listenSocket(), -1);
    EXPECT_EQ(AddUser(db, "Ann"), std::nullopt);
    EXPECT_TRUE(db.takeChanges().empty());
}

TEST(ChangeNoticesAfterRestart, AReconnectListensAgainAndSaysNoticesMayHaveBeenMissed) {
    test::OwnServer own;
    Database listener(StoreLocation::Server(own.conninfo()));
    // Listening has to begin before the restart, or there would be no broken connection to notice.
    ASSERT_GE(listener.listenSocket(), 0);
    own.restart();
    // The broken connection shows on the socket; listening again connects again.
    const std::vector<CommittedChange> missed = waitForChanges(listener, 2s);
    ASSERT_EQ(missed.size(), 1U);
    EXPECT_EQ(missed[0], CommittedChange{}) << "anything may have changed meanwhile";
    // Opened after the restart, so this connection is not itself a broken one.
    Database writer(StoreLocation::Server(own.conninfo()));
    // The announcer needs no stored user: it returns a fixed 4 before the test has added anyone,
    // and the notice must carry that number.
    writer.setAnnouncer([] { return Key{4}; });
    EXPECT_EQ(AddUser(writer, "Bo"), std::nullopt);
    const std::vector<CommittedChange> heard = waitForChanges(listener, 2s);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].userNo, 4);
    EXPECT_TRUE(wrote(heard[0], "userinfo"));
}

} // namespace
} // namespace ostrel
