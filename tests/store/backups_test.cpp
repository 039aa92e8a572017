// SPDX-License-Identifier: GPL-3.0-or-later
// Test labels: file-only (about the SQLite file itself; not run again on the test server)
#include "store/backups.hpp"
#include "store/database.hpp"
#include "store/filemaintenance.hpp"
#include "store/session.hpp"
#include "support/faultydisk.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <poll.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Exercises the daily copies of a SQLite database file, their listing and pruning, and the
// restoring of one of them. Opening the session with a date makes that day's copy, ListBackups
// finds the copies again, and RestoreBackup puts one back through the same session. The date is
// passed in, so a later one stands for a new day without waiting. Tests take a snapshot or the raw
// bytes before a step and compare them after it; the fixture's session is closed before the
// database's own bytes are read. The last test runs the same steps in a forked process that it
// kills, then checks what the next start finds.
std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The iterators take raw characters, whitespace included. A file that cannot be opened gives
    // an empty string and no error, so two missing files would compare equal.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a file holds, read through a connection of its own.
test::Snapshot contentOf(const fs::path& file, const std::string& password = "") {
    // Database creates a file that is missing, so a wrong path here gives an empty database, not a
    // failure. A test that expects an empty table must first check that the copy exists.
    Database db(file, password);
    return test::snapshot(db);
}

// Keeps the order of the list, so comparing with expected labels checks the sorting as well as the
// choice of backups.
std::vector<std::string> labels(const std::vector<Backup>& backups) {
    std::vector<std::string> all;
    for (const Backup& backup : backups)
        all.push_back(backup.label());
    return all;
}

// The members depend on their order: file and folder are built from dir, and session from file.
// They are destroyed in reverse, so the session goes before the folder it works in. Constructing
// the session does not open the database; a test calls OpenDatabase with the date it needs.
class Backups : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path file = dir / "kelvane.mdb";
    fs::path folder = dir / "backups";
    DatabaseSession session{file, ""};

    // Writes through the session's own connection, so the session must be open.
    void addUser(const std::string& name) { test::Seed(session.db()).user(name); }
};

TEST_F(Backups, TheFirstOpenOfEachDayMakesAPrivateConsistentCopy) {
    EXPECT_TRUE(session.OpenDatabase("2026/05/01").empty());
    const fs::path first = folder / "kelvane-2026-05-01.mdb";
    ASSERT_TRUE(fs::exists(first));
    // The comparison is exact: 0600 for the copy and 0700 for its folder, with no bit for group or
    // others.
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    addUser("Ann");
    const test::Snapshot withAnn = test::snapshot(session.db());

    // Later opens the same day leave the day's copy alone.
    const std::string copied = bytes(first);
    // Ann is in the database by now, so a copy made anew here would differ both in its bytes and
    // in its userinfo table.
    session.OpenDatabase("2026/05/01");
    EXPECT_EQ(bytes(first), copied);
    EXPECT_TRUE(contentOf(first).at("userinfo").empty());

    // The next day's copy holds what was written meanwhile.
    session.OpenDatabase("2026/05/02");
    EXPECT_EQ(contentOf(folder / "kelvane-2026-05-02.mdb"), withAnn);
    EXPECT_EQ(labels(ListBackups(file)), (std::vector<std::string>{"2026/05/02", "2026/05/01"}));

    // A restore killed after it kept the database and before it pruned leaves
    // one copy too many; the next start keeps the newest ones.
    session.close();
    // The loop includes its upper bound and so makes one copy more than the limit. The seconds run
    // from 10 upwards, which keeps them at two digits and makes 093010 the oldest, the one that
    // has to go.
    for (std::size_t i = 0; i <= KeptRestoreCopies; ++i)
        fs::copy_file(file, folder / ("kelvane-2026-05-02-0930" + std::to_string(10 + i) + ".mdb"));
    EXPECT_TRUE(session.OpenDatabase("2026/05/02").empty());
    EXPECT_FALSE(fs::exists(folder / "kelvane-2026-05-02-093010.mdb"));
    // The two daily copies do not use up room meant for the copies kept by restores.
    EXPECT_EQ(ListBackups(file).size(), 2 + KeptRestoreCopies);
}

