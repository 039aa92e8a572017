// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/heavydb.hpp"

#include "schedules/daily.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "schedules/weekgrid.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"
#include "tasks/ranking.hpp"
#include "tasks/tasktree.hpp"
#include "timeframes/framechecks.hpp"
#include "timeframes/timefigures.hpp"
#include "timeframes/weekinput.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace ostrel::bench {
namespace {

using test::countRows;

// Scale 0.1: five projects of the heavy user over 73 days, 2,000 tasks,
// 200 frames, 50 reminders.
class HeavyDatabase : public ::testing::Test {
protected:
    // The database is built once and shared by the whole suite, because building it for each test
    // would repeat the same work. A test that left a change in the file would pass it on to the
    // tests after it.
    static void SetUpTestSuite() {
        s_dir = new test::TempDir;
        MakeHeavyDatabase(*s_dir / "heavy.mdb", 0.1);
    }
    static void TearDownTestSuite() {
        // Runs after the last test's fixture is gone, so no Database member still has the file
        // open.
        delete s_dir;
        s_dir = nullptr;
    }
    static test::TempDir* s_dir;
    // googletest makes a new fixture object for each test, so every test opens its own connection.
    // SetUpTestSuite has run by then, so s_dir is set.
    Database db{*s_dir / "heavy.mdb"};
};
test::TempDir* HeavyDatabase::s_dir = nullptr;

// A query without a value gives -1, which no COUNT can return, so it can't pass for a count of 0.
int Count(Database& db, const std::string& sql) {
    return static_cast<int>(db.queryInt(sql).value_or(-1));
}

TEST_F(HeavyDatabase, SameSeedSameFileOtherSeedAnother) {
    MakeHeavyDatabase(*s_dir / "again.mdb", 0.1);
    // The fourth argument is the seed. The other calls leave it at its default, so only this file
    // should differ.
    MakeHeavyDatabase(*s_dir / "other.mdb", 0.1, 18);
    Database again(*s_dir / "again.mdb");
    Database other(*s_dir / "other.mdb");
    EXPECT_EQ(test::snapshot(db), test::snapshot(again));
    EXPECT_NE(test::snapshot(db), test::snapshot(other));
}

TEST_F(HeavyDatabase, HasTheHeavyUsersShare) {
    const HeavyFacts facts = ReadHeavyFacts(db);
    ASSERT_EQ(facts.userNo, 1);
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM projects WHERE userno = 1"), 5);
    EXPECT_GT(Count(db, "SELECT COUNT(DISTINCT userno) FROM projects"), 1) << "other users";
    // Leaving out anterior 0 leaves out the root of each project, so this counts only the tasks
    // below the roots.
    const int tasks = Count(db, "SELECT COUNT(*) FROM task WHERE userno = 1 AND anterior <> 0");
    EXPECT_NEAR(tasks, 2000, 10);
    const int finals = Count(db, "SELECT COUNT(*) FROM task WHERE userno = 1 AND finaltask = 'Y'");
    // Integer arithmetic with both ends excluded: for 2000 tasks the bounds are 800 and 1200, so
    // 801 to 1199 final tasks pass.
    EXPECT_GT(finals, tasks * 4 / 10);
    EXPECT_LT(finals, tasks * 6 / 10);
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM task WHERE userno = 1 AND done = 'Yes'"), 30);
    // Unlike the count before it, this one covers all users: a task that isn't final may not be
    // done.
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM task WHERE done = 'Yes' AND finaltask <> 'Y'"), 0);
    EXPECT_EQ(Count(db, "SELECT MAX(nextcounter) FROM task"), 10) << "trees reach the depth limit";
    // Two scalar subqueries are added within one SELECT, so the weekly and the single frames come
    // back as one number.
    EXPECT_EQ(Count(db, "SELECT (SELECT COUNT(*) FROM timeframeweek WHERE userno = 1) + "
                        "(SELECT COUNT(*) FROM timeframesingle WHERE userno = 1)"),
              200);
    EXPECT_GT(Count(db, "SELECT COUNT(*) FROM timeframeweek WHERE activityno <> 0"), 0);
    EXPECT_GT(Count(db, "SELECT COUNT(*) FROM timeframesingle WHERE activityno <> 0"), 0);
    int reminders = 0;
    for (const char* table :
         {"remindersingle", "reminderDaily", "reminderweek", "remindermonth", "reminderannual"}) {
        // Each of the five tables must hold at least one row of the user, so the total of 50 can't
        // come from one kind alone.
        const int rows = Count(db, std::string("SELECT COUNT(*) FROM ") + table + " WHERE userno = 1");
        EXPECT_GT(rows, 0) << table;
        reminders += rows;
    }
    EXPECT_EQ(reminders, 50);
    EXPECT_LE(facts.firstDay, facts.busiestDay);
    EXPECT_LE(facts.busiestDay, facts.lastDay);
}

TEST_F(HeavyDatabase, RanksAndDepthsAreTheRankingsOwn) {
    // Ranking a freshly made database again must change nothing. The snapshot is taken first and
    // the ranking then runs for the projects of all users, so a stored value that differs from the
    // ranking's own result shows up as a difference.
    const test::Snapshot made = test::snapshot(db);
    for (const test::Row& project : test::rows(db, "SELECT userno, projectno FROM projects"))
        ranking(db, std::stoi(project[0]), std::stoi(project[1]));
    EXPECT_EQ(test::snapshot(db), made);
}

TEST_F(HeavyDatabase, RowsAreAsTheScreensLeaveThem) {
    // One root per project, named after it; every other task under a task of its project.
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM task WHERE anterior = 0"), countRows(db, "projects"));
    // A root whose projectno matches no project drops out of the join and leaves the count short.
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM task t JOIN projects p ON p.projectno = t.projectno "
                        "WHERE t.anterior = 0 AND t.taskname = p.projectname"),
              countRows(db, "projects"));
    // The LEFT JOIN keeps a task whose parent is missing, with NULL for the parent's columns, so
    // that it is counted as wrong too. A parent must also belong to the same project, must not be
    // a final task and must not have a higher number than its child.
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM task c LEFT JOIN task p ON p.taskno = c.anterior "
                        "WHERE c.anterior <> 0 AND (p.taskno IS NULL OR p.projectno <> c.projectno OR "
                        "p.finaltask = 'Y' OR p.taskno > c.taskno)"),
              0);
    // Ranks 1..n within each project; sibling orders 1..n without gaps.
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM (SELECT projectno, COUNT(*) n, MIN(rank) lo, MAX(rank) hi, "
                        "COUNT(DISTINCT rank) d FROM task WHERE finaltask = 'Y' GROUP BY projectno) "
                        "WHERE lo <> 1 OR hi <> n OR d <> n"),
              0);
    // Siblings are the tasks with the same anterior. Orders 1, 2, 4 fail because the highest is 4
    // for three rows, and 1, 3, 3 fail because only two values are distinct.
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM (SELECT anterior, COUNT(*) n, MAX(Torder) hi, "
                        "COUNT(DISTINCT Torder) d FROM task WHERE anterior <> 0 GROUP BY anterior) "
                        "WHERE hi <> n OR d <> n"),
              0);
    // A colour for every project and activity, none of them the new rows' white.
    EXPECT_EQ(countRows(db, "colorinfo"), countRows(db, "projects") + countRows(db, "activity"));
    EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM colorinfo WHERE colors = '16777215'"), 0);
}

