// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmrem.hpp"
#include "reminders/frmreminder.hpp"
#include "reminders/qtalerts.hpp"
#include "shell/qtseams.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"
#include "support/program.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace ostrel;
using test::child;

namespace {

// The alert windows on screen.
int openAlerts() {
    // The windows are counted through the application rather than asked of ReminderAlerts, so a
    // second alert left on screen would be noticed. Qt reports a minimised window as visible, so
    // it counts as well.
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmrem") && window->isVisible())
            ++open;
    return open;
}

// The texts in one column of the alert's grid.
QStringList listed(frmrem* window, int column = 0) {
    // Without a window the list stays empty, so a comparison fails with a readable difference
    // instead of a crash.
    QStringList texts;
    if (window == nullptr)
        return texts;
    // Rows that merely fill up the grid have no item and are skipped, so the result holds the
    // reminders alone even though the grid has more rows.
    auto* grid = child<QTableWidget>(window, "MSFlexGrid1");
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QTableWidgetItem* item = grid->item(row, column))
            texts << item->text();
    return texts;
}

// The time shown beside each row of the alert's grid.
QStringList rowTimes(frmrem* window) {
    // The model is asked because it answers for rows without a header item too. Qt would number
    // such rows by default, so the blank rows must give an empty text explicitly. The window must
    // not be null.
    QStringList times;
    auto* grid = child<QTableWidget>(window, "MSFlexGrid1");
    for (int row = 0; row < grid->rowCount(); ++row)
        times << grid->model()->headerData(row, Qt::Vertical).toString();
    return times;
}

// Ann and Bob, on Tuesday 2026/12/15 with Ann chosen, and the minute check over them.
struct Env : test::ScreenEnv {
    // The base class is built first, so db() and services are ready for these two members. The
    // alerts are destroyed before the environment they use.
    test::Seed seed{db()};
    ReminderAlerts alerts{services};

    // The order matters: Ann becomes user 1 and Bob user 2, and the tests seed reminders under
    // these numbers.
    Env() {
        seed.user("Ann");
        seed.user("Bob");
        state.CurrentUserNo = 1;
    }
    // Sets the clock and runs the check directly, so no test waits for a real minute. What falls
    // due depends on the earlier checks too, so a test must call this with rising times.
    void checkAt(int hour, int minute, int second = 0) {
        clock.time = ClockTime{hour, minute, second};
        alerts.check();
    }
    // The leading colons reach the free function; without them the name would find this member
    // itself.
    QStringList listed(int column = 0) { return ::listed(alerts.alertWindow(), column); }
    QString box(const char* name) { return child<QLineEdit>(alerts.alertWindow(), name)->text(); }
};

} // namespace

// Each test builds its own Env or Program, so no alert or stored reminder is carried over to the
// next.
class ReminderAlertsTest : public QObject {
    Q_OBJECT

private slots:
    void raisedOnceInItsMinute() {
        Env env;
        env.seed.singleReminder(1, "Dentist", "2026/12/15", "09:30 AM", "Bring the card");
        env.checkAt(9, 29);
        QCOMPARE(openAlerts(), 0);

        env.checkAt(9, 30);
        QCOMPARE(openAlerts(), 1);
        frmrem* first = env.alerts.alertWindow();
        QVERIFY(first != nullptr);
        // The alert must not block the other windows, as it may come up while the user is working
        // in them.
        QVERIFY(!first->isModal());
        QVERIFY(first->isWindow());
        QCOMPARE(first->windowTitle(), QString("REMINDER MESSAGE"));
        QCOMPARE(env.listed(), QStringList{"Dentist"});
        QCOMPARE(env.listed(1), QStringList{"Bring the card"});

        // Two 45-second timers used to close the alert and raise it again within its minute.
        env.checkAt(9, 30, 45);
        QCOMPARE(openAlerts(), 1);
        // The same pointer shows that the window was kept and not replaced; the list after it
        // shows that the reminder was not added twice.
        QCOMPARE(env.alerts.alertWindow(), first);
        QCOMPARE(env.listed(), QStringList{"Dentist"});
    }