TEST_F(Backups, OnlyTheNewestFourteenAreKept) {
    // Seventeen days with room for fourteen copies: the 1st to the 3rd are pruned, and the 4th to
    // the 17th stay.
    for (int day = 1; day <= 17; ++day) {
        // Single-digit days get a leading zero, so day 3 becomes 2026/06/03.
        const std::string date = std::string("2026/06/") + (day < 10 ? "0" : "") + std::to_string(day);
        session.OpenDatabase(date);
    }
    const std::vector<Backup> kept = ListBackups(file);
    // Stops the test here on a wrong count, since front and back below need a list that is not
    // empty.
    ASSERT_EQ(kept.size(), KeptBackups);
    EXPECT_EQ(kept.front().label(), "2026/06/17");
    EXPECT_EQ(kept.back().label(), "2026/06/04");
    EXPECT_FALSE(fs::exists(folder / "kelvane-2026-06-03.mdb"));
}

TEST_F(Backups, TheListShowsOnlySoundBackupsNewestFirst) {
    session.OpenDatabase("2026/05/01");
    const fs::path made = folder / "kelvane-2026-05-01.mdb";
    // The size of a whole copy, from which the cuts below are measured.
    const auto size = fs::file_size(made);
    for (const char* name :
         {"kelvane-2026-05-03.mdb", "kelvane-2026-05-01-101500.mdb", "kelvane-2026-05-04.mdb",
          "kelvane-2026-05-02-080000.mdb", "kelvane-2026-05-05.mdb", "notes.txt",
          "kelvane-2026-05-02.mdb.part", "kelvane-today.mdb"})
        fs::copy_file(made, folder / name);
    // Cut short as a kill or a full disk left them, or no database at all.
    fs::resize_file(folder / "kelvane-2026-05-04.mdb", size / 2);
    // Most of this file is still there; a copy that lacks just its end must be left out too.
    fs::resize_file(folder / "kelvane-2026-05-02-080000.mdb", size - 1000);
    std::ofstream(folder / "kelvane-2026-05-05.mdb", std::ios::trunc) << "x";
    // Three of the nine files in the folder remain. Three others are cut short or overwritten, and
    // three have names that are not those of finished backups. Within one day the copy with a time
    // comes before the daily one.
    const std::vector<std::string> sound{"2026/05/03", "2026/05/01 10:15:00", "2026/05/01"};
    EXPECT_EQ(labels(ListBackups(file)), sound);

    // Checks are remembered, and a file changed since is checked again.
    BackupChecks checks;
    // The first call fills checks and the second one can use what it stored; both must give the
    // same list as a call without it.
    EXPECT_EQ(labels(ListBackups(file, &checks)), sound);
    EXPECT_EQ(labels(ListBackups(file, &checks)), sound);
    // This backup was remembered as sound, so the next list is right only if the stored result is
    // dropped once the file has changed.
    fs::resize_file(folder / "kelvane-2026-05-03.mdb", size / 2);
    EXPECT_EQ(labels(ListBackups(file, &checks)),
              (std::vector<std::string>{"2026/05/01 10:15:00", "2026/05/01"}));
}

TEST_F(Backups, ADamagedCopyOfTheDayIsMadeAgain) {
    session.OpenDatabase("2026/05/01");
    const fs::path made = folder / "kelvane-2026-05-01.mdb";
    fs::resize_file(made, fs::file_size(made) / 2);
    // Shows that the halved file counts as damaged. Without this the second open could simply
    // leave a good copy alone, and the test would prove nothing.
    ASSERT_TRUE(ListBackups(file).empty());
    // An existing copy of the same day is normally left as it is; a damaged one must not pass for
    // it.
    EXPECT_TRUE(session.OpenDatabase("2026/05/01").empty());
    EXPECT_EQ(CheckCopy(made), "ok");
    EXPECT_EQ(labels(ListBackups(file)), (std::vector<std::string>{"2026/05/01"}));
}

