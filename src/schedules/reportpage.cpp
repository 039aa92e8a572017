// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/reports.hpp"

#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace ostrel {

namespace {

// The code point of the UTF-8 sequence at text[i], advancing i past it. A byte that does not start a
// valid sequence stands for itself (Latin-1), so nothing typed is ever dropped; a cut-off or overlong
// sequence, a surrogate or a number past U+10FFFF is not valid, so every reference names a character.
unsigned long nextCodePoint(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    const int extra = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    unsigned long code = lead & (0x7F >> (extra + 1));
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest code point that needs as many bytes.
    static constexpr unsigned long least[] = {0, 0x80, 0x800, 0x10000};
    if (extra == 0 || code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return lead;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

} // namespace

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
        out += "&#" + std::to_string(nextCodePoint(text, i)) + ";";
    }
    return out;
}

std::string ReportPageHead(const std::string& titleElement) {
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
           "if (confirm('Print Page?')) {hide(object);window.print();}}}</script>"
           "</head><Body topmargin=0 marginalwidth=0>"
           "<form name=frm>";
}

std::string ReportPageEnd() {
    return "<br><table align=center><tr><td align=center><div id=printpage><input type=button name=btnprint "
           "value=Print onclick=printpage('printpage')></div></td></tr></table></form></body>\r\n";
}

std::optional<Notice> WriteReportFile(const std::filesystem::path& folder, const std::string& page) {
    const std::filesystem::path target = folder / ReportFileName;
    const std::filesystem::path temporary = folder / (std::string(ReportFileName) + ".tmp");
    auto failed = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Notice{"The report could not be written to " + target.string() + ": " + reason + ".",
                      PromptIcon::Error};
    };
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return failed(std::error_code(errno, std::generic_category()).message());
        out.write(page.data(), static_cast<std::streamsize>(page.size()));
        out.flush();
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
    return Notice{"The report was written to " + file.string() +
                      ", but no program could be found to open it.",
                  PromptIcon::Warning};
}

} // namespace ostrel
