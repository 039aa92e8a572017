// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace ostrel::test {

struct UiTestEntry {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
};

std::vector<UiTestEntry>& uiTests();

struct UiTestRegistration {
    UiTestRegistration(const char* name, std::function<std::unique_ptr<QObject>()> make) {
        uiTests().push_back({name, std::move(make)});
    }
};

} // namespace ostrel::test

// Registers a Qt Test class; CMake also reads this line to add a CTest test per class.
// Write it at the start of a line, after the class, outside any namespace.
#define OSTREL_UI_TEST(Class)                                                                                \
    static ::ostrel::test::UiTestRegistration ostrelUiTest##Class(                                           \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });
