// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtapplication.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QApplication>
#include <QtTest>
#include <cstring>

namespace ostrel::test {

std::vector<UiTestEntry>& uiTests() {
    static std::vector<UiTestEntry> tests;
    return tests;
}

} // namespace ostrel::test

// ui_tests [Class [Qt Test options]]: runs one registered class, or all of them.
int main(int argc, char** argv) {
    // The program's own application class, so that its guard can be tested too.
    ostrel::GuardedApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QStandardPaths::setTestModeEnabled(true);
    const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    std::vector<char*> args{argv[0]};
    for (int i = only ? 2 : 1; i < argc; ++i)
        args.push_back(argv[i]);
    int failures = 0;
    bool found = false;
    for (const auto& entry : ostrel::test::uiTests()) {
        if (only && std::strcmp(only, entry.name) != 0)
            continue;
        found = true;
        std::unique_ptr<QObject> test = entry.make();
        try {
            failures += QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
        } catch (const ostrel::test::MissingControl& missing) {
            // Qt Test has recorded the failure and passes the exception on; the
            // rest of this class is not run.
            qWarning("%s stopped: %s", entry.name, missing.what());
            ++failures;
        }
    }
    if (only && !found) {
        qWarning("no screen test named %s", only);
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
