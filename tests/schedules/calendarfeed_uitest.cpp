// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/calendarfeed.hpp"
#include "schedules/frmcalendarfeed.hpp"
#include "schedules/qtcalendarfeed.hpp"
#include "shell/qttext.hpp"
#include "shell/screennames.hpp"
#include "support/program.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "tasks/taskedit.hpp"
#include "tasks/tasktree.hpp"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

#include <fstream>
#include <sstream>

using namespace ostrel;
using test::child;

namespace {

std::string read(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// The search goes on one character after each hit, so overlapping hits count: "aa" is found twice
// in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Ann's shed on Tuesday 2026/12/15: Plan and Paint in the Wednesday frame 09:00-11:00.
struct ShedPlan {
    Key ann = 0, shed = 0, paint = 0;
    explicit ShedPlan(Database& db) {
        test::Seed seed(db);
        // Ann has to be in the database already; without her there is no number to dereference.
        // Every test adds her before it makes the plan.
        ann = *FindUserNo(db, "Ann");
        shed = seed.project(ann, "Shed", "2026/12/15", "2027/01/31");
        seed.finalTask(ann, shed, seed.root(shed), "Plan", "1:0", 1);
        paint = seed.finalTask(ann, shed, seed.root(shed), "Paint", "0:45", 2);
        // Plan's 1:00 and Paint's 0:45 fit the two hours of one Wednesday, so each task is a
        // single event until a test changes something.
        seed.weeklyFrame(ann, shed, 0, {"4", "09 AM", "10 AM"});
    }
    // Paint's duration changed through the task editor's core, one commit.
    void paintFor(Database& db, int minutes) const {
        // Read anew for every edit, so the record passed on as the one shown holds what the edit
        // before it stored.
        const std::optional<TaskRecord> shown = ReadTask(db, ann, shed, paint);
        // A failed check here leaves this function and not the test that called it; the test runs
        // on but is marked as failed.
        QVERIFY(shown.has_value());
        // The hours are fixed at "0", so callers pass less than 60 minutes.
        const SubtaskEntry entry{"Paint", true, "0", std::to_string(minutes), ""};
        // The callback says yes to any notice, so no question can hold up the save.
        QCOMPARE(SaveSubtask(db, ann, shed, *shown, entry, [](const Notice&) { return true; }), std::nullopt);
    }
};

// The program on Ann's shed, with Ann's feed set to `file` before the start,
// and the feed kept as main() keeps it.
struct FeedProgram {
    test::Program program;
    // Empty until the database is open and Ann is in it, since the plan needs both.
    std::optional<ShedPlan> plan;
    // Declared last and therefore destroyed first, while the program whose services and menu it
    // was given still exists.
    std::unique_ptr<CalendarFeed> feed;

    // The order matters: the database is opened, then Ann added, then her plan seeded, whose user
    // number names the settings group, and the feed is made last. A step that fails returns early
    // and leaves the feed null, which is why the tests check it before anything else.
    explicit FeedProgram(const std::filesystem::path& file) {
        if (!program.start())
            return;
        program.services().session.OpenDatabase();
        QVERIFY(AddUser(program.db(), "Ann") == std::nullopt);
        plan.emplace(program.db());
        QVERIFY(SaveFeedSetting(toStd(program.settingsFile()), FeedSettingsGroup(program.db(), plan->ann),
                                FeedSetting{file, 2}));
        feed = std::make_unique<CalendarFeed>(program.services(), &program.menu());
    }
    // "Open" in the start-up dialog (which opens the database again), then Ann.
    void chooseAnn() {
        program.choose(test::Program::Open);
        QVERIFY(program.main() != nullptr);
        auto* users = child<QComboBox>(program.main(), "cmbuser");
        users->setCurrentIndex(users->findText("Ann"));
        // The feed's first write comes out of this click: a test may count it right after
        // chooseAnn returns, without waiting.
        child<QPushButton>(program.main(), "cmdgo")->click();
    }
    Database& db() { return program.db(); }
    // Looks through every box shown so far for the word "feed" in small letters, so boxes about
    // other things do not count.
    bool toldInABox() const {
        for (const auto& shown : program.prompt.shown)
            if (shown.text.find("feed") != std::string::npos)
                return true;
        return false;
    }
};

} // namespace

// The first test drives the dialog with a feed on bare services; the other two run the whole
// program through FeedProgram. The feed writes at once when a user is chosen or a setting is
// saved, and after a quiet second when the plan changes. The tests follow this through writes(),
// the two timers and the text of the file.
class CalendarFeedTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogKeepsEachUsersFeed() {
        test::ScreenEnv env; // today is Tuesday 2026/12/15
        env.settings.file = (env.dir / "Ostrel.conf").string();
        QVERIFY(AddUser(env.db(), "Ann") == std::nullopt);
        QVERIFY(AddUser(env.db(), "Bob") == std::nullopt);
        const ShedPlan plan(env.db());
        const Key bob = *FindUserNo(env.db(), "Bob");
        env.state.CurrentUserNo = plan.ann;
        // Made before any dialog opens, because the test never hands it the new setting: it has to
        // learn of the dialog's save by itself.
        CalendarFeed feed(env.services);
        feed.userChosen(plan.ann);
        QCOMPARE(feed.writes(), 0); // no feed yet

        {
            frmcalendarfeed window(env.services);
            window.show();
            QCOMPARE(window.windowTitle(), QStringLiteral("Calendar feed"));
            QCOMPARE(child<QLineEdit>(window, "txtuser")->text(), QStringLiteral("Ann"));
            auto* file = child<QLineEdit>(window, "txtfile");
            QCOMPARE(file->text(), QString());
            QCOMPARE(child<QSpinBox>(window, "txtweeks")->value(), CalendarWeeks);
            QVERIFY(!child<QPushButton>(window, "cmdoff")->isEnabled());

            // A name without a folder is refused: the message appears, the window stays open and
            // the stored setting is still the empty one.
            file->setText("plan.ics");
            child<QPushButton>(window, "cmdok")->click();
            QCOMPARE(env.prompt.lastText(),
                     std::string("Please enter the whole path of the file, from \"/\" on."));
            QVERIFY(window.isVisible());
            QCOMPARE(ReadFeedSetting(env.settings.file, FeedSettingsGroup(env.db(), plan.ann)),
                     FeedSetting{});

            // Queued before the click, as the answer the file prompt will give. The suggestion
            // checked below is Ostrel.ics in the folder of the settings file.
            env.prompt.files.push_back(env.dir / "ann.ics");
            child<QPushButton>(window, "cmdbrowse")->click();
            QCOMPARE(env.prompt.suggestions, std::vector<std::filesystem::path>{env.dir / "Ostrel.ics"});
            QCOMPARE(file->text(), QString::fromStdString((env.dir / "ann.ics").string()));
            child<QSpinBox>(window, "txtweeks")->setValue(1);
            child<QPushButton>(window, "cmdok")->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        QCOMPARE(ReadFeedSetting(env.settings.file, FeedSettingsGroup(env.db(), plan.ann)),
                 (FeedSetting{env.dir / "ann.ics", 1}));
        // Written at once, with the one week asked for: Plan and Paint on the Wednesday.
        QCOMPARE(feed.writes(), 1);
        const std::string written = read(env.dir / "ann.ics");
        // One week from Tuesday the 15th holds a single Wednesday, and both tasks fit its frame:
        // one event for each.
        QCOMPARE(occurrences(written, "BEGIN:VEVENT"), 2);
        QCOMPARE(occurrences(written, "SUMMARY:Paint"), 1);

        // Bob has no feed of his own.
        env.state.CurrentUserNo = bob;
        {
            frmcalendarfeed window(env.services);
            QCOMPARE(child<QLineEdit>(window, "txtuser")->text(), QStringLiteral("Bob"));
            QCOMPARE(child<QLineEdit>(window, "txtfile")->text(), QString());
        }

        // Just after midnight the weeks move on a day.
        env.clock.time = ClockTime{23, 59, 30};
        // The current user is Bob by now, but the feed was last told of Ann. It follows her plan
        // and writes her file.
        plan.paintFor(env.db(), 30);
        QTRY_COMPARE_WITH_TIMEOUT(feed.writes(), 2, 5000);
        QCOMPARE(feed.dayTimer()->interval(), 31 * 1000);
        QVERIFY(feed.dayTimer()->isActive());
        const std::string last = read(env.dir / "ann.ics");
        QCOMPARE(occurrences(last, "DURATION:PT30M"), 1);

        // Turned off: forgotten by the settings, and no change writes the file again.
        env.state.CurrentUserNo = plan.ann;
        {
            frmcalendarfeed window(env.services);
            QCOMPARE(child<QSpinBox>(window, "txtweeks")->value(), 1);
            child<QPushButton>(window, "cmdoff")->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        // Opened afresh from the file, so this sees what was stored. The feed's groups lie under
        // CalendarFeed/, and that parent vanishes with the last key below it.
        QVERIFY(!QSettings(QString::fromStdString(env.settings.file), QSettings::IniFormat)
                     .childGroups()
                     .contains(QStringLiteral("CalendarFeed")));
        QCOMPARE(feed.setting(), FeedSetting{});
        // With the feed off an edit must not even start the quiet timer, so the count can be
        // checked at once without waiting for a write that should not come.
        plan.paintFor(env.db(), 20);
        QVERIFY(!feed.quietTimer()->isActive());
        QVERIFY(!feed.dayTimer()->isActive());
        QCOMPARE(feed.writes(), 2);
        // The file stays as last written, for whoever still subscribes to it.
        QCOMPARE(read(env.dir / "ann.ics"), last);
    }

    void aBurstOfEditsWritesTheFeedOnceAfterAQuietSecond() {
        test::TempDir dir;
        const std::filesystem::path file = dir / "ann.ics";
        FeedProgram p(file);
        QVERIFY(p.feed != nullptr);
        QCOMPARE(p.feed->quietTimer()->interval(), 1000);
        // Making the feed writes nothing yet, though the setting is stored: no user has been
        // chosen.
        QVERIFY(!std::filesystem::exists(file));
        p.chooseAnn();
        // Written at start, once the user is chosen.
        QCOMPARE(p.feed->writes(), 1);
        QCOMPARE(occurrences(read(file), "DURATION:PT45M"), 1);

        auto* item = child<QAction>(p.program.main(), "mnuCalendarFeed");
        QCOMPARE(item->text(), QStringLiteral("Calendar feed…"));
        QVERIFY(item->isEnabled());

        // Five edits, each before the last one's quiet second is over.
        QElapsedTimer sinceLast;
        // The pauses of 200 ms are shorter than the quiet second, but five of them add up to one.
        // A timer started by the first edit and not restarted by the others would run out during
        // the burst instead of a second after it.
        for (int minutes : {40, 35, 30, 25, 20}) {
            p.plan->paintFor(p.db(), minutes);
            sinceLast.start();
            QVERIFY(p.feed->quietTimer()->isActive());
            QTest::qWait(200);
            QCOMPARE(p.feed->writes(), 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(p.feed->writes(), 2, 5000);
        // The quiet second begins inside paintFor, a little before sinceLast starts, so slightly
        // less than 1000 ms may be measured here.
        QVERIFY2(sinceLast.elapsed() >= 990, std::to_string(sinceLast.elapsed()).c_str());
        QVERIFY(!p.feed->quietTimer()->isActive());
        const std::string written = read(file);
        QCOMPARE(occurrences(written, "DURATION:PT20M"), 1);
        QCOMPARE(occurrences(written, "DURATION:PT45M"), 0);
        // The file must equal a calendar made directly for the same user, clock and two weeks, so
        // the feed adds nothing of its own.
        QCOMPARE(written, MakeCalendar(p.db(), p.plan->ann, CalendarRequestNow(p.program.clock, 2)).text);

        // A frame is a change of the plan too; a new user is not.
        QVERIFY(AddUser(p.db(), "Bob") == std::nullopt);
        QVERIFY(!p.feed->quietTimer()->isActive());
        // One hour from 14:00 today, earlier than the Wednesday frame. Plan comes first and takes
        // exactly an hour, so it fills the new frame.
        test::Seed(p.db()).singleFrame(p.plan->ann, p.plan->shed, 0, {"2026/12/15", "02 PM", "02 PM"});
        QVERIFY(p.feed->quietTimer()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(p.feed->writes(), 3, 5000);
        // Plan moves into the new frame this afternoon.
        QCOMPARE(occurrences(read(file), "20261215T140000"), 1);

        // The dialog of the Options menu shows the feed.
        auto answer = test::answerModal<QDialog>(screen::CalendarFeed, [&](QDialog& window) {
            QCOMPARE(child<QLineEdit>(window, "txtfile")->text(), QString::fromStdString(file.string()));
            QCOMPARE(child<QSpinBox>(window, "txtweeks")->value(), 2);
            window.reject();
        });
        item->trigger();
        QVERIFY(answer->answered());
        QVERIFY(!p.toldInABox());
    }

    void aFailedWriteIsOneQuietStatusLine() {
        test::TempDir dir;
        // The folder "synced" is left out on purpose, so that the first write, when Ann is chosen,
        // already fails.
        const std::filesystem::path file = dir / "synced" / "ann.ics";
        FeedProgram p(file);
        QVERIFY(p.feed != nullptr);
        p.chooseAnn();
        // A failed attempt does not count as a write; it shows in problem() and in the status bar
        // instead.
        QCOMPARE(p.feed->writes(), 0);
        const QString told =
            QStringLiteral("The calendar feed could not be written to %1: the folder %2 does not exist.")
                .arg(QString::fromStdString(file.string()),
                     QString::fromStdString((dir / "synced").string()));
        QCOMPARE(p.feed->problem(), told);
        QStatusBar* status = p.program.main()->statusBar();
        QCOMPARE(status->currentMessage(), told);

        // Every attempt says it on the same line, never in a box.
        for (int minutes : {40, 35, 30})
            p.plan->paintFor(p.db(), minutes);
        // The timer stops when the quiet second after the last edit is over. As writes() stays 0
        // on failure, this is the sign to wait for before looking at the line again.
        QTRY_VERIFY_WITH_TIMEOUT(!p.feed->quietTimer()->isActive(), 5000);
        QCOMPARE(status->currentMessage(), told);
        QVERIFY(!p.toldInABox());

        // Once the folder is there the next change writes the feed and the line goes.
        std::filesystem::create_directory(dir / "synced");
        // The new folder alone triggers nothing; it takes a change of the plan to start the next
        // attempt.
        p.plan->paintFor(p.db(), 25);
        QTRY_COMPARE_WITH_TIMEOUT(p.feed->writes(), 1, 5000);
        QCOMPARE(p.feed->problem(), QString());
        QCOMPARE(status->currentMessage(), QString());
        QVERIFY(std::filesystem::is_regular_file(file));
    }
};

// The .moc file is included after this because the class with Q_OBJECT is defined in a source file
// and not in a header; without it the class's meta-object code would be missing at link time.
OSTREL_UI_TEST(CalendarFeedTest)
#include "calendarfeed_uitest.moc"
