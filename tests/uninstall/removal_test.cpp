// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tempdir.hpp"
#include "uninstall/remover/removal.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Looks at the entry itself without following a link, so a link whose target is already gone still
// counts as present. Plain exists() would report such a leftover as removed.
bool present(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

// A small installation in "<temp>/pre fix" with its log, a folder outside it with a file that must
// survive, and a symbolic link from inside the installation to that folder.
class Removal : public ::testing::Test {
protected:
    // Runs before each test on a new temporary folder, so no test sees what another one removed.
    // The blank in the installation's name makes every path in the log contain one.
    void SetUp() override {
        prefix = dir / "pre fix";
        outside = dir / "outside";
        fs::create_directories(prefix / "lib/ostrel");
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/applications");
        fs::create_directories(outside);
        std::ofstream(prefix / "lib/ostrel/ostrel") << "program";
        std::ofstream(prefix / "share/applications/ostrel.desktop") << "entry";
        // The target is relative and resolves from bin. It is left dangling as soon as the program
        // is removed.
        fs::create_symlink("../lib/ostrel/ostrel", prefix / "bin/ostrel");
        std::ofstream(outside / "victim") << "keep";
        // The installation's log does not list this link, so it keeps share from becoming empty.
        // Tests that expect everything to go delete it first.
        fs::create_symlink(outside, prefix / "share/link");
    }

    std::string at(const std::string& relative) const { return (prefix / relative).string(); }

    // Replaces an earlier log and writes the lines as given, without escaping. That lets a test
    // put in a faulty escape, but a path with a backslash or line end needs the encoding done by
    // the caller.
    void writeLog(const std::vector<std::string>& lines) const {
        std::ofstream out(prefix / "lib/ostrel/ST6UNST.LOG");
        for (const std::string& line : lines)
            out << line << "\n";
    }

    // The log as the installation writes it: the log itself, the files, then the folders it made.
    std::vector<std::string> installLog() const {
        // The log has to name itself on its first line, or the remover refuses to do anything.
        // Folders are listed after the files and before their parents. The installation folder
        // itself is not listed and therefore stays.
        return {at("lib/ostrel/ST6UNST.LOG"),
                at("bin/ostrel"),
                at("lib/ostrel/ostrel"),
                at("share/applications/ostrel.desktop"),
                at("share/applications"),
                at("lib/ostrel"),
                at("lib"),
                at("bin"),
                at("share")};
    }

    // In these tests the result is 0 when nothing was reported, 1 for one skipped line or a
    // refused log, and 2 where two lines are skipped.
    int remove(const std::vector<std::string>& userFolders = {}) {
        return remover::RemoveInstallation(at("lib/ostrel/ST6UNST.LOG"), userFolders, problems);
    }

    test::TempDir dir;
    fs::path prefix;
    fs::path outside;
    // Collects the reports of each call without clearing them, so a test that removes several
    // times empties it in between.
    std::ostringstream problems;
};

TEST_F(Removal, RemovesWhatTheLogListsAndTheFoldersItMade) {
    fs::remove(prefix / "share/link");
    writeLog(installLog());
    EXPECT_EQ(remove(), 0);
    EXPECT_EQ(problems.str(), "");
    // The path after << is only worked out when the check fails, and then the folder has at least
    // one entry to name.
    EXPECT_TRUE(fs::is_empty(prefix)) << fs::begin(fs::directory_iterator(prefix))->path();
    EXPECT_TRUE(present(outside / "victim"));
}

TEST_F(Removal, KeepsFoldersThatHoldOtherFilesAndSkipsWhatIsGone) {
    // One file that the log does not know keeps its folder and the folder above it. Neither this
    // nor the program deleted beforehand counts as a problem, so the result stays 0.
    std::ofstream(prefix / "share/applications/other.desktop") << "not ours";
    fs::remove(prefix / "lib/ostrel/ostrel");
    writeLog(installLog());
    EXPECT_EQ(remove(), 0);
    EXPECT_EQ(problems.str(), "");
    EXPECT_TRUE(present(prefix / "share/applications/other.desktop"));
    EXPECT_FALSE(present(prefix / "share/applications/ostrel.desktop"));
    EXPECT_FALSE(present(prefix / "lib"));
    EXPECT_FALSE(present(prefix / "bin"));
}

TEST_F(Removal, NeverReachesOutsideTheInstallation) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // Some lines start with the installation's path and still lead elsewhere: through "..",
    // through a link inside it, or because a neighbour's name merely begins with the same letters,
    // as "pre fixx" does. A comparison of text alone would let these pass. Paths with "." or a
    // double slash are refused even though they would end up inside.
    for (const Case& c : std::vector<Case>{
             {"../../outside/victim", "outside the installation folder"},
             {(outside / "victim").string(), "outside the installation folder"},
             {at("share/link/victim"), "leads through a symbolic link"},
             {at("lib/../../outside/victim"), "not a plain path"},
             {at("lib/./ostrel/ostrel"), "not a plain path"},
             {at("lib//ostrel/ostrel"), "not a plain path"},
             {prefix.string() + "x/lib", "outside the installation folder"},
             {std::string(5000, 'x'), "longer than any path"},
             {at("lib/ostrel/a\\qb"), "an escape other than"},
         }) {
        SCOPED_TRACE(c.line.substr(0, 100));
        problems.str("");
        // The log lists itself first so that it is accepted and the second line is really judged.
        writeLog({at("lib/ostrel/ST6UNST.LOG"), c.line});
        EXPECT_EQ(remove(), 1);
        // Only the first 60 characters are compared, which leaves room for the report to shorten
        // the line of 5000.
        EXPECT_NE(problems.str().find("skipped \"" + c.line.substr(0, 60)), std::string::npos)
            << problems.str();
        EXPECT_NE(problems.str().find("\": " + c.reason), std::string::npos) << problems.str();
        EXPECT_TRUE(present(outside / "victim"));
        EXPECT_TRUE(present(prefix / "lib/ostrel/ostrel"));
        // One refused line does not stop the rest: the log is still removed. The program stays
        // because no line names it.
        EXPECT_FALSE(present(prefix / "lib/ostrel/ST6UNST.LOG"));
    }
}

