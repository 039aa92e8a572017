// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmdailyschedule.hpp"
#include "schedules/frmlatetask.hpp"
#include "shell/qtapplication.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ostrel;

namespace {

// One final task, laid into Monday 2004/06/07 and late on Monday 2004/06/14.
struct Env : test::ScreenEnv {
    int task = 0;
    // The frame covers 09:00 to 11:00, so the task of 1:30 fits whole into the first Monday. The
    // user, the schedule day and the clock are set here because the screens are opened from these
    // services afterwards.
    Env() {
        test::Seed seed(db());
        const int ann = seed.user("Ann");
        const int p = seed.project(ann, "Example", "2004/06/07", "2004/06/30", "255");
        seed.weeklyFrame(ann, p, 0, {"2", "09 AM", "10 AM"});
        task = seed.finalTask(ann, p, seed.root(p), "T1", "1:30", 1);
        state.CurrentUserNo = ann;
        state.ScheduleDay = "2004/06/07";
        clock.date = "2004/06/14";
    }
    // Reads the table itself, so a check doesn't depend on what a screen shows.
    std::string done() {
        return test::rows(db(), "SELECT done FROM task WHERE taskno = " + std::to_string(task)).at(0).at(0);
    }
};

// The two screens that tick tasks off: the task's row and Done column in each.
struct Case {
    const char* screen;
    // Builds the screen on the services of the Env passed in, which must outlive it.
    std::function<std::unique_ptr<QDialog>(Env&)> open;
    int row;
    int doneColumn;
};

const Case cases[] = {
    {"day", [](Env& env) { return std::make_unique<frmdailyschedule>(env.services); }, 1, 3},
    {"late tasks", [](Env& env) { return std::make_unique<frmlatetask>(env.services); }, 1, 2},
};

// Lets pending events run after the move, so the screen has reacted to the new cell before
// anything is checked.
void enterCell(QTableView* grid, int row, int column) {
    grid->setCurrentIndex(grid->model()->index(row, column));
    QCoreApplication::processEvents();
}

QString text(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

} // namespace

class DoneTickTest : public QObject {
    Q_OBJECT

private slots:
    // Box and cell show what is stored, also when the write is refused.
    void aRefusedTickShowsWhatIsStored() {
        // The cast is unchecked: the test must run under a GuardedApplication.
        auto* app = static_cast<GuardedApplication*>(QCoreApplication::instance());
        for (const Case& c : cases) {
            // A new Env for each screen, so the Yes stored for the first doesn't reach the second.
            // It's declared before the window and so destroyed after it.
            Env env;
            std::unique_ptr<QDialog> window = c.open(env);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            auto* grid = test::child<QTableView>(window.get(), "MSFlexGrid1");
            auto* box = test::child<QCheckBox>(window.get(), "chkdone");
            enterCell(grid, c.row, c.doneColumn);
            QVERIFY2(box->isVisible(), c.screen);
            QVERIFY(!box->isChecked());

            QSignalSpy failures(app, &GuardedApplication::failureShown);
            // Makes the refused write fail at once. The lock is held by this same thread, so
            // waiting for it could never succeed.
            env.db().exec("PRAGMA busy_timeout = 0");
            {
                // Another program holds the write lock.
                Database other(env.session.file());
                // Held only during the click: the end of the block destroys the transaction before
                // its connection and frees the lock for the second attempt.
                Transaction holding = other.transaction();
                QTest::mouseClick(box, Qt::LeftButton);
            }
            QCOMPARE(failures.count(), 1);
            QCOMPARE(failures[0][0].toBool(), false);
            QCOMPARE(env.done(), std::string("No"));
            QVERIFY2(!box->isChecked(), c.screen);
            QCOMPARE(box->text(), QString("No"));
            // Moves off the Done cell, so the text read next is the grid's own and not the box's.
            enterCell(grid, c.row, c.doneColumn + 1);
            QCOMPARE(text(grid, c.row, c.doneColumn), QString("No"));

            // Once the database is free the same click is stored and shown.
            enterCell(grid, c.row, c.doneColumn);
            QTest::mouseClick(box, Qt::LeftButton);
            // Still the one failure from before, so the second click raised none.
            QCOMPARE(failures.count(), 1);
            QCOMPARE(env.done(), std::string("Yes"));
            QVERIFY(box->isChecked());
            QCOMPARE(box->text(), QString("Yes"));
            enterCell(grid, c.row, c.doneColumn + 1);
            QCOMPARE(text(grid, c.row, c.doneColumn), QString("Yes"));
        }
    }
};

OSTREL_UI_TEST(DoneTickTest)

#include "donetick_uitest.moc"