TEST_F(Backups, DailyCopiesAndCopiesKeptBeforeARestoreAreCountedApart) {
    // Sixteen days, so the 1st and 2nd are pruned and the 3rd to the 16th stay.
    for (int day = 1; day <= 16; ++day)
        session.OpenDatabase(std::string("2026/06/") + (day < 10 ? "0" : "") + std::to_string(day));
    for (int minute = 0; minute < 7; ++minute) {
        // The first round restores the daily copy of the 16th. Each restore keeps the database
        // under its own time, and that copy then heads the list, so later rounds restore the copy
        // the round before has kept.
        const RestoreOutcome outcome =
            RestoreBackup(session, ListBackups(file).at(0), "2026/06/16", {10, minute, 0});
        ASSERT_TRUE(outcome.restored) << outcome.notice.text;
    }
    std::vector<std::string> daily;
    std::vector<std::string> beforeRestore;
    // An empty time marks a daily copy; a copy kept by a restore carries the time of that restore.
    for (const Backup& backup : ListBackups(file))
        (backup.time.empty() ? daily : beforeRestore).push_back(backup.label());
    ASSERT_EQ(daily.size(), KeptBackups);
    EXPECT_EQ(daily.front(), "2026/06/16");
    EXPECT_EQ(daily.back(), "2026/06/03");
    // Seven restores from 10:00 to 10:06 leave the five newest. Those of 10:00 and 10:01 are gone,
    // while the daily copies still have their full number.
    EXPECT_EQ(beforeRestore,
              (std::vector<std::string>{"2026/06/16 10:06:00", "2026/06/16 10:05:00", "2026/06/16 10:04:00",
                                        "2026/06/16 10:03:00", "2026/06/16 10:02:00"}));
    EXPECT_FALSE(fs::exists(folder / "kelvane-2026-06-16-100100.mdb"));
}

TEST_F(Backups, WhatKilledCopiesLeftIsRemovedAtTheNextStart) {
    session.OpenDatabase("2026/05/01");
    session.close();
    // Half-made restores lie beside the database and half-made backups in the folder, with or
    // without a journal. One of them bears the date of the next open, so it must not stand in the
    // way of that day's real copy.
    const std::vector<fs::path> left{dir / "kelvane.mdb.restoring", dir / "kelvane.mdb.restoring-journal",
                                     folder / "kelvane-2026-05-02.mdb.part",
                                     folder / "kelvane-2026-05-02.mdb.part-journal",
                                     folder / "kelvane-2026-05-01-093000.mdb.part"};
    // The ending .part alone does not make a file a leftover: notes.part has no backup's name and
    // must survive.
    const std::vector<fs::path> others{folder / "kelvane-2026-05-01.mdb", folder / "notes.part",
                                       dir / "notes.txt"};
    for (const fs::path& name : left)
        std::ofstream(name) << "left by a kill";
    // Files that exist are skipped, because the backup of 2026/05/01 has to stay a real database
    // to be listed further down.
    for (const fs::path& name : others)
        if (!fs::exists(name))
            std::ofstream(name) << "the user's";
    EXPECT_TRUE(session.OpenDatabase("2026/05/02").empty());
    for (const fs::path& name : left)
        EXPECT_FALSE(fs::exists(name)) << name;
    for (const fs::path& name : others)
        EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_EQ(labels(ListBackups(file)), (std::vector<std::string>{"2026/05/02", "2026/05/01"}));

    // A restore killed after it kept the database and before it pruned leaves
    // one copy too many; the next start keeps the newest ones.
    session.close();
    // One copy above the limit again, this time added after the leftovers are gone, so that
    // pruning is checked apart from the clean-up.
    for (std::size_t i = 0; i <= KeptRestoreCopies; ++i)
        fs::copy_file(file, folder / ("kelvane-2026-05-02-0930" + std::to_string(10 + i) + ".mdb"));
    EXPECT_TRUE(session.OpenDatabase("2026/05/02").empty());
    EXPECT_FALSE(fs::exists(folder / "kelvane-2026-05-02-093010.mdb"));
    EXPECT_EQ(ListBackups(file).size(), 2 + KeptRestoreCopies);
}

// A backup that cannot be made is told once a day, and the program works on.
struct BackupFailure {
    const char* what;
    // Runs on the path where the backups folder would be, after the database has been made and
    // before the first open with a date.
    std::function<void(const fs::path& folder)> block;
    // Makes writes fail with SQLITE_FULL, and also turns on the checks made once the disk works
    // again.
    bool fullDisk;
    const char* told; // why, as the notice says it
};

