// SPDX-License-Identifier: GPL-3.0-or-later
// Test labels: file-only (about the SQLite file itself; not run again on the test server)
#include "store/passwordchange.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ostrel {

// Checks that the password kept in the settings and the lock on the database file still agree
// after a change that succeeds, fails or is cut short. ChangePassword reports each settings write
// through a callback as a KeptPassword: the new password goes in as pending beside the current
// one, the lock is changed, then the new one is written alone. A leftover pending password is
// settled by the next OpenDatabase, which keeps whichever password the lock takes. The tests go
// from tables of cases over injected failures to a forked worker killed in the middle of a change.
void PrintTo(const KeptPassword& kept, std::ostream* out) {
    *out << "{\"" << kept.current << "\", " << (kept.pending ? "\"" + *kept.pending + "\"" : "none") << "}";
}

namespace {

namespace fs = std::filesystem;

// The lock as a user sets, changes and removes it through the password window.
struct Change {
    const char* what;
    std::string lockedWith; // "" for a file without a lock
    // The rows give the current password, the new one and its repetition, in that order. An empty
    // new password on a locked file asks for the lock to be removed.
    PasswordEntry entry;
    // Also decides what the settings must have seen: two writes for a change, none for a refusal.
    bool changed;
    std::string told;
    PasswordField focus;
    std::string opensWith; // the password the file opens with afterwards
};

// The refused rows differ from a right entry by very little: "Tulip" by one capital, "rose " by a
// blank at its end. A comparison that folded case or trimmed blanks would let them pass.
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
        // The file is made and closed before the session opens it, so each row starts from a lock
        // that is really on disk.
        const fs::path file = dir / "kelvane.mdb";
        { Database made(file, c.lockedWith); }
        DatabaseSession session(file, c.lockedWith);
        session.OpenDatabase();
        std::vector<KeptPassword> kept;
        // Records each settings write in order and accepts it, so the sequence can be compared
        // below and not just the last state.
        const PasswordOutcome outcome = ChangePassword(session, c.entry, [&](const KeptPassword& password) {
            kept.push_back(password);
            return true;
        });
        EXPECT_EQ(outcome.changed, c.changed);
        EXPECT_EQ(outcome.notice.text, c.told);
        EXPECT_EQ(outcome.notice.focusField<PasswordField>(), c.focus);
        // The new password beside the old one until the lock is the new one, then alone.
        const std::vector<KeptPassword> keptIfChanged{{c.lockedWith, c.entry.typed}, {c.entry.typed, {}}};
        // For "change it" this is {"tulip", "rose"} and then {"rose", none}. A refused entry must
        // leave the settings untouched, so nothing at all may be recorded.
        EXPECT_EQ(kept, c.changed ? keptIfChanged : std::vector<KeptPassword>());
        EXPECT_EQ(session.password(), c.opensWith);
        session.close();
        // A new connection after the close shows what the file itself holds, not what the session
        // remembers.
        EXPECT_NO_THROW(Database(file, c.opensWith));
        // A file without a lock has just been opened with the empty password, so the refusal can
        // be expected of locked files alone.
        if (!c.opensWith.empty()) {
            EXPECT_THROW(Database(file, ""), OpenError);
        }
    }
}

