// SPDX-License-Identifier: GPL-3.0-or-later
// Test labels: file-only (about the SQLite file itself; not run again on the test server)
#include "store/passwordchange.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The lock as a user sets, changes and removes it through the password window.
struct Change {
    const char* what;
    std::string lockedWith; // "" for a file without a lock
    PasswordEntry entry;
    bool changed;
    std::string told;
    PasswordField focus;
    std::string opensWith; // the password the file opens with afterwards
};

const Change changes[] = {
    {"set a first password",
     "",
     {"", "tulip", "tulip"},
     true,
     "The database is locked with the new password now.",
     PasswordField::None,
     "tulip"},
    {"change it",
     "tulip",
     {"tulip", "rose", "rose"},
     true,
     "The database is locked with the new password now.",
     PasswordField::None,
     "rose"},
    {"remove it",
     "tulip",
     {"tulip", "", ""},
     true,
     "The database has no password now.",
     PasswordField::None,
     ""},
    {"wrong current password",
     "tulip",
     {"Tulip", "rose", "rose"},
     false,
     "The current password is not right.",
     PasswordField::txtcurrent,
     "tulip"},
    {"new twice differs",
     "tulip",
     {"tulip", "rose", "rose "},
     false,
     "The new password and its repetition differ.",
     PasswordField::txtagain,
     "tulip"},
    {"nothing to set", "", {"", "", ""}, false, "Please enter the new password.", PasswordField::txtnew, ""},
};

TEST(PasswordChange, SetChangeRemove) {
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path file = dir / "kelvane.mdb";
        { Database made(file, c.lockedWith); }
        DatabaseSession session(file, c.lockedWith);
        session.OpenDatabase();
        std::vector<std::string> kept;
        const PasswordOutcome outcome = ChangePassword(session, c.entry, [&](const std::string& password) {
            kept.push_back(password);
            return true;
        });
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(outcome.notice.text, c.told);
        EXPECT_EQ(outcome.notice.focusField<PasswordField>(), c.focus);
        EXPECT_EQ(kept, c.changed ? std::vector<std::string>{c.entry.typed} : std::vector<std::string>{});
        EXPECT_EQ(session.password(), c.opensWith);
        session.close();
        EXPECT_NO_THROW(Database(file, c.opensWith));
        if (!c.opensWith.empty()) {
            EXPECT_THROW(Database(file, ""), OpenError);
        }
    }
}

TEST(PasswordChange, TheSettingAndTheLockNeverDisagree) {
    test::TempDir dir;
    const fs::path file = dir / "kelvane.mdb";
    DatabaseSession session(file, "tulip");
    session.OpenDatabase();

    // The setting cannot be written: the lock stays.
    PasswordOutcome outcome =
        ChangePassword(session, {"tulip", "rose", "rose"}, [](const std::string&) { return false; });
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.notice.text,
              "The new password could not be written to the settings; nothing was changed.");
    EXPECT_TRUE(session.db().passwordOpens("tulip"));

    // The lock cannot be changed: the setting gets the old password back.
    std::vector<std::string> kept;
    // The two reads of the checks pass; the write fails with an I/O error.
    session.db().setFaultHook([n = 0]() mutable { return ++n > 2 ? 10 : 0; });
    outcome = ChangePassword(session, {"tulip", "rose", "rose"}, [&](const std::string& password) {
        kept.push_back(password);
        return true;
    });
    session.db().setFaultHook({});
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.notice.text.rfind("The password was not changed.", 0), 0u) << outcome.notice.text;
    EXPECT_EQ(kept, (std::vector<std::string>{"rose", "tulip"}));
    EXPECT_EQ(session.password(), "tulip");
    EXPECT_TRUE(session.db().passwordOpens("tulip"));
}

} // namespace
} // namespace ostrel