    void unansweredAlertStaysAndCollectsWhatFallsDue() {
        Env env;
        env.seed.dailyReminder(1, "Pills", "2026/12/01", "2026/12/31", "09:30 AM", "Two");
        // Weekdays are stored from "1" for Sunday, so Tuesday is "3". The name list checked below
        // starts at index 0, so the same day is entry 2 there.
        env.seed.weeklyReminder(1, "Stand-up", "3", "09:31 AM", "Room 4"); // Tuesday
        // Due in the same minute as Ann's second reminder, so it would show up in the list if the
        // check did not look at the user.
        env.seed.singleReminder(2, "Bob's", "2026/12/15", "09:31 AM");
        env.checkAt(9, 30);
        frmrem* window = env.alerts.alertWindow();
        env.checkAt(9, 31, 2);
        env.checkAt(9, 32);
        QCOMPARE(openAlerts(), 1);
        QCOMPARE(env.alerts.alertWindow(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(env.listed(), (QStringList{"Pills", "Stand-up"}));
        QCOMPARE(env.listed(1), (QStringList{"Two", "Room 4"}));
        QCOMPARE(env.box("txtdate"), QString("2026/12/15"));
        QCOMPARE(env.box("txtday"), QString::fromStdString(LocaleWeekdayNames()[2]));
        // The last check was at 09:32 and found nothing new, so the box keeps the time of the
        // latest reminder and not that of the check.
        QCOMPARE(env.box("txttime"), QString("09:31 AM"));

        child<QPushButton>(window, "CmdOK")->click();
        // The window goes once the event loop has run, so the condition is retried and not tested
        // at once.
        QTRY_VERIFY(env.alerts.alertWindow() == nullptr);
        QCOMPARE(openAlerts(), 0);
    }

    void aMinimisedAlertComesBackWithEachReminderAtItsTime() {
        Env env;
        env.seed.singleReminder(1, "Dentist", "2026/12/15", "09:30 AM");
        env.seed.weeklyReminder(1, "Stand-up", "3", "09:31 AM"); // Tuesday
        env.checkAt(9, 30);
        frmrem* window = env.alerts.alertWindow();
        QVERIFY(window != nullptr);
        // The window has to be on screen before it is minimised, or the change of state might not
        // take effect.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        env.checkAt(9, 31);
        QCOMPARE(env.alerts.alertWindow(), window);
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        QCOMPARE(env.listed(), (QStringList{"Dentist", "Stand-up"}));
        // Each row keeps the time at which its own reminder fell due, while the three filler rows
        // have none.
        QCOMPARE(rowTimes(window), (QStringList{"09:30 AM", "09:31 AM", "", "", ""}));
    }

    void minutesMissedTheSameDayAreRaisedLate() {
        Env env;
        env.seed.singleReminder(1, "Half past", "2026/12/15", "09:30 AM");
        env.seed.monthlyReminder(1, "Rent", 15, "09:35 AM");
        env.seed.singleReminder(1, "Later", "2026/12/15", "09:41 AM");
        // This check fixes the point from which the later one has to catch up. The check at 09:40
        // then covers 09:30 and 09:35 but not 09:41.
        env.checkAt(9, 29);
        QCOMPARE(openAlerts(), 0);
        // The computer slept from 09:29 to 09:40.
        env.checkAt(9, 40);
        QCOMPARE(openAlerts(), 1);
        QCOMPARE(env.listed(), (QStringList{"Half past", "Rent"}));
        // The box shows when the last listed reminder was due, 09:35, and not 09:40, when it was
        // raised.
        QCOMPARE(env.box("txttime"), QString("09:35 AM"));
    }

    void aCheckAtMidnightTakesDateAndTimeFromOneMoment() {
        Env env;
        env.seed.singleReminder(1, "Last call", "2026/12/15", "11:59 PM");
        // A mixed reading, the new date with the old time 23:59, would make 08:00 on the 16th look
        // long past and raise this one by mistake.
        env.seed.singleReminder(1, "Breakfast", "2026/12/16", "08:00 AM");
        env.checkAt(23, 58, 30);
        // The clock moves on by a second with every reading: the check begins
        // at 23:59:59 and reads past midnight.
        env.clock.time = ClockTime{23, 59, 59};
        // Each reading now moves the clock, so a check that read date and time separately would
        // get them from different days.
        env.clock.step = 1;
        env.alerts.check();
        QCOMPARE(env.listed(), QStringList{"Last call"});
        QCOMPARE(env.box("txtdate"), QString("2026/12/15"));
    }

    void nothingWithoutAUserOrForAnotherUser() {
        Env env;
        env.seed.singleReminder(2, "Bob's", "2026/12/15", "09:30 AM");
        env.state.CurrentUserNo = 0;
        env.checkAt(9, 30);
        QCOMPARE(openAlerts(), 0);
        env.state.CurrentUserNo = 1;
        // The check runs again in the same minute with Ann chosen, so the empty result is due to
        // the reminder being Bob's and not to the missing user.
        env.checkAt(9, 30, 30);
        QCOMPARE(openAlerts(), 0);
    }

    void busyDatabaseDelaysTheAlertToTheNextMinute() {
        Env env;
        env.seed.singleReminder(1, "Dentist", "2026/12/15", "09:30 AM");
        {
            // A second connection to the same file holds an exclusive lock, so the check at 09:30
            // cannot read the reminders.
            Database other(env.session.file());
            other.exec("BEGIN EXCLUSIVE");
            env.checkAt(9, 30);
            QCOMPARE(openAlerts(), 0);
            other.exec("COMMIT");
        }
        // The check at 09:31 must still find the reminder of 09:30, so a check that failed may not
        // count its minute as done.
        env.checkAt(9, 31);
        QCOMPARE(env.listed(), QStringList{"Dentist"});
    }

    void userChosenInTheMinuteOfAReminderStillGetsIt() {
        Env env;
        env.seed.singleReminder(1, "Dentist", "2026/12/15", "09:30 AM");
        env.state.CurrentUserNo = 0;
        env.checkAt(9, 30);
        env.state.CurrentUserNo = 1; // chosen at 09:30:20, after that minute's check
        // A minute checked without a user must stay open: were 09:30 taken as done, this check
        // would start after it and miss the reminder.
        env.checkAt(9, 31);
        QCOMPARE(env.listed(), QStringList{"Dentist"});
    }

    void aReminderStoredInItsOwnMinuteIsRaisedAtOnce() {
        Env env;
        env.seed.singleReminder(1, "Dentist", "2026/12/15", "09:30 AM");
        env.checkAt(9, 30);
        QCOMPARE(env.listed(), QStringList{"Dentist"});
        // The screen shares its services with the alerts, which is how storing a reminder there
        // can raise it without a call to check().
        frmReminder screen(env.services, env.navigator);
        // The screen takes the time in two parts, the digits in one box and AM or PM in another,
        // so "09:30" is completed by the choice of AM.
        auto add = [&](const char* text, const char* time) {
            child<QPlainTextEdit>(screen, "txtreminder")->setPlainText(text);
            child<QLineEdit>(screen, "MaskEdBox3")->setText(time);
            auto* half = child<QComboBox>(screen, "cmbReminderAMPM");
            half->setCurrentIndex(half->findText("AM"));
            child<QPushButton>(screen, "CmdOK")->click();
        };
        // Added at 09:30:40 for 09:30, after that minute's check.
        env.clock.time = ClockTime{9, 30, 40};
        add("Call back", "09:30");
        // No check was run since the add, so the new row comes from storing the reminder itself.
        QCOMPARE(env.listed(), (QStringList{"Dentist", "Call back"}));
        // Each is raised once: another add for the minute, and the next check, raise no one twice.
        add("Water the plants", "09:30");
        env.checkAt(9, 31);
        QCOMPARE(env.listed(), (QStringList{"Dentist", "Call back", "Water the plants"}));
        // One for a later minute waits for it.
        add("Lunch", "09:33");
        // Still three rows, so "Lunch" has been stored but not shown; it appears with the check at
        // 09:33.
        QCOMPARE(env.listed().size(), 3);
        env.checkAt(9, 33);
        QCOMPARE(env.listed().last(), QString("Lunch"));
    }

    void gridKeepsFiveRowsAndGrowsPastThem() {
        Env env;
        env.seed.singleReminder(1, "R1", "2026/12/15", "09:30 AM");
        env.checkAt(9, 30);
        // The pointer is kept over the second check, which holds because an open alert is filled
        // further and not rebuilt.
        auto* grid = child<QTableWidget>(env.alerts.alertWindow(), "MSFlexGrid1");
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Reminder"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Notes"));
        // Six more reminders make seven in total, two past the five rows the grid starts with.
        for (int i = 2; i <= 7; ++i)
            env.seed.singleReminder(1, "R" + std::to_string(i), "2026/12/15", "09:31 AM");
        env.checkAt(9, 31);
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(env.listed(), (QStringList{"R1", "R2", "R3", "R4", "R5", "R6", "R7"}));
    }

