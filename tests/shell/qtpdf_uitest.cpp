// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtpdf.hpp"
#include "support/screenenv.hpp"
#include "support/ui_registry.hpp"

#include <QApplication>
#include <QtTest>

#include <optional>

using namespace ostrel;

namespace {

// Notes whether the wait pointer was on when each message came up.
class CursorPrompt : public test::FakePrompt {
public:
    void message(const std::string& text, PromptIcon icon, const std::string& title) override {
        waiting.push_back(QApplication::overrideCursor() != nullptr);
        FakePrompt::message(text, icon, title);
    }
    std::vector<bool> waiting;
};

} // namespace

class PdfStepTest : public QObject {
    Q_OBJECT

private slots:
    void theWaitPointerGoesWhateverWayTheStepEnds() {
        struct Case {
            const char* what;
            std::optional<std::string> file; // below the test folder; none: cancelled
            bool opens;                      // whether a program opens the file
            std::string told;                // a part of the one message, empty for none
        };
        const Case cases[] = {
            {"written and opened", "Daily.pdf", true, ""},
            {"cancelled", std::nullopt, true, ""},
            {"folder missing", "missing/Daily.pdf", true, "could not be written to"},
            {"no program opens it", "Daily.pdf", false, "but no program could open it"},
        };
        for (const Case& c : cases) {
            test::ScreenEnv env;
            CursorPrompt prompt;
            Services services{env.state, env.session,  prompt,    env.launcher,
                              env.clock, env.settings, env.paths, env.windows};
            env.launcher.succeed = c.opens;
            prompt.files.push_back(c.file ? std::optional(env.dir / *c.file) : std::nullopt);
            SaveAsPdf(services, "<html><body><p>Dig the bed</p></body></html>", "Daily.pdf", "Daily");
            QVERIFY2(QApplication::overrideCursor() == nullptr, c.what);
            QCOMPARE(prompt.shown.size(), std::size_t(c.told.empty() ? 0 : 1));
            if (!c.told.empty()) {
                QVERIFY2(prompt.lastText().find(c.told) != std::string::npos, prompt.lastText().c_str());
                QVERIFY2(!prompt.waiting.back(), c.what); // a message is never shown under the wait pointer
            }
            QCOMPARE(std::filesystem::exists(env.dir / "Daily.pdf"), c.file == std::string("Daily.pdf"));
        }
    }
};

OSTREL_UI_TEST(PdfStepTest)

#include "qtpdf_uitest.moc"