// In the first case a plain file takes the folder's name, so no folder can be made there. In the
// second nothing is in the way and the writes themselves fail.
const BackupFailure backupFailures[] = {
    {"no folder can be made", [](const fs::path& folder) { std::ofstream(folder) << "in the way"; }, false,
     ": Not a directory.\nOstrel goes on without it."},
    {"the disk is full", [](const fs::path&) {}, true,
     ": the disk is full.\nOstrel goes on without it. Make room "
     "on the disk and try again."},
};

TEST_F(Backups, AFailedBackupIsToldOnceADayAndNeverStopsTheProgram) {
    for (const BackupFailure& failure : backupFailures) {
        SCOPED_TRACE(failure.what);
        test::TempDir place;
        const fs::path here = place / "kelvane.mdb";
        {
            // The database is made beforehand, so that the failure below meets the backup and not
            // the making of the database. Opened without a date, the session makes no backups
            // folder, and the name stays free for block.
            DatabaseSession first(here, "");
            first.OpenDatabase();
        }
        failure.block(place / "backups");
        // Does nothing until failAll is called, so the first case runs on a working disk.
        test::FaultyDisk disk;
        if (failure.fullDisk)
            disk.failAll(SQLITE_FULL);
        DatabaseSession opened(here, "");
        const std::vector<Notice> told = opened.OpenDatabase("2026/05/01");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].icon, PromptIcon::Warning);
        EXPECT_NE(told[0].text.find("could not make today's backup"), std::string::npos) << told[0].text;
        EXPECT_NE(told[0].text.find("goes on without it"), std::string::npos);
        EXPECT_NE(told[0].text.find(failure.told), std::string::npos) << told[0].text;
        EXPECT_TRUE(opened.isOpen());
        // The backup still fails on this second open of the day, but the user has already been
        // told.
        EXPECT_TRUE(opened.OpenDatabase("2026/05/01").empty()) << "told once";
        EXPECT_EQ(opened.OpenDatabase("2026/05/02").size(), 1u) << "told again the next day";
        EXPECT_TRUE(ListBackups(here).empty());
        if (failure.fullDisk) {
            // The failed attempt has to remove its own unfinished file.
            EXPECT_FALSE(fs::exists(place / "backups" / "kelvane-2026-05-01.mdb.part"));
            disk.heal();
            // The same day has already failed and been told, yet the copy is tried again and now
            // succeeds. Telling once a day does not mean trying once a day.
            EXPECT_TRUE(opened.OpenDatabase("2026/05/02").empty());
            // Just the copy of the 2nd exists; the day that was missed is not made up for.
            EXPECT_EQ(ListBackups(here).size(), 1u);
        }
    }
}

TEST_F(Backups, RestoreReplacesTheDatabaseAndKeepsItAsItWasFirst) {
    session.OpenDatabase("2026/05/01");
    addUser("Ann");
    // Nothing is written between this snapshot and the next open, so it is also what the copy of
    // 2026/05/02 holds: Ann, but not Bob.
    const test::Snapshot backedUp = test::snapshot(session.db());
    session.OpenDatabase("2026/05/02");
    addUser("Bob");
    const test::Snapshot current = test::snapshot(session.db());

    const std::vector<Backup> all = ListBackups(file);
    ASSERT_EQ(all.size(), 2u);
    const Notice question = RestoreQuestion(all[0]);
    EXPECT_EQ(question.text,
              "Restore the backup of 2026/05/02?\nThe database as it is now is kept as a backup first.");
    EXPECT_EQ(question.title, "Kelvane");

    // The newest backup is chosen. The time 14:30:05 goes into the name of the kept copy as
    // 143005.
    const RestoreOutcome outcome = RestoreBackup(session, all[0], "2026/05/02", {14, 30, 5});
    EXPECT_TRUE(outcome.restored);
    EXPECT_EQ(outcome.notice.text, "The backup of 2026/05/02 was restored. The database as it was is kept as "
                                   "the backup of 2026/05/02 14:30:05.");
    ASSERT_TRUE(session.isOpen());
    EXPECT_EQ(test::snapshot(session.db()), backedUp);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const fs::path kept = folder / "kelvane-2026-05-02-143005.mdb";
    // The kept copy must have Bob in it, which shows that it was taken before the database was
    // replaced.
    EXPECT_EQ(contentOf(kept), current);
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The restored backup stays in the list; a restore copies it and does not use it up.
    EXPECT_EQ(labels(ListBackups(file)),
              (std::vector<std::string>{"2026/05/02 14:30:05", "2026/05/02", "2026/05/01"}));
    EXPECT_FALSE(fs::exists(dir / "kelvane.mdb.restoring"));
}

