// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/cleantext.hpp"

namespace ostrel {

std::string CleanText(std::string text) {
    std::erase(text, '\'');
    std::erase(text, ';');
    return text;
}

std::string FieldText(std::string text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a sequence begins a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++characters > limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

} // namespace ostrel
