// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmreminder.hpp"
#include "shell/qtweekdays.hpp"
#include "shell/screennames.hpp"
#include "support/program.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace ostrel;

namespace {

// The base is built before seed, so db() can be used there. Ann and Bob are stored in that order
// and the tests treat them as users 1 and 2, with Ann as the current one. Reminders seeded for
// user 2 must therefore stay out of the list.
struct Env : test::ScreenEnv {
    test::Seed seed{db()};
    Env() {
        seed.user("Ann");
        seed.user("Bob");
        state.CurrentUserNo = 1;
    }
};

// Sunday comes first, to match the order of LocaleWeekdayNames(). The stored weekday is the index
// plus one: chkMonday is at index 1 and is stored as 2.
const char* const WeekdayBoxes[] = {"chkSunday",   "chkMonday", "chkTuesday", "chkWednesday",
                                    "chkThursday", "chkFriday", "chkSaturday"};

// The screen, shown so that visibility and clicks behave as on screen.
struct Screen {
    std::unique_ptr<frmReminder> screen;
    // The screen is made from the Env, so declare the Env first in a test: locals are destroyed in
    // reverse order, and the screen then goes before what it was made from.
    explicit Screen(Env& env) : screen(env.show<frmReminder>()) {}
    template <class T> T* get(const char* name) { return test::child<T>(*screen, name); }
    QListView* list() { return get<QListView>("List1"); }
    // Reads the rows from the model, so rows scrolled out of view are included as well.
    QStringList rows() {
        QStringList shown;
        for (int i = 0; i < list()->model()->rowCount(); ++i)
            shown << list()->model()->index(i, 0).data().toString();
        return shown;
    }
    // An item view takes its mouse events on the viewport, and visualRect() gives the row's place
    // in the viewport's coordinates. The row has to be scrolled into view for the click to land on
    // it.
    void clickRow(int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(list()->model()->index(row, 0)).center());
    }
    // half is the index in the AM/PM box: 0 for AM, 1 for PM and -1 for neither. Nothing is
    // submitted here; a test still has to click CmdOK or press a key.
    void fill(const QString& text, const QString& time, int half) {
        get<QPlainTextEdit>("txtreminder")->setPlainText(text);
        get<QLineEdit>("MaskEdBox3")->setText(time);
        get<QComboBox>("cmbReminderAMPM")->setCurrentIndex(half);
    }
    // isVisibleTo() asks whether the widget would be visible if the screen were, so the answer
    // depends on what the screen hid and not on the state of its window.
    bool shown(const char* name) { return get<QWidget>(name)->isVisibleTo(screen.get()); }
    bool enabled(const char* name) { return get<QWidget>(name)->isEnabled(); }
    QString text(const char* name) { return get<QLabel>(name)->text(); }
};

} // namespace

// Qt Test runs each private slot as a test. The slots build their own environment, so they share
// no data and can run in any order. Q_OBJECT in a .cpp file needs the .moc include at the end.
class ReminderScreenTest : public QObject {
    Q_OBJECT

private slots:
    void loadShowsTheSingleKindAndLocaleWeekdays() {
        Env env;
        Screen s(env);
        QCOMPARE(s.screen->windowTitle(), QString("REMINDER "));
        QVERIFY(s.get<QRadioButton>("optsingle")->isChecked());
        // The date comes from the test environment's clock, not from the computer's, so it is the
        // same on every run.
        QCOMPARE(s.get<QDateEdit>("MaskEdBox4")->date(), QDate(2026, 12, 15));
        QCOMPARE(s.get<QComboBox>("cmbReminderAMPM")->currentIndex(), -1);
        QCOMPARE(s.get<QComboBox>("cmbReminderAMPM")->count(), 2);
        // displayText() shows the mask with its blanks, whereas text() would leave the blanks out.
        QCOMPARE(s.get<QLineEdit>("MaskEdBox3")->displayText(), QString("__:__"));
        const WeekdayNames names = LocaleWeekdayNames();
        for (int i = 0; i < 7; ++i)
            QCOMPARE(s.get<QCheckBox>(WeekdayBoxes[i])->text(), QString::fromStdString(names[i]));
        QVERIFY(s.get<QListView>("List1")->font().fixedPitch());
    }

