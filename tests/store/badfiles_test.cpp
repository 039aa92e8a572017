// SPDX-License-Identifier: GPL-3.0-or-later
// Files Ostrel must not work on: each is refused at open with a message that
// names the file and says what to do, and is left exactly as it was.
// Test labels: file-only (about the SQLite file itself; not run again on the test server)

#include "store/database.hpp"
#include "store/session.hpp"
#include "support/filemodes.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Makes one unusable database file for each row of a table, opens it through DatabaseSession, and
// checks the kind of error, the wording, and that neither the file nor its folder has changed.
// Most rows start from makeFull and then cut, overwrite or alter the result, or take away rights.
// The state before the open is recorded after the row's make function has run, so just the open
// itself is judged. Two further tests cover a sound file without a lock, opened with a password
// and without one.
std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void overwrite(const fs::path& file, std::uintmax_t offset, const std::string& with) {
    // Opening for both reading and writing keeps the present content, where writing alone would
    // empty the file. The length stays the same as long as the range lies inside it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(with.data(), static_cast<std::streamsize>(with.size()));
}

// A database with enough rows to fill many pages.
void makeFull(const fs::path& file, const std::string& password = "") {
    // The connection ends with the function, so callers can cut the file or change its rights
    // afterwards.
    Database db(file, password);
    test::Seed seed(db);
    const int user = seed.user("Ann");
    const int project = seed.project(user, "House", "2026/03/01", "2026/03/31");
    // One transaction for the 400 rows, so they are committed together and not one by one.
    Transaction tx = db.transaction();
    for (int i = 0; i < 400; ++i)
        seed.task(user, project,
                  {.name = "Task " + std::to_string(i),
                   .parent = 1,
                   .order = i + 1,
                   .notes = std::string(200, 'n')});
    tx.commit();
}

struct BadFile {
    const char* what;
    // Must leave the file in its bad state with no connection open on it.
    std::function<void(const fs::path& file)> make;
    OpenError::Problem problem;
    std::vector<std::string> told; // parts of the message besides the file's name
    // What the session is given, not what the file is locked with; rows that leave it out open
    // without a password.
    std::string password = "";
};