// A backup is restored only when the database's password opens its lock, or
// it has none; the restored file is locked with that password.
struct LockedBackup {
    const char* what;
    // The password the backup is made with, empty for none.
    std::string backupLock;
    std::string password; // the session's
    bool restored;
};

// The rows cover equal locks, a backup without one, and locks that differ. The last shows that a
// locked backup is refused even where the database has no password to protect.
const LockedBackup lockedBackups[] = {
    {"no lock, no password", "", "", true},
    {"no lock, the database has a password", "", "tulip", true},
    {"the database's password", "tulip", "tulip", true},
    {"another password", "rose", "tulip", false},
    {"a lock the database does not have", "rose", "", false},
};

TEST_F(Backups, OnlyABackupWithTheDatabasesPasswordOrNoneIsRestored) {
    for (const LockedBackup& c : lockedBackups) {
        SCOPED_TRACE(c.what);
        test::TempDir place;
        const fs::path here = place / "kelvane.mdb";
        fs::create_directories(place / "backups");
        const fs::path backupFile = place / "backups" / "kelvane-2026-05-01.mdb";
        {
            // The backup comes from a separate database, so its lock does not depend on that of
            // the session. It is written under the name of a daily copy of kelvane.mdb, which is
            // how the list finds it.
            Database made(place / "elsewhere.mdb", c.backupLock);
            test::Seed(made).user("Ann");
            BackupTo(made, backupFile);
        }
        DatabaseSession locked(here, c.password);
        // Opened without a date, so no copy is added and the prepared backup stays the first in
        // the list.
        locked.OpenDatabase();
        test::Seed(locked.db()).user("Bob");
        const RestoreOutcome outcome =
            RestoreBackup(locked, ListBackups(here).at(0), "2026/05/02", {9, 0, 0});
        EXPECT_EQ(outcome.restored, c.restored) << outcome.notice.text;
        if (!c.restored) {
            EXPECT_EQ(
                outcome.notice.text,
                "The backup of 2026/05/01 is locked with another password than the database has now. Ostrel "
                "restores only a backup with the database's password or with none.\nNothing was changed. "
                "To restore it, first set the database password to the one it was locked with.");
        }
        ASSERT_TRUE(locked.isOpen());
        // Ann is in the backup and Bob in the database, so the one name found tells which of the
        // two is in place.
        EXPECT_EQ(test::rows(locked.db(), "SELECT username FROM userinfo"),
                  (std::vector<test::Row>{{c.restored ? "Ann" : "Bob"}}));
        EXPECT_EQ(locked.db().hasPassword(), !c.password.empty());
        locked.close();
        // Opened directly, without the session, to see the lock the file itself has. After a
        // backup without a lock is restored into a database with a password, the file must have
        // that password.
        EXPECT_NO_THROW(Database(here, c.password));
        // Applies to two of the five rows: no lock against tulip, and rose against tulip. Where
        // both are equal, or the database has no password, there is no second password to be
        // turned away.
        if (c.backupLock != c.password && !c.password.empty()) {
            EXPECT_THROW(Database(here, c.backupLock), OpenError);
        }
        EXPECT_FALSE(fs::exists(place / "kelvane.mdb.restoring"));
    }
}

TEST_F(Backups, NothingIsRestoredOnAServer) {
    session.OpenDatabase("2026/05/01");
    session.close();
    const std::string before = bytes(file);
    // A host that begins with a slash names a socket folder, and this one does not exist. No
    // server can answer, so the refusal has to come without one.
    DatabaseSession onServer(file, "", "host=/nonexistent/ostrel dbname=ostrel");
    const RestoreOutcome outcome = RestoreBackup(onServer, ListBackups(file).at(0), "2026/05/02", {9, 0, 0});
    EXPECT_FALSE(outcome.restored);
    EXPECT_EQ(outcome.notice.text,
              "The plan is on a database server: its backups are made and restored with the "
              "server's own tools (pg_dump), not by Ostrel.\nNothing was changed.");
    EXPECT_EQ(outcome.notice.icon, PromptIcon::Error);
    EXPECT_EQ(bytes(file), before);
    EXPECT_EQ(ListBackups(file).size(), 1u);
}