// Fails each of the two sides in turn. Whichever one fails, the old password must still be both
// the kept one and the one that opens the file.
TEST(PasswordChange, TheSettingAndTheLockNeverDisagree) {
    test::TempDir dir;
    const fs::path file = dir / "kelvane.mdb";
    DatabaseSession session(file, "tulip");
    session.OpenDatabase();

    // The setting cannot be written: the lock stays.
    PasswordOutcome outcome =
        ChangePassword(session, {"tulip", "rose", "rose"}, [](const KeptPassword&) { return false; });
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.notice.text,
              "The new password could not be written to the settings; nothing was changed.");
    EXPECT_TRUE(session.db().passwordOpens("tulip"));

    // The lock cannot be changed: the setting gets the old password back.
    std::vector<KeptPassword> kept;
    // The two reads of the checks pass; the write fails with an I/O error.
    session.db().setFaultHook(
        [n = 0]() mutable { return ++n > 2 ? Fault(DbError::Kind::Other) : std::nullopt; });
    // The first settings write succeeds here, so the pending "rose" is already stored when the
    // lock fails and has to be taken back by a second write.
    outcome = ChangePassword(session, {"tulip", "rose", "rose"}, [&](const KeptPassword& password) {
        kept.push_back(password);
        return true;
    });
    // The counter in the hook stays above two, so each later call would fail as well. It is
    // removed before passwordOpens reads the database again.
    session.db().setFaultHook({});
    EXPECT_FALSE(outcome.changed);
    // Looking for the text at position 0 compares the start of the message and leaves the rest,
    // which may name the cause, open.
    EXPECT_EQ(outcome.notice.text.rfind("The password was not changed.", 0), 0u) << outcome.notice.text;
    EXPECT_EQ(kept, (std::vector<KeptPassword>{{"tulip", "rose"}, {"tulip", {}}}));
    EXPECT_EQ(session.password(), "tulip");
    EXPECT_TRUE(session.db().passwordOpens("tulip"));
}

// A change cut short leaves the new password beside the current one in the
// settings; the next open keeps the one the database's lock holds.
struct CutShort {
    const char* what;
    std::string lock; // the database's, as the kill left it
    // The settings as the kill left them. A pending empty text means a removal under way, while no
    // pending value means that nothing was under way.
    KeptPassword kept;
    std::string opensWith;
};

// Each kind of change stands here twice with the same settings and a different lock. This shows
// that the lock decides: {"tulip", "rose"} ends as "tulip" or "rose" depending on which one opens
// the file.
const CutShort cutShort[] = {
    {"set, before the lock", "", {"", "tulip"}, ""},
    {"set, after the lock", "tulip", {"", "tulip"}, "tulip"},
    {"change, before the lock", "tulip", {"tulip", "rose"}, "tulip"},
    {"change, after the lock", "rose", {"tulip", "rose"}, "rose"},
    {"removal, before the lock went", "tulip", {"tulip", ""}, "tulip"},
    {"removal, after the lock went", "", {"tulip", ""}, ""},
    {"no change under way", "tulip", {"tulip", std::nullopt}, "tulip"},
};

TEST(PasswordChange, AChangeCutShortIsFinishedAtTheNextOpen) {
    for (const CutShort& c : cutShort) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path file = dir / "kelvane.mdb";
        { Database made(file, c.lock); }
        std::vector<KeptPassword> kept;
        // The session is given both kept passwords and the means to write them back, as it has to
        // try them and then store the one that fits.
        DatabaseSession session(file, c.kept, "", [&](const KeptPassword& password) {
            kept.push_back(password);
            return true;
        });
        ASSERT_NO_THROW(session.OpenDatabase());
        EXPECT_EQ(session.password(), c.opensWith);
        EXPECT_FALSE(session.pendingPassword());
        const std::vector<KeptPassword> settled{{c.opensWith, std::nullopt}};
        // Settling writes once, the fitting password alone. Without a pending one the settings are
        // right already and the open must not write them.
        EXPECT_EQ(kept, c.kept.pending ? settled : std::vector<KeptPassword>());
        EXPECT_EQ(session.db().hasPassword(), !c.opensWith.empty());
    }
}