    // The timer aims at the start of the next minute: from 09:29:45 that is 15 seconds, or 15000
    // ms, and from 09:30:01 it is 59 seconds. The check sets the timer again itself, so a late one
    // does not shift those that follow.
    void checkWaitsForTheNextMinute() {
        Env env;
        env.clock.time = ClockTime{9, 29, 45};
        env.alerts.start();
        QVERIFY(env.alerts.timer()->isActive());
        QCOMPARE(env.alerts.timer()->interval(), 15000);
        env.checkAt(9, 30, 1);
        QVERIFY(env.alerts.timer()->isActive());
        QCOMPARE(env.alerts.timer()->interval(), 59000);
    }

    void remindMeLaterOpensTheReminderScreenBesideTheOthers() {
        test::Program p;
        MDIForm1* main = p.openMainWindow("Ann");
        QVERIFY(main != nullptr);
        // The number is taken from the running program, as the reminders must belong to the user
        // it has chosen.
        const int ann = p.services().state.CurrentUserNo;
        test::Seed seed(p.db());
        seed.dailyReminder(ann, "Pills", "2026/12/01", "2026/12/31", "02:07 PM", "Two");
        seed.singleReminder(ann, "Dentist", "2026/12/15", "02:07 PM", "Card");
        // Unlike in Env, the alerts are given the program's menu here, and the reminder screen
        // opens in its main window.
        ReminderAlerts alerts(p.services(), &p.menu());
        p.clock.time = ClockTime{14, 7, 20};
        alerts.check();
        QCOMPARE(listed(alerts.alertWindow()), (QStringList{"Pills", "Dentist"}));

        child<QPushButton>(alerts.alertWindow(), "cmdRemindLater")->click();
        QTRY_VERIFY(alerts.alertWindow() == nullptr);
        QCOMPARE(p.openScreens(), (QStringList{"frmReminder", "frmuserhome"}));
        QVERIFY(main->isMaximized());
        QWidget* screen = main->openScreen(QStringLiteral("frmReminder"));
        // Of the two rows listed, the first one is taken over, with its text, notes, date and
        // time.
        QCOMPARE(child<QPlainTextEdit>(screen, "txtreminder")->toPlainText(), QString("Pills"));
        QCOMPARE(child<QPlainTextEdit>(screen, "txtnote")->toPlainText(), QString("Two"));
        QCOMPARE(child<QDateEdit>(screen, "MaskEdBox4")->date(), QDate(2026, 12, 15));
        QCOMPARE(child<QLineEdit>(screen, "MaskEdBox3")->text(), QString("02:07"));
        QCOMPARE(child<QComboBox>(screen, "cmbReminderAMPM")->currentText(), QString("PM"));
        // Nothing is stored until the user confirms the new time.
        QCOMPARE(test::countRows(p.db(), "remindersingle"), 1);
        // Confirmed as it stands, for the present minute, it comes back at once.
        child<QPushButton>(screen, "CmdOK")->click();
        // "Pills" came from a daily reminder but is stored again as a single one, so the count of
        // single reminders rises from one to two.
        QCOMPARE(test::countRows(p.db(), "remindersingle"), 2);
        // "Dentist" is due in the same minute but was answered with the first alert, so it must
        // not come back along with "Pills".
        QCOMPARE(listed(alerts.alertWindow()), QStringList{"Pills"});
    }

