// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// The replacement character U+FFFD, in UTF-8.
inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The code point of the UTF-8 sequence at text[i], moving i past it. A sequence
// UTF-8 does not allow (a stray or cut-off byte, an overlong form, a surrogate,
// a number past U+10FFFF) gives U+FFFD and is passed over as far as it was a
// valid beginning, one byte at least, as Unicode recommends.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

// Stored text as it leaves Ostrel in a file (calendar, page, PDF): every
// sequence that is not UTF-8 replaced by U+FFFD, so the file is valid UTF-8
// whatever a hand-edited or damaged database holds.
std::string ValidUtf8(std::string_view text);

} // namespace ostrel