TEST_F(Removal, RemovesTheInstallationFolderOnlyWhenListedAndEmpty) {
    fs::remove(prefix / "share/link");
    struct Case {
        bool listed;      // the log's last line names the installation folder itself
        std::string left; // a file of someone else's left in it, or ""
        bool stays;
    };
    for (const Case& c : std::vector<Case>{
             {true, "", false},
             {true, "own.txt", true},
             {true, "share/applications/other.desktop", true},
             {false, "", true},
         }) {
        SCOPED_TRACE(c.left + (c.listed ? " listed" : ""));
        // Earlier cases have removed these, so each case builds them again. The link in bin is not
        // made anew; its line then names something already gone, which is no error.
        fs::create_directories(prefix / "lib/ostrel");
        fs::create_directories(prefix / "share/applications");
        fs::create_directories(prefix / "bin");
        std::ofstream(prefix / "lib/ostrel/ostrel") << "program";
        if (!c.left.empty())
            std::ofstream(prefix / c.left) << "not ours";
        std::vector<std::string> lines = installLog();
        // Added last, after the folders inside it.
        if (c.listed)
            lines.push_back(prefix.string());
        writeLog(lines);
        problems.str("");
        // A listed folder that has to stay because of someone else's file is not a failure.
        EXPECT_EQ(remove(), 0);
        EXPECT_EQ(problems.str(), "");
        EXPECT_EQ(present(prefix), c.stays);
        EXPECT_FALSE(present(prefix / "lib"));
        EXPECT_TRUE(c.left.empty() || present(prefix / c.left));
        fs::create_directories(prefix);
        // The foreign file has to go before the next case, which only rebuilds the installation's
        // own files.
        fs::remove_all(prefix / c.left);
    }
}