const BadFile badFiles[] = {
    {"wrong password",
     [](const fs::path& file) { makeFull(file, "s3cret"); },
     OpenError::Problem::WrongPassword,
     {"wrong database password", "has not changed it"},
     "secret"},
    {"no password for a locked file",
     [](const fs::path& file) { makeFull(file, "s3cret"); },
     OpenError::Problem::WrongPassword,
     {"wrong database password"}},
    {"not a database",
     [](const fs::path& file) {
         std::ofstream(file) << std::string(3000, 'x') << "\nShopping list: milk, bread\n";
     },
     OpenError::Problem::Damaged,
     {"not an Ostrel database", "Restore a backup", "backups"}},
    {"cut to half its length",
     [](const fs::path& file) {
         makeFull(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     },
     OpenError::Problem::Damaged,
     {"damaged", "Restore a backup"}},
    {"a damaged page",
     [](const fs::path& file) {
         makeFull(file);
         // A page of task rows three quarters in, which opening alone never reads.
         const std::uintmax_t pages = fs::file_size(file) / 4096;
         // Multiplying before dividing keeps the offset on the start of a page: with 41 pages, 41
         // * 3 / 4 is 30, and the offset is 122880. The 300 bytes overwrite the beginning of that
         // page.
         overwrite(file, pages * 3 / 4 * 4096, std::string(300, '\xff'));
         // Throws if a plain open already notices the damage. The row is meant for damage that the
         // session has to look for.
         Database opens(file);
     },
     OpenError::Problem::Damaged,
     {"damaged", "Restore a backup"}},
    {"another program's database",
     [](const fs::path& file) {
         Database db(file);
         // Leaves a sound SQLite file without the table of users and with version 0, so it is the
         // content that must give it away.
         db.exec("DROP TABLE userinfo; PRAGMA user_version = 0");
         db.exec("CREATE TABLE recipes (name TEXT)");
     },
     OpenError::Problem::Damaged,
     {"another program", "Restore a backup"}},
    {"written by a newer Ostrel",
     [](const fs::path& file) {
         makeFull(file);
         Database db(file);
         // One above the version this program knows, the smallest step that counts as newer.
         db.exec("PRAGMA user_version = " + std::to_string(Database::SchemaVersion + 1));
     },
     OpenError::Problem::Newer,
     {"newer version of Ostrel", "Use the newer Ostrel, or restore a backup"}},
    {"a read-only file",
     [](const fs::path& file) {
         makeFull(file);
         fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
     },
     OpenError::Problem::NotWritable,
     {"the file is read-only", "has not started working on it"}},
    {"a read-only folder",
     [](const fs::path& file) {
         makeFull(file);
         // Read and execute let the file be found and opened, but nothing can be created beside
         // it, and SQLite needs to put its journal there.
         fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec,
                         fs::perm_options::replace);
     },
     OpenError::Problem::NotWritable,
     {"is read-only", "has not started working on it"}},
};

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreRefusedWithAClearMessageAndLeftAsTheyWere) {
    const BadFile& bad = GetParam();
    test::TempDir dir;
    // A folder of its own, so that a row can take away its rights without touching the temporary
    // folder around it.
    fs::create_directory(dir / "data");
    const fs::path file = dir / "data" / "kelvane.mdb";
    bad.make(file);
    const std::string before = bytes(file);
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "data"))
            names.push_back(entry.path().filename().string());
        return names;
    };
    const std::vector<std::string> files = listing();

    DatabaseSession session(file, bad.password);
    try {
        test::FileModesApply modes;
        // Opened with a date, so a session that went on too far would also make a backup, which
        // the listing below would show.
        session.OpenDatabase("2026/03/10");
        ADD_FAILURE() << "the file was opened";
    } catch (const OpenError& error) {
        EXPECT_EQ(error.problem(), bad.problem) << error.what();
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        for (const std::string& part : bad.told)
            EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" not in: " << message;
    }
    EXPECT_FALSE(session.isOpen());
    // Gives back the rights a row may have taken; without them the file could not be deleted from
    // its folder afterwards.
    fs::permissions(dir / "data", fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(bytes(file), before) << "the file was changed";
    EXPECT_EQ(listing(), files) << "a file was made beside it (a journal, a backup)";
}

INSTANTIATE_TEST_SUITE_P(Files, BadFiles, ::testing::ValuesIn(badFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                             // GoogleTest does not accept spaces or punctuation in these names, so
                             // "not a database" becomes notadatabase. The descriptions must still
                             // differ once reduced to letters and digits. The cast matters because
                             // isalnum is undefined for negative values.
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// GoogleTest finds this by its name and argument type, and prints the description in place of the
// object's bytes.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.what;
}

TEST(OpenFile, AnUnlockedFileGetsTheSettingsPasswordAndTheUserIsToldOnce) {
    test::TempDir dir;
    const fs::path file = dir / "kelvane.mdb";
    makeFull(file);
    DatabaseSession session(file, "s3cret");
    const std::vector<Notice> first = session.OpenDatabase();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].text.find(file.string()), std::string::npos) << first[0].text;
    EXPECT_NE(first[0].text.find("now locked with the password in the settings"), std::string::npos);
    EXPECT_TRUE(session.OpenDatabase().empty()) << "told once";
    session.close();
    // The lock is in the file itself: once the session is closed, opening without a password
    // fails.
    EXPECT_THROW(Database(file, ""), OpenError);
    Database db(file, "s3cret");
    // The 400 tasks of the loop and one more row; locking the file must not lose any.
    EXPECT_EQ(test::countRows(db, "task"), 401);
}

TEST(OpenFile, AnEmptyPasswordLeavesAFileWithoutLockAsItIs) {
    test::TempDir dir;
    const fs::path file = dir / "kelvane.mdb";
    makeFull(file);
    DatabaseSession session(file, "");
    EXPECT_TRUE(session.OpenDatabase().empty());
    EXPECT_FALSE(session.db().hasPassword());
}

} // namespace
} // namespace ostrel
