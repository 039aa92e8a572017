// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screennames.hpp"
#include "support/screenenv.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QApplication>
#include <QDialog>
#include <QtTest>

#include <stdexcept>

using namespace ostrel;

namespace {

// The visible windows of that name.
int shown(const QString& name) {
    int count = 0;
    // A closed window may still exist as a hidden widget, so visibility is tested along with the
    // name.
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->isVisible() && window->objectName() == name ? 1 : 0;
    return count;
}

} // namespace

// Opens windows by name through the window table. A modal window holds the caller until it is
// answered, while the alert window stays open after the call returns.
class WindowRouteTest : public QObject {
    Q_OBJECT

private slots:
    void modalWindowsAnswerAndGo() {
        test::ScreenEnv env;
        // The daily schedule takes its day from the state, so it is set before the loop opens that
        // window.
        env.state.ScheduleDay = env.clock.date;
        struct Case {
            const char* name;
            bool accept;
        };
        for (const Case& c : {Case{screen::LateTasks, true}, Case{screen::LateTasks, false},
                              Case{screen::DailySchedule, false}}) {
            // Has to be set up before open, which does not return until the dialog is answered.
            auto answer = test::answerModal<QDialog>(c.name, [&c](QDialog& window) {
                if (c.accept)
                    window.accept();
                else
                    window.reject();
            });
            // The result is true only for an accepted dialog.
            QCOMPARE(env.windows.open(c.name, nullptr), c.accept);
            QVERIFY(answer->answered());
            QCOMPARE(shown(c.name), 0);
        }
    }

    void alertWindowStaysOpenOnce() {
        test::ScreenEnv env;
        // False here does not mean failure: the window is up, but there is no answer to report.
        QCOMPARE(env.windows.open(screen::Alert, nullptr), false);
        QCOMPARE(shown(screen::Alert), 1);
        // Opened again it is raised, not doubled.
        QCOMPARE(env.windows.open(screen::Alert, nullptr), false);
        QCOMPARE(shown(screen::Alert), 1);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == screen::Alert)
                window->close();
        QTRY_COMPARE(shown(screen::Alert), 0);
    }

    void unknownNameIsAProgrammingError() {
        test::ScreenEnv env;
        // A name missing from the table throws and does not return false, which would look like a
        // rejected dialog.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, env.windows.open("frmnothing", nullptr));
    }
};

OSTREL_UI_TEST(WindowRouteTest)

#include "windows_uitest.moc"