    void anAlertIsAnsweredWhileTheProgramWaitsOnAnotherWindow() {
        test::Program p;
        MDIForm1* main = p.openMainWindow("Ann");
        QVERIFY(main != nullptr);
        const int ann = p.services().state.CurrentUserNo;
        test::Seed seed(p.db());
        // One reminder for each of the three waits below, a minute apart, so that every wait
        // raises an alert of its own.
        seed.singleReminder(ann, "Dentist", "2026/12/15", "09:30 AM");
        seed.singleReminder(ann, "Call back", "2026/12/15", "09:31 AM");
        seed.singleReminder(ann, "Lunch", "2026/12/15", "09:32 AM");
        ReminderAlerts alerts(p.services(), &p.menu());
        // The alert that falls due at that minute takes a click on its OK.
        auto answerAlert = [&](int minute) {
            p.clock.time = ClockTime{9, minute, 0};
            alerts.check();
            frmrem* alert = alerts.alertWindow();
            QVERIFY(alert != nullptr);
            // The click is sent to the native window, which has to be on screen before it can take
            // one.
            QVERIFY(QTest::qWaitForWindowExposed(alert));
            // Through the window, as the desktop delivers a click, so that a
            // window blocked by another's modality does not get it.
            auto* ok = child<QPushButton>(alert, "CmdOK");
            QTest::mouseClick(alert->windowHandle(), Qt::LeftButton, {},
                              ok->mapTo(alert, ok->rect().center()));
            QTRY_VERIFY(alerts.alertWindow() == nullptr);
        };

        // The late tasks, modal over the main window.
        bool answered = false;
        // The helper is set up before the click, because the click does not return until the modal
        // window is closed.
        auto late = test::answerModal<QDialog>(screen::LateTasks, [&](QDialog& window) {
            QVERIFY(window.isModal());
            answerAlert(30);
            // A failed QVERIFY leaves just the lambda it stands in, so the outcome is handed to
            // the test through this flag.
            answered = alerts.alertWindow() == nullptr;
        });
        child<QPushButton>(main->openScreen(QStringLiteral("frmuserhome")), "cmdlatetask")->click();
        QVERIFY(late->answered());
        QVERIFY(answered);

        // A message box of the program's own, over the main window.
        main->activateWindow();
        // The box is meant to open over an active main window, so the test waits for that instead
        // of assuming it.
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Reset before each wait, or the success of the one before would hide a failure.
        answered = false;
        // message() blocks until its box is closed, so the work is queued beforehand and runs
        // inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            QMessageBox* box = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && qobject_cast<QMessageBox*>(window) != nullptr)
                    box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box != nullptr);
            answerAlert(31);
            answered = alerts.alertWindow() == nullptr;
            // Closing the box lets the message() call below return; the alert has to be answered
            // before that.
            box->close();
        });
        QtPrompt().message("Stored.", PromptIcon::Information, "Ostrel");
        QVERIFY(answered);

        // A box raised while no window of Ostrel is active: on the frames screen
        // one box is answered and DELETE raises the next before the focus is back.
        QtPrompt prompt;
        // This first box is just answered with OK. It sets the stage for the second, which the
        // same prompt raises with no active window to attach to.
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible())
                    box->button(QMessageBox::Ok)->click();
        });
        prompt.message("Please add Time Frames or postpone End Date.", PromptIcon::Information, "Ostrel");
        QApplication::setActiveWindow(nullptr);
        // Makes sure the condition under test really holds; with a window still active this would
        // repeat the case above.
        QVERIFY(QApplication::activeWindow() == nullptr);
        answered = false;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && qobject_cast<QMessageBox*>(window) != nullptr)
                    box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box != nullptr);
            answerAlert(32);
            answered = alerts.alertWindow() == nullptr;
            box->close();
        });
        prompt.message("White or gray time frames cannot be deleted.\r\n"
                       "Please read help file (CTRL-F1) for more details.",
                       PromptIcon::Error, "Ostrel");
        QVERIFY(answered);
    }

    void alertStaysWhileTheMainWindowIsHidden() {
        test::Program p;
        MDIForm1* main = p.openMainWindow("Ann");
        QVERIFY(main != nullptr);
        // The Seed is a temporary, as one reminder is needed and the row stays in the database.
        test::Seed(p.db()).singleReminder(p.services().state.CurrentUserNo, "Dentist", "2026/12/15",
                                          "09:30 AM");
        ReminderAlerts alerts(p.services(), &p.menu());
        // Closing hides the main window while the program goes on, and the alert must appear
        // without bringing it back.
        main->close();
        p.clock.time = ClockTime{9, 30, 0};
        alerts.check();
        QCOMPARE(openAlerts(), 1);
        QVERIFY(!main->isVisible());

        // A click on the desktop notification brings the alert back.
        frmrem* window = alerts.alertWindow();
        window->hide();
        // The signal is sent by hand in place of a real click, which a test cannot make on the
        // desktop's notification.
        emit p.menu().trayIcon()->messageClicked();
        QVERIFY(window->isVisible());
    }
};

OSTREL_UI_TEST(ReminderAlertsTest)

#include "alerts_uitest.moc"
