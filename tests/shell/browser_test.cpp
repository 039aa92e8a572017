// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/browser.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// The scheme may be in capitals, but an address needs a host after it and may hold no blank.
TEST(Browser, OnlyWebAddressesAreOpened) {
    struct Case {
        std::string address;
        bool opened;
    };
    for (const Case& c : std::vector<Case>{
             {"https://www.ostrel.org/", true},
             {"HTTP://example.org/a?b=c", true},
             {"", false},
             {"https://", false},
             {"file:///etc/passwd", false},
             {"/usr/bin/xterm", false},
             {"javascript:alert(1)", false},
             {"https://example.org/a b", false},
         }) {
        SCOPED_TRACE(c.address);
        test::FakeLauncher launcher;
        // A refused address must not reach the launcher at all, so its list is checked as well as
        // the result.
        EXPECT_EQ(OpenInBrowser(launcher, c.address), c.opened);
        EXPECT_EQ(launcher.urls.size(), c.opened ? 1u : 0u);
    }
    // No browser to start: reported, not hidden.
    test::FakeLauncher failing;
    // The address used here is accepted above, so false can come from the launcher alone.
    failing.succeed = false;
    EXPECT_FALSE(OpenInBrowser(failing, "https://www.ostrel.org/"));
}

} // namespace
} // namespace ostrel
