// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/utf8text.hpp"

namespace ostrel {

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // How many bytes follow the lead, and the range the first of them must be
    // in: narrower after E0, ED, F0 and F4, which keeps out overlong forms,
    // surrogates and numbers past U+10FFFF.
    int extra = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        ++i;
        return U'\uFFFD';
    }
    char32_t code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const std::size_t at = i + static_cast<std::size_t>(k);
        if (at >= text.size() || byte(at) < low || byte(at) > high) {
            i = at;
            return U'\uFFFD';
        }
        code = (code << 6) | (byte(at) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        if (NextCodePoint(text, i) == U'\uFFFD' && text.substr(from, i - from) != ReplacementCharacter)
            out += ReplacementCharacter;
        else
            out.append(text, from, i - from);
    }
    return out;
}

} // namespace ostrel
