#include "reminders/frmrem.hpp"
#include "reminders/qtalerts.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/ui_registry.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace ostrel;

namespace {

// A user with reminders on Tuesday 2026/12/15, and the alert check over them.
struct Env : test::ScreenEnv {
    test::Seed seed{db()};
    ReminderAlerts alerts{services};
    std::vector<std::pair<std::string, std::string>> setAgain;

    Env() {
        seed.user("Ann");
        seed.user("Bob");
        state.CurrentUserNo = 1;
        alerts.remindLater = [this](const std::string& text, const std::string& notes) {
            setAgain.emplace_back(text, notes);
        };
    }
    ~Env() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("frmrem"))
                delete window;
    }

    void checkAt(int hour, int minute, int second = 0) {
        clock.time = ClockTime{hour, minute, second};
        alerts.check();
    }
    // The alert windows on screen.
    int openAlerts() const {
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("frmrem") && window->isVisible())
                ++open;
        return open;
    }
    QStringList listed(int column = 0) {
        QStringList texts;
        frmrem* window = alerts.alertWindow();
        if (window == nullptr)
            return texts;
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
        for (int row = 0; row < grid->rowCount(); ++row)
            if (QTableWidgetItem* item = grid->item(row, column))
                texts << item->text();
        return texts;
    }
    QString box(const char* name) {
        return alerts.alertWindow()->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
};

} // namespace

class ReminderAlertsTest : public QObject {
    Q_OBJECT

private slots:
    void raisedOnceInItsMinute() {
        Env env;
        env.seed.singleReminder(1, "Dentist", "2026/12/15", "09:30 AM", "Bring the card");
        env.checkAt(9, 29);
        QCOMPARE(env.openAlerts(), 0);

        env.checkAt(9, 30);
        QCOMPARE(env.openAlerts(), 1);
        frmrem* first = env.alerts.alertWindow();
        QVERIFY(first != nullptr);
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QString("REMINDER MESSAGE"));
        QCOMPARE(env.listed(), QStringList{"Dentist"});
        QCOMPARE(env.listed(1), QStringList{"Bring the card"});

        // The old timers closed the alert and raised it again 45 seconds later.
        env.checkAt(9, 30, 45);
        QCOMPARE(env.openAlerts(), 1);
        QCOMPARE(env.alerts.alertWindow(), first);
        QCOMPARE(env.listed(), QStringList{"Dentist"});
    }

    void unansweredAlertStaysAndCollectsWhatFallsDue() {
        Env env;
        env.seed.dailyReminder(1, "Pills", "2026/12/01", "2026/12/31", "09:30 AM", "Two");
        env.seed.weeklyReminder(1, "Stand-up", "3", "09:31 AM", "Room 4"); // Tuesday
        env.seed.singleReminder(2, "Bob's", "2026/12/15", "09:31 AM");
        env.checkAt(9, 30);
        frmrem* window = env.alerts.alertWindow();
        env.checkAt(9, 31, 2);
        env.checkAt(9, 32);
        QCOMPARE(env.openAlerts(), 1);
        QCOMPARE(env.alerts.alertWindow(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(env.listed(), (QStringList{"Pills", "Stand-up"}));
        QCOMPARE(env.listed(1), (QStringList{"Two", "Room 4"}));
        QCOMPARE(env.box("txtdate"), QString("2026/12/15"));
        QCOMPARE(env.box("txtday"), QString::fromStdString(LocaleWeekdayNames()[2]));
        QCOMPARE(env.box("txttime"), QString("09:31 AM"));

        window->findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
        QTRY_VERIFY(env.alerts.alertWindow() == nullptr);
        QCOMPARE(env.openAlerts(), 0);
    }

    void minutesMissedTheSameDayAreRaisedLate() {
        Env env;
        env.seed.singleReminder(1, "Half past", "2026/12/15", "09:30 AM");
        env.seed.monthlyReminder(1, "Rent", 15, "09:35 AM");
        env.seed.singleReminder(1, "Later", "2026/12/15", "09:41 AM");
        env.checkAt(9, 29);
        QCOMPARE(env.openAlerts(), 0);
        // The computer slept from 09:29 to 09:40.
        env.checkAt(9, 40);
        QCOMPARE(env.openAlerts(), 1);
        QCOMPARE(env.listed(), (QStringList{"Half past", "Rent"}));
        QCOMPARE(env.box("txttime"), QString("09:35 AM"));
    }

    void nothingWithoutAUserOrForAnotherUser() {
        Env env;
        env.seed.singleReminder(2, "Bob's", "2026/12/15", "09:30 AM");
        env.state.CurrentUserNo = 0;
        env.checkAt(9, 30);
        QCOMPARE(env.openAlerts(), 0);
        env.state.CurrentUserNo = 1;
        env.checkAt(9, 30, 30);
        QCOMPARE(env.openAlerts(), 0);
    }

    void gridGrowsPastFiveEntries() {
        Env env;
        for (int i = 1; i <= 7; ++i)
            env.seed.singleReminder(1, "R" + std::to_string(i), "2026/12/15", "09:30 AM");
        env.checkAt(9, 30);
        auto* grid = env.alerts.alertWindow()->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Reminder"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Notes"));
        QCOMPARE(env.listed().size(), 7);
    }

    void fewEntriesKeepFiveRows() {
        Env env;
        env.seed.singleReminder(1, "One", "2026/12/15", "09:30 AM");
        env.checkAt(9, 30);
        auto* grid = env.alerts.alertWindow()->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
        QCOMPARE(grid->rowCount(), 5);
    }

    void remindMeLaterHandsOverTheFirstReminder() {
        Env env;
        env.seed.dailyReminder(1, "Pills", "2026/12/01", "2026/12/31", "09:30 AM", "Two");
        env.seed.singleReminder(1, "Dentist", "2026/12/15", "09:30 AM", "Card");
        env.checkAt(9, 30);
        env.alerts.alertWindow()->findChild<QPushButton*>(QStringLiteral("cmdRemindLater"))->click();
        QCOMPARE(env.setAgain.size(), std::size_t(1));
        QCOMPARE(env.setAgain[0].first, std::string("Pills"));
        QCOMPARE(env.setAgain[0].second, std::string("Two"));
        QTRY_VERIFY(env.alerts.alertWindow() == nullptr);
    }

    void checkWaitsForTheNextMinute() {
        Env env;
        env.clock.time = ClockTime{9, 29, 45};
        env.alerts.start();
        QVERIFY(env.alerts.timer()->isActive());
        QCOMPARE(env.alerts.timer()->interval(), 15000);
        env.checkAt(9, 30, 1);
        QCOMPARE(env.alerts.timer()->interval(), 59000);
    }
};

OSTREL_UI_TEST(ReminderAlertsTest)

#include "alerts_uitest.moc"
