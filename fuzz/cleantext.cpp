// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/cleantext.hpp"
#include "input.hpp"

#include <algorithm>
#include <iterator>

// CleanText takes out every apostrophe and semicolon and changes nothing else.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string clean = ostrel::CleanText(text);
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != '\'' && c != ';'; });
    FUZZ_CHECK(clean == kept);
    FUZZ_CHECK(ostrel::CleanText(clean) == clean);
    return 0;
}
