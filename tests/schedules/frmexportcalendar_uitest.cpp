// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/calendarexport.hpp"
#include "schedules/frmexportcalendar.hpp"
#include "shell/screennames.hpp"
#include "support/program.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <fstream>
#include <sstream>

using namespace ostrel;

namespace {

// The search goes on one character after each match, so overlapping matches count as well: "aa"
// occurs twice in "aaa". The part must not be empty, or each position would count.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

// One test drives the export form by itself with prepared file dialog answers; the other reaches
// it through the menu of the whole program.
class ExportCalendarTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheChosenUsersCalendarWhereTheUserSays() {
        test::ScreenEnv env; // today is Tuesday 2026/12/15
        test::Seed seed(env.db());
        const int ann = seed.user("Ann");
        const int shed = seed.project(ann, "Shed", "2026/12/15", "2027/01/31");
        seed.finalTask(ann, shed, seed.root(shed), "Plan", "1:0", 1);
        seed.finalTask(ann, shed, seed.root(shed), "Walls", "1:30", 2); // its last half hour a week later
        // The weekday "3" is Tuesday and the end hour counts in full, so there are two hours a
        // week. Plan takes 09:00 to 10:00 and Walls the hour after it, which leaves 30 minutes for
        // the 22nd.
        seed.weeklyFrame(ann, shed, 0, {"3", "09 AM", "10 AM"});
        seed.weeklyReminder(ann, "Bins out", "6", "08:00 PM");
        seed.singleReminder(seed.user("Bob"), "Not Ann's", "2026/12/15", "09:00 AM");
        env.state.CurrentUserNo = ann;

        frmexportcalendar window(env.services);
        window.show();
        QCOMPARE(test::child<QLineEdit>(window, "txtuser")->text(), QStringLiteral("Ann"));
        auto* weeks = test::child<QSpinBox>(window, "txtweeks");
        QCOMPARE(weeks->value(), CalendarWeeks);

        // Cancelled in the file dialog: nothing is written or said.
        env.prompt.files.push_back(std::nullopt);
        test::child<QPushButton>(window, "cmdexport")->click();
        // The suggested name is built from today's date, with hyphens where the stored dates have
        // slashes.
        QCOMPARE(env.prompt.suggestions,
                 std::vector<std::filesystem::path>{env.dir / "Calendar-2026-12-15.ics"});
        QVERIFY(env.prompt.shown.empty());
        QVERIFY(window.isVisible());

        // One week from the 15th ends before the 22nd, so the rest of Walls falls outside. That
        // leaves three events: Plan, the first part of Walls and the reminder on Friday the 18th.
        weeks->setValue(1);
        const std::filesystem::path chosen = env.dir / "mine.ics";
        env.prompt.files.push_back(chosen);
        test::child<QPushButton>(window, "cmdexport")->click();
        std::stringstream text;
        text << std::ifstream(chosen).rdbuf();
        QCOMPARE(occurrences(text.str(), "BEGIN:VEVENT"), 3);
        QCOMPARE(occurrences(text.str(), "SUMMARY:Walls"), 1);
        QCOMPARE(occurrences(text.str(), "Not Ann"), 0);
        QCOMPARE(env.prompt.lastText(),
                 "The calendar was written to " + chosen.string() + ": 2 tasks and 1 reminder.");
        // A successful export accepts the dialog, while the cancelled one above left it open for
        // another try.
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void fileMenuOffersItOnceAUserIsChosen() {
        test::Program p;
        QVERIFY(p.start());
        p.services().session.OpenDatabase();
        // AddUser returns an empty optional when it succeeds, so a value here would mean the user
        // was not added.
        QVERIFY(AddUser(p.db(), "Ann") == std::nullopt);
        p.choose(test::Program::Open);
        auto* item = test::child<QAction>(p.main(), "mnuExportCalendar");
        QCOMPARE(item->text(), QStringLiteral("Export calendar…"));
        QVERIFY(!item->isEnabled());

        auto* users = test::child<QComboBox>(p.main(), "cmbuser");
        // The name is picked in the list and confirmed with the button before the menu item is
        // expected to be enabled; before that it had to be disabled.
        users->setCurrentIndex(users->findText("Ann"));
        test::child<QPushButton>(p.main(), "cmdgo")->click();
        QVERIFY(item->isEnabled());
        auto answer = test::answerModal<QDialog>(screen::ExportCalendar, [](QDialog& window) {
            QCOMPARE(test::child<QLineEdit>(window, "txtuser")->text(), QStringLiteral("Ann"));
            // Closes the dialog without exporting, so this test needs no answer for a file dialog.
            window.reject();
        });
        item->trigger();
        QVERIFY(answer->answered());
    }
};

OSTREL_UI_TEST(ExportCalendarTest)
#include "frmexportcalendar_uitest.moc"
