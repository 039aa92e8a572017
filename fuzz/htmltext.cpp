// SPDX-License-Identifier: GPL-3.0-or-later
#include "input.hpp"
#include "schedules/reports.hpp"

using namespace ostrel;

namespace {

// The characters of stored text the way a browser should get them: UTF-8 read strictly (no overlong
// forms, no surrogates, nothing past U+10FFFF), and every byte outside a valid sequence standing for
// the Latin-1 character of that number.
std::vector<unsigned long> characters(const std::string& text) {
    std::vector<unsigned long> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 1;
        unsigned long code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        bool valid = length > 1 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        const unsigned long least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (valid && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            out.push_back(code);
            i += length;
        } else {
            out.push_back(lead);
            ++i;
        }
    }
    return out;
}

// Reads the page text back; fails on anything a page must not hold.
std::vector<unsigned long> readBack(const std::string& html) {
    std::vector<unsigned long> out;
    for (std::size_t i = 0; i < html.size();) {
        const auto c = static_cast<unsigned char>(html[i]);
        FUZZ_CHECK(c < 0x80 && c != '<' && c != '>' && c != '"');
        if (c != '&') {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t end = html.find(';', i);
        FUZZ_CHECK(end != std::string::npos);
        const std::string entity = html.substr(i + 1, end - i - 1);
        if (entity == "amp")
            out.push_back('&');
        else if (entity == "lt")
            out.push_back('<');
        else if (entity == "gt")
            out.push_back('>');
        else if (entity == "quot")
            out.push_back('"');
        else {
            FUZZ_CHECK(entity.size() >= 2 && entity.size() <= 8 && entity[0] == '#' &&
                       entity.find_first_not_of("0123456789", 1) == std::string::npos);
            const unsigned long code = std::stoul(entity.substr(1));
            FUZZ_CHECK(code >= 0x80 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF));
            out.push_back(code);
        }
        i = end + 1;
    }
    return out;
}

} // namespace

// The report escaping: the page gets plain ASCII without markup characters, and reading its
// references back gives every character of the stored text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(readBack(HtmlText(text)) == characters(text));
    return 0;
}