// A failed settings write must not keep the user out: the open succeeds with the fitting password,
// and the pending one stays so that the next open can settle it.
TEST(PasswordChange, SettingsThatCannotBeWrittenAtOpenAreTriedAgainAtTheNext) {
    test::TempDir dir;
    const fs::path file = dir / "kelvane.mdb";
    { Database made(file, "rose"); }
    int tries = 0;
    DatabaseSession session(file, KeptPassword{"tulip", "rose"}, "", [&](const KeptPassword&) {
        ++tries;
        // Refuses the first write and takes the second, so the two opens make exactly two tries.
        return tries > 1;
    });
    ASSERT_NO_THROW(session.OpenDatabase());
    EXPECT_EQ(session.password(), "rose");
    EXPECT_EQ(session.pendingPassword(), std::optional<std::string>("rose"));
    ASSERT_NO_THROW(session.OpenDatabase());
    EXPECT_EQ(tries, 2);
    EXPECT_FALSE(session.pendingPassword());
}

// The settings file as the program writes it: the whole file under another
// name, then renamed over the old one.
struct SettingsFile {
    fs::path file;

    // The first line is the current password and a second line, if there is one, the pending one.
    // An empty second line still counts and means a pending removal; just a missing line leaves
    // pending unset. A file that cannot be read gives an empty current password and nothing
    // pending.
    KeptPassword read() const {
        std::ifstream in(file);
        KeptPassword kept;
        std::getline(in, kept.current);
        if (std::string pending; std::getline(in, pending))
            kept.pending = pending;
        return kept;
    }
    bool write(const KeptPassword& kept) const {
        fs::path part = file;
        // The name is extended in place, giving "Ostrel.conf.new" in the same directory, so the
        // rename stays within one file system and replaces the old file in a single step. A kill
        // leaves either the whole old file or the whole new one.
        part += ".new";
        {
            std::ofstream out(part, std::ios::trunc);
            out << kept.current << '\n';
            if (kept.pending)
                out << *kept.pending << '\n';
            // A failed write must be noticed before the rename, or a half-written file would
            // replace a good one. The block then closes the stream before the rename.
            if (!out.flush())
                return false;
        }
        std::error_code error;
        fs::rename(part, file, error);
        return !error;
    }
};

// The order counts: round % 3 is cast to this type and its value indexes spans, so another kind
// needs a longer array and another modulus.
enum class Kind { Set, Change, Remove };

// Opens the database as the program starts and changes the password once,
// then waits; it runs in a process of its own, which the test kills.
[[noreturn]] void passwordWorker(const fs::path& file, const SettingsFile& settings,
                                 const PasswordEntry& entry, int ready) {
    // No exception may leave this function, since the forked process would then run on inside a
    // copy of the test runner. _exit ends it without that copy's exit handlers.
    try {
        const KeepPassword keep = [&settings](const KeptPassword& password) {
            return settings.write(password);
        };
        DatabaseSession session(file, settings.read(), "", keep);
        session.OpenDatabase();
        // Tells the parent that the database is open, so the random delay runs over the change and
        // not over the start.
        if (::write(ready, "r", 1) != 1)
            ::_exit(3);
        if (!ChangePassword(session, entry, keep).changed)
            ::_exit(4);
        // Waits for the kill even when the change is done. A worker that ended by itself would
        // fail the parent's check for SIGKILL.
        for (;;)
            ::pause();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "password worker: %s\n", error.what());
    }
    ::_exit(2);
}

