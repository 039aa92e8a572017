// SPDX-License-Identifier: GPL-3.0-or-later
#include "input.hpp"
#include "schedules/reports.hpp"

using namespace ostrel;

namespace {

// The characters of stored text the way a page should give them: UTF-8 read strictly, by the table
// of well-formed byte sequences of the Unicode standard, and each ill-formed part (its longest
// beginning of a well-formed sequence, one byte at least) standing for one U+FFFD.
std::vector<unsigned long> characters(const std::string& text) {
    struct Form {
        unsigned char leadLow, leadHigh;
        int length;
        unsigned char secondLow, secondHigh; // the ranges of the following bytes are 80..BF
    };
    static const Form forms[] = {
        {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
        {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
        {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    std::vector<unsigned long> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        const Form* form = nullptr;
        for (const Form& f : forms)
            if (lead >= f.leadLow && lead <= f.leadHigh)
                form = &f;
        if (form == nullptr) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::size_t taken = 1;
        unsigned long code = lead & (0x7F >> form->length);
        while (taken < static_cast<std::size_t>(form->length) && i + taken < text.size()) {
            const unsigned char next = byte(i + taken);
            const bool second = taken == 1;
            if (next < (second ? form->secondLow : 0x80) || next > (second ? form->secondHigh : 0xBF))
                break;
            code = (code << 6) | (next & 0x3F);
            ++taken;
        }
        out.push_back(taken == static_cast<std::size_t>(form->length) ? code : 0xFFFD);
        i += taken;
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
