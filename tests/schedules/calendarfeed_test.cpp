// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/calendarfeed.hpp"

#include "support/filemodes.hpp"
#include "support/seed.hpp"
#include "support/tempdatabase.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, the same as an empty file, so tests that care about the
// difference also look at the names in the folder or the file type.
std::string Read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// Creates the file or cuts an old one to nothing first. The stream is a temporary that closes at
// the end of the statement, so the bytes are in the file before the next line of a test runs.
void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The names in the folder, so that a test sees what an attempt left behind.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    // With an error code the iterator does not throw for a folder that is missing or is a plain
    // file; the loop then has nothing to visit and the set stays empty. The "no folder" cases
    // below rely on that.
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

unsigned Mode(const fs::path& file) {
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    // A file that cannot be looked up gives 0, which matches none of the modes expected here.
    // Links are followed.
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// While it lives no file of this process may grow past `bytes`: a write past
// it fails as on a full disk, half way through.
class FileSizeLimit {
public:
    // The limit holds for the whole process, not for one file, so keep the object's life down to
    // the call under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return the error EFBIG,
        // which is the "File too large" that the full disk case looks for.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // The soft limit alone is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back up before the old signal handling returns, so no write can meet the low
    // limit with the deadly default in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would put the saved limit and handler back a second time, at the end of its own life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
};

// Covers a new file, which must come out as 0600, and old files of three modes, which must keep
// theirs. Every case gets a fresh folder, so the last check can demand that plan.ics is the one
// name in it and no helper file stayed behind.
TEST(CalendarFeed, ReplacingAFileWritesItWholeAndKeepsItsMode) {
    struct Case {
        const char* name;
        std::optional<unsigned> before; // the mode of a file already there
        unsigned after;
    };
    const Case cases[] = {
        {"new file", std::nullopt, 0600},
        {"shared file", 0644, 0644},
        {"private file", 0600, 0600},
        {"group file", 0640, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path file = dir / "plan.ics";
        if (c.before) {
            Put(file, "old");
            // Set outright, because the mode of a file just created depends on the umask of
            // whoever runs the tests.
            fs::permissions(file, static_cast<fs::perms>(*c.before));
        }
        const std::string text(70000, 'x'); // more than one write's worth on some systems
        EXPECT_EQ(ReplaceFile(file, text), std::nullopt);
        EXPECT_EQ(Read(file), text);
        EXPECT_EQ(Mode(file), c.after);
        EXPECT_EQ(Names(dir.path()), std::set<std::string>{"plan.ics"});
    }
}

// The new text has to land in the file the link points to, with that file's mode kept. Renaming a
// new file over the link's own path would leave a regular file there and "old" in the synced
// folder.
TEST(CalendarFeed, ALinkIntoASyncedFolderStaysALink) {
    test::TempDir dir;
    fs::create_directory(dir / "synced");
    Put(dir / "synced" / "plan.ics", "old");
    fs::permissions(dir / "synced" / "plan.ics", static_cast<fs::perms>(0644));
    fs::create_symlink(dir / "synced" / "plan.ics", dir / "plan.ics");

    EXPECT_EQ(ReplaceFile(dir / "plan.ics", "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "plan.ics"));
    EXPECT_EQ(Read(dir / "synced" / "plan.ics"), "new");
    EXPECT_EQ(Mode(dir / "synced" / "plan.ics"), 0644u);
    // A helper file left in the target's folder would show up here as a second name.
    EXPECT_EQ(Names(dir / "synced"), std::set<std::string>{"plan.ics"});
}

// Each case readies a folder in which ReplaceFile must fail, then compares the kind of problem,
// the path, a part of the English reason, the names in the folder and the old text.
TEST(CalendarFeed, AFailedWriteLeavesTheOldFileAndNothingBesideIt) {
    struct Case {
        const char* name;
        std::string file;                          // inside the test's folder
        std::function<void(const fs::path&)> make; // readies the folder
        FileProblem::Kind kind;
        std::string reason; // a part of FileProblemReason
    };
    const std::string text(20000, 'n');
    const std::vector<Case> cases = {
        {"no folder", "gone/plan.ics", [](const fs::path&) {}, FileProblem::Kind::NoFolder,
         "gone does not exist"},
        {"a file where the folder should be", "plain/plan.ics",
         [](const fs::path& dir) { Put(dir / "plain", "x"); }, FileProblem::Kind::NoFolder,
         "plain does not exist"},
        {"read-only folder", "locked/plan.ics",
         [](const fs::path& dir) {
             fs::create_directory(dir / "locked");
             Put(dir / "locked" / "plan.ics", "old");
             // 0555 takes away the right to add, rename or remove names in the folder, but not to
             // read it, so the names and the old text can still be compared afterwards.
             fs::permissions(dir / "locked", static_cast<fs::perms>(0555));
         },
         FileProblem::Kind::NotWritable, "locked or the file may not be written (Permission denied)"},
        {"full disk", "full/plan.ics",
         [](const fs::path& dir) {
             fs::create_directory(dir / "full");
             Put(dir / "full" / "plan.ics", "old");
         },
         FileProblem::Kind::Other, "File too large"},
        {"the name is a folder", "taken/plan.ics",
         [](const fs::path& dir) { fs::create_directories(dir / "taken" / "plan.ics"); },
         FileProblem::Kind::Other, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.make(dir.path());
        const fs::path file = dir / c.file;
        const fs::path folder = file.parent_path();
        const std::set<std::string> before = Names(folder);
        // Stays empty where there is no regular file: in the two cases without a folder and in the
        // one where plan.ics is itself a folder. The matching check below is skipped for those.
        const std::string old = fs::is_regular_file(file) ? Read(file) : "";
        // Declared outside the block, so that the limit and the file modes end with the block
        // while the result lives on for the checks.
        std::optional<FileProblem> problem;
        {
            test::FileModesApply modes; // also when the tests run as root
            // Optional, so that one case alone runs under the limit: half of 20000 bytes is 10000,
            // and the write breaks off in the middle of the text. "old" was put there before and
            // is not touched by it.
            std::optional<FileSizeLimit> full;
            if (std::string(c.name) == "full disk")
                full.emplace(text.size() / 2);
            problem = ReplaceFile(file, text);
        }
        // ASSERT and not EXPECT, because the next lines dereference the problem.
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->kind, c.kind);
        EXPECT_EQ(problem->file, file);
        EXPECT_NE(FileProblemReason(*problem).english().find(c.reason), std::string::npos)
            << FileProblemReason(*problem).english();
        EXPECT_EQ(Names(folder), before);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(Read(file), old);
        }
        // Gives the owner back the right to delete what is in the read-only folder. Where the
        // folder does not exist the call fails, and that error does not matter.
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, ignored);
    }
}

// Ann's plan from Monday 2027/03/22: frames on Mondays 09:00-11:00.
struct FeedPlan {
    test::TempDatabase temp;
    Key ann = 0, paint = 0;
    FeedPlan() {
        // Plan takes 1:30 and Paint 1:00, together 2:30 against a frame of two hours. So Paint is
        // split: 10:30-11:00 on the first Monday and 09:00-09:30 on the next.
        test::Seed seed(temp.db);
        ann = seed.user("Ann");
        const Key shed = seed.project(ann, "Shed", "2027/03/22", "2027/06/30");
        seed.finalTask(ann, shed, seed.root(shed), "Plan", "1:30", 1);
        paint = seed.finalTask(ann, shed, seed.root(shed), "Paint", "1:0", 2);
        seed.weeklyFrame(ann, shed, 0, {"2", "09 AM", "10 AM"});
        seed.singleReminder(ann, "Dentist", "2027/03/24", "09:30 AM");
    }
    // The same two weeks for every call; the stamp is the one part a test varies between writes.
    CalendarRequest at(std::int64_t stamp) const {
        return CalendarRequest{"2027/03/22", 2, "Europe/Berlin", stamp};
    }
};

TEST(CalendarFeed, TheFeedIsTheExportOfTheSameWeeks) {
    FeedPlan plan;
    const fs::path file = plan.temp.dir / "feed.ics";
    const FeedWrite first = WriteCalendarFeed(plan.temp.db, plan.ann, file, plan.at(1805000000));
    ASSERT_EQ(first.problem, std::nullopt);
    EXPECT_EQ(first.calendar.tasks, 3); // Plan, and Paint over two Mondays ...
    EXPECT_EQ(first.calendar.reminders, 1);
    // ... as the export says for the same request, which numbers the events alike.
    EXPECT_EQ(Read(file), MakeCalendar(plan.temp.db, plan.ann, plan.at(1805000000)).text);
    EXPECT_EQ(Read(file), first.calendar.text);

    // A changed plan replaces the file whole; a failed write keeps the last one.
    plan.temp.db.run("UPDATE task SET duration = '0:45' WHERE taskno = ?", plan.paint);
    const FeedWrite second = WriteCalendarFeed(plan.temp.db, plan.ann, file, plan.at(1805003600));
    ASSERT_EQ(second.problem, std::nullopt);
    EXPECT_NE(second.calendar.text, first.calendar.text);
    EXPECT_EQ(Read(file), second.calendar.text);
    // "soon" is no date, so the request itself is refused, although the file could be written. The
    // last good feed must outlive that too.
    const FeedWrite refused =
        WriteCalendarFeed(plan.temp.db, plan.ann, file, CalendarRequest{"soon", 2, "", 0});
    ASSERT_TRUE(refused.problem.has_value());
    EXPECT_EQ(Read(file), second.calendar.text);
    // Asks for this one name and not for the whole set, since the folder belongs to the temporary
    // database and may hold other files.
    EXPECT_EQ(Names(plan.temp.dir.path()).count("feed.ics"), 1u);
}

// The group name joins the identifier of the database with the user number. Either part alone
// would let two feeds share one setting: the number repeats from database to database, the
// identifier from user to user.
TEST(CalendarFeed, EachUserOfEachDatabaseHasAGroupOfItsOwn) {
    FeedPlan plan;
    test::TempDatabase other;
    const std::string ann = FeedSettingsGroup(plan.temp.db, plan.ann);
    EXPECT_EQ(ann, "CalendarFeed/" + CalendarIdentifier(plan.temp.db) + "-" + std::to_string(plan.ann));
    EXPECT_EQ(FeedSettingsGroup(plan.temp.db, plan.ann), ann);
    EXPECT_NE(FeedSettingsGroup(plan.temp.db, plan.ann + 1), ann);
    EXPECT_NE(FeedSettingsGroup(other.db, plan.ann), ann);

    // Without a stored value the default applies; stored values are pulled into 1 to 52, so 0 and
    // -3 give 1 and 53 gives 52. 1LL << 40 does not fit an int of 32 bits: cut down before the
    // range check it would be 0 and come out as 1, not 52.
    const std::pair<std::optional<long long>, int> weeks[] = {
        {std::nullopt, CalendarWeeks}, {1, 1}, {12, 12}, {0, 1}, {-3, 1}, {53, 52}, {1LL << 40, 52}};
    for (const auto& [stored, shown] : weeks)
        EXPECT_EQ(FeedWeeks(stored), shown) << stored.value_or(-999);
}

// Runs the command in a shell and gathers what it prints, errors included, so that a failing
// script shows its own message in the test's report.
std::string Output(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    char buffer[4096];
    // Reads until fread returns 0, at the end of the output. A short block is appended with its
    // real length.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // Waits for the command to end. The result is a wait status and not the plain exit code: 0
    // means a clean exit with 0, while an exit with 1 usually reads 256.
    status = pclose(pipe);
    return out;
}

// A calendar that subscribes to the feed file through vdirsyncer (khal's way
// of following a file) shows the plan, and after a change the changed plan,
// without the events that are gone from it.
TEST(CalendarFeed, KhalFollowsTheFeedThroughVdirsyncer) {
    FeedPlan plan;
    const fs::path file = plan.temp.dir / "feed.ics";
    // The script is looked for beside this source file, so the source tree must still be there
    // when the test runs.
    const fs::path script = fs::path(__FILE__).parent_path() / "vdirsyncer_follows.sh";
    // Both runs name the same khal folder, so the second can build on what the first left there.
    // That is what lets the test see events disappear.
    auto follow = [&] {
        int status = 0;
        const std::string out =
            Output("bash '" + script.string() + "' '" + (plan.temp.dir / "khal").string() + "' '" +
                       file.string() + "' 2027-03-22 14 Europe/Berlin",
                   status);
        // EXPECT, because ASSERT returns without a value and cannot stand in a lambda that returns
        // a string.
        EXPECT_EQ(status, 0) << out;
        return out;
    };
    ASSERT_EQ(WriteCalendarFeed(plan.temp.db, plan.ann, file, plan.at(1805000000)).problem, std::nullopt);
    EXPECT_EQ(follow(), "at 2027-03-22 09:00 2027-03-22 10:30 Plan\n"
                        "at 2027-03-22 10:30 2027-03-22 11:00 Paint\n"
                        "at 2027-03-24 09:30 2027-03-24 09:30 Dentist\n"
                        "at 2027-03-29 09:00 2027-03-29 09:30 Paint\n");

    // Paint is shorter and fits the first Monday: its part on the second one
    // goes from the calendar, and so does the reminder deleted meanwhile.
    plan.temp.db.run("UPDATE task SET duration = '0:30' WHERE taskno = ?", plan.paint);
    plan.temp.db.run("DELETE FROM remindersingle WHERE userno = ?", plan.ann);
    ASSERT_EQ(WriteCalendarFeed(plan.temp.db, plan.ann, file, plan.at(1805003600)).problem, std::nullopt);
    EXPECT_EQ(follow(), "at 2027-03-22 09:00 2027-03-22 10:30 Plan\n"
                        "at 2027-03-22 10:30 2027-03-22 11:00 Paint\n");
}

} // namespace
} // namespace ostrel
