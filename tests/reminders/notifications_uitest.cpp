// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/frmrem.hpp"
#include "reminders/qtalerts.hpp"
#include "shell/qtnotifications.hpp"
#include "support/privatebus.hpp"
#include "support/program.hpp"
#include "support/seed.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace ostrel;
using test::child;

namespace {

// A notification service of the test's own on the private bus: it records
// what it is asked and sends the signals a desktop's service sends.
class StandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString appName;
        uint replaces;
        QString icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
        uint id; // the number the service gave it
    };

    explicit StandInNotifications(const test::PrivateBus& bus)
        : m_bus(bus.connect(QStringLiteral("stand-in"))) {
        if (!m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                  QDBusConnection::ExportAllSlots) ||
            !m_bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
            QTest::qFail("the stand-in service could not take its name", __FILE__, __LINE__);
    }
    ~StandInNotifications() override {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    // The user clicked a button of the notice (or the notice itself: "default").
    void invoke(uint id, const QString& action) { signal("ActionInvoked", {id, action}); }
    // The user dismissed it.
    void dismiss(uint id) { signal("NotificationClosed", {id, 2u}); }

    QList<Call> calls;
    QList<uint> withdrawn;

public slots:
    uint Notify(const QString& appName, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
        const uint id = replaces != 0 ? replaces : ++m_last;
        calls << Call{appName, replaces, icon, summary, body, actions, hints, timeout, id};
        return id;
    }
    void CloseNotification(uint id) {
        withdrawn << id;
        signal("NotificationClosed", {id, 3u});
    }

private:
    void signal(const char* name, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                          QStringLiteral("org.freedesktop.Notifications"),
                                                          QString::fromLatin1(name));
        message.setArguments(arguments);
        m_bus.send(message);
    }

    QDBusConnection m_bus;
    uint m_last = 40;
};

// The program with Ann chosen and no tray, on a private bus with the stand-in
// service, on Tuesday 2026/12/15.
struct Desktop {
    test::PrivateBus bus;
    StandInNotifications service{bus};
    test::Program p;
    MDIForm1* main = p.openMainWindow("Ann");
    test::Seed seed{p.db()};
    Key ann = p.services().state.CurrentUserNo;
    DBusNotifications notifications{bus.connect(QStringLiteral("ostrel"))};
    ReminderAlerts alerts{p.services(), &p.menu(), &notifications};

    void checkAt(int hour, int minute) {
        p.clock.time = ClockTime{hour, minute, 0};
        alerts.check();
    }
    // Raises the reminder and waits until the service has the notice and the program its number.
    frmrem* raise(int hour, int minute) {
        const qsizetype before = service.calls.size();
        QSignalSpy shown(&notifications, &Notifications::shown);
        checkAt(hour, minute);
        if (!QTest::qWaitFor([&] { return service.calls.size() > before && shown.count() > 0; }, 10000))
            QTest::qFail("no notice reached the service", __FILE__, __LINE__);
        return alerts.alertWindow();
    }
    uint lastId() const { return service.calls.last().id; }
};

QStringList listed(frmrem* window) {
    QStringList texts;
    auto* grid = child<QTableWidget>(window, "MSFlexGrid1");
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QTableWidgetItem* item = grid->item(row, 0))
            texts << item->text();
    return texts;
}

} // namespace

class DesktopNotificationsTest : public QObject {
    Q_OBJECT

private slots:
    void anAlertIsToldToTheServiceAsTheWindowShowsIt() {
        Desktop d;
        QVERIFY(!d.p.menu().hasTray());
        d.seed.singleReminder(d.ann, "Tea & <cake>", "2026/12/15", "09:30 AM", "Bring the card");
        frmrem* window = d.raise(9, 30);
        QVERIFY(window != nullptr);
        QCOMPARE(listed(window), QStringList{"Tea & <cake>"});

        QCOMPARE(d.service.calls.size(), 1);
        const StandInNotifications::Call& call = d.service.calls.first();
        QCOMPARE(call.appName, QString("Ostrel"));
        QCOMPARE(call.replaces, 0u);
        QCOMPARE(call.icon, QString("ostrel"));
        QCOMPARE(call.summary, QString("REMINDER 09:30 AM"));
        // Services may read the body as markup: the stored text stays text.
        QCOMPARE(call.body, QString::fromUtf8("09:30 AM  Tea &amp; &lt;cake&gt; \u2014 Bring the card"));
        QCOMPARE(call.actions,
                 (QStringList{"default", "REMINDER MESSAGE", "later", "Remind Me Later", "ok", "OK"}));
        QCOMPARE(call.hints.value("desktop-entry").toString(), QString("org.ostrel.Ostrel"));
        // It stays, as the window does, until it is answered.
        QCOMPARE(call.timeout, 0);
        QVERIFY(d.p.prompt.shown.empty());
    }

