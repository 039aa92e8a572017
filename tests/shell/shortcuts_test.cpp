// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shortcuts.hpp"
#include "store/database.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ostrel {
namespace {

// Checks the text of a desktop entry, and the making, replacing and removing of that entry in the
// desktop and autostart folders. The tests that write files do so in temporary folders, handed
// over in a DesktopPaths. An empty optional means success, and a failure comes back as a notice
// whose text and icon can be read. The first-run test adds a database, where the first call leaves
// one row in SC and later calls make nothing.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Shortcuts, ExecQuotesThePath) {
    struct Case {
        std::string program;
        std::string exec;
    };
    // The third path needs two layers of escaping. Quoting inside Exec puts a backslash before the
    // quote and the dollar sign, and the string value of the key doubles each backslash, so the
    // file holds two of them. A percent sign starts a field code in Exec, so 100% is written as
    // 100%%.
    for (const Case& c : std::vector<Case>{
             {"/usr/bin/ostrel", "Exec=\"/usr/bin/ostrel\"\n"},
             {"/opt/My Apps/ostrel", "Exec=\"/opt/My Apps/ostrel\"\n"},
             {"/opt/a\"b$c/100%/ostrel", "Exec=\"/opt/a\\\\\"b\\\\$c/100%%/ostrel\"\n"},
         }) {
        SCOPED_TRACE(c.program);
        std::string text = DesktopEntryText(c.program);
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix.
        EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
        EXPECT_NE(text.find("Type=Application\n"), std::string::npos);
        // The icon the installation puts into the icon theme.
        EXPECT_NE(text.find("\nIcon=ostrel\n"), std::string::npos) << text;
        // The expected text ends with the newline, so an argument after the closing quote would
        // fail the match.
        EXPECT_NE(text.find(c.exec), std::string::npos) << text;
    }
}

TEST(Shortcuts, CreateReplaceAndRemove) {
    test::TempDir dir;
    DesktopPaths paths{dir / "Desktop", dir / "config/autostart", "/usr/bin/ostrel"};
    EXPECT_EQ(ShortcutPath(paths, DesktopShortcutFolder), dir / "Desktop/Ostrel.desktop");
    EXPECT_EQ(ShortcutPath(paths, StartupShortcutFolder), dir / "config/autostart/Ostrel.desktop");

    // Removing what is not there is no error.
    EXPECT_EQ(RemoveShortcut(paths, StartupShortcutFolder), std::nullopt);
    std::filesystem::create_directories(dir / "Desktop");
    // The unnamed stream is closed at the end of the statement, so "old" is on disk before
    // CreateShortcut runs.
    std::ofstream(dir / "Desktop/Ostrel.desktop") << "old";
    EXPECT_EQ(CreateShortcut(paths, DesktopShortcutFolder), std::nullopt);
    // Nothing here has made config/autostart, so the call has to make both levels of the folder.
    EXPECT_EQ(CreateShortcut(paths, StartupShortcutFolder), std::nullopt);
    // The whole content is compared, so a rest of the old file would show.
    EXPECT_EQ(readFile(ShortcutPath(paths, DesktopShortcutFolder)), DesktopEntryText("/usr/bin/ostrel"));
    EXPECT_TRUE(FileExist(ShortcutPath(paths, StartupShortcutFolder)));
    EXPECT_EQ(RemoveShortcut(paths, DesktopShortcutFolder), std::nullopt);
    EXPECT_FALSE(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
    EXPECT_TRUE(FileExist(ShortcutPath(paths, StartupShortcutFolder)));
}

TEST(Shortcuts, FailuresComeBackAsNotices) {
    test::TempDir dir;
    // A file where the folder should be: neither made nor removed, whoever runs the test.
    std::ofstream(dir / "blocked") << "a file, not a folder";
    DesktopPaths blocked{dir / "blocked/Desktop", dir / "blocked/autostart", "/usr/bin/ostrel"};
    const auto made = CreateShortcut(blocked, DesktopShortcutFolder);
    ASSERT_TRUE(made);
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_EQ(made->text.rfind("Ostrel cannot make the shortcut " +
                                   (dir / "blocked/Desktop/Ostrel.desktop").string() + ": ",
                               0),
              0u)
        << made->text;
    EXPECT_EQ(made->icon, PromptIcon::Warning);

    // A folder in the entry's place cannot be removed as a file.
    DesktopPaths paths{dir / "Desktop", dir / "autostart", "/usr/bin/ostrel"};
    // std::filesystem::remove deletes an empty folder, so the inner one is needed to make the
    // removal fail.
    std::filesystem::create_directories(dir / "Desktop/Ostrel.desktop/inside");
    const auto removed = RemoveShortcut(paths, DesktopShortcutFolder);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->text.rfind("Ostrel cannot remove the shortcut", 0), 0u) << removed->text;
}

TEST(Shortcuts, FirstRunIsMarkedOnceEvenWhenAShortcutFails) {
    test::TempDir dir;
    Database db(dir / "kelvane.mdb");
    // The desktop folder cannot be made; the autostart entry can.
    std::ofstream(dir / "blocked") << "a file, not a folder";
    DesktopPaths blocked{dir / "blocked/Desktop", dir / "autostart", "/usr/bin/ostrel"};
    const auto notice = MakeFirstRunShortcuts(db, blocked);
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->text.find((dir / "blocked/Desktop/Ostrel.desktop").string()), std::string::npos);
    EXPECT_EQ(notice->text.find('\n'), std::string::npos) << "only the one that failed: " << notice->text;
    EXPECT_TRUE(FileExist(ShortcutPath(blocked, StartupShortcutFolder)));
    EXPECT_EQ(db.queryInt("SELECT scno FROM SC WHERE scflag = 1"), 1);
    // Marked: the next start neither tries nor tells again.
    EXPECT_EQ(MakeFirstRunShortcuts(db, blocked), std::nullopt);

    // A new folder and database are needed, as the first database is already marked.
    test::TempDir fresh;
    Database other(fresh / "kelvane.mdb");
    DesktopPaths paths{fresh / "Desktop", fresh / "autostart", "/usr/bin/ostrel"};
    EXPECT_EQ(MakeFirstRunShortcuts(other, paths), std::nullopt);
    EXPECT_TRUE(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
    EXPECT_TRUE(FileExist(ShortcutPath(paths, StartupShortcutFolder)));
    // Deleted by hand, so that a second making would be noticed below.
    std::filesystem::remove(ShortcutPath(paths, DesktopShortcutFolder));
    EXPECT_EQ(MakeFirstRunShortcuts(other, paths), std::nullopt);
    EXPECT_FALSE(FileExist(ShortcutPath(paths, DesktopShortcutFolder))) << "made the first time only";
    EXPECT_EQ(other.queryInt("SELECT COUNT(*) FROM SC"), 1);
}

} // namespace
} // namespace ostrel
