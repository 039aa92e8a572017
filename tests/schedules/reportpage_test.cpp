// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/reports.hpp"

#include "support/tempdir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ostrel {
namespace {

// Checks the HTML report page from its text to the file on disk: escaping, the fixed head and end,
// the translated print words, and the writing. HtmlText turns markup characters and non-ASCII text
// into references, and ReportPageHead and ReportPageEnd are joined to form the page.
// WriteReportFile puts a page into a folder and returns nullopt on success or a notice for the
// user on failure. The writing tests use a temporary folder of their own and read the file back
// byte by byte.
TEST(ReportPageTest, HtmlTextEscapesMarkupAndWritesNonAsciiAsReferences) {
    // The literal for "Küche" is split because a hex escape takes in all hex digits that follow,
    // and the "c" of "che" is one. A cut-off sequence that began correctly gives one U+FFFD. In a
    // surrogate or overlong form the second byte is already not allowed, so each byte counts as
    // broken by itself: three bytes give three.
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain text", "plain text"},
        {"<b>Fish & chips</b>", "&lt;b&gt;Fish &amp; chips&lt;/b&gt;"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"K\xC3\xBC"
         "che",
         "K&#252;che"},                    // two-byte sequence
        {"\xE2\x82\xAC", "&#8364;"},       // euro sign, three bytes
        {"\xF0\x9F\x98\x80", "&#128512;"}, // four bytes
        // What is not UTF-8 is written as U+FFFD, once for each broken sequence.
        {"caf\xE9", "caf&#65533;"},                               // a Latin-1 byte
        {"\xE2\x82", "&#65533;"},                                 // a cut-off sequence
        {"\xED\xA0\x80", "&#65533;&#65533;&#65533;"},             // a surrogate
        {"\xE0\x80\x80", "&#65533;&#65533;&#65533;"},             // an overlong zero
        {"\xF0\x82\x82\xAC", "&#65533;&#65533;&#65533;&#65533;"}, // an overlong euro sign
        {"\xF4\x90\x80\x80", "&#65533;&#65533;&#65533;&#65533;"}, // past U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlText(c.in), c.out) << c.in;
}

TEST(ReportPageTest, PageHeadAndEndAreSingleLineWithClosingCrLf) {
    const std::string page = ReportPageHead("<head><Title> Daily Report </Title>") + ReportPageEnd();
    EXPECT_TRUE(page.starts_with("<HTML><head><Title> Daily Report </Title><script language=javascript>"));
    EXPECT_NE(page.find("vis + ' =\"hidden\" '); }"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</form></body>\r\n"));
    // The first line feed found must be the last character, so the page has no other line break.
    EXPECT_EQ(page.find('\n'), page.size() - 1);
}

// The print question goes into the page's script and the caption into an
// attribute: both stay single-byte and cannot end what holds them.
TEST(ReportPageTest, PrintWordsAreWrittenSafelyForScriptAndButton) {
    const struct {
        std::string question, inScript, button, attribute;
    } cases[] = {
        {"Print Page?", "confirm('Print Page?')", "Print", "value=Print onclick"},
        {"Seite drucken?", "confirm('Seite drucken?')", "Drucken", "value=Drucken onclick"},
        {"\xC2\xBFImprimir la p\xC3\xA1gina?", "confirm('\\u00BFImprimir la p\\u00E1gina?')", "Imprimir",
         "value=Imprimir onclick"},
        {"Imprimer l'page ?", "confirm('Imprimer l\\u0027page ?')", "Imprimer la page",
         "value=\"Imprimer la page\" onclick"},
        {"\xF0\x9F\x96\xA8?", "confirm('\\uD83D\\uDDA8?')", "\xC3\x9C <b>",
         "value=\"&#220; &lt;b&gt;\" onclick"},
    };
    for (const auto& c : cases) {
        const std::string page =
            ReportPageHead("<head><Title> Daily Report </Title>", c.question) + ReportPageEnd(c.button);
        EXPECT_NE(page.find(c.inScript), std::string::npos) << page;
        EXPECT_NE(page.find(c.attribute), std::string::npos) << page;
        EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](char b) {
            // Where char is signed, a byte such as 0xC3 is negative and would pass as less than
            // 0x80 without the cast.
            return static_cast<unsigned char>(b) < 0x80;
        })) << page;
    }
    // Unnamed, they are the English ones.
    EXPECT_EQ(ReportPageHead("<head>") + ReportPageEnd(),
              ReportPageHead("<head>", "Print Page?") + ReportPageEnd("Print"));
}

std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps the CR LF pairs as they are on platforms that would otherwise translate
    // line ends.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReportPageTest, WriteReplacesTheFileWhole) {
    test::TempDir dir;
    EXPECT_EQ(WriteReportFile(dir.path(), "first\r\n"), std::nullopt);
    EXPECT_EQ(WriteReportFile(dir.path(), "second\r\n"), std::nullopt);
    EXPECT_EQ(readFile(dir / ReportFileName), "second\r\n");
    // The page is written under this temporary name first, and none of it may stay behind after a
    // success.
    EXPECT_FALSE(std::filesystem::exists(dir / "RptHtm.htm.tmp"));
}

TEST(ReportPageTest, UnwritableFolderIsReportedAndTheOldPageKept) {
    test::TempDir dir;
    ASSERT_EQ(WriteReportFile(dir.path(), "old\r\n"), std::nullopt);
    // A temporary file that cannot be replaced stops even root.
    std::filesystem::create_directory(dir / "RptHtm.htm.tmp");
    // With a file inside it, the folder that holds the temporary name cannot be removed as an
    // empty one could, so the write has to fail before the old page is touched.
    std::ofstream(dir / "RptHtm.htm.tmp" / "busy") << "x";
    auto notice = WriteReportFile(dir.path(), "new\r\n");
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->icon, PromptIcon::Error);
    EXPECT_NE(notice->text.find("could not be written"), std::string::npos);
    EXPECT_EQ(readFile(dir / ReportFileName), "old\r\n");
}

TEST(ReportPageTest, MissingOrFileFolderIsReported) {
    test::TempDir dir;
    std::ofstream(dir / "plain") << "x";
    // One path does not exist and the other is a plain file. In both cases the notice must name
    // the folder, so that the user knows which one to change.
    for (const auto& folder : {dir / "gone", dir / "plain"}) {
        auto notice = WriteReportFile(folder, "page\r\n");
        ASSERT_TRUE(notice.has_value()) << folder;
        EXPECT_NE(notice->text.find(folder.string()), std::string::npos);
    }
}

} // namespace
} // namespace ostrel