// A restore that meets a full disk at any of its writes is told so, and
// leaves the database, the backups and no half-made copy behind.
TEST_F(Backups, ARestoreOnAFullDiskChangesNothingAndSaysSo) {
    session.OpenDatabase("2026/05/01");
    addUser("Ann");
    const test::Snapshot current = test::snapshot(session.db());
    const Backup chosen = ListBackups(file).at(0);
    bool restored = false;
    // Each round lets the disk fill up one change later, so the failure moves through the restore
    // step by step. The loop ends when a restore needs fewer changes than nth, and gives up after
    // 399 rounds.
    for (int nth = 1; !restored && nth < 400; ++nth) {
        SCOPED_TRACE("full from change " + std::to_string(nth));
        RestoreOutcome outcome;
        {
            // The faulty disk lasts for the restore alone, so that the checks after this block run
            // without it.
            test::FaultyDisk disk;
            disk.failAt(nth, SQLITE_FULL, true);
            // Keeps the seconds within 0 to 59: round 61 uses second 1.
            outcome = RestoreBackup(session, chosen, "2026/05/01", {9, 0, nth % 60});
        }
        restored = outcome.restored;
        EXPECT_FALSE(fs::exists(dir / "kelvane.mdb.restoring"));
        EXPECT_FALSE(fs::exists(dir / "kelvane.mdb.restoring-journal"));
        ASSERT_TRUE(session.isOpen());
        // Leaves before the checks below, which hold for a refused restore.
        if (restored)
            break;
        EXPECT_EQ(outcome.notice.text,
                  "The backup of 2026/05/01 was not restored: the disk is full.\nNothing was "
                  "changed. Make room on the disk and try again.");
        // With the content and the list both unchanged, the next round starts from the same state
        // as this one.
        EXPECT_EQ(test::snapshot(session.db()), current);
        EXPECT_EQ(ListBackups(file), (std::vector<Backup>{chosen}));
    }
    EXPECT_TRUE(restored) << "the restore never got past the full disk";
    // The backup was made before Ann was added, so a database that is really restored has no
    // users.
    EXPECT_EQ(test::countRows(session.db(), "userinfo"), 0);
}

TEST_F(Backups, ADamagedBackupIsRefusedAndNothingChanges) {
    session.OpenDatabase("2026/05/01");
    addUser("Ann");
    // Chosen while it is still sound. Once cut, it would not be in the list, and the test stands
    // for a user whose list is older than the damage.
    const Backup chosen = ListBackups(file).at(0);
    fs::resize_file(chosen.file, fs::file_size(chosen.file) / 2);
    session.close();
    const std::string before = bytes(file);
    // Opened without a date on purpose: with 2026/05/01 the damaged copy would be made again, and
    // there would be nothing to refuse.
    session.OpenDatabase();

    const RestoreOutcome outcome = RestoreBackup(session, chosen, "2026/05/01", {9, 0, 0});
    EXPECT_FALSE(outcome.restored);
    EXPECT_EQ(outcome.notice.text,
              "The backup of 2026/05/01 cannot be restored: it is damaged or it is not an "
              "Ostrel database.\nNothing was changed. Please choose another.");
    EXPECT_EQ(outcome.notice.icon, PromptIcon::Error);
    EXPECT_TRUE(session.isOpen());
    session.close();
    EXPECT_EQ(bytes(file), before);
    EXPECT_TRUE(ListBackups(file).empty()) << "a damaged backup is not offered";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "nothing kept for a restore that did not happen, and the damaged copy left as it is";
}

