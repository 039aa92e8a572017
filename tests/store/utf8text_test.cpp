// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/utf8text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ostrel {
namespace {

const std::string R = "\xEF\xBF\xBD"; // U+FFFD

TEST(ValidUtf8, KeepsUtf8AndReplacesEachBrokenSequenceOnce) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain <b>text</b>", "plain <b>text</b>"},
        {"K\xC3\xBC"
         "che \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBD",
         "K\xC3\xBC"
         "che \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBD"},
        {"caf\xE9", "caf" + R},                                  // a Latin-1 byte
        {"\x80\xBF", R + R},                                     // stray continuation bytes, one each
        {"\xE2\x82", R},                                         // a sequence cut off at the end
        {"\xE2\x82x", R + "x"},                                  // ... or by a plain character
        {"\xF0\x9F\x98 ok", R + " ok"},                          // a four-byte one cut off
        {"\xC0\xAF", R + R},                                     // an overlong slash: C0 never begins one
        {"\xE0\x80\x80", R + R + R},                             // an overlong zero
        {"\xF0\x82\x82\xAC", R + R + R + R},                     // an overlong euro sign
        {"\xED\xA0\x80", R + R + R},                             // a surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},                     // past U+10FFFF
        {"\xF5\xFF\xFE", R + R + R},                             // bytes UTF-8 never uses
        {"a\xC3\xA9\xE9\xC3\xA9", "a\xC3\xA9" + R + "\xC3\xA9"}, // good text on both sides stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidUtf8(c.in), c.out) << c.in;
}

TEST(ValidUtf8, CodePointsOfEachSequence) {
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE9Z";
    std::u32string points;
    for (std::size_t i = 0; i < text.size();)
        points += NextCodePoint(text, i);
    EXPECT_EQ(points, (std::u32string{U'A', U'\u00E9', U'\u20AC', U'\U0001F600', U'\uFFFD', U'Z'}));
}

} // namespace
} // namespace ostrel
