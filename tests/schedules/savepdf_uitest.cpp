// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/frmdailyschedule.hpp"
#include "schedules/frmlatetask.hpp"
#include "schedules/frmschedule.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ostrel;

namespace {

// The text of a PDF file as pdftotext reads it.
QString pdfText(const std::filesystem::path& file) {
    // Runs the pdftotext program, which must be installed; the final "-" sends its text to
    // standard output. If it cannot start, takes over 30 seconds or ends with an error, the
    // returned text says so, and the caller's search then fails with the reason in its message.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                               QString::fromStdString(file.string()), QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: %1)").arg(QString::fromUtf8(reader.readAllStandardError()));
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Ann's kitchen, laid into Tuesday 2026/12/15 (today), and a garage whose
// Monday frames have passed: one late task.
struct Env : test::ScreenEnv {
    test::Seed seed{db()};
    int ann = seed.user("Ann");
    Env() {
        const int kitchen = seed.project(ann, "Küche", "2026/12/15", "2027/01/31", "8454016");
        seed.finalTask(ann, kitchen, seed.root(kitchen), "Fliesen legen", "1:30", 1);
        seed.finalTask(ann, kitchen, seed.root(kitchen), "Café Zoë", "0:45", 2);
        seed.finalTask(ann, kitchen, seed.root(kitchen), "Schränke", "2:0", 3);
        // The frame covers 09:00 to 12:00, because the end hour counts in full. The tasks of 1:30
        // and 0:45 therefore put the second at 10:30 and the third at 11:15, the times the day
        // page is searched for.
        seed.singleFrame(ann, kitchen, 0, {"2026/12/15", "09 AM", "11 AM"});
        seed.singleReminder(ann, "Zahnarzt", "2026/12/15", "08:30 AM", "Karte mitnehmen");
        const int garage = seed.project(ann, "Garage", "2026/12/01", "2026/12/31");
        seed.finalTask(ann, garage, seed.root(garage), "Tor streichen", "2:0", 1);
        // Its Mondays before today are 2026/12/07 and 2026/12/14. The first frame alone, three
        // hours long, has room for the two-hour task, so that task is overdue while not done.
        seed.weeklyFrame(ann, garage, 0, {"2", "09 AM", "11 AM"});
        // The screens take their user and day from this shared state, so both must be set before a
        // screen is created.
        state.CurrentUserNo = ann;
        state.ScheduleDay = clock.date;
    }
};

} // namespace

// The private slots are the test functions that Qt Test runs. As the class stands in a .cpp file
// with Q_OBJECT, the generated .moc file has to be included at the end, or the meta-object code
// would be missing.
class SavePdfTest : public QObject {
    Q_OBJECT

private slots:
    void eachPageIsSavedAsPdfAndOpened() {
        // Each case opens its screen through a function, since the three are different classes and
        // one of them is built by the environment. The texts are only searched for, so their
        // position on the page is not checked.
        struct Case {
            const char* what;
            std::function<std::unique_ptr<QWidget>(Env&)> open;
            std::string file;
            QStringList texts;
        };
        const Case cases[] = {
            {"day",
             [](Env& env) { return std::make_unique<frmdailyschedule>(env.services); },
             "Daily-2026-12-15.pdf",
             {"Daily Schedule", "2026/12/15", "Tuesday", "08:30 AM", "Zahnarzt", "Karte mitnehmen",
              "09:00 AM", "Fliesen legen", "10:30 AM", "Café Zoë", "11:15 AM", "Schränke"}},
            {"week",
             [](Env& env) { return env.show<frmschedule>(); },
             "Weekly-2026-51.pdf",
             {"Weekly Schedule", "2026/12/15", "9:00 AM", "Küche", "Garage"}},
            {"late tasks",
             [](Env& env) { return std::make_unique<frmlatetask>(env.services); },
             "LateTasks-2026-12-15.pdf",
             {"Late Tasks", "Tor streichen", "02:00"}},
        };
        for (const Case& c : cases) {
            // The environment is new for each case, so the folder holds no PDF yet and the
            // launcher's list is empty. The screen is declared after it and is thus destroyed
            // first, while the services it was given still exist.
            Env env;
            std::unique_ptr<QWidget> screen = c.open(env);
            auto* save = test::child<QPushButton>(screen.get(), "cmdpdf");
            // The ampersand marks the D as the button's shortcut letter and is not shown.
            QCOMPARE(save->text(), QStringLiteral("Save as P&DF"));
            const std::filesystem::path file = env.dir / c.file;

            // The queued entry answers one file question, and nullopt stands for a cancelled
            // dialog. Nothing may be written or opened then.
            env.prompt.files.push_back(std::nullopt); // cancelled
            save->click();
            QVERIFY2(!std::filesystem::exists(file), c.what);
            QVERIFY(env.launcher.files.empty());

            // No answer is queued for this second click, and the suggested path is used. The file
            // must be opened exactly once and without a message.
            save->click();
            QCOMPARE(env.prompt.suggestions.back(), file);
            QCOMPARE(env.launcher.files, std::vector<std::filesystem::path>{file});
            QVERIFY2(env.prompt.shown.empty(), env.prompt.lastText().c_str());
            const QString text = pdfText(file);
            for (const QString& expected : c.texts)
                QVERIFY2(text.contains(expected),
                         qPrintable(QString::fromUtf8(c.what) + ": no " + expected + " in\n" + text));
        }
    }

    void textThatIsNotUtf8ShowsAsReplacementCharacters() {
        Env env;
        // Byte 0xE9 opens a three-byte sequence, but "r" cannot continue it, so only that byte is
        // replaced and the "r" stays. The two bytes before "!" are one cut-off sequence and give a
        // single U+FFFD.
        env.seed.singleReminder(env.ann, "Zahn\xE9rzt", "2026/12/15", "10:00 AM", "Karte\xE2\x82!");
        frmdailyschedule day(env.services);
        const std::filesystem::path file = env.dir / "Daily-2026-12-15.pdf";
        test::child<QPushButton>(day, "cmdpdf")->click();
        QVERIFY2(env.prompt.shown.empty(), env.prompt.lastText().c_str());
        const QString text = pdfText(file);
        for (const QString& expected : {QStringLiteral("Zahn\uFFFDrzt"), QStringLiteral("Karte\uFFFD!")})
            QVERIFY2(text.contains(expected), qPrintable("no " + expected + " in\n" + text));
    }

    void aFolderThatCannotBeWrittenIsTold() {
        Env env;
        frmdailyschedule day(env.services);
        // The folder "missing" is never created, so the save fails after the user has chosen a
        // file. Exactly one error must name the path, and no file may be opened.
        env.prompt.files.push_back(env.dir / "missing" / "Daily.pdf");
        test::child<QPushButton>(day, "cmdpdf")->click();
        QCOMPARE(env.prompt.shown.size(), std::size_t{1});
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Error);
        QVERIFY(env.prompt.lastText().find("missing/Daily.pdf") != std::string::npos);
        QVERIFY(env.launcher.files.empty());
    }
};

OSTREL_UI_TEST(SavePdfTest)
#include "savepdf_uitest.moc"