TEST_F(Backups, ADamagedDatabaseCanBeRestoredAndIsKeptAsItWas) {
    // The first open has no date, so the day's copy is made by the second one and has Ann in it.
    session.OpenDatabase();
    addUser("Ann");
    session.OpenDatabase("2026/05/01");
    const test::Snapshot backedUp = test::snapshot(session.db());
    session.close();
    std::ofstream(file, std::ios::trunc) << "no longer a database";
    // The open fails and leaves no connection, so the restore has to work from a closed session.
    EXPECT_THROW(session.OpenDatabase("2026/05/02"), OpenError);

    const RestoreOutcome outcome = RestoreBackup(session, ListBackups(file).at(0), "2026/05/02", {8, 5, 0});
    ASSERT_TRUE(outcome.restored) << outcome.notice.text;
    ASSERT_TRUE(session.isOpen());
    EXPECT_EQ(test::snapshot(session.db()), backedUp);
    // Compared by bytes, since no connection can open this file. It must have been copied as plain
    // data.
    EXPECT_EQ(bytes(folder / "kelvane-2026-05-02-080500.mdb"), "no longer a database");
}

// Day n of 2026 (n from 0), as the clock gives it.
std::string dayOf2026(int n) {
    // February has 28 days, as 2026 is not a leap year.
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    // Takes off whole months until the rest falls within one. For n = 59, 31 and then 28 are taken
    // off, which leaves 0 in the third month: 2026/03/01.
    while (n >= lengths[month]) {
        n -= lengths[month];
        // The wrap keeps the index inside the table; n = 365 gives 2026/01/01 again.
        month = (month + 1) % 12;
    }
    // Month and day count from 0 here, so the zero is needed below 9, not 10: index 8 prints as
    // 09.
    return "2026/" + std::string(month < 9 ? "0" : "") + std::to_string(month + 1) + "/" +
           std::string(n < 9 ? "0" : "") + std::to_string(n + 1);
}

// The engine's full check of a file, read only.
std::string fullCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    // SQLite usually hands out a handle even when opening fails. That is why the error text can be
    // read below and the handle is closed on both paths.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &rows, nullptr) == SQLITE_OK) {
            int rc;
            // A sound file gives the single row "ok". Rows that name problems are joined, and the
            // result then differs from "ok".
            while ((rc = sqlite3_step(rows)) == SQLITE_ROW)
                result += reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            // A step that ends in an error adds its text, so a check broken off halfway cannot
            // read as "ok".
            if (rc != SQLITE_DONE)
                result += sqlite3_errmsg(db);
        }
        // Must come before the close, which SQLite refuses while a statement is still open.
        sqlite3_finalize(rows);
    }
    // Still empty when the open or the prepare failed, or no row came; the connection's message
    // then stands for the result.
    if (result.empty())
        result = sqlite3_errmsg(db);
    sqlite3_close(db);
    return result;
}

// Opens the database each day, writes, and restores backups at random,
// without end; it runs in a process of its own, which the test kills.
[[noreturn]] void backupWorker(const fs::path& file, unsigned seed, int firstDay, int ready) {
    try {
        std::mt19937 random(seed);
        DatabaseSession session(file, "");
        session.OpenDatabase(dayOf2026(firstDay));
        // Sent after the first open, so the parent starts its wait with the database open and the
        // first copy behind it. Exits here use _exit, so the child does not run the exit handlers
        // or flush the buffers it inherited from the test.
        if (::write(ready, "r", 1) != 1)
            ::_exit(3);
        for (int step = 0;; ++step) {
            // Two steps share a day: steps 0 and 1 fall on firstDay, 2 and 3 on the next. So the
            // kill can meet a daily copy, a restore, or the work between them.
            const std::string today = dayOf2026(firstDay + step / 2);
            session.OpenDatabase(today);
            test::Seed(session.db()).user("Worker " + std::to_string(seed) + " " + std::to_string(step));
            const std::vector<Backup> all = ListBackups(file, &session.backupChecks());
            // The minute follows the step, so the two restores of one day get different names
            // whatever hour and second are drawn.
            if (!all.empty())
                RestoreBackup(session, all[random() % all.size()], today,
                              {static_cast<int>(random() % 24), step % 60, static_cast<int>(random() % 60)});
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "backup worker: %s\n", error.what());
    }
    ::_exit(2);
}