    void kindSwitchShowsWhatTheKindNeeds() {
        // What one kind of reminder shows and enables. The headers are those of the list columns;
        // a kind with three columns has an empty fourth text, so a header left over from the daily
        // kind would be noticed.
        struct Look {
            const char* option;
            bool dateShown, dateEnabled, endShown, weekdaysEnabled, monthDayShown;
            const char* dateLabel;
            const char* title;
            QStringList headers;
        };
        // Single is the kind chosen at load, so it comes last: its click is then a real switch,
        // and it must undo what the kinds before it changed. Weekly keeps the date visible but
        // disabled, which is why the two are checked separately.
        const Look looks[] = {
            {"OptDaily",
             true,
             true,
             true,
             false,
             false,
             "Date",
             "Daily",
             {"Start Date", "End Date", "Time", "Reminder"}},
            {"optweekly", true, false, false, true, false, "Date", "Weekly", {"Day", "Time", "Reminder", ""}},
            {"optmonthly",
             false,
             false,
             false,
             false,
             true,
             "Day",
             "Monthly",
             {"Day", "Time", "Reminder", ""}},
            {"optyearly",
             true,
             true,
             false,
             false,
             false,
             "Date",
             "Annual",
             {"Month/Day", "Time", "Reminder", ""}},
            {"optsingle",
             true,
             true,
             false,
             false,
             false,
             "Date",
             "Single",
             {"Date", "Time", "Reminder", ""}},
        };
        Env env;
        Screen s(env);
        for (const Look& look : looks) {
            s.get<QRadioButton>(look.option)->click();
            QCOMPARE(s.shown("MaskEdBox4"), look.dateShown);
            QCOMPARE(s.enabled("MaskEdBox4"), look.dateEnabled);
            // The end date, the number of days and their two labels belong to the daily kind and
            // have to appear and disappear together.
            for (const char* name : {"MaskEdBox5", "TxtDays", "MaskEdBox5Label", "TxtDaysLabel"})
                QCOMPARE(s.shown(name), look.endShown);
            for (const char* box : WeekdayBoxes)
                QCOMPARE(s.enabled(box), look.weekdaysEnabled);
            QCOMPARE(s.shown("cmbMonthly"), look.monthDayShown);
            QCOMPARE(s.enabled("cmbMonthly"), look.monthDayShown);
            QCOMPARE(s.text("Label6"), QString(look.dateLabel));
            QCOMPARE(s.text("Label11"), QString(look.title));
            QCOMPARE((QStringList{s.text("Label1"), s.text("Label2"), s.text("Label3"), s.text("Label4")}),
                     look.headers);
        }
        s.get<QRadioButton>("optmonthly")->click();
        auto* days = s.get<QComboBox>("cmbMonthly");
        // Item i stands for day i + 1, so index 14 is the 15th. The index of -1 means that no day
        // is chosen until the user picks one.
        QCOMPARE(days->count(), 30);
        QCOMPARE(days->itemText(0), QString("1"));
        QCOMPARE(days->itemText(29), QString("30"));
        QCOMPARE(days->currentIndex(), -1);
    }

    // One OK stores a reminder for each ticked weekday: Monday and Friday give two rows, with the
    // weekdays 2 and 6. The boxes are then cleared, while the text, time and AM/PM stay in place.
    void weeklyAddKeepsTheTextsAndClearsTheWeekdays() {
        Env env;
        Screen s(env);
        s.get<QRadioButton>("optweekly")->click();
        s.fill("Gym", "07:45", 1);
        s.get<QCheckBox>("chkMonday")->setChecked(true);
        s.get<QCheckBox>("chkFriday")->setChecked(true);
        s.get<QPushButton>("CmdOK")->click();
        QVERIFY(env.prompt.shown.empty());
        const WeekdayNames names = LocaleWeekdayNames();
        QCOMPARE(s.rows().size(), 2);
        // Weekday names depend on the locale, so the first row is compared with the name looked up
        // at run time and the second by its ending alone.
        QVERIFY(s.rows()[0].startsWith(" " + QString::fromStdString(names[1])));
        QVERIFY(s.rows()[1].endsWith("07:45 PM\tGym"));
        QVERIFY(!s.get<QCheckBox>("chkMonday")->isChecked());
        QVERIFY(!s.get<QCheckBox>("chkFriday")->isChecked());
        QCOMPARE(s.get<QPlainTextEdit>("txtreminder")->toPlainText(), QString("Gym"));
        QCOMPARE(s.get<QLineEdit>("MaskEdBox3")->text(), QString("07:45"));
        QCOMPARE(s.get<QComboBox>("cmbReminderAMPM")->currentText(), QString("PM"));
        QCOMPARE(test::rows(env.db(), "SELECT rweekday FROM reminderweek ORDER BY reminderno"),
                 (std::vector<test::Row>{{"2"}, {"6"}}));
    }

