// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/caldavpublish.hpp"
#include "schedules/curlhttp.hpp"
#include "schedules/frmpublishcalendar.hpp"
#include "schedules/qtcaldavpublisher.hpp"
#include "shell/frmmenu.hpp"
#include "shell/mdiform1.hpp"
#include "shell/screennames.hpp"
#include "support/program.hpp"
#include "support/radicale.hpp"
#include "support/seed.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include <fstream>
#include <iterator>

using namespace ostrel;

namespace {

// Every Qt log line of the test, to look for the password in.
QStringList* g_log = nullptr;
// Takes the place of Qt's own message handler while it is installed, so the lines go into the list
// instead of being printed. The message type and context are dropped because the tests search only
// the text. With g_log null the line is thrown away.
void KeepLog(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (g_log != nullptr)
        g_log->append(text);
}

// Whether any file below the folder holds the text.
bool AnyFileHolds(const std::filesystem::path& folder, const std::string& text) {
    // The walk goes into subfolders too, so a copy of the text deep below the folder is found as
    // well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        // Binary mode and a string that keeps its own length let the search run over line ends and
        // zero bytes, so a database file is searched to its end like a text file.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// The program with Ann chosen, her plan of two events (a task part and a
// reminder) and a Radicale server with a calendar of its own user's.
struct PublishEnv {
    // The order of the members matters: they are destroyed from the bottom up, so the publisher
    // goes first, then the program whose services and menu it was given, and the server last.
    test::Radicale server;
    std::string calendar;
    test::Program program;
    Key ann = 0;
    Key shed = 0;
    std::unique_ptr<CalendarPublisher> publisher;
    // Counts how often the publisher wanted a password from the user.
    int asked = 0;

    PublishEnv() {
        // The first line printed by the helper client is the address of the new calendar. at(0)
        // throws when nothing was printed, so no test goes on without a calendar.
        calendar = server.client("make", server.principal(), {"work"}).lines.at(0);
        if (!program.start())
            QTest::qFail("the program did not start", __FILE__, __LINE__);
        program.services().session.OpenDatabase();
        test::Seed seed(program.db());
        ann = seed.user("Ann");
        shed = seed.project(ann, "Shed", "2026/12/15", "2027/01/31");
        seed.finalTask(ann, shed, seed.root(shed), "Plan", "1:0", 1);
        // Weekdays count from Sunday as 1, so this is Tuesday. Both named hours belong to the
        // frame, which therefore lasts two hours; Plan needs one of them.
        seed.weeklyFrame(ann, shed, 0, {"3", "09 AM", "10 AM"});
        seed.singleReminder(ann, "Dentist", "2026/12/16", "09:30 AM");
        program.choose(test::Program::Open);
        auto* users = test::child<QComboBox>(program.main(), "cmbuser");
        users->setCurrentIndex(users->findText("Ann"));
        test::child<QPushButton>(program.main(), "cmdgo")->click();

        // The path is copied into the factory below, which therefore holds its own string whenever
        // it is called.
        const std::string ca = server.caFile();
        publisher = std::make_unique<CalendarPublisher>(
            program.services(),
            [ca] {
                return MakeCurlHttp(CurlOptions{ca, 10});
            },
            nullptr, &program.menu());
        // Delays and password callback are set before start(), so the first round already works
        // with them. The short delays let several rounds pass within the time limits of the tests.
        publisher->setDelays(100, 100, 200);
        // Counts the request and gives no password, as a user who cancels would. No window opens
        // that a test would have to close.
        publisher->setAskPassword([this](const CaldavAccount&) {
            ++asked;
            return std::nullopt;
        });
        publisher->start();
    }

    // Fills the publishing window from the Options menu and presses its button.
    void publishWindow(const QString& address, const QString& password, const char* button = "cmdok") {
        // The answer has to be prepared before the action is triggered, because the modal window
        // holds trigger() until it is closed. The lambda runs during that call, so it may refer to
        // the arguments.
        auto answer = test::answerModal<QDialog>(screen::PublishCalendar, [&](QDialog& window) {
            test::child<QLineEdit>(window, "txtaddress")->setText(address);
            test::child<QLineEdit>(window, "txtcaluser")->setText(QString::fromLatin1(test::Radicale::User));
            test::child<QLineEdit>(window, "txtcalpassword")->setText(password);
            test::child<QPushButton>(window, button)->click();
        });
        test::child<QAction>(program.main(), "mnuPublishCalendar")->trigger();
        // Fails when the menu item opened no publishing window, which would otherwise show up
        // later as a puzzling timeout.
        QVERIFY(answer->answered());
    }

    void addTask(const std::string& name) {
        // Writes straight into the database and tells the publisher nothing, so a test that sees
        // the new task on the server has shown that the publisher notices changes by itself. Rank
        // 2 puts it behind Plan.
        test::Seed seed(program.db());
        seed.finalTask(ann, shed, seed.root(shed), name, "1:0", 2);
    }

    // Asks the server through a separate client, so the tests compare what really arrived and not
    // what the publisher believes it sent.
    std::vector<std::string> events() { return server.client("events", calendar).lines; }
    QString status() { return QString::fromStdString(publisher->statusLine(ann)); }
    int messages() const {
        int count = 0;
        // Questions are left out, so the confirmation asked before publishing is stopped does not
        // count as a message.
        for (const auto& shown : program.prompt.shown)
            count += shown.question ? 0 : 1;
        return count;
    }
};

} // namespace

// Each test but the first builds its own PublishEnv, fills the publishing window or saves an
// account directly, and then looks at three places: the status line, the recorded prompts and the
// server. Publishing goes on in the background, so results are awaited with the QTRY macros, which
// keep the event loop running; a plain check right after the window closes would come too early.
class PublishCalendarTest : public QObject {
    Q_OBJECT

private slots:
    void thePasswordWindowShowsTheStoredNameAndAddressAsTheyAre() {
        // The address holds %2 and the name %1. Filling in the text one argument after the other
        // would replace such a marker inside a value already put in, so both must come out
        // unchanged.
        const CaldavAccount account{"https://cal.example.org/<b>%2</b>/", "<i>ann</i> &amp; %1", {}};
        const std::unique_ptr<QInputDialog> dialog = MakePasswordDialog(account);
        QCOMPARE(dialog->textEchoMode(), QLineEdit::Password);
        // Without this flag the test would pass on a dialog that has no label with text.
        bool found = false;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            found = true;
            // Under its default format a label guesses whether its text is markup and would show
            // the name in italics with its tags gone.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->text(), QStringLiteral("Password of <i>ann</i> &amp; %1 on the calendar server "
                                                   "https://cal.example.org/<b>%2</b>/:"));
        }
        QVERIFY(found);
    }

    void publishesTheChosenUsersPlanAndFollowsItsChanges() {
        QStringList log;
        g_log = &log;
        // Installed before the program is created, so lines logged while it starts are searched
        // too.
        const QtMessageHandler before = qInstallMessageHandler(KeepLog);
        {
            PublishEnv env;
            QVERIFY(env.status().isEmpty()); // nobody publishes yet
            auto* item = test::child<QAction>(env.program.main(), "mnuPublishCalendar");
            QCOMPARE(item->text(), QStringLiteral("Publish to calendar…"));
            QVERIFY(item->isEnabled());
            // This event is the user's own. It must be counted beside the published ones and still
            // be there after publishing is stopped.
            env.server.client("add", env.calendar, {"own-1", "My own"});

            env.program.clock.time = {14, 5, 0}; // the line tells the program's time, 12-hour
            env.publishWindow(QString::fromStdString(env.server.principal()),
                              QString::fromLatin1(test::Radicale::Password));
            QTRY_VERIFY_WITH_TIMEOUT(env.status().startsWith("Calendar published at"), 20000);
            QCOMPARE(env.status(), QStringLiteral("Calendar published at 02:05 PM."));
            // The user's own event, the part of Plan and the Dentist reminder.
            QCOMPARE(env.events().size(), 3u);
            // The window was given the address of the user, not of the calendar, so the publisher
            // has found the calendar and stored its address.
            QCOMPARE(ReadCaldavAccount(env.program.db(), env.ann)->calendar, env.calendar);
            // The main window's status line says it too.
            QCOMPARE(env.program.main()->statusBar()->currentMessage(), env.status());

            // A change of the plan is sent shortly after, without a word.
            env.addTask("Walls");
            QTRY_VERIFY_WITH_TIMEOUT(env.events().size() == 4u, 20000);

            // Known: the window does not show it and keeps it when left empty.
            auto answer = test::answerModal<QDialog>(screen::PublishCalendar, [](QDialog& window) {
                auto* password = test::child<QLineEdit>(window, "txtcalpassword");
                QVERIFY(password->text().isEmpty());
                QCOMPARE(password->echoMode(), QLineEdit::Password);
                QCOMPARE(password->placeholderText(), QStringLiteral("(kept)"));
                QVERIFY(test::child<QPushButton>(window, "cmdstop")->isEnabled());
                QVERIFY(test::child<QLabel>(window, "lblstatus")->text().startsWith("Calendar published"));
                // Closes the window without saving, so the stored account stays as it is for the
                // next step.
                window.reject();
            });
            item->trigger();
            QVERIFY(answer->answered());

            // Stopped: Ostrel's events leave the calendar, the user's own stays.
            env.program.prompt.answers.push_back(true);
            // The answer queued above confirms the question that cmdstop asks.
            env.publishWindow({}, {}, "cmdstop");
            // The account disappears last: once it is gone, the published events must already have
            // left the server, as the next check does not wait.
            QTRY_VERIFY_WITH_TIMEOUT(!ReadCaldavAccount(env.program.db(), env.ann), 20000);
            QCOMPARE(env.events().size(), 1u);
            QVERIFY(env.events().at(0).starts_with("own-1|"));
            QCOMPARE(env.messages(), 0);
            QCOMPARE(env.asked, 0);

            // Nothing of the password is kept in the settings, the database or any file.
            QVERIFY(!AnyFileHolds(env.program.dir.path(), test::Radicale::Password));
            for (const auto& shown : env.program.prompt.shown)
                QVERIFY(shown.text.find(test::Radicale::Password) == std::string::npos);
        }
        qInstallMessageHandler(before);
        g_log = nullptr;
        // Looked at after the block, when the program and publisher are gone, so lines logged
        // while they close are included.
        QVERIFY(!log.join('\n').contains(QString::fromLatin1(test::Radicale::Password)));
    }

    void aWrongPasswordIsOneNoticeAndAnAwayServerAQuietLine() {
        PublishEnv env;
        env.publishWindow(QString::fromStdString(env.calendar), QStringLiteral("not-it"));
        QTRY_COMPARE_WITH_TIMEOUT(env.messages(), 1, 20000);
        QCOMPARE(
            env.program.prompt.lastText(),
            "The calendar server at " + env.calendar +
                " did not accept the user name and password. Enter them again under Options › Publish to "
                "calendar….");
        QVERIFY(env.status().startsWith("Publishing stopped"));
        // Further changes do not tell it again.
        const int rounds = env.publisher->rounds();
        env.addTask("Walls");
        QTRY_VERIFY_WITH_TIMEOUT(env.publisher->rounds() > rounds && !env.publisher->busy(), 20000);
        QCOMPARE(env.messages(), 1);
        QVERIFY(env.events().empty());

        // The right password, while the server is away: a status line, no message.
        env.server.stop();
        env.publishWindow(QString::fromStdString(env.calendar),
                          QString::fromLatin1(test::Radicale::Password));
        QTRY_VERIFY_WITH_TIMEOUT(env.status().startsWith("Calendar not reached"), 20000);
        QCOMPARE(env.messages(), 1);
        // Back: what waited is sent at the next try.
        env.server.start();
        // Nothing is pressed or changed here; the publisher has to try again by itself.
        QTRY_VERIFY_WITH_TIMEOUT(env.status().startsWith("Calendar published at"), 20000);
        // Plan, Walls and Dentist. Walls was added while the password was refused, so it has
        // waited since then.
        QCOMPARE(env.events().size(), 3u);
        QCOMPARE(env.messages(), 1);
        QCOMPARE(env.asked, 0);
    }

    void aMissingCalendarIsOneNotice() {
        PublishEnv env;
        // User name and password are right, so the notice can come only from the address, which
        // leads to no calendar.
        env.publishWindow(
            QString::fromStdString(env.server.origin() + "/" + test::Radicale::User + "/nothing/"),
            QString::fromLatin1(test::Radicale::Password));
        QTRY_COMPARE_WITH_TIMEOUT(env.messages(), 1, 20000);
        QVERIFY(env.program.prompt.lastText().starts_with("No calendar for events was found at "));
        const int rounds = env.publisher->rounds();
        env.addTask("Walls");
        QTRY_VERIFY_WITH_TIMEOUT(env.publisher->rounds() > rounds && !env.publisher->busy(), 20000);
        QCOMPARE(env.messages(), 1);
    }

    void theWindowRefusesAnAddressWithoutEncryption() {
        PublishEnv env;
        env.publishWindow(QStringLiteral("http://cloud.example.org/dav/"), QStringLiteral("pw"));
        QCOMPARE(
            env.program.prompt.lastText(),
            std::string("The calendar's address must begin with https:// (http:// only for a server on this "
                        "computer) and hold no user name or password."));
        // The refusal comes before anything is stored.
        QVERIFY(!ReadCaldavAccount(env.program.db(), env.ann));
    }

    void withoutAKeptPasswordItIsAskedOncePerSession() {
        PublishEnv env;
        // The account is written directly, with its calendar known and its password left out,
        // because the publishing window is not what is tested here.
        SaveCaldavAccount(env.program.db(), env.ann, {env.calendar, test::Radicale::User, {}});
        env.publisher->accountSaved(env.ann, {}); // no password typed, none kept
        QTRY_COMPARE_WITH_TIMEOUT(env.asked, 1, 5000);
        QTRY_VERIFY(env.status().contains("waits for its password"));
        const int rounds = env.publisher->rounds();
        env.addTask("Walls");
        QTRY_VERIFY_WITH_TIMEOUT(env.publisher->rounds() > rounds && !env.publisher->busy(), 20000);
        // The first request got no password. The round after the change must not ask again, and
        // without a password nothing reaches the server.
        QCOMPARE(env.asked, 1);
        QVERIFY(env.events().empty());
    }
};

// The moc file included below belongs to a Q_OBJECT class defined in a .cpp file. Qt Test finds
// the private slots through it and runs them as tests.
OSTREL_UI_TEST(PublishCalendarTest)
#include "frmpublishcalendar_uitest.moc"
