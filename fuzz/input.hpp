// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/timetext.hpp"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// What every fuzz target shares: the fuzzer's bytes cut into texts, and a check that stops the run
// with the broken rule, so that libFuzzer keeps the input as a finding.

#define FUZZ_CHECK(rule) ((rule) ? static_cast<void>(0) : ::fuzz::broken(#rule, __FILE__, __LINE__))

namespace fuzz {

[[noreturn]] inline void broken(const char* rule, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, rule);
    std::abort();
}

// The bytes as `count` texts, cut at the first count - 1 line ends; the last text keeps the rest,
// line ends and all. Missing texts are empty.
inline std::vector<std::string> Texts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> texts(count);
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (std::size_t i = 0; i < count && start <= all.size(); ++i) {
        const std::size_t end = i + 1 == count ? std::string::npos : all.find('\n', start);
        texts[i] = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return texts;
}

// A text read as a number the way the boxes read one, kept within int.
inline int NumberOf(const std::string& text) {
    const long long value = ostrel::LeadingNumber(text);
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

} // namespace fuzz
