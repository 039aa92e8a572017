// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/openfailure.hpp"
#include "store/backups.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ostrel;

namespace {

// Each row gives the situation and the outcome expected from it. The loop builds the error, with a
// backup on disk if withBackup is set, and compares what DescribeOpenFailure returns with text and
// offerBackup.
struct Case {
    const char* name;
    // A pointer to the base lets a row yield an OpenError or a plain DbError. The reference handed
    // on still has the real type behind it.
    std::function<std::unique_ptr<DbError>()> error;
    bool onServer;
    bool withBackup;
    std::string text;
    bool offerBackup;
};

// The wording is the same for every problem, so rows built from it can differ only through the
// problem, the server flag and the backup.
std::unique_ptr<DbError> refused(OpenError::Problem problem) {
    return std::make_unique<OpenError>(problem, "The file /data/kelvane.mdb is refused.");
}

} // namespace

TEST(OpenFailure, TellsWhyAndOffersABackupOnlyWhereOneCanHelp) {
    using Problem = OpenError::Problem;
    const Case cases[] = {
        {"wrong password", [] { return refused(Problem::WrongPassword); }, false, true,
         "The file /data/kelvane.mdb is refused.\nThe password Ostrel uses is Database/Password in the "
         "settings file /home/ann/.config/Ostrel/Ostrel.conf.",
         false},
        {"damaged with a backup", [] { return refused(Problem::Damaged); }, false, true,
         "The file /data/kelvane.mdb is refused.", true},
        {"damaged without one", [] { return refused(Problem::Damaged); }, false, false,
         "The file /data/kelvane.mdb is refused.", false},
        {"newer with a backup", [] { return refused(Problem::Newer); }, false, true,
         "The file /data/kelvane.mdb is refused.", true},
        {"damaged on a server", [] { return refused(Problem::Damaged); }, true, true,
         "The file /data/kelvane.mdb is refused.", false},
        {"read-only", [] { return refused(Problem::NotWritable); }, false, true,
         "The file /data/kelvane.mdb is refused.", false},
        {"engine error on the file", [] { return std::make_unique<DbError>("disk I/O error"); }, false, true,
         "Ostrel cannot open the database @FILE:\ndisk I/O error", false},
        {"engine error on the server",
         [] { return std::make_unique<DbError>("connection to server at \"db.example\" failed"); }, true,
         true,
         "Ostrel cannot open the database on the server:\nconnection to server at \"db.example\" failed\n"
         "Check that the server runs and lets you in, or change Data/Server in the settings file "
         "/home/ann/.config/Ostrel/Ostrel.conf. Nothing was changed.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so a backup made for one row cannot turn up in a row that
        // must have none.
        test::TempDir dir;
        const std::filesystem::path file = dir / "kelvane.mdb";
        if (c.withBackup) {
            // The database is closed again at the end of this block, before the failure is
            // described.
            Database db(file);
            ASSERT_FALSE(DailyBackup(db, "2026/12/14"));
            ASSERT_EQ(ListBackups(file).size(), 1u);
        }
        const std::unique_ptr<DbError> error = c.error();
        const OpenFailure failure =
            DescribeOpenFailure(*error, {file, c.onServer, "/home/ann/.config/Ostrel/Ostrel.conf"});
        std::string text = c.text;
        // The path is known only at run time. Five is the length of "@FILE", so "database @FILE:"
        // becomes "database " with the path and the colon. Rows without the mark stay as they are.
        if (const auto at = text.find("@FILE"); at != std::string::npos)
            text.replace(at, 5, file.string());
        EXPECT_EQ(failure.notice.text, text);
        EXPECT_EQ(failure.notice.icon, PromptIcon::Critical);
        EXPECT_EQ(failure.notice.title, "Ostrel");
        EXPECT_EQ(failure.offerBackup, c.offerBackup);
    }
}

TEST(OpenFailure, AsksBeforeOfferingTheBackups) {
    const Notice question = RestoreBackupQuestion();
    EXPECT_EQ(question.text, "Restore one of Ostrel's backups of the database now?");
    EXPECT_EQ(question.title, "Kelvane");
}
