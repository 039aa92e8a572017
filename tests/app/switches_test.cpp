// SPDX-License-Identifier: GPL-3.0-or-later
// The switches every desktop program answers, asked of the program itself with no display at all:
// what it prints where, its exit status, and that it touched no settings and no data.
#ifdef OSTREL_PROGRAM

#include "store/engineversions.hpp"
#include "support/commandline.hpp"
#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace ostrel {
namespace {

using test::Outcome;
using test::quoted;

// No X display, no Wayland display and no platform plugin named: a program that opened a window
// would end with Qt's failure to find a display instead of answering, or, where a switch names a
// platform that needs none, be stopped after 20 seconds.
// The answers are in the desktop's language: English unless `locale` names another.
Outcome ostrel(const test::TempDir& home, const std::string& arguments,
               const std::string& locale = "C.UTF-8") {
    const std::string command = "timeout -k 5 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u "
                                "XDG_SESSION_TYPE -u LANGUAGE "
                                "LANG=" +
                                locale + " LC_ALL=" + locale + " HOME=" + quoted(home.path()) +
                                " XDG_CONFIG_HOME=" + quoted((home / "config").string()) +
                                " XDG_DATA_HOME=" + quoted((home / "data").string()) + " " +
                                quoted(OSTREL_PROGRAM) + " " + arguments + " >" +
                                quoted((home / "out").string()) + " 2>" + quoted((home / "err").string()) +
                                " </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::contents(home / "out"),
            test::contents(home / "err")};
}

// The first line and the rest.
std::pair<std::string, std::string> firstLine(const std::string& text) {
    const size_t end = text.find('\n');
    if (end == std::string::npos)
        return {text, ""};
    return {text.substr(0, end), text.substr(end + 1)};
}

TEST(Switches, HelpAndVersionAnswerWithoutADisplay) {
    test::TempDir home;
    const Outcome help = ostrel(home, "--help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: ostrel", 0), 0U) << help.out;
    for (const char* named :
         {"-h, --help", "-v, --version", "--copy-to CONNECTION", "--copy-from CONNECTION FILE"})
        EXPECT_NE(help.out.find(named), std::string::npos) << named << " missing in\n" << help.out;

    const std::string version =
        "Ostrel " OSTREL_VERSION "\nSQLite " + SqliteVersion() + "\nlibpq " + LibpqVersion() + "\n";
    EXPECT_TRUE(std::regex_match(version, std::regex("Ostrel \\d+\\.\\d+\\.\\d+\\nSQLite 3\\.\\d+\\.\\d+\\n"
                                                     "libpq \\d+\\.\\d+(\\.\\d+)?\\n")))
        << version;

    const struct {
        const char* arguments;
        std::string out;
    } cases[] = {
        {"--help", help.out}, {"-h", help.out},           {"--version", version},
        {"-v", version},      {"-h --version", help.out}, {"-platform offscreen --version", version},
    };
    for (const auto& c : cases) {
        const Outcome run = ostrel(home, c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err, "") << c.arguments;
    }
    // Nothing was written: no settings with their defaults, no data folder, no database.
    EXPECT_FALSE(std::filesystem::exists(home / "config"));
    EXPECT_FALSE(std::filesystem::exists(home / "data"));
}

TEST(Switches, AWrongCommandLineIsOneLineAndTheUsageOnStandardError) {
    test::TempDir home;
    const std::string usage = ostrel(home, "--help").out;
    const struct {
        const char* arguments;
        const char* error;
    } cases[] = {
        {"--frobnicate", "ostrel: Unknown option 'frobnicate'."},
        {"-x", "ostrel: Unknown option 'x'."},
        {"--version --frobnicate", "ostrel: Unknown option 'frobnicate'."},
        {"-style", "ostrel: Missing value after '-style'."},
        {"plan.mdb", "ostrel: Unexpected argument 'plan.mdb'."},
    };
    for (const auto& c : cases) {
        const Outcome run = ostrel(home, c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        const auto [line, rest] = firstLine(run.err);
        EXPECT_EQ(line, c.error) << c.arguments;
        EXPECT_EQ(rest, usage) << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(home / "config"));
    EXPECT_FALSE(std::filesystem::exists(home / "data"));
}

// On a German, French or Spanish desktop the help, a refusal and the copy's
// usage are in its language; the version line needs no words.
TEST(Switches, TheAnswersAreInTheDesktopsLanguage) {
    test::TempDir home;
    const struct {
        const char* locale;
        const char* help;
        const char* refusal;
        const char* copyUsage;
    } cases[] = {
        {"de_DE.UTF-8", "Aufruf: ostrel [SCHALTER]\n", "ostrel: Unerwartetes Argument „plan.mdb“.",
         "Aufruf: ostrel --copy-to VERBINDUNG\n"},
        {"fr_FR.UTF-8", "Utilisation : ostrel [OPTION]\n", "ostrel: Argument inattendu « plan.mdb ».",
         "utilisation : ostrel --copy-to CONNEXION\n"},
        {"es_ES.UTF-8", "Uso: ostrel [OPCIÓN]\n", "ostrel: Argumento inesperado «plan.mdb».",
         "uso: ostrel --copy-to CONEXIÓN\n"},
    };
    for (const auto& c : cases) {
        const Outcome help = ostrel(home, "--help", c.locale);
        EXPECT_EQ(help.status, 0) << c.locale;
        EXPECT_EQ(help.out.rfind(c.help, 0), 0U) << help.out;
        const Outcome wrong = ostrel(home, "plan.mdb", c.locale);
        EXPECT_EQ(wrong.status, 2) << c.locale;
        EXPECT_EQ(firstLine(wrong.err), std::make_pair(std::string(c.refusal), help.out)) << wrong.err;
        const Outcome copy = ostrel(home, "--copy-to", c.locale);
        EXPECT_EQ(copy.status, 1) << c.locale;
        EXPECT_EQ(copy.err.rfind(c.copyUsage, 0), 0U) << copy.err;
        EXPECT_EQ(ostrel(home, "--version", c.locale).out, ostrel(home, "--version").out);
    }
    EXPECT_EQ(ostrel(home, "--help").out.rfind("Usage: ostrel [SWITCH]\n", 0), 0U);
}

// The copy switches keep their own refusals: their usage and status 1.
TEST(Switches, ACopyWithTheWrongArgumentsShowsTheCopyUsage) {
    test::TempDir home;
    for (const char* arguments :
         {"--copy-to", "--copy-to=", "--copy-to host=x extra", "--copy-from host=x",
          "--copy-to host=x --copy-from host=y file", "--copy-from host=x file --bogus"}) {
        const Outcome run = ostrel(home, arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err.rfind("usage: ostrel --copy-to CONNECTION\n", 0), 0U)
            << arguments << ": " << run.err;
    }
}

} // namespace
} // namespace ostrel

#endif
