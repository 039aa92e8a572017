// SPDX-License-Identifier: GPL-3.0-or-later
// Modules: where they are looked for, what a missing or broken one says, and that what crosses from a
// module into the core (its errors, the core's own objects) is the core's.
#include "store/database.hpp"
#include "store/engineversions.hpp"
#include "store/module.hpp"
#include "store/schema.hpp"
#include "store/serverengine.hpp"
#include "support/commandline.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <libpq-fe.h>
#include <regex>
#include <typeinfo>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// The link in /proc names the running executable itself, so the result does not depend on the
// current directory or on how the program was started. It exists on Linux only.
fs::path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Modules, AreLookedForBesideTheProgramFirstThenWhereTheyAreInstalled) {
    // No module of this name has to exist, since only the list of paths is examined.
    const std::vector<fs::path> candidates = ModuleCandidates("ostrel-example");
    ASSERT_EQ(candidates.size(), 2U);
    EXPECT_EQ(candidates[0], programFolder() / "modules" / "ostrel-example.so");
    EXPECT_TRUE(candidates[1].is_absolute()) << candidates[1];
    EXPECT_EQ(candidates[1].filename(), "ostrel-example.so");
    EXPECT_EQ(candidates[1].parent_path().filename(), "modules");

    // The server engine of the build tree is found beside the tests.
    const LoadedModule server(ServerModuleName);
    EXPECT_EQ(server.file(), programFolder() / "modules" / "ostrel-pg.so");
}

TEST(Modules, AMissingOrBrokenModuleOrFunctionIsToldClearly) {
    try {
        LoadedModule missing("ostrel-nothing-of-the-kind");
        FAIL() << "a missing module loaded";
    } catch (const ModuleError& error) {
        const std::string text = error.what();
        EXPECT_TRUE(mentions(text, "ostrel-nothing-of-the-kind is missing")) << text;
        // The message has to list each place that was tried, so that a user can see where the file
        // belongs.
        for (const fs::path& candidate : ModuleCandidates("ostrel-nothing-of-the-kind"))
            EXPECT_TRUE(mentions(text, candidate.string())) << text;
    }

    test::TempDir dir;
    const fs::path notElf = dir / "ostrel-text.so";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the file is loaded.
    std::ofstream(notElf) << "not a module\n";
    try {
        (void)LoadedModule::FromFile(notElf);
        FAIL() << "a text file loaded as a module";
    } catch (const ModuleError& error) {
        const std::string text = error.what();
        // The path stands in parentheses and the loader's own reason follows the colon. That
        // reason is left unchecked because its wording belongs to the system.
        EXPECT_TRUE(mentions(text, notElf.string() + ") cannot be loaded: ")) << text;
    }

    const LoadedModule probe = LoadedModule::FromFile(OSTREL_PROBE_MODULE);
    try {
        (void)probe.function<void()>("ostrel_probe_nothing");
        FAIL() << "a function the module lacks was found";
    } catch (const ModuleError& error) {
        EXPECT_TRUE(mentions(error.what(), "does not export ostrel_probe_nothing")) << error.what();
    }
}

TEST(Modules, ErrorsThrownInAModuleAreTheCoresOwnTypes) {
    const LoadedModule probe = LoadedModule::FromFile(OSTREL_PROBE_MODULE);
    // The signature is given by the caller and has to match the exported function. The argument
    // selects which error the probe throws.
    auto* raise = probe.function<void(int)>("ostrel_probe_throw");
    try {
        raise(0);
        FAIL() << "nothing thrown";
    } catch (const DbError& error) {
        // The handler alone would also accept a derived class. Comparing the type information
        // shows that exactly a DbError crossed from the module.
        EXPECT_EQ(typeid(error), typeid(DbError));
        EXPECT_EQ(error.kind(), DbError::Kind::Busy);
        EXPECT_TRUE(error.isTemporary());
        EXPECT_STREQ(error.what(), "the probe's busy error");
    }
    try {
        raise(1);
        FAIL() << "nothing thrown";
    } catch (const OpenError& error) {
        EXPECT_EQ(error.problem(), OpenError::Problem::NotWritable);
    }
    // A DbError handler lets anything else pass.
    EXPECT_THROW(
        {
            try {
                raise(2);
            } catch (const DbError&) {
                // Records a failure without leaving the block. Since nothing would then reach
                // EXPECT_THROW, that fails as well.
                ADD_FAILURE() << "an out_of_range caught as DbError";
            }
        },
        std::out_of_range);

    // One copy of the core: the module's schema text is the program's.
    auto* schema = probe.function<const std::string*()>("ostrel_probe_schema");
    // Addresses are compared, not texts: a second copy of the core inside the module would hold
    // equal text at another address.
    EXPECT_EQ(schema(), &ServerSchemaSql());
}

#ifdef OSTREL_PROGRAM
TEST(Modules, AProgramWithoutItsServerModuleSaysSoAndStillAnswers) {
    // The program copied where no modules/ is beside it, nor is one installed for it.
    test::TempDir home;
    const fs::path program = home / "ostrel";
    fs::copy_file(OSTREL_PROGRAM, program);
    // The last candidate is the installed place, which does not move with the copied program.
    const std::string installed = ModuleCandidates(ServerModuleName).back().string();
    // Has to be checked first: with a module installed there, the copy would load it and the
    // missing-module message could not appear.
    ASSERT_FALSE(fs::exists(installed))
        << "an installed Ostrel's module at " << installed << " would be found instead";

    // The connection text points nowhere, which does not matter here, because the run is expected
    // to stop at the missing module before any connection is tried.
    const test::Outcome copy =
        test::RunWithHome(program.string(), home,
                          "--copy-from " + test::quoted("host=/nonexistent dbname=plan") + " " +
                              test::quoted((home / "copy.mdb").string()));
    EXPECT_EQ(copy.status, 1) << copy.out << copy.err;
    EXPECT_TRUE(mentions(copy.err, "Ostrel cannot connect to database servers. Ostrel's module ostrel-pg "
                                   "is missing: it was looked for as " +
                                       (home / "modules" / "ostrel-pg.so").string() + ", " + installed))
        << copy.err;
    // A failed copy must not leave a target file behind.
    EXPECT_FALSE(fs::exists(home / "copy.mdb"));

    const test::Outcome version = test::RunWithHome(program.string(), home, "--version");
    EXPECT_EQ(version.status, 0) << version.err;
    // The line breaks on both sides make this match a whole line of the output, not a part of a
    // longer one.
    EXPECT_TRUE(mentions(version.out, "\nlibpq not installed\n")) << version.out;
}
#endif

TEST(Modules, TheServerModuleReportsTheLibpqItRunsWith) {
    // The whole text must match, two or three numbers joined by dots, so 16.2 and 9.6.24 both pass
    // but a trailing word would not.
    EXPECT_TRUE(std::regex_match(LibpqVersion(), std::regex("\\d+\\.\\d+(\\.\\d+)?"))) << LibpqVersion();
    // PQlibVersion is called here from the test program itself. Equal numbers show that the module
    // runs with the same libpq version as the tests.
    EXPECT_EQ(ServerLibraryVersion(), PQlibVersion());
}

} // namespace
} // namespace ostrel
