// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tempdir.hpp"
#include "uninstall/command.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace ostrel {
namespace {

// Follows the start of the remover from its command line to a running process. RemoverCommand
// builds one string, SplitCommand turns it back into arguments by asking a callback which paths
// are programs, and StartDetached runs the result without waiting. The two string functions are
// tested against made-up sets of programs; the file check, the start and the lookup of the
// program's own folder use real files and processes.
TEST(UninstallCommand, QuotesTheLogPath) {
    EXPECT_EQ(uninstall::RemoverCommand("/usr/lib/ostrel", "/usr/lib/ostrel"),
              "/usr/lib/ostrel/ST6UNST.EXE -n \"/usr/lib/ostrel/ST6UNST.LOG\"");
    // The first folder holds the remover and the second the log. Only the log is quoted here, so a
    // blank in the remover's path has to be resolved when the command is split.
    EXPECT_EQ(uninstall::RemoverCommand("/sys folder", "/opt/My Apps/lib/ostrel"),
              "/sys folder/ST6UNST.EXE -n \"/opt/My Apps/lib/ostrel/ST6UNST.LOG\"");
}

TEST(UninstallCommand, SplitsLikeAProgramStart) {
    struct Case {
        std::string command;
        // Takes the place of the file system: a path is a program exactly when it is in this set.
        std::set<std::string> programs;
        std::vector<std::string> argv;
    };
    const std::string remover = "/t/pre fix/lib/ostrel/ST6UNST.EXE";
    const std::string log = "/t/pre fix/lib/ostrel/ST6UNST.LOG";
    // A quoted first word needs no lookup: "/a b/x" stays whole with no program known. Further on,
    // an empty pair of quotes is kept as an empty argument, while runs of blanks between words add
    // none.
    for (const Case& c : std::vector<Case>{
             // A program folder with a blank: the longest name that is a program wins, also over a
             // shorter one that happens to exist.
             {remover + " -n \"" + log + "\"", {remover, "/t/pre"}, {remover, "-n", log}},
             {remover + " -n \"" + log + "\"", {remover}, {remover, "-n", log}},
             // No such program: the first word is the program, and starting it fails later.
             {remover + " -n \"" + log + "\"", {}, {"/t/pre", "fix/lib/ostrel/ST6UNST.EXE", "-n", log}},
             {"/usr/lib/ostrel/ST6UNST.EXE -n \"/usr/lib/ostrel/ST6UNST.LOG\"",
              {"/usr/lib/ostrel/ST6UNST.EXE"},
              {"/usr/lib/ostrel/ST6UNST.EXE", "-n", "/usr/lib/ostrel/ST6UNST.LOG"}},
             {"\"/a b/x\" -n \"c d\"", {}, {"/a b/x", "-n", "c d"}},
             {"  a   b  \"\"  c", {"a"}, {"a", "b", "", "c"}},
             {"a b", {"a b"}, {"a b"}},
             {"   ", {}, {}},
         }) {
        SCOPED_TRACE(c.command);
        auto isProgram = [&](const std::string& path) { return c.programs.count(path) > 0; };
        EXPECT_EQ(uninstall::SplitCommand(c.command, isProgram), c.argv);
    }
}

TEST(UninstallCommand, AnyProgramFolderComesBackWhole) {
    // The command is split again before the remover starts: whatever the folder is called, the
    // remover and its log arrive as they were.
    for (const std::string folder :
         {"/usr/lib/ostrel", "/opt/My Apps/lib/ostrel", "/opt/say \"hi\"/lib/ostrel", "/q\"",
          "/back\\slash\\", "/a\\\"b/lib", "/\t tab", "/  two  blanks ", "/x -n \"y\" z",
          "/semi;colon [1] $HOME 100% 'it'"}) {
        SCOPED_TRACE(folder);
        const std::string remover = folder + "/ST6UNST.EXE";
        // Only the full path counts as a program, so cutting the folder name short at one of its
        // blanks or quotes gives another first argument and fails the comparison.
        auto isProgram = [&](const std::string& path) { return path == remover; };
        EXPECT_EQ(uninstall::SplitCommand(uninstall::RemoverCommand(folder, folder), isProgram),
                  (std::vector<std::string>{remover, "-n", folder + "/ST6UNST.LOG"}));
    }
}

TEST(UninstallCommand, ProgramFileIsAnExecutableFile) {
    test::TempDir dir;
    std::ofstream(dir / "plain") << "x";
    std::ofstream(dir / "tool") << "#!/bin/sh\n";
    // Adding the bit keeps the read and write permissions the file was created with.
    std::filesystem::permissions(dir / "tool", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(uninstall::IsProgramFile((dir / "tool").string()));
    EXPECT_FALSE(uninstall::IsProgramFile((dir / "plain").string()));
    // Folders usually carry execute permission as well, so that bit alone must not make one a
    // program.
    EXPECT_FALSE(uninstall::IsProgramFile(dir.path().string()));
    EXPECT_FALSE(uninstall::IsProgramFile((dir / "missing").string()));
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UninstallCommand, StartsWithoutWaitingInASessionOfItsOwn) {
    test::TempDir dir;
    std::string started = (dir / "started").string();
    std::string done = (dir / "done").string();
    // The program writes its session and parent, then takes a while before it says it is done.
    std::string script =
        "echo \"$(cut -d' ' -f4,6 /proc/$$/stat)\" > '" + started + "'; sleep 2; echo ok > '" + done + "'";
    // The script sleeps for 2 seconds, so a start that waited for it could not return within the
    // 1.5 seconds allowed.
    auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(uninstall::StartDetached({"/bin/sh", "-c", script}));
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(1500));
    EXPECT_FALSE(std::filesystem::exists(done));

    // Polls for up to 100 times 100 ms, about 10 seconds. Once this file exists the ids are
    // complete, since the script writes them before it sleeps.
    for (int i = 0; i < 100 && !std::filesystem::exists(done); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(std::filesystem::exists(done));
    std::istringstream ids(readFile(started));
    // Fields 4 and 6 of the process's stat entry are its parent and its session, in that order.
    long parent = 0;
    long session = 0;
    ids >> parent >> session;
    // The program must not be a direct child of the test, nor share its session.
    EXPECT_NE(parent, static_cast<long>(::getpid()));
    EXPECT_NE(session, static_cast<long>(::getsid(0)));
}

TEST(UninstallCommand, AMissingProgramIsNoError) {
    EXPECT_FALSE(uninstall::StartDetached({}));
    // True although nothing can run: the result does not tell whether the program itself was
    // found.
    EXPECT_TRUE(uninstall::StartDetached({"/nonexistent/ST6UNST.EXE", "-n", "/nonexistent/ST6UNST.LOG"}));
}

TEST(UninstallCommand, OwnFolderIsTheTestProgramsFolder) {
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(uninstall::OwnFolder(), self.parent_path().string());
}

} // namespace
} // namespace ostrel