    void oneNoticeFollowsTheWindowUntilItIsAnswered() {
        Desktop d;
        d.seed.singleReminder(d.ann, "Dentist", "2026/12/15", "09:30 AM");
        d.seed.weeklyReminder(d.ann, "Stand-up", "3", "09:31 AM", "Room 4"); // Tuesday
        d.seed.singleReminder(d.ann, "Lunch", "2026/12/15", "09:32 AM");
        frmrem* window = d.raise(9, 30);
        const uint first = d.lastId();

        // What falls due while the window is open takes the notice's place.
        QCOMPARE(d.raise(9, 31), window);
        QCOMPARE(d.service.calls.last().replaces, first);
        QCOMPARE(d.service.calls.last().summary, QString("REMINDER 09:31 AM"));
        QCOMPARE(d.service.calls.last().body,
                 QString::fromUtf8("09:30 AM  Dentist\n09:31 AM  Stand-up \u2014 Room 4"));

        // Dismissed on the desktop, it is not withdrawn later; the next reminder gets a new one.
        QSignalSpy closed(&d.notifications, &Notifications::closed);
        d.service.dismiss(first);
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(d.raise(9, 32), window);
        QCOMPARE(d.service.calls.last().replaces, 0u);
        QCOMPARE(d.service.calls.last().body.count('\n'), 2);
        const uint second = d.lastId();
        QVERIFY(second != first);

        // Answered in the window, the notice is taken away.
        child<QPushButton>(window, "CmdOK")->click();
        QTRY_VERIFY(d.alerts.alertWindow() == nullptr);
        QTRY_COMPARE(d.service.withdrawn, QList<uint>{second});
    }

    void theNoticesButtonsAnswerTheAlert_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("click on the notice") << "default";
        QTest::newRow("Remind Me Later") << "later";
        QTest::newRow("OK") << "ok";
    }
    void theNoticesButtonsAnswerTheAlert() {
        QFETCH(QString, action);
        Desktop d;
        d.seed.singleReminder(d.ann, "Dentist", "2026/12/15", "09:30 AM", "Card");
        frmrem* window = d.raise(9, 30);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showMinimized();
        d.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.main));
        // A notice of another program, with a number of its own, is not ours to answer.
        d.service.invoke(d.lastId() + 7, "ok");
        d.service.invoke(d.lastId(), action);

        if (action == "default") {
            QTRY_VERIFY(window->isVisible() && !window->isMinimized());
            QTRY_COMPARE(QApplication::activeWindow(), window);
            QCOMPARE(d.alerts.alertWindow(), window);
        } else {
            QTRY_VERIFY(d.alerts.alertWindow() == nullptr);
            if (action == "later") {
                // As the window's button: the reminder screen is filled in to set it again.
                QCOMPARE(d.p.openScreens(), (QStringList{"frmReminder", "frmuserhome"}));
                QWidget* screen = d.main->openScreen(QStringLiteral("frmReminder"));
                QCOMPARE(child<QPlainTextEdit>(screen, "txtreminder")->toPlainText(), QString("Dentist"));
                QCOMPARE(child<QPlainTextEdit>(screen, "txtnote")->toPlainText(), QString("Card"));
                QCOMPARE(child<QLineEdit>(screen, "MaskEdBox3")->text(), QString("09:30"));
            } else {
                QCOMPARE(d.p.openScreens(), QStringList{"frmuserhome"});
            }
        }
    }

    void withoutAServiceTheAlertStillComes_data() {
        QTest::addColumn<bool>("bus");
        QTest::newRow("no session bus") << false;
        QTest::newRow("nobody owns the name") << true;
    }
    void withoutAServiceTheAlertStillComes() {
        QFETCH(bool, bus);
        test::PrivateBus privateBus;
        test::Program p;
        QVERIFY(p.openMainWindow("Ann") != nullptr);
        test::Seed(p.db()).singleReminder(p.services().state.CurrentUserNo, "Dentist", "2026/12/15",
                                          "09:30 AM");
        const QString nowhere =
            QStringLiteral("unix:path=") + QString::fromStdString((p.dir / "no-bus-here").string());
        DBusNotifications notifications{
            bus ? privateBus.connect(QStringLiteral("ostrel"))
                : QDBusConnection::connectToBus(nowhere, QStringLiteral("nowhere"))};
        QSignalSpy failed(&notifications, &Notifications::failed);
        ReminderAlerts alerts(p.services(), &p.menu(), &notifications);
        p.clock.time = ClockTime{9, 30, 0};
        alerts.check();
        QVERIFY(alerts.alertWindow() != nullptr);
        QVERIFY(alerts.alertWindow()->isVisible());
        QCOMPARE(listed(alerts.alertWindow()), QStringList{"Dentist"});
        if (bus)
            QTRY_COMPARE(failed.count(), 1);
        QVERIFY(p.prompt.shown.empty());
        child<QPushButton>(alerts.alertWindow(), "CmdOK")->click();
        QTRY_VERIFY(alerts.alertWindow() == nullptr);
        QVERIFY(p.prompt.shown.empty());
    }
};

OSTREL_UI_TEST(DesktopNotificationsTest)
#include "notifications_uitest.moc"
