// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/datafolder.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// One setting with the home folder it is resolved against, and either the folder expected or the
// reason for refusal.
struct Case {
    std::string setting;
    std::string home;
    std::string folder;  // "" when refused
    std::string because; // part of the message when refused
};

TEST(DataFolder, TildeIsTheHomeFolderAndOnlyFullPathsAreTaken) {
    // Paths are tidied as text: "~/Plans/../Ostrel" with home /home/ann becomes /home/ann/Ostrel.
    // Only "~" alone or before a slash stands for the home folder, so "~bob/Plans" is refused like
    // any relative path, and so is a tilde with no home known.
    const Case cases[] = {
        {"/srv/plans/Ostrel", "/home/ann", "/srv/plans/Ostrel", ""},
        {"~", "/home/ann", "/home/ann", ""},
        {"~/Plans", "/home/ann", "/home/ann/Plans", ""},
        {"~/Plans/../Ostrel", "/home/ann", "/home/ann/Ostrel", ""},
        {"", "/home/ann", "", "it is empty"},
        {"Plans", "/home/ann", "", "it is \"Plans\""},
        {"./Plans", "/home/ann", "", "it is \"./Plans\""},
        {"~bob/Plans", "/home/ann", "", "it is \"~bob/Plans\""},
        {"~/Plans", "", "", "the home folder is not known"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        const DataFolderSetting got =
            ResolveDataFolder(c.setting, c.home, "/home/ann/.config/Ostrel/Ostrel.conf");
        EXPECT_EQ(got.folder.string(), c.folder);
        if (c.folder.empty()) {
            // ASSERT, not EXPECT, because the next line reads through problem. It ends the whole
            // test, and the trace above names the setting.
            ASSERT_TRUE(got.problem);
            EXPECT_EQ(got.problem->english(),
                      "The setting Data/Folder in /home/ann/.config/Ostrel/Ostrel.conf must name "
                      "the data folder by its full path, or by one beginning with ~/; " +
                          c.because + ".\nPlease correct it and start Ostrel again.");
        } else {
            EXPECT_FALSE(got.problem);
        }
    }
}

} // namespace
} // namespace ostrel
