// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/caldavsecret.hpp"
#include "schedules/secretservice.hpp"

#include "support/keyring.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Passwords are filed under the address and the user name together, so the checks below vary one
// of the two at a time.
const std::string Address = "https://cloud.example.org/remote.php/dav/";

TEST(CaldavPasswords, WithoutASecretStoreTheyLastOneSession) {
    CaldavPasswords session(nullptr);
    EXPECT_FALSE(session.find(Address, "ann"));
    // A false result only says that the password will not outlast this object; the find that
    // follows still returns it.
    EXPECT_FALSE(session.keep(Address, "ann", "first")); // not kept beyond the session
    EXPECT_EQ(session.find(Address, "ann"), "first");
    EXPECT_FALSE(session.find(Address, "bob"));
    // A longer address that begins with the stored one is another key, so matching is exact and
    // not by prefix.
    EXPECT_FALSE(session.find(Address + "other/", "ann"));
    session.keep(Address, "ann", "second");
    EXPECT_EQ(session.find(Address, "ann"), "second");
    session.forget(Address, "ann");
    EXPECT_FALSE(session.find(Address, "ann"));

    // A second object made while the first still holds entries would find "ann" if the two shared
    // any state.
    CaldavPasswords next(nullptr);
    session.keep(Address, "ann", "first");
    EXPECT_FALSE(next.find(Address, "ann"));
}

TEST(CaldavPasswords, TheDesktopsSecretStoreKeepsThemBetweenSessions) {
    // Declared outside the blocks so that one keyring spans all three stores.
    test::Keyring keyring;
    {
        // Declared before the passwords object, which takes a bare pointer and so must be
        // destroyed first.
        std::unique_ptr<SecretStore> store = MakeSecretService();
        CaldavPasswords first(store.get());
        EXPECT_TRUE(first.keep(Address, "ann", "pässword 1"));
        EXPECT_TRUE(first.keep(Address, "bob", "other"));
    }
    {
        std::unique_ptr<SecretStore> store = MakeSecretService();
        CaldavPasswords second(store.get());
        EXPECT_EQ(second.find(Address, "ann"), "pässword 1");
        EXPECT_EQ(second.find(Address, "bob"), "other");
        EXPECT_FALSE(second.find(Address + "x/", "ann"));
        second.forget(Address, "ann");
    }
    std::unique_ptr<SecretStore> store = MakeSecretService();
    // Asking the store directly leaves out anything a CaldavPasswords object remembers, so this
    // shows that forget reached the store and removed ann's entry alone.
    EXPECT_FALSE(store->lookup(Address, "ann"));
    EXPECT_EQ(store->lookup(Address, "bob"), "other");
}

} // namespace
} // namespace ostrel