    void refusedTimeShowsTheZeroFilledBoxAndTakesTheFocus() {
        Env env;
        Screen s(env);
        // A widget can have the keyboard focus only in the active window, so without this the
        // hasFocus() checks below would fail.
        s.screen->activateWindow();
        auto* time = s.get<QLineEdit>("MaskEdBox3");
        // The text and AM are filled in, which leaves the time as the one thing to refuse.
        s.fill("Call", "", 0);
        // Positions 0 and 1 are the hour, 2 is the colon, and 3 and 4 are the minutes. Typing at 0
        // and 3 leaves a blank after each digit, and the refusal fills those with zeros: 9_:3_
        // becomes 90:30.
        time->setCursorPosition(0);
        QTest::keyClicks(time, "9");
        time->setCursorPosition(3);
        QTest::keyClicks(time, "3");
        QCOMPARE(time->displayText(), QString("9_:3_"));
        QTest::keyClick(time, Qt::Key_Return);
        QCOMPARE(env.prompt.lastText(), std::string("Invalid form.  Please enter hh :mm."));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Critical);
        QCOMPARE(time->displayText(), QString("90:30"));
        // Focus may arrive only after events have been handled, so QTRY_VERIFY keeps trying for a
        // while instead of looking once.
        QTRY_VERIFY(time->hasFocus());
        QCOMPARE(test::countRows(env.db(), "remindersingle"), 0);

