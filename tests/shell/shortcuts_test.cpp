#include "shell/shortcuts.hpp"
#include "store/database.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ostrel {
namespace {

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
    for (const Case& c : std::vector<Case>{
             {"/usr/bin/ostrel", "Exec=\"/usr/bin/ostrel\"\n"},
             {"/opt/My Apps/ostrel", "Exec=\"/opt/My Apps/ostrel\"\n"},
             {"/opt/a\"b$c/100%/ostrel", "Exec=\"/opt/a\\\\\"b\\\\$c/100%%/ostrel\"\n"},
         }) {
        SCOPED_TRACE(c.program);
        std::string text = DesktopEntryText(c.program);
        EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
        EXPECT_NE(text.find("Type=Application\n"), std::string::npos);
        // The icon the installation puts into the icon theme.
        EXPECT_NE(text.find("\nIcon=ostrel\n"), std::string::npos) << text;
        EXPECT_NE(text.find(c.exec), std::string::npos) << text;
    }
}

TEST(Shortcuts, CreateReplaceAndRemove) {
    test::TempDir dir;
    DesktopPaths paths{dir / "Desktop", dir / "config/autostart", "/usr/bin/ostrel"};
    EXPECT_EQ(ShortcutPath(paths, DesktopShortcutFolder), dir / "Desktop/Ostrel.desktop");
    EXPECT_EQ(ShortcutPath(paths, StartupShortcutFolder), dir / "config/autostart/Ostrel.desktop");

    // Removing what is not there is no error.
    EXPECT_NO_THROW(RemoveShortcut(paths, StartupShortcutFolder));
    std::filesystem::create_directories(dir / "Desktop");
    std::ofstream(dir / "Desktop/Ostrel.desktop") << "old";
    CreateShortcut(paths, DesktopShortcutFolder);
    CreateShortcut(paths, StartupShortcutFolder);
    EXPECT_EQ(readFile(ShortcutPath(paths, DesktopShortcutFolder)), DesktopEntryText("/usr/bin/ostrel"));
    EXPECT_TRUE(FileExist(ShortcutPath(paths, StartupShortcutFolder)));
    RemoveShortcut(paths, DesktopShortcutFolder);
    EXPECT_FALSE(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
    EXPECT_TRUE(FileExist(ShortcutPath(paths, StartupShortcutFolder)));
}

TEST(Shortcuts, FirstRunMarksTheDatabaseOnlyWhenMade) {
    test::TempDir dir;
    Database db(dir / "kelvane.mdb");
    // A desktop folder that cannot be made: nothing is marked, so the next start tries again.
    std::ofstream(dir / "blocked") << "a file, not a folder";
    DesktopPaths blocked{dir / "blocked/Desktop", dir / "autostart", "/usr/bin/ostrel"};
    EXPECT_ANY_THROW(MakeFirstRunShortcuts(db, blocked));
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM SC"), 0);

    DesktopPaths paths{dir / "Desktop", dir / "autostart", "/usr/bin/ostrel"};
    EXPECT_TRUE(MakeFirstRunShortcuts(db, paths));
    EXPECT_EQ(db.queryInt("SELECT scno FROM SC WHERE scflag = 1"), 1);
    std::filesystem::remove(ShortcutPath(paths, DesktopShortcutFolder));
    EXPECT_FALSE(MakeFirstRunShortcuts(db, paths));
    EXPECT_FALSE(FileExist(ShortcutPath(paths, DesktopShortcutFolder)));
    EXPECT_EQ(db.queryInt("SELECT COUNT(*) FROM SC"), 1);
}

} // namespace
} // namespace ostrel