// Every frame, taken out and entered again on the frame screen, is accepted:
// the checks would have let the user build exactly this plan.
TEST_F(HeavyDatabase, FrameChecksAcceptEveryFrame) {
    for (const bool weekly : {true, false}) {
        const std::string table = weekly ? "timeframeweek" : "timeframesingle";
        // Both tables are read into the same seven positions, so the loop can use one set of
        // indexes. Only f[5] differs in meaning: a weekday number for weekly frames, a date for
        // single ones. The rows are fetched before the loop starts to delete any.
        const auto frames =
            test::rows(db, "SELECT timeframeno, projectno, activityno, starttime, endtime, " +
                               std::string(weekly ? "day" : "Tdate") + ", userno FROM " + table);
        // Without this an empty table would skip the loop and pass with nothing checked.
        ASSERT_FALSE(frames.empty());
        for (const test::Row& f : frames) {
            SCOPED_TRACE(table + " " + f[0]);
            const int user = std::stoi(f[6]);
            // A projectno of 0 marks a frame that belongs to an activity, whose number is then in
            // f[2].
            const FrameOwner owner =
                f[1] != "0" ? FrameOwner{'P', std::stoi(f[1])} : FrameOwner{'A', std::stoi(f[2])};
            // Never committed, so the delete and the new entry are rolled back at the end of each
            // turn. The next frame is thus checked against the full plan, and the shared file
            // stays as it was.
            Transaction undo = db.transaction();
            // The frame has to go first, or the entry would be checked against its own old row.
            db.run("DELETE FROM " + table + " WHERE timeframeno = ?", std::stoi(f[0]));
            const FrameAdd added =
                weekly ? AddWeeklyDay(db, user, owner, std::stoi(f[5]), f[3], f[4], EnglishWeekdayNames)
                       : AddSingleFrame(db, user, owner, f[5], f[3], f[4], EnglishWeekdayNames);
            EXPECT_NE(added.stored, 0);
            // The streamed text is evaluated only when the check fails, so notice is dereferenced
            // only when there is one.
            EXPECT_FALSE(added.notice) << added.notice->text;
        }
    }
}