        // The box still holds the refused 90:30, yet the last prompt is about AM/PM: with both
        // wrong, the missing half of the day is what the user is told.
        s.get<QComboBox>("cmbReminderAMPM")->setCurrentIndex(-1);
        s.get<QPushButton>("CmdOK")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Please select AM/PM."));
        QTRY_VERIFY(s.get<QComboBox>("cmbReminderAMPM")->hasFocus());
    }

    void chosenRowFillsTheFieldsAndDeleteAsksFirst() {
        Env env;
        env.seed.annualReminder(1, "Mum", "03", 5, "08:00 AM", "Flowers");
        // Bob's reminder is stored between Ann's two, so a row's place in the list differs from
        // its reminder number: Tax is the second row but the third reminder stored.
        env.seed.annualReminder(2, "Bob's", "04", 1, "08:00 AM");
        env.seed.annualReminder(1, "Tax", "04", 15, "09:00 PM");
        Screen s(env);
        s.get<QRadioButton>("optyearly")->click();
        QCOMPARE(s.rows(), (QStringList{" 03 5\t\t08:00 AM\tMum", " 04 15\t\t09:00 PM\tTax"}));

        s.get<QPushButton>("cmddelete")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Please select the Reminder from the list."));

        s.clickRow(0);
        QCOMPARE(s.get<QPlainTextEdit>("txtreminder")->toPlainText(), QString("Mum"));
        QCOMPARE(s.get<QPlainTextEdit>("txtnote")->toPlainText(), QString("Flowers"));
        // An annual reminder has no year of its own, so the date box shows 5 March in the year of
        // the test clock, 2026.
        QCOMPARE(s.get<QDateEdit>("MaskEdBox4")->date(), QDate(2026, 3, 5));
        QCOMPARE(s.get<QLineEdit>("MaskEdBox3")->text(), QString("08:00"));
        QCOMPARE(s.get<QComboBox>("cmbReminderAMPM")->currentText(), QString("AM"));

        // The answer is set before the click because the question is asked during it. A no must
        // leave both rows in the list; the yes further down removes the chosen one.
        env.prompt.answers = {false};
        s.get<QPushButton>("cmddelete")->click();
        QCOMPARE(env.prompt.shown.back().text, std::string("               Are you sure ?"));
        QCOMPARE(env.prompt.shown.back().title, std::string("Kelvane"));
        QCOMPARE(s.rows().size(), 2);

        env.prompt.answers = {true};
        s.get<QPushButton>("cmddelete")->click();
        QCOMPARE(s.rows(), QStringList{" 04 15\t\t09:00 PM\tTax"});
        // Three were stored and one deleted. The two left are Tax and Bob's, so the other user's
        // reminder was not touched.
        QCOMPARE(test::countRows(env.db(), "reminderannual"), 2);
    }

    void aLongListIsChosenFromByKeyboard() {
        Env env;
        {
            // One transaction for the 3000 rows saves a commit per row. The block ends it before
            // the screen opens and reads the list.
            Transaction writing = env.db().transaction();
            for (int day = 1; day <= 3000; ++day)
                env.seed.singleReminder(1, "Call " + std::to_string(day), "2026/01/01", "09:00 AM",
                                        "note " + std::to_string(day));
            writing.commit();
        }
        Screen s(env);
        QCOMPARE(s.rows().size(), 3000);
        QCOMPARE(s.rows().back(), QString(" 2026/01/01\t09:00 AM\tCall 3000"));
        QListView* list = s.list();
        // The click makes row 0 the current one and gives the keys below a known place to start
        // from.
        s.clickRow(0);
        QCOMPARE(s.get<QPlainTextEdit>("txtreminder")->toPlainText(), QString("Call 1"));
        // A move by the keys chooses the reminder as a click does.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(s.get<QPlainTextEdit>("txtnote")->toPlainText(), QString("note 2"));
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentIndex().row(), 2999);
        QCOMPARE(s.get<QPlainTextEdit>("txtreminder")->toPlainText(), QString("Call 3000"));
        // The reminder deleted must be the one reached with End, not the one clicked earlier, so
        // the checks below look for Call 3000 by its text as well as counting the rows.
        env.prompt.answers = {true};
        s.get<QPushButton>("cmddelete")->click();
        QCOMPARE(s.rows().size(), 2999);
        QCOMPARE(test::countRows(env.db(), "remindersingle"), 2999);
        QVERIFY(!s.rows().contains(QString(" 2026/01/01\t09:00 AM\tCall 3000")));
    }

    void dailyDatesCountTheirDaysAndRefuseAnEarlyEnd() {
        Env env;
        Screen s(env);
        s.get<QRadioButton>("OptDaily")->click();
        auto* start = s.get<QDateEdit>("MaskEdBox4");
        auto* end = s.get<QDateEdit>("MaskEdBox5");
        start->setDate(QDate(2024, 3, 1));
        end->setDate(QDate(2024, 3, 5));
        // Both the first and the last day count: 1 to 5 March is 5 days, not the difference of 4.
        QCOMPARE(s.get<QLineEdit>("TxtDays")->text(), QString("5"));

        end->setDate(QDate(2024, 2, 28));
        // Return in the end date sets off the check. The refused date stays in the box for the
        // user to correct.
        QTest::keyClick(end, Qt::Key_Return);
        QCOMPARE(env.prompt.lastText(),
                 std::string("Invalid Date.  End Date should be later or equal to Start Date."));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Critical);
        QCOMPARE(end->date(), QDate(2024, 2, 28));

        s.fill("Pills", "09:30", 0);
        s.get<QPushButton>("CmdOK")->click();
        // The first prompt came from Return and the second from OK, so OK checks the dates again
        // and stores nothing while the end is before the start.
        QCOMPARE(env.prompt.shown.size(), std::size_t(2));
        QCOMPARE(test::countRows(env.db(), "reminderDaily"), 0);
    }

    void remindLaterFillsTextNotesTodayAndNow() {
        Env env;
        // Set before the screen is made, so that any reading of the clock gives this time.
        // 14:07:30 has to appear as 02:07 with PM: twelve-hour form, zero in front, seconds
        // dropped.
        env.clock.time = ClockTime{14, 7, 30};
        Screen s(env);
        s.get<QRadioButton>("OptDaily")->click();
        s.screen->setAgain("Dentist", "Bring the card");
        QCOMPARE(s.get<QPlainTextEdit>("txtreminder")->toPlainText(), QString("Dentist"));
        QCOMPARE(s.get<QPlainTextEdit>("txtnote")->toPlainText(), QString("Bring the card"));
        QCOMPARE(s.get<QDateEdit>("MaskEdBox4")->date(), QDate(2026, 12, 15));
        QCOMPARE(s.get<QLineEdit>("MaskEdBox3")->text(), QString("02:07"));
        QCOMPARE(s.get<QComboBox>("cmbReminderAMPM")->currentText(), QString("PM"));
    }

    void monthlyNeedsADayAndOkAlwaysAdds() {
        Env env;
        Screen s(env);
        s.screen->activateWindow();
        s.get<QRadioButton>("optmonthly")->click();
        s.fill("Rent", "09:30", 0);
        s.get<QPushButton>("CmdOK")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Please select the month day."));
        // The refusal leaves the text, time and AM/PM as they were, so choosing a day is enough
        // for the next OK to succeed.
        QTRY_VERIFY(s.get<QComboBox>("cmbMonthly")->hasFocus());

        s.get<QComboBox>("cmbMonthly")->setCurrentIndex(14);
        s.get<QPushButton>("CmdOK")->click();
        QCOMPARE(s.rows(), QStringList{" 15\t\t09:30 AM\tRent"});

        // A chosen reminder fills the fields; OK adds another and leaves it as it was.
        s.clickRow(0);
        s.get<QPlainTextEdit>("txtnote")->setPlainText("Transfer");
        s.get<QPushButton>("CmdOK")->click();
        QCOMPARE(s.rows(), (QStringList{" 15\t\t09:30 AM\tRent", " 15\t\t09:30 AM\tRent"}));
        // The two list rows look the same, so the notes tell them apart: reminder 1 still has
        // none, and the changed note went to the new reminder 2. A save over the chosen one would
        // have left a single row.
        QCOMPARE(test::rows(env.db(), "SELECT reminderno, notes FROM remindermonth ORDER BY reminderno"),
                 (std::vector<test::Row>{{"1", ""}, {"2", "Transfer"}}));
        QCOMPARE(env.prompt.shown.size(), std::size_t(1));
    }

    void reminderMenuOpensTheScreen() {
        // Starts from the main window instead of making the screen directly, so that the menu
        // action itself is tested.
        test::Program p;
        MDIForm1* main = p.openMainWindow("Ann");
        QVERIFY(main != nullptr);
        test::child<QAction>(main, "mnuReminder")->trigger();
        QCOMPARE(p.openScreens(), QStringList{"frmReminder"});
        QCOMPARE(main->openScreen(QStringLiteral("frmReminder"))->windowTitle(), QString("REMINDER "));
    }

    void lateTasksOpenOverTheScreen() {
        Env env;
        Screen s(env);
        // Has to be set up before the click: a modal dialog runs its own event loop, and the click
        // would not return until something closed it.
        auto late = test::answerModal<QDialog>(screen::LateTasks, [](QDialog& w) { w.accept(); });
        s.get<QPushButton>("cmdlatetask")->click();
        QVERIFY(late->answered());
    }

    void navigationButtons() {
        Env env;
        // Starts at a value other than 0, so that the 0 checked at the end proves a reset during
        // the navigation.
        env.state.HomeOptionKind = 2;
        Screen s(env);
        s.get<QPushButton>("cmdhome")->click();
        s.get<QPushButton>("cmdschedule")->click();
        QCOMPARE(env.navigator.shown, (std::vector<std::string>{screen::UserHome, screen::Schedule}));
        QCOMPARE(env.state.HomeOptionKind, 0);
    }
};

OSTREL_UI_TEST(ReminderScreenTest)

#include "frmreminder_uitest.moc"
