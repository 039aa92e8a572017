// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/latetasks.hpp"
#include "schedules/placement.hpp"
#include "schedules/reports.hpp"
#include "schedules/weekgrid.hpp"
#include "store/timetext.hpp"
#include "timeframes/weeks.hpp"

#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

namespace ostrel {
namespace {

using test::Seed;

const std::string Today = "2004/06/14"; // a Monday

// Several projects of one user seen on 2004/06/14, each showing one rule.
class LateTasksTest : public ::testing::Test {
protected:
    // Tasks are taken in order of rank and their durations added up. A task is late when the sum
    // up to and including it is not more than the frame time its project had before today, or when
    // the project has ended. The projects below each sit on one edge of this rule.
    void SetUp() override {
        Seed seed(t.db);
        user = seed.user("Ann");
        // Ended yesterday: every unfinished task is late, frames or not.
        const int ended = seed.project(user, "Ended", "2004/05/01", "2004/06/13", "8421504");
        // D2 is done and must be missing from the list although its project is over.
        final(ended, "D1", "5:0", 1);
        final(ended, "D2", "1:0", 2, "Yes");
        final(ended, "D3", "12:0", 3);
        // The worked example: 3:0 of frame time before today (06/07 and 06/09).
        const int example = seed.project(user, "Example", "2004/06/07", "2004/06/30", "255");
        seed.weeklyFrame(user, example, 0, {"2", "09 AM", "10 AM"});
        seed.weeklyFrame(user, example, 0, {"4", "02 PM", "02 PM"});
        // The sums are 1:30, 2:30, 3:15 and 5:15. Against 3:0 of frame time T1 and T2 are late,
        // while T3 misses by a quarter of an hour. The notes of T2 hold a leading space and markup
        // for the page test.
        final(example, "T1", "1:30", 1);
        final(example, "T2", "1:0", 2, "No", " lead <b>&</b>");
        final(example, "T3", "0:45", 3);
        final(example, "T4", "2:0", 4);
        // Starts today: nothing used yet, so only a leading task of no length is late.
        const int fresh = seed.project(user, "Fresh", Today, "2004/06/30", "0");
        seed.weeklyFrame(user, fresh, 0, {"2", "08 AM", "08 AM"});
        // The sum 0:0 is not more than the 0:0 used, so Z1 is late on the first day; Z2 ends at
        // 0:30 and is not.
        final(fresh, "Z1", "0:0", 1);
        final(fresh, "Z2", "0:30", 2);
        // 2:0 used on 06/10: an end equal to it is late, a minute later is not;
        // a done task inside it is not listed. No colour row.
        const int exact = seed.project(user, "Exact", "2004/06/01", "2004/06/30");
        // Without this row the task has no colour at all, which the list has to tell apart from
        // colour 0.
        t.db.run("DELETE FROM colorinfo WHERE projectno = ?", exact);
        seed.singleFrame(user, exact, 0, {"2004/06/10", "09 AM", "10 AM"});
        seed.singleFrame(user, exact, 0, {Today, "09 AM", "10 AM"}); // today's frame does not count
        // The sums are 1:0, 2:0 and 2:1. E1 is done but still takes up its hour, which is what
        // brings E2 exactly to the limit.
        final(exact, "E1", "1:0", 1, "Yes");
        final(exact, "E2", "1:0", 2);
        final(exact, "E3", "0:1", 3);
        // Not started yet.
        const int future = seed.project(user, "Future", "2004/06/15", "2004/06/30");
        final(future, "F1", "0:0", 1);
        // Someone else's overdue work.
        const int other = seed.user("Bob");
        // Long over, so these tasks would be listed at once if the user were not taken into
        // account.
        const int theirs = seed.project(other, "Theirs", "2004/01/01", "2004/02/01");
        Seed(t.db).finalTask(other, theirs, seed.root(theirs), "B1", "1:0", 1);
    }