// Tells by the ending alone, so it also finds leftovers whose names the clean-up might not know.
bool isLeftover(const fs::path& file) {
    const std::string name = file.filename().string();
    // The name must be longer than the ending, which also keeps the start position of the
    // comparison from going below zero.
    for (const std::string end : {".part", ".part-journal", ".restoring", ".restoring-journal"})
        if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
            return true;
    return false;
}

TEST_F(Backups, KilledAtRandomMomentsOfCopiesAndRestoresNothingDamagedIsListedOrLeft) {
    constexpr int Kills = 16;
    const unsigned seed = std::random_device{}();
    // Puts the seed into a failure's message. It fixes the delays and the worker's choices, though
    // not how far the worker gets before the kill.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    {
        // Big enough that a copy takes a while.
        session.OpenDatabase();
        // Adds 6000 rows, each with 60 random bytes written as 120 hex digits.
        session.db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                          "INSERT INTO userinfo (userno, username) "
                          "SELECT i + 1000000, 'Bulk ' || i || hex(randomblob(60)) FROM n");
        // Closed before the first fork, because an SQLite connection must not be carried into a
        // child process.
        session.close();
    }
    int leftByKills = 0;
    int day = 0;
    BackupChecks checks; // as the program keeps them: a file is read again only when it changed
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipe[0]);
            backupWorker(file, seed + static_cast<unsigned>(round), day, pipe[1]);
        }
        ::close(pipe[1]);
        pollfd wait{pipe[0], POLLIN, 0};
        char said = 0;
        // The parent has closed its writing end, so a worker that dies early ends the pipe: poll
        // returns, read gives 0, and started is false without the full 20 seconds. A true result
        // also means that the backups folder exists, which the loops below rely on.
        const bool started = ::poll(&wait, 1, 20000) == 1 && ::read(pipe[0], &said, 1) == 1;
        if (started)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(pipe[0]);
        ASSERT_TRUE(started) << "the worker did not start";
        // A worker that ended with its own code 2 or 3 was not interrupted, and the round would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the worker ended by itself";
        // The next start comes four days after the day this worker began on.
        day += 4;

        for (const fs::path& place : {dir.path(), folder})
            for (const fs::directory_entry& entry : fs::directory_iterator(place))
                if (isLeftover(entry.path())) {
                    // Counted before the next start, which removes these files. One per folder is
                    // enough, as a copy and its journal belong together.
                    ++leftByKills;
                    break;
                }
        // The next start.
        DatabaseSession next(file, "");
        ASSERT_NO_THROW(next.OpenDatabase(dayOf2026(day)));
        EXPECT_EQ(test::integrity(next.db()), "ok");
        for (const fs::path& place : {dir.path(), folder})
            for (const fs::directory_entry& entry : fs::directory_iterator(place))
                EXPECT_FALSE(isLeftover(entry.path())) << entry.path() << " left after the next start";
        // Listed are exactly the sound backups, each kind within its count.
        std::set<fs::path> listed;
        std::size_t daily = 0;
        std::size_t beforeRestore = 0;
        // The same checks serve all rounds, so a stored result that no longer fits its file would
        // show up in the comparison with fullCheck.
        for (const Backup& backup : ListBackups(file, &checks)) {
            listed.insert(backup.file);
            ++(backup.time.empty() ? daily : beforeRestore);
        }
        EXPECT_LE(daily, KeptBackups);
        EXPECT_LE(beforeRestore, KeptRestoreCopies);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // Passes over files that do not begin with kelvane- or do not end in .mdb.
            if (name.rfind("kelvane-", 0) != 0 || entry.path().extension() != ".mdb")
                continue;
            // Works both ways: a damaged file that is listed fails, and so does a sound one that
            // is missing from the list.
            EXPECT_EQ(listed.count(entry.path()) == 1, fullCheck(entry.path()) == "ok") << entry.path();
        }
        // Stops at the first bad round, since later ones would build on its files.
        if (HasFailure())
            return;
    }
    // If no kill left anything behind, the clean-up was not tested, so the run counts as failed.
    EXPECT_GT(leftByKills, 0) << "no kill came in the middle of a copy";
    std::cout << "[ backups ] " << Kills << " kills, " << leftByKills << " of them in the middle of a copy\n";
}

} // namespace
} // namespace ostrel
