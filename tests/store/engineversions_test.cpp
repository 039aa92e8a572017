// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/engineversions.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// From version 10 on, the number is major times 10000 plus minor: 150005 gives 15.5. Older ones
// hold three parts: 90624 gives 9.6.24.
TEST(EngineVersions, LibpqNumbersReadAsPeopleWriteThem) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {150005, "15.5"},  {160000, "16.0"}, {100023, "10.23"},
        {90624, "9.6.24"}, {90500, "9.5.0"}, {80417, "8.4.17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PostgresVersionText(c.number), c.text) << c.number;
}

} // namespace
} // namespace ostrel