TEST(PasswordChange, KilledAtRandomMomentsOfASetChangeOrRemovalTheNextStartOpensWithoutHelp) {
    constexpr int KillsOfEach = 3;
    const unsigned seed = std::random_device{}();
    // The seed repeats the chosen delays, though not the exact point a kill hits, which also
    // depends on scheduling.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    test::TempDir dir;
    const fs::path file = dir / "kelvane.mdb";
    const SettingsFile settings{dir / "Ostrel.conf"};
    const KeepPassword keep = [&settings](const KeptPassword& password) { return settings.write(password); };
    ASSERT_TRUE(settings.write({"", std::nullopt}));
    std::string password;
    // A change done here, uncut; the first of each kind timed, for the span the kills of that kind fall in.
    std::chrono::steady_clock::duration spans[3]{};
    const auto kindOf = [](const std::string& from, const std::string& to) {
        return from.empty() ? Kind::Set : to.empty() ? Kind::Remove : Kind::Change;
    };
    // The ASSERT inside leaves just this lambda, not the test. The HasFailure check at the end of
    // each round stops the test after such a failure.
    const auto change = [&](const std::string& to) {
        DatabaseSession session(file, settings.read(), "", keep);
        session.OpenDatabase();
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(ChangePassword(session, {password, to, to}, keep).changed);
        auto& span = spans[static_cast<int>(kindOf(password, to))];
        // A zero span means this kind has not been timed yet, so the changes made later to prepare
        // a round do not alter it.
        if (span == std::chrono::steady_clock::duration{})
            span = std::chrono::steady_clock::now() - start;
        password = to;
    };
    // From no password to "first", to "second" and back to none: one set, one change and one
    // removal, which fills all three spans.
    change("first");
    change("second");
    change("");

    int beforeTheLock = 0;
    int afterTheLock = 0;
    for (int round = 0; round < 3 * KillsOfEach; ++round) {
        const Kind kind = static_cast<Kind>(round % 3);
        SCOPED_TRACE("kill " + std::to_string(round + 1) +
                     (kind == Kind::Set      ? ", set"
                      : kind == Kind::Change ? ", change"
                                             : ", removal"));
        // What a round starts with depends on how the last kill fell. A set needs a file without a
        // lock, the other two need one with a lock.
        if (kind == Kind::Set && !password.empty())
            change("");
        if (kind != Kind::Set && password.empty())
            change("lock " + std::to_string(round));
        const std::string from = password;
        // The round number makes the new password differ from the old one, so the count at the end
        // of the round can tell which of them survived.
        const std::string to = kind == Kind::Remove ? "" : "password " + std::to_string(round);

        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        // The sessions live inside the lambda or a single round, so no database connection is open
        // here to be carried into the child.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipe[0]);
            passwordWorker(file, settings, {from, to, to}, pipe[1]);
        }
        ::close(pipe[1]);
        pollfd wait{pipe[0], POLLIN, 0};
        char said = 0;
        // The parent has closed its own writing end, so a worker that dies early gives an end of
        // file: read returns 0 and started is false at once, not after the 20 seconds.
        const bool started = ::poll(&wait, 1, 20000) == 1 && ::read(pipe[0], &said, 1) == 1;
        if (started) {
            // A tenth more than the timed change, so that some kills can also fall after its end:
            // a span of 50000 microseconds gives delays from 0 to 55000.
            const auto most =
                std::chrono::duration_cast<std::chrono::microseconds>(spans[static_cast<int>(kind)]).count() *
                11 / 10;
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<long long>(0, most)(random)));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(pipe[0]);
        // Checked after the kill and the wait, so that a failure here leaves no worker behind.
        ASSERT_TRUE(started) << "the worker did not start";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the worker ended by itself";

        // The next start opens with the old or the new password, and keeps that one alone.
        DatabaseSession next(file, settings.read(), "", keep);
        ASSERT_NO_THROW(next.OpenDatabase())
            << "locked out after a change from \"" << from << "\" to \"" << to << "\"";
        EXPECT_TRUE(next.password() == from || next.password() == to) << next.password();
        EXPECT_EQ(settings.read(), (KeptPassword{next.password(), std::nullopt}));
        EXPECT_EQ(next.db().hasPassword(), !next.password().empty());
        // Picks the counter to raise by which password survived. The counts are printed and not
        // checked, as the moments are random.
        ++(next.password() == from ? beforeTheLock : afterTheLock);
        password = next.password();
        if (HasFailure())
            return;
    }
    std::cout << "[ password ] " << beforeTheLock << " kills before the new lock, " << afterTheLock
              << " after it\n";
}

} // namespace
} // namespace ostrel
