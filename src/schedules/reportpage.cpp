// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/reports.hpp"

#include "store/utf8text.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace ostrel {

// Builds the parts that the printable pages share and puts a finished page on disk. HtmlText
// escapes text for the markup and ScriptText for a string in the script; both go through ASCII
// byte by byte and leave longer sequences to NextCodePoint, so what they return is pure ASCII. The
// page head opens the form that the page end closes, so a report needs both, with its content
// between them. Writing and opening failures come back as notices for the caller to show.
std::string HtmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // A byte that is not UTF-8 is written as U+FFFD, as in the calendar and the PDF.
        out += "&#" + std::to_string(static_cast<unsigned long>(NextCodePoint(text, i))) + ";";
    }
    return out;
}

namespace {

// A word inside the page's script: a quote ends no string, and a character
// beyond ASCII is written as an escape, since the page stays single-byte and
// a script reads no character references.
std::string ScriptText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The angle brackets and the ampersand are escaped as well, so that a closing script tag
        // inside the text cannot end the script element.
        if (c >= 0x80 || c == '\'' || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&' || c < 0x20) {
            // NextCodePoint moves i past the sequence itself; an ASCII character has to be stepped
            // over by hand below, or the loop would not end.
            unsigned long point = c < 0x80 ? c : static_cast<unsigned long>(NextCodePoint(text, i));
            if (c < 0x80)
                ++i;
            auto unit = [&out](unsigned long u) {
                char hex[16]; // room the compiler can see for any unsigned long
                std::snprintf(hex, sizeof hex, "\\u%04lX", u);
                out += hex;
            };
            // One escape holds 16 bits, so a character above U+FFFF becomes a surrogate pair.
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            if (point > 0xFFFF) {
                point -= 0x10000;
                unit(0xD800 + (point >> 10));
                unit(0xDC00 + (point & 0x3FF));
            } else {
                unit(point);
            }
            continue;
        }
        out += static_cast<char>(c);
        ++i;
    }
    return out;
}

// The print button's caption as an attribute value: bare when it is one
// word of letters, else quoted.
std::string ButtonCaption(const std::string& caption) {
    // Digits count as well as letters. An empty caption needs its own test, since all_of is true
    // for an empty range; it comes out as a pair of quotes. "Print" stays bare, while "Print page"
    // is quoted because of its blank.
    const bool bare = !caption.empty() && std::all_of(caption.begin(), caption.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    return bare ? caption : "\"" + HtmlText(caption) + "\"";
}

} // namespace

// The question lands inside a single-quoted string of the script, which is why it goes through
// ScriptText and not HtmlText. The title element is inserted as it stands, so its caller has to
// escape any stored text in it.
std::string ReportPageHead(const std::string& titleElement, const std::string& printQuestion) {
    return "<HTML>" + titleElement +
           "<script language=javascript>"
           "if (document.layers)"
           "var doc = 'document.', vis = '.visibility';"
           "if (document.all)"
           "var doc = 'document.all.', vis = '.style.visibility';"
           "function show(object){if (document.layers || document.all)"
           "eval(doc + object + vis + ' = visible');}"
           "function hide(object){ "
           "if (document.layers || document.all) eval(doc + object + vis + ' ="
           "\"hidden\""
           " '); }"
           "function printpage(object){if (window.print) { "
           "if (confirm('" +
           ScriptText(printQuestion) +
           "')) {hide(object);window.print();}}}</script>"
           "</head><Body topmargin=0 marginalwidth=0>"
           "<form name=frm>";
}

// The id of the div is the name that the button hands to the head's printpage(), so the two must
// stay alike.
std::string ReportPageEnd(const std::string& printButton) {
    return "<br><table align=center><tr><td align=center><div id=printpage><input type=button name=btnprint "
           "value=" +
           ButtonCaption(printButton) +
           " onclick=printpage('printpage')></div></td></tr></table></form></body>\r\n";
}

std::optional<Notice> WriteReportFile(const std::filesystem::path& folder, const std::string& page) {
    const std::filesystem::path target = folder / ReportFileName;
    const std::filesystem::path temporary = folder / (std::string(ReportFileName) + ".tmp");
    // Shared by each failure below: it removes the temporary file and words the notice. An error
    // from the removal is dropped, so that the first reason is the one told.
    auto failed = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Tell(Say(OSTREL_TEXT("ostrel::core", "The report could not be written to %1: %2."),
                        {target.string(), reason}),
                    PromptIcon::Error);
    };
    {
        // Binary mode keeps the page's bytes, its CR LF included, as they are. The block closes
        // the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return failed(std::error_code(errno, std::generic_category()).message());
        out.write(page.data(), static_cast<std::streamsize>(page.size()));
        // Pushes the buffered bytes out now, so that a full disk shows in the stream's state
        // before the old report is replaced.
        out.flush();
        // A stream can fail with errno at 0, which would read as a success; EIO then stands in as
        // the reason.
        if (!out)
            return failed(std::error_code(errno ? errno : EIO, std::generic_category()).message());
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error)
        return failed(error.message());
    return std::nullopt;
}

Notice ReportNotOpened(const std::filesystem::path& file) {
    return Tell(Say(OSTREL_TEXT("ostrel::core",
                                "The report was written to %1, but no program could be found to open it."),
                    {file.string()}),
                PromptIcon::Warning);
}

} // namespace ostrel