// How far the peak memory of a child process running `work` rises above what it starts with, in KiB;
// nothing when the work fails.
std::optional<long> memoryRiseInChild(const std::function<bool()>& work) {
    long pages = 0;
    long resident = 0;
    // The second number is the resident size in pages; the first is read only to get past it. It
    // is taken before the fork, as the child starts with about the same memory.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    pid_t child = ::fork();
    // Leaves at once, so the child neither goes on with the remaining tests nor runs the exit
    // handlers inherited from the parent.
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    int status = 0;
    struct rusage usage {};
    // The failed fork is tested first: with -1 as its process, wait4 would wait for any child at
    // all.
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    // The peak is in KiB on Linux and the start value in pages, so the pages are converted: 1000
    // pages of 4096 bytes are 4000 KiB.
    return usage.ru_maxrss - resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

TEST_F(Removal, ReadsAHugeLogInLittleMemory) {
    fs::remove(prefix / "share/link");
    // About 12 MB of lines naming files that are gone, deep down in folders of the installation.
    const std::string deep = "lib/ostrel/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p";
    fs::create_directories(prefix / deep);
    {
        std::ofstream out(prefix / "lib/ostrel/ST6UNST.LOG");
        for (const std::string& line : installLog())
            out << line << "\n";
        for (int i = 0; i < 100000; ++i)
            out << at(deep) << "/gone-" << i << "\n";
        // Writes the folders from p up to a and stops before lib/ostrel, which is listed already.
        // That puts lib/ostrel and lib ahead of folders they contain, so removing strictly in the
        // order of the log would leave them behind, and the last check would fail.
        for (fs::path folder = deep; folder != "lib/ostrel"; folder = folder.parent_path())
            out << at(folder.string()) << "\n";
    }
    // The files really disappear, but what the child writes to problems is lost with it; only its
    // exit status tells whether the removal succeeded.
    std::optional<long> rise = memoryRiseInChild([this] { return remove() == 0; });
    ASSERT_TRUE(rise.has_value()) << "the removal failed in the child";
    EXPECT_LT(*rise, 16 * 1024) << *rise << " KiB";
    EXPECT_TRUE(fs::is_empty(prefix));
}

TEST_F(Removal, ReadsTheEscapedPathsOfAnyFolderName) {
    // Holds each character that the log must escape, and also quotes, which are written as they
    // are.
    const fs::path odd = dir / "odd\nname\\ \"x\"\r";
    fs::create_directories(odd / "lib/ostrel");
    std::ofstream(odd / "lib/ostrel/ostrel") << "program";
    // One path a line: a backslash, a line end and a carriage return are written \\, \n and \r.
    auto line = [](const fs::path& path) {
        std::string out;
        for (char c : path.string())
            out += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
        return out + "\n";
    };
    std::ofstream(odd / "lib/ostrel/ST6UNST.LOG")
        << line(odd / "lib/ostrel/ST6UNST.LOG") << line(odd / "lib/ostrel/ostrel") << line(odd / "lib/ostrel")
        << line(odd / "lib") << line(odd);
    EXPECT_EQ(remover::RemoveInstallation((odd / "lib/ostrel/ST6UNST.LOG").string(), {}, problems), 0);
    EXPECT_EQ(problems.str(), "");
    EXPECT_FALSE(present(odd));
}

TEST_F(Removal, RemovesALinkItselfNotWhatItPointsTo) {
    // Here the link is the last part of the path and may go. A path that continues beyond it, such
    // as share/link/victim, is refused in the test above.
    writeLog({at("lib/ostrel/ST6UNST.LOG"), at("share/link")});
    EXPECT_EQ(remove(), 0);
    EXPECT_FALSE(present(prefix / "share/link"));
    EXPECT_TRUE(present(outside / "victim"));
}

TEST_F(Removal, ALogThatDoesNotNameItselfRemovesNothing) {
    struct Case {
        std::vector<std::string> lines;
    };
    // Not listed at all; listed only under another installation folder; listed, but not first.
    fs::create_directories(dir / "other/lib/ostrel");
    // The last case is an empty log. In each case the program and the log must both survive,
    // including where the log names itself but only on its second line.
    for (const Case& c : std::vector<Case>{
             {{at("lib/ostrel/ostrel")}},
             {{(dir / "other/lib/ostrel/ST6UNST.LOG").string(), at("lib/ostrel/ostrel")}},
             {{at("lib/ostrel/ostrel"), at("lib/ostrel/ST6UNST.LOG")}},
             {{}},
         }) {
        problems.str("");
        writeLog(c.lines);
        EXPECT_EQ(remove(), 1);
        EXPECT_NE(problems.str().find("nothing was removed"), std::string::npos) << problems.str();
        EXPECT_TRUE(present(prefix / "lib/ostrel/ostrel"));
        EXPECT_TRUE(present(prefix / "lib/ostrel/ST6UNST.LOG"));
    }
    problems.str("");
    // A log that cannot be opened has a message of its own but the same result, 1.
    EXPECT_EQ(remover::RemoveInstallation((dir / "missing.log").string(), {}, problems), 1);
    EXPECT_NE(problems.str().find("cannot read the log"), std::string::npos);
}

TEST_F(Removal, LeavesTheUsersFilesAlone) {
    // An installation into the user's own ~/.local, with a log that lists the user's database and
    // settings as if they were installed files.
    fs::path home = dir / "home";
    fs::path local = home / ".local";
    fs::create_directories(local / "lib/ostrel");
    fs::create_directories(local / "share/Ostrel");
    fs::create_directories(home / ".config/Ostrel");
    std::ofstream(local / "share/Ostrel/kelvane.mdb") << "plans";
    std::ofstream(home / ".config/Ostrel/Ostrel.conf") << "[Data]\n";
    std::ofstream(local / "lib/ostrel/ostrel") << "program";
    std::map<std::string, std::string> environment{{"HOME", home.string()}};
    // Answers like getenv, with a null pointer for a name that is not set. The pointers belong to
    // the map, which must stay unchanged while they are in use.
    auto folders = remover::UserFolders([&](const char* name) {
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    });
    std::ofstream(local / "lib/ostrel/ST6UNST.LOG") << (local / "lib/ostrel/ST6UNST.LOG").string() << "\n"
                                                    << (local / "share/Ostrel/kelvane.mdb").string() << "\n"
                                                    << (local / "share/Ostrel").string() << "\n"
                                                    << (local / "lib/ostrel/ostrel").string() << "\n";
    // With only HOME set, the data folder defaults to .local/share/Ostrel, which lies inside this
    // installation. Both lines that touch it are skipped, hence 2, each with its own reason: one
    // is a file within the folder, the other the folder itself. The program is still removed.
    EXPECT_EQ(remover::RemoveInstallation((local / "lib/ostrel/ST6UNST.LOG").string(), folders, problems), 2);
    EXPECT_NE(problems.str().find("kelvane.mdb\": inside the user's own files"), std::string::npos)
        << problems.str();
    EXPECT_NE(problems.str().find("share/Ostrel\": one of the user's own folders"), std::string::npos);
    EXPECT_TRUE(present(local / "share/Ostrel/kelvane.mdb"));
    EXPECT_FALSE(present(local / "lib/ostrel/ostrel"));
}

TEST(RemoverUserFolders, FollowTheEnvironmentAndTheSettings) {
    test::TempDir config;
    fs::create_directories(config / "Ostrel");
    // Only the Folder entry under [Data] counts; the one under [General] must not appear in the
    // result.
    std::ofstream(config / "Ostrel/Ostrel.conf")
        << "[General]\nFolder=/not/this\n[Data]\nFolder=/plans/here\n";
    // The desktop folder named here replaces the default "Desktop", and $HOME in it is filled in:
    // with /h it becomes /h/Schreibtisch.
    std::ofstream(config / "user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
    struct Case {
        std::map<std::string, std::string> environment;
        std::vector<std::string> folders;
    };
    std::string c = config.path().string();
    // Both files are found only through XDG_CONFIG_HOME, so the plans folder and the renamed
    // desktop appear in the second case alone. With no environment there is nothing to build a
    // path from, and the list is empty.
    for (const Case& k : std::vector<Case>{
             {{{"HOME", "/h"}},
              {"/h/.local/share/Ostrel", "/h/.config/Ostrel", "/h/.config/autostart", "/h/Desktop"}},
             {{{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", c}},
              {"/d/Ostrel", c + "/Ostrel", c + "/autostart", "/plans/here", "/h/Schreibtisch"}},
             // A relative XDG folder is not valid and falls back to the default.
             {{{"HOME", "/h"}, {"XDG_DATA_HOME", "rel"}},
              {"/h/.local/share/Ostrel", "/h/.config/Ostrel", "/h/.config/autostart", "/h/Desktop"}},
             {{}, {}},
         }) {
        auto folders = remover::UserFolders([&](const char* name) {
            auto it = k.environment.find(name);
            return it == k.environment.end() ? nullptr : it->second.c_str();
        });
        // Compares whole lists, so the order of the folders matters as well.
        EXPECT_EQ(folders, k.folders);
    }
}

} // namespace
} // namespace ostrel
