// SPDX-License-Identifier: GPL-3.0-or-later
// Test labels: file-only (about the SQLite file itself; not run again on the test server)
#include "store/backups.hpp"
#include "store/database.hpp"
#include "store/session.hpp"
#include "support/faultydisk.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a file holds, read through a connection of its own.
test::Snapshot contentOf(const fs::path& file, const std::string& password = "") {
    Database db(file, password);
    return test::snapshot(db);
}

std::vector<std::string> labels(const std::vector<Backup>& backups) {
    std::vector<std::string> all;
    for (const Backup& backup : backups)
        all.push_back(backup.label());
    return all;
}

class Backups : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path file = dir / "kelvane.mdb";
    fs::path folder = dir / "backups";
    DatabaseSession session{file, ""};

    void addUser(const std::string& name) { test::Seed(session.db()).user(name); }
};

TEST_F(Backups, TheFirstOpenOfEachDayMakesAPrivateConsistentCopy) {
    EXPECT_TRUE(session.OpenDatabase("2026/05/01").empty());
    const fs::path first = folder / "kelvane-2026-05-01.mdb";
    ASSERT_TRUE(fs::exists(first));
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    addUser("Ann");
    const test::Snapshot withAnn = test::snapshot(session.db());

    // Later opens the same day leave the day's copy alone.
    const std::string copied = bytes(first);
    session.OpenDatabase("2026/05/01");
    EXPECT_EQ(bytes(first), copied);
    EXPECT_TRUE(contentOf(first).at("userinfo").empty());

    // The next day's copy holds what was written meanwhile.
    session.OpenDatabase("2026/05/02");
    EXPECT_EQ(contentOf(folder / "kelvane-2026-05-02.mdb"), withAnn);
    EXPECT_EQ(labels(ListBackups(file)), (std::vector<std::string>{"2026/05/02", "2026/05/01"}));
}

TEST_F(Backups, OnlyTheNewestFourteenAreKept) {
    for (int day = 1; day <= 17; ++day) {
        const std::string date = std::string("2026/06/") + (day < 10 ? "0" : "") + std::to_string(day);
        session.OpenDatabase(date);
    }
    const std::vector<Backup> kept = ListBackups(file);
    ASSERT_EQ(kept.size(), KeptBackups);
    EXPECT_EQ(kept.front().label(), "2026/06/17");
    EXPECT_EQ(kept.back().label(), "2026/06/04");
    EXPECT_FALSE(fs::exists(folder / "kelvane-2026-06-03.mdb"));
}

TEST_F(Backups, TheListShowsOnlyBackupsNewestFirst) {
    fs::create_directories(folder);
    for (const char* name :
         {"kelvane-2026-05-01.mdb", "kelvane-2026-05-03.mdb", "kelvane-2026-05-01-101500.mdb", "notes.txt",
          "kelvane-2026-05-02.mdb.part", "kelvane-today.mdb"})
        std::ofstream(folder / name) << "x";
    EXPECT_EQ(labels(ListBackups(file)),
              (std::vector<std::string>{"2026/05/03", "2026/05/01 10:15:00", "2026/05/01"}));
}

// A backup that cannot be made is told once a day, and the program works on.
struct BackupFailure {
    const char* what;
    std::function<void(const fs::path& folder)> block;
    bool fullDisk;
};

const BackupFailure backupFailures[] = {
    {"no folder can be made", [](const fs::path& folder) { std::ofstream(folder) << "in the way"; }, false},
    {"the disk is full", [](const fs::path&) {}, true},
};