    // Here final is an ordinary name; C++ gives it a meaning only after a class name or a virtual
    // function's declaration. The number is kept under the task's name, so names must differ
    // across the projects.
    void final(int project, const std::string& name, const std::string& duration, int rank,
               const std::string& done = "No", const std::string& notes = "") {
        Seed seed(t.db);
        const int number = seed.finalTask(user, project, seed.root(project), name, duration, rank, done);
        // The notes are written afterwards, once the new task's number is known.
        t.db.run("UPDATE task SET notes = ? WHERE taskno = ?", notes, number);
        numbers[name] = number;
    }

    test::TempDatabase t;
    int user = 0;
    std::map<std::string, int> numbers;
};

TEST_F(LateTasksTest, ListsTasksThatShouldBeFinishedByToday) {
    // Ordered by project as they were created, then by rank. Durations come back with two digits
    // for the hours, so 5:0 is expected as 05:00.
    const struct {
        std::string name;
        std::optional<std::string> colour;
        std::string duration, notes;
    } expected[] = {
        {"D1", "8421504", "05:00", ""}, {"D3", "8421504", "12:00", ""},
        {"T1", "255", "01:30", ""},     {"T2", "255", "01:00", " lead <b>&</b>"},
        {"Z1", "0", "00:00", ""},       {"E2", std::nullopt, "01:00", ""},
    };
    const std::vector<LateTask> late = latetasks(t.db, user, Today);
    // Stops the test on a wrong size, because the loop below uses the same index for both lists.
    ASSERT_EQ(late.size(), std::size(expected));
    for (std::size_t i = 0; i < late.size(); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(late[i].taskname, e.name);
        EXPECT_EQ(late[i].taskno, numbers[e.name]);
        EXPECT_EQ(late[i].colour, e.colour);
        EXPECT_EQ(late[i].duration, e.duration);
        EXPECT_EQ(late[i].notes, e.notes);
        EXPECT_EQ(late[i].done, "No");
    }
}

TEST_F(LateTasksTest, TheListMovesWithTheDay) {
    const struct {
        // On 2004/06/07 even Ended lists nothing: it runs until 06/13 and has no frames, so D1
        // would need 5:0 out of 0:0.
        std::string today;
        std::vector<std::string> names;
    } cases[] = {
        // The example's first day: no project has had frame time yet.
        {"2004/06/07", {}},
        // A day later Example has had 5:0 (T3 joins), Fresh 1:0 and Exact 4:0;
        // Future starts and its leading task of no length is due at once.
        {"2004/06/15", {"D1", "D3", "T1", "T2", "T3", "Z1", "Z2", "E2", "E3", "F1"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const LateTask& task : latetasks(t.db, user, c.today))
            names.push_back(task.taskname);
        // On 2004/06/15 the Monday frame has brought Example from 3:0 to 5:0, so T3 with its sum
        // of 3:15 is in and T4 with 5:15 stays out. Exact has 4:0, enough for E3 at 2:1.
        EXPECT_EQ(names, c.names) << c.today;
    }
}

TEST_F(LateTasksTest, TickedTaskLeavesTheList) {
    // T1 leaves the list, but its 1:30 must stay in the sum. Otherwise T3 would end at 1:45 and
    // wrongly appear.
    t.db.run("UPDATE task SET done = 'Yes', donedate = ? WHERE taskno = ?", Today, numbers["T1"]);
    // The way back works too: E1 ends at 1:0, inside the 2:0 used, and is listed as soon as it is
    // no longer done.
    t.db.run("UPDATE task SET done = 'No', donedate = ' ' WHERE taskno = ?", numbers["E1"]);
    std::vector<std::string> names;
    for (const LateTask& task : latetasks(t.db, user, Today))
        names.push_back(task.taskname);
    EXPECT_EQ(names, (std::vector<std::string>{"D1", "D3", "T2", "Z1", "E1", "E2"}));
}

TEST_F(LateTasksTest, PageListsTheLateTasks) {
    // The first date decides which tasks are late, the second is only printed in the heading. The
    // list therefore stays that of Monday 06/14, without T3, under the heading of Tuesday.
    const std::string page = LateTasksReportHtml(t.db, user, Today, "2004/06/15", EnglishWeekdayNames);
    EXPECT_TRUE(
        page.starts_with("<HTML><head><Title> Late Tasks Report </Title><script language=javascript>"));
    EXPECT_TRUE(page.ends_with("</table></form></body>\r\n"));
    // The first line feed is the last character, so the whole page is one line.
    EXPECT_EQ(page.find('\n'), page.size() - 1);
    const std::string heading =
        "<form name=frm><table  align=center cellspacing=0 cellpadding=0 width=700 border=0><tr><td "
        "align=center "
        "height=40 colspan=2 valign=top><font face=verdana color=DarkBlue size=4><b>Late "
        "Tasks</b></font></td>"
        "</tr></table><table align=center border=0 cellspacing=1 cellpadding=0 width=700><tr "
        "bgcolor=White><td "
        "align=left width=150><font color=Purple face=verdana size=2><b>Date : </font><font color=DarkBlue "
        "face=arial size=2>&nbsp;2004/06/15</font></b></td><td align=left width=550><font color=Purple "
        "face=verdana size=2><b>Day :</font><font color=darkblue face=verdana size=2>&nbsp;Tuesday</font></b>"
        "</td></tr></table><br><table align=center border=0 cellspacing=0 cellpadding=0 width=700 "
        "bgcolor=#000000><tr bgcolor=White><td align=center width=50><font size=2 face=Arial "
        "color=DarkBlue><b>Pro. Color</b></font></td><td align=center width=50><font size=2 face=Arial "
        "color=DarkBlue><b>Done</b></font></td><td align=center width=50><font size=2 face=Arial "
        "color=DarkBlue><b>Duration</b></font></td><td align=center width=275><font size=2 face=Arial "
        "color=DarkBlue><b>Task</b></font></td><td align=center width=275><font size=2 face=Arial "
        "color=DarkBlue ><b>Notes</b></font></td></tr>";
    EXPECT_NE(page.find(heading), std::string::npos);
    // Builds one expected row. The colour is given as red, green, blue in hex, and name and notes
    // must already be escaped.
    auto row = [](const std::string& hex, const std::string& duration, const std::string& name,
                  const std::string& notes) {
        return "<tr bgcolor=White><td align=center bgcolor=" + hex +
               ">&nbsp;</td><td align=center><font size=2 face=Arial color=black >No</font> </td><td "
               "align=center><font size=2 face=Arial color=black >" +
               duration + "</font> </td><td align=left><font size=2 face=Arial color=black >&nbsp;" + name +
               "</font> </td><td align=left><font size=2 face=Arial color=black >&nbsp;" + notes +
               " </font></td> </tr>";
    };
    // The colour number has red in its lowest byte, so 255 becomes FF0000; 8421504 has three equal
    // bytes and becomes 808080. A missing colour gives white. The markup in T2's notes is escaped
    // and its leading space kept.
    const std::string list = row("808080", "05:00", "D1", "") + row("808080", "12:00", "D3", "") +
                             row("FF0000", "01:30", "T1", "") +
                             row("FF0000", "01:00", "T2", " lead &lt;b&gt;&amp;&lt;/b&gt;") +
                             row("000000", "00:00", "Z1", "") + row("FFFFFF", "01:00", "E2", "") + "</table>";
    // The end of the heading and the start of the closing part are searched together with the
    // rows, so an extra row before or after them would be noticed.
    EXPECT_NE(page.find("</td></tr>" + list + "<br><table align=center>"), std::string::npos);
    // A second call gives the same text, so building the page leaves the data as it was.
    EXPECT_EQ(page, LateTasksReportHtml(t.db, user, Today, "2004/06/15", EnglishWeekdayNames));
}

TEST_F(LateTasksTest, PrintingWritesThePageOrSaysWhyNot) {
    // Reads without changing line ends, as the page is compared byte for byte.
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string late = LateTasksReportHtml(t.db, user, Today, "2004/06/15", EnglishWeekdayNames);
    const std::string week = WeeklyReportHtml(t.db, user, "2004", 25, EnglishWeekdayNames);
    // Both reports go through the same steps, so each case wraps its print function in one that
    // needs only the folder, with the page it should write beside it.
    const struct {
        std::function<std::optional<Notice>(const std::filesystem::path&)> print;
        std::string page;
    } cases[] = {
        {[&](const std::filesystem::path& folder) {
             return PrintLateTasksReport(t.db, user, Today, "2004/06/15", EnglishWeekdayNames, folder);
         },
         late},
        {[&](const std::filesystem::path& folder) {
             return PrintWeeklyReport(t.db, user, "2004", 25, EnglishWeekdayNames, folder);
         },
         week},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so the file found there was written by this case and not by
        // the one before.
        test::TempDir dir;
        EXPECT_EQ(c.print(dir.path()), std::nullopt);
        EXPECT_EQ(read(dir / ReportFileName), c.page);
        // The folder does not exist and is not created for the user. The call has to return an
        // error notice and leave no file behind.
        const auto notice = c.print(dir / "missing");
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->icon, PromptIcon::Error);
        EXPECT_FALSE(std::filesystem::exists(dir / "missing" / ReportFileName));
    }
}

TEST(LateTasksEmpty, NoProjectGivesAnEmptyListAndAHeadingOnlyPage) {
    test::TempDatabase t;
    const int user = Seed(t.db).user("Ann");
    EXPECT_TRUE(latetasks(t.db, user, Today).empty());
    // This overload takes a single date, which appears in the heading with its weekday.
    const std::string page = LateTasksReportHtml(t.db, user, Today, EnglishWeekdayNames);
    EXPECT_NE(page.find("&nbsp;2004/06/14</font>"), std::string::npos);
    EXPECT_NE(page.find("&nbsp;Monday</font>"), std::string::npos);
    // The table closes right behind its headings, so there is no row in it.
    EXPECT_NE(page.find("<b>Notes</b></font></td></tr></table><br><table align=center>"), std::string::npos);
}

// The list read the plain way: every project that has started, its stream
// with all its frames and tasks, and the frame time of every project.
std::vector<std::tuple<Key, Key, std::string, std::string>> PlainLateTasks(Database& db, Key user,
                                                                           const std::string& day) {
    std::vector<std::tuple<Key, Key, std::string, std::string>> late;
    // Frame time per project as text. at() below throws for a project missing here, so a started
    // project without an entry ends the test.
    const std::map<Key, std::string> used = UsedTimeBefore(db, user, day);
    Statement projects = db.prepare(
        "SELECT projectno FROM projects WHERE userno = ? AND startdate <= ? ORDER BY projectno", user, day);
    while (projects.step()) {
        const Key project = projects.getInt(0);
        const std::optional<ProjectStream> stream = ReadProjectStream(db, user, project);
        // Dates written as yyyy/mm/dd sort as text in the order of time. On its last day a project
        // has not ended yet.
        const bool ended = stream->enddate < day;
        const DurationValue frameTime = ParseDuration(used.at(project));
        DurationValue cumulative;
        for (const StreamTask& task : stream->tasks) {
            // Added before the check and for done tasks too, because a task's end depends on
            // everything in front of it.
            cumulative = DurationSum(cumulative, task.duration);
            // Only the exact mark No counts as unfinished here, so tasks marked no or left empty
            // are not listed.
            if (task.done == "No" && (ended || DurationNotLess(frameTime, cumulative)))
                late.emplace_back(project, task.taskno, task.taskname, task.notes);
        }
    }
    return late;
}

// A generated plan of two users: projects before, around and after the days
// looked at, some long enough that many run at once; parts that are not final,
// done marks of every kind, frames of the projects and of an activity, some
// dated before their project's start.
TEST(LateTasksPlan, ListsWhatThePlainReadingListsOnEveryDay) {
    test::TempDatabase t;
    Seed seed(t.db);
    const Key ann = seed.user("Ann");
    const Key bob = seed.user("Bob");
    const std::string first = "2010/01/04";
    const Key walk = seed.activity(ann, "Walk");
    seed.weeklyFrame(ann, 0, walk, {"3", "07 AM", "08 AM"});
    struct Span {
        std::string start, end;
    };
    // Ann's projects only, as the list is asked for her; Bob's are there to be left out.
    std::vector<Span> spans;
    const char* const marks[] = {"No", "Yes", "No", "no", "", "No"};
    for (int p = 0; p < 14; ++p) {
        const Key user = p % 5 == 4 ? bob : ann;
        const std::string start = *AddDays(first, 9 * p);
        // Projects start nine days apart. Those with p = 0, 3, 6, 9 and 12 run 120 days and
        // overlap widely, the others 20.
        const std::string end = *AddDays(start, p % 3 == 0 ? 120 : 20);
        if (user == ann)
            spans.push_back({start, end});
        const Key project = seed.project(user, "P" + std::to_string(p), start, end, std::to_string(p * 1000));
        const Key part =
            seed.task(user, project, test::TaskSeed{.name = "Part", .parent = seed.root(project)});
        // Nine tasks share seven possible ranks, so k = 0 and 7, and k = 1 and 8, get equal ones,
        // and both readings must order them alike. The marks shift by one with each project, so
        // done tasks stand at different places in the sums.
        for (int k = 0; k < 9; ++k)
            seed.finalTask(user, project, k % 2 == 0 ? part : seed.root(project),
                           "T" + std::to_string(p) + "." + std::to_string(k),
                           std::to_string(k % 4) + ":" + std::to_string(k * 7 % 60), (k * 5 + p) % 7,
                           marks[(k + p) % 6]);
        seed.weeklyFrame(user, project, 0, {std::to_string(1 + p % 7), "09 AM", "10 AM"});
        seed.weeklyFrame(user, project, 0, {std::to_string(1 + (p + 3) % 7), "02 PM", "02 PM"});
        // Two days before the project starts, to check that both readings treat such early time
        // alike.
        seed.singleFrame(user, project, 0, {*AddDays(start, -2), "08 AM", "11 AM"});
        seed.singleFrame(user, project, 0, {*AddDays(start, 4 + p % 5), "06 PM", "07 PM"});
    }
    std::set<std::size_t> runningCounts;
    // Goes from five days before the first start to day 255, well after the last project ends on
    // day 228. The step of four moves through all weekdays.
    for (int d = -5; d < 9 * 14 + 130; d += 4) {
        const std::string day = *AddDays(first, d);
        std::size_t running = 0;
        // Start and end day both count as running, matching the rule that a project has ended only
        // after its last day.
        for (const Span& span : spans)
            running += span.start <= day && day <= span.end ? 1 : 0;
        runningCounts.insert(running);
        std::vector<std::tuple<Key, Key, std::string, std::string>> listed;
        for (const LateTask& task : latetasks(t.db, ann, day))
            listed.emplace_back(task.projectno, task.taskno, task.taskname, task.notes);
        // Compares order and notes as well as the tasks themselves, and names the day on a
        // mismatch.
        EXPECT_EQ(listed, PlainLateTasks(t.db, ann, day)) << day;
    }
    // Days with no project running, with a few and with many.
    EXPECT_TRUE(runningCounts.count(0) && runningCounts.count(1) && runningCounts.count(2));
    // The set is sorted, so its last entry is the highest count. This guards the plan itself: if
    // its dates were changed so that few projects overlap, the comparison above would still pass
    // but prove less.
    EXPECT_GT(*runningCounts.rbegin(), 4u);
}

} // namespace
} // namespace ostrel