TEST(StreamDatabase, SameFramesWhateverTheLength) {
    test::TempDir dir;
    for (const int days : {30, 3652}) {
        // Both lengths use the same path. The Database of the first turn is closed at the end of
        // its scope, before the file is made again.
        MakeStreamDatabase(dir / "stream.mdb", "2030/06/12", days, 500);
        Database db(dir / "stream.mdb");
        EXPECT_EQ(Count(db, "SELECT COUNT(*) FROM task WHERE anterior <> 0"), 500);
        EXPECT_EQ(countRows(db, "timeframeweek"), 5);
        // Dates are compared as text, which follows the calendar because year, month and day have
        // fixed widths in that order.
        EXPECT_EQ(Count(db,
                        "SELECT COUNT(*) FROM timeframesingle t JOIN projects p ON p.projectno = t.projectno "
                        "WHERE t.Tdate BETWEEN p.startdate AND p.enddate"),
                  20);
        // The start is the given day less the number of days: 30 days before 2030/06/12 is
        // 2030/05/13, and 3652 days are ten years with two leap days.
        EXPECT_EQ(test::rows(db, "SELECT startdate FROM projects")[0][0],
                  days == 30 ? "2030/05/13" : "2020/06/12");
    }
}

// Each statement is a round trip on a server: the hot paths run as many on a
// project of a month and a hundred tasks as on one of ten years and five
// thousand, and a re-ranking writes its changes a batch at a time.
TEST(HotPaths, RunAsManyStatementsWhateverThePlanSize) {
    test::TempDir dir;
    const std::string day = "2026/06/10";
    const auto statements = [&](int days, int tasks) {
        const auto file = dir / ("stream" + std::to_string(tasks) + ".mdb");
        MakeStreamDatabase(file, day, days, tasks);
        Database db(file);
        // Every final task out of rank, so the ranking has all of them to write.
        db.exec("UPDATE task SET rank = rank + 100000 WHERE finaltask = 'Y'");
        std::map<std::string, int> counts;
        // Names the counter that the trace callback adds to; count() sets it before each run.
        std::string path;
        // Set only after the UPDATE, so preparing the ranks isn't counted.
        db.traceStatements([&](const std::string&) { ++counts[path]; });
        const auto count = [&](const std::string& name, const std::function<void()>& run) {
            path = name;
            // Enters the path even if it runs no statement, so that it still takes part in the
            // comparison.
            counts[path] = 0;
            run();
        };
        count("LayDay", [&] { LayDay(db, 1, day); });
        count("day reminders", [&] { GatherDayReminders(db, 1, day); });
        count("PaintWeek", [&] { PaintWeek(db, 1, WeekOfDate(day)); });
        count("latetasks", [&] { latetasks(db, 1, day); });
        count("ranking", [&] { ranking(db, 1, 1); });
        count("ReadOutline", [&] { ReadOutline(db, 1, 1); });
        count("ProjectTimeFigures", [&] { ProjectTimeFigures(db, 1, 1, day); });
        // Tracing ends before the next query, which would otherwise be added to the last path,
        // ProjectTimeFigures.
        db.traceStatements({});
        // A rank of 1 was raised to 100001, so a final task still above 100000 is one that the
        // ranking didn't write.
        EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM task WHERE finaltask = 'Y' AND rank > 100000"), 0);
        return counts;
    };
    const auto small = statements(30, 100);
    const auto large = statements(3650, 5000);
    // Compares the counts path by path. Equal counts could still both be high, so the loop after
    // it also sets a ceiling of 12 for each path.
    EXPECT_EQ(small, large);
    for (const auto& [path, count] : large)
        EXPECT_LE(count, 12) << path;
}

} // namespace
} // namespace ostrel::bench