TEST_F(Backups, AFailedBackupIsToldOnceADayAndNeverStopsTheProgram) {
    for (const BackupFailure& failure : backupFailures) {
        SCOPED_TRACE(failure.what);
        test::TempDir place;
        const fs::path here = place / "kelvane.mdb";
        {
            DatabaseSession first(here, "");
            first.OpenDatabase();
        }
        failure.block(place / "backups");
        test::FaultyDisk disk;
        if (failure.fullDisk)
            disk.failAll(SQLITE_FULL);
        DatabaseSession opened(here, "");
        const std::vector<Notice> told = opened.OpenDatabase("2026/05/01");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].icon, PromptIcon::Warning);
        EXPECT_NE(told[0].text.find("could not make today's backup"), std::string::npos) << told[0].text;
        EXPECT_NE(told[0].text.find("goes on without it"), std::string::npos);
        EXPECT_TRUE(opened.isOpen());
        EXPECT_TRUE(opened.OpenDatabase("2026/05/01").empty()) << "told once";
        EXPECT_EQ(opened.OpenDatabase("2026/05/02").size(), 1u) << "told again the next day";
        EXPECT_TRUE(ListBackups(here).empty());
        if (failure.fullDisk) {
            EXPECT_FALSE(fs::exists(place / "backups" / "kelvane-2026-05-01.mdb.part"));
            disk.heal();
            EXPECT_TRUE(opened.OpenDatabase("2026/05/02").empty());
            EXPECT_EQ(ListBackups(here).size(), 1u);
        }
    }
}

TEST_F(Backups, RestoreReplacesTheDatabaseAndKeepsItAsItWasFirst) {
    session.OpenDatabase("2026/05/01");
    addUser("Ann");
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

    const RestoreOutcome outcome = RestoreBackup(session, all[0], "2026/05/02", {14, 30, 5});
    EXPECT_TRUE(outcome.restored);
    EXPECT_EQ(outcome.notice.text, "The backup of 2026/05/02 was restored. The database as it was is kept as "
                                   "the backup of 2026/05/02 14:30:05.");
    ASSERT_TRUE(session.isOpen());
    EXPECT_EQ(test::snapshot(session.db()), backedUp);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const fs::path kept = folder / "kelvane-2026-05-02-143005.mdb";
    EXPECT_EQ(contentOf(kept), current);
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(labels(ListBackups(file)),
              (std::vector<std::string>{"2026/05/02 14:30:05", "2026/05/02", "2026/05/01"}));
    EXPECT_FALSE(fs::exists(dir / "kelvane.mdb.restoring"));
}

TEST_F(Backups, ARestoredFileOpensWithTodaysPassword) {
    DatabaseSession locked(file, "old one");
    locked.OpenDatabase("2026/05/01");
    test::Seed(locked.db()).user("Ann");
    locked.db().setPassword("new one");
    locked.setPassword("new one");
    const RestoreOutcome outcome = RestoreBackup(locked, ListBackups(file).at(0), "2026/05/01", {9, 0, 0});
    ASSERT_TRUE(outcome.restored) << outcome.notice.text;
    locked.close();
    EXPECT_THROW(Database(file, "old one"), OpenError);
    EXPECT_EQ(test::countRows(*std::make_unique<Database>(file, "new one"), "userinfo"), 0);
}

TEST_F(Backups, ADamagedBackupIsRefusedAndNothingChanges) {
    session.OpenDatabase("2026/05/01");
    addUser("Ann");
    const Backup chosen = ListBackups(file).at(0);
    fs::resize_file(chosen.file, fs::file_size(chosen.file) / 2);
    session.close();
    const std::string before = bytes(file);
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
    EXPECT_EQ(ListBackups(file).size(), 1u) << "nothing kept for a restore that did not happen";
}

TEST_F(Backups, ADamagedDatabaseCanBeRestoredAndIsKeptAsItWas) {
    session.OpenDatabase();
    addUser("Ann");
    session.OpenDatabase("2026/05/01");
    const test::Snapshot backedUp = test::snapshot(session.db());
    session.close();
    std::ofstream(file, std::ios::trunc) << "no longer a database";
    EXPECT_THROW(session.OpenDatabase("2026/05/02"), OpenError);

    const RestoreOutcome outcome = RestoreBackup(session, ListBackups(file).at(0), "2026/05/02", {8, 5, 0});
    ASSERT_TRUE(outcome.restored) << outcome.notice.text;
    ASSERT_TRUE(session.isOpen());
    EXPECT_EQ(test::snapshot(session.db()), backedUp);
    EXPECT_EQ(bytes(folder / "kelvane-2026-05-02-080500.mdb"), "no longer a database");
}

} // namespace
} // namespace ostrel
