// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: chosen by the setting or the desktop, its texts and
// its weekday and month names in that language, and every screen shown in it.
// CTest runs this on a German desktop (LANG, LC_ALL and LANGUAGE set to German).
#include "schedules/calendarexport.hpp"
#include "schedules/latetasks.hpp"
#include "schedules/qtreportwords.hpp"
#include "schedules/reports.hpp"
#include "shell/qtcoretexts.hpp"
#include "shell/qtlanguage.hpp"
#include "shell/qtweekdays.hpp"
#include "store/backups.hpp"
#include "store/inputchecks.hpp"
#include "support/everyscreen.hpp"
#include "support/tempdir.hpp"
#include "support/ui_registry.hpp"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

// Checks how a language is chosen, how texts with and without values are translated, and that
// screens and report pages keep no English words. The smaller tests call functions such as
// ProgramLanguage, FillIn and CoreText directly; where a translation must be in force, a
// LanguageSetup on the stack holds it until its scope ends. The screen tests start a Program with
// the General/Language setting and walk it with visitEveryScreen. There wordsOf gathers a widget's
// strings and wordsOfEveryScreen files them under keys, so that an English and a German run can be
// compared entry by entry, with m_stored excusing stored data.
Q_DECLARE_METATYPE(ostrel::Notice)

using namespace ostrel;
using namespace ostrel::test;

namespace {

// What a widget shows or says of itself in words.
QStringList wordsOf(QWidget* widget) {
    // These three exist on any QWidget; the casts below add the texts that only certain classes
    // have. The order of appending matters, because the caller tells the texts of one widget apart
    // by their position.
    QStringList words{widget->toolTip(), widget->accessibleName(), widget->accessibleDescription()};
    if (widget->isWindow())
        words << widget->windowTitle();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        words << button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        words << label->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        words << box->title();
    if (auto* menu = qobject_cast<QMenu*>(widget))
        words << menu->title();
    // The captions of a header belong to its model, so they are asked from there with the header's
    // own orientation. A header view without a model is skipped, as there would be nothing to ask.
    if (auto* header = qobject_cast<QHeaderView*>(widget); header != nullptr && header->model() != nullptr)
        for (int section = 0; section < header->count(); ++section)
            words << header->model()->headerData(section, header->orientation()).toString();
    // An action without a tool tip of its own returns one derived from its text, so its caption
    // then appears twice here, the second time without the mnemonic mark.
    for (QAction* action : widget->actions())
        words << action->text() << action->toolTip();
    // A null QString equals an empty one, so both kinds go. Positions are counted after this: a
    // button with no tool tip or accessible texts and the caption "OK" has that caption at place
    // 0. A text that is empty in one language only therefore changes the set of keys.
    words.removeAll(QString());
    return words;
}

} // namespace

// QTest calls the private slots; a slot ending in _data supplies the rows for the slot of the same
// name, which then runs once per row. m_stored and wordsOfEveryScreen stand before that section so
// that they are not taken for tests.
class LanguageTest : public QObject {
    Q_OBJECT

    // Texts of the sample plan as stored: shown as they are in every language.
    QStringList m_stored;

    // Each word every screen shows, by screen, control and place.
    QMap<QString, QString> wordsOfEveryScreen(const QString& setting) {
        // With an empty setting the program picks its language from the desktop. The program lives
        // only as long as this call, so two calls compare two separate runs.
        Program program("Desktop", {{QStringLiteral("General/Language"), setting}});
        QMap<QString, QString> words;
        const QStringList missing =
            visitEveryScreen(program, QSize(1280, 720), [&](const ShownScreen& shown) {
                QList<QWidget*> widgets = shown.widget->findChildren<QWidget*>();
                // findChildren returns descendants only; the screen itself is added so that its
                // window title and its own actions are read too.
                widgets.prepend(shown.widget);
                for (QWidget* widget : widgets) {
                    // isVisibleTo asks whether the widget would show if the screen did, so
                    // controls hidden on the screen, or inside a hidden container, are left out
                    // whatever the state of the screen itself. The screen is exempt from the
                    // question.
                    if (!widget->isVisibleTo(shown.widget) && widget != shown.widget)
                        continue;
                    const QStringList said = wordsOf(widget);
                    for (int place = 0; place < said.size(); ++place)
                        words.insert(QStringLiteral("%1 %2 %3 #%4")
                                         .arg(shown.name,
                                              QString::fromLatin1(widget->metaObject()->className()),
                                              widget->objectName())
                                         .arg(place),
                                     said.at(place));
                }
            });
        // A screen that could not be shown is only a warning here. If it is absent in one language
        // but not in the other, the comparison of keys in everyScreenIsShownInGerman fails.
        if (!missing.isEmpty())
            qWarning("did not show: %s", qPrintable(missing.join(QStringLiteral(", "))));
        // Filled by the first run and kept for later ones. The slogan and the link's caption are
        // appended even when empty, so the list is not empty afterwards and the queries run once.
        if (m_stored.isEmpty()) {
            // The slogan and the link's caption are settings the user may change.
            m_stored << QString::fromStdString(program.services().settings.slogan)
                     << QString::fromStdString(program.services().settings.linkCaption);
            for (const char* sql :
                 {"SELECT username FROM userinfo", "SELECT projectname FROM projects",
                  "SELECT activityname FROM activity", "SELECT taskname FROM task",
                  "SELECT reminder FROM remindersingle", "SELECT reminder FROM reminderDaily",
                  "SELECT reminder FROM reminderweek", "SELECT reminder FROM remindermonth",
                  "SELECT reminder FROM reminderannual"}) {
                // Each step moves to the next row, and the single selected column is read from it.
                // The names are later looked up as whole strings, so a stored name excuses a
                // control only if the control shows exactly this trimmed text.
                Statement rows = program.db().prepare(sql);
                while (rows.step())
                    m_stored << QString::fromStdString(rows.getText(0)).trimmed();
            }
        }
        return words;
    }

private slots:
    // The desktop column lists languages in order of preference. The first one with a translation
    // wins, whatever its region or separator: of "it-IT", "fr_CA" and "de" the result is "fr",
    // because "it" is passed over and "fr" comes before "de". If none fits, the answer is "en".
    void theSettingWinsOverTheDesktop_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop German") << "" << QStringList{"de-AT", "en"} << "de";
        QTest::newRow("first one Ostrel speaks") << "" << QStringList{"it-IT", "fr_CA", "de"} << "fr";
        QTest::newRow("none Ostrel speaks") << "" << QStringList{"it", "pt-BR"} << "en";
        QTest::newRow("English chosen on a German desktop") << "en" << QStringList{"de-DE"} << "en";
        // Blanks around the setting and its letter case do not count: " ES " is read as "es" and
        // so beats the German desktop.
        QTest::newRow("Spanish chosen, spelled loosely") << " ES " << QStringList{"de-DE"} << "es";
        QTest::newRow("unknown setting: the desktop's") << "xx" << QStringList{"de-DE"} << "de";
    }

    void theSettingWinsOverTheDesktop() {
        QFETCH(QString, setting);
        QFETCH(QStringList, desktop);
        QFETCH(QString, language);
        // The desktop's list is passed in, so these rows do not depend on the locale of the
        // machine running them.
        QCOMPARE(ProgramLanguage(setting, desktop), language);
    }

    void placesAreFilledWithTheValuesAsTheyAre_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::newRow("two places") << "%2 in %1." << QStringList{"/tmp", "x.pdf"} << "x.pdf in /tmp.";
        // The places must be filled in one pass. Chained QString::arg calls would give "Saved as
        // %2 and done: %2", since the second call replaces the lowest place, which by then is the
        // %1 inside the first value.
        QTest::newRow("a value that looks like a place")
            << "Saved as %1: %2" << QStringList{"%2 and %1", "done"} << "Saved as %2 and %1: done";
        // Only places with a value are replaced: with one value, %1 becomes "a" and %3 stays as
        // written.
        QTest::newRow("a place without a value stays") << "%1 of %3" << QStringList{"a"} << "a of %3";
        QTest::newRow("a bare percent sign") << "100% of %1" << QStringList{"it"} << "100% of it";
    }

    void placesAreFilledWithTheValuesAsTheyAre() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, filled);
        QCOMPARE(FillIn(text, values), filled);
    }

    void weekdayAndMonthNamesFollowTheProgramNotTheDesktop_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("sunday");
        QTest::addColumn<QString>("thursday");
        QTest::addColumn<QString>("march");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the desktop's") << ""
                                       << "Sonntag"
                                       << "Donnerstag"
                                       << "März"
                                       << "&AUFGABEN";
        QTest::newRow("English") << "en"
                                 << "Sunday"
                                 << "Thursday"
                                 << "March"
                                 << "&TASK";
        QTest::newRow("French") << "fr"
                                << "dimanche"
                                << "jeudi"
                                << "mars"
                                << "&TÂCHES";
        QTest::newRow("Spanish") << "es"
                                 << "domingo"
                                 << "jueves"
                                 << "marzo"
                                 << "&TAREAS";
    }

    void weekdayAndMonthNamesFollowTheProgramNotTheDesktop() {
        QFETCH(QString, setting);
        QFETCH(QString, sunday);
        QFETCH(QString, thursday);
        QFETCH(QString, march);
        QFETCH(QString, caption);
        // The precondition of the rows: only on a German system does the empty setting have to
        // give "Sonntag", and only there do the other rows show that the setting beats the
        // desktop.
        QCOMPARE(QLocale::system().language(), QLocale::German);
        const std::string before = LocaleWeekdayNames()[0];
        {
            // Kept in a block of its own so that its end undoes the setup before the checks below.
            const LanguageSetup language(setting.toStdString());
            const std::array<std::string, 7> names = LocaleWeekdayNames();
            // The array starts with Sunday at 0, so Thursday is 4, while QLocale counts months
            // from 1, so March is 3. A default-constructed QLocale follows the program's default
            // locale, not the system's, which is why the month proves that the setup changed that
            // default.
            QCOMPARE(QString::fromStdString(names[0]), sunday);
            QCOMPARE(QString::fromStdString(names[4]), thursday);
            QCOMPARE(QLocale().monthName(3), march);
            QCOMPARE(QCoreApplication::translate("ostrel::frmuserhome", "&TASK"), caption);
        }
        // Gone with the setup: the texts and names from before it.
        QCOMPARE(QCoreApplication::translate("ostrel::frmuserhome", "&TASK"), QStringLiteral("&TASK"));
        // Compared with the name read before the setup rather than with a fixed one, because the
        // rule is that the earlier state returns.
        QCOMPARE(LocaleWeekdayNames()[0], before);
    }

    // Stored flags keep their stored value; only what is shown changes language.
    void storedFlagsAreShownInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German yes") << "de"
                                    << "Yes"
                                    << "Ja";
        QTest::newRow("German no") << "de"
                                   << "No"
                                   << "Nein";
        // The one-letter flag has a one-letter translation of its own, "J" in German and "O" in
        // French, and is not lengthened to "Ja" or "Oui".
        QTest::newRow("German Y") << "de"
                                  << "Y"
                                  << "J";
        QTest::newRow("French Y") << "fr"
                                  << "Y"
                                  << "O";
        QTest::newRow("Spanish yes") << "es"
                                     << "Yes"
                                     << "Sí";
        QTest::newRow("English") << "en"
                                 << "Yes"
                                 << "Yes";
        // A flag is recognised by its whole value; "Yesterday" begins with "Yes" but must pass
        // through unchanged.
        QTest::newRow("not a flag") << "de"
                                    << "Yesterday"
                                    << "Yesterday";
    }

    void storedFlagsAreShownInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const LanguageSetup setup(language.toStdString());
        QCOMPARE(ShownFlag(stored), shown);
    }

    // The core's messages reach the user in the program's language; one
    // with a stored name in it is shown as the core wrote it.
    void coreMessagesAreShownInTheLanguage() {
        const LanguageSetup setup("de");
        QCOMPARE(CoreText("Please enter User."), QStringLiteral("Bitte Benutzer eingeben."));
        QCOMPARE(CoreText("Kelvane"), QStringLiteral("Kelvane"));
        QCOMPARE(CoreText("Garden shed: Please enter User."),
                 QStringLiteral("Garden shed: Please enter User."));
        // A listed text that comes back unchanged has no German translation and fails, with the
        // text itself as the message. "Kelvane" reads the same in both languages and is exempt;
        // wrapping it in QByteArray compares the characters instead of the pointers.
        for (const char* text : CoreTexts())
            QVERIFY2(CoreText(text) != QString::fromUtf8(text) || QByteArray(text) == "Kelvane", text);
    }

    // A message of the core with names, paths or figures in it: its English
    // is the text as ever, and in German each template is translated with
    // the values in their places, as they are.
    void coreMessagesWithValuesAreShownInTheLanguage_data() {
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // The results of LengthNotice and DateNotice are dereferenced, so the input has to break
        // the rule: 60 characters against a limit of 50 here, a month 13 in the next row.
        QTest::newRow("a field too long") << *LengthNotice(std::string(60, 'x'), 50, "The name")
                                          << "The name may be at most 50 characters long."
                                          << "Der Name: höchstens 50 Zeichen erlaubt.";
        QTest::newRow("not a date")
            << *DateNotice("2026/13/01")
            << "\"2026/13/01\" is not a date from 1753/01/01 to 9999/12/31 written yyyy/mm/dd."
            << "„2026/13/01“ ist kein Datum von 1753/01/01 bis 9999/12/31 in der Form "
               "jjjj/mm/tt.";
        QTest::newRow("restore question")
            << RestoreQuestion(Backup{{}, "2026/12/01", "08:15:00"})
            << "Restore the backup of 2026/12/01 08:15:00?\nThe database as it is "
               "now is kept as a backup first."
            << "Die Sicherung vom 2026/12/01 08:15:00 wiederherstellen?\nDie "
               "Datenbank wird zuvor in ihrem jetzigen Stand als Sicherung "
               "aufbewahrt.";
        // The engine's message inside the core's, both translated.
        QTest::newRow("nested")
            << NothingChanged("Nothing was deleted.",
                              DbError(Say("The table %1 has used up its key numbers: no row "
                                          "can be added.",
                                          {std::string("task")})))
            << "Nothing was deleted.\nThe table task has used up its key numbers: no row can "
               "be added."
            << "Es wurde nichts gelöscht.\nDie Tabelle task hat ihre Schlüsselnummern "
               "aufgebraucht: Es kann keine Zeile hinzugefügt werden.";
        // A path that looks like places stays as it is.
        QTest::newRow("a path with places")
            << ReportNotOpened("/tmp/%2 and %1/RptHtm.htm")
            << "The report was written to /tmp/%2 and %1/RptHtm.htm, but no program "
               "could be found to open it."
            << "Der Bericht wurde nach /tmp/%2 and %1/RptHtm.htm geschrieben, aber "
               "es wurde kein Programm gefunden, das ihn öffnen kann.";
        // The figures 1 and 2 cover both forms in one message: "1 task" but "2 reminders", "1
        // Aufgabe" but "2 Erinnerungen".
        QTest::newRow("counts") << CalendarWritten(CalendarExport{{}, 1, 2}, "/tmp/Calendar.ics")
                                << "The calendar was written to /tmp/Calendar.ics: 1 task and 2 reminders."
                                << "Der Kalender wurde nach /tmp/Calendar.ics geschrieben: 1 Aufgabe und 2 "
                                   "Erinnerungen.";
    }

    void coreMessagesWithValuesAreShownInTheLanguage() {
        QFETCH(Notice, notice);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QCOMPARE(QString::fromStdString(notice.text), english);
        QCOMPARE(Translated(notice.shown()), english);
        // The notice was built in the data slot, before this setup existed, and must still come
        // out in German. A notice therefore has to carry its template and values along and be
        // translated when shown, not when made.
        const LanguageSetup setup("de");
        QCOMPARE(Translated(notice.shown()), german);
    }

    // The printed pages of a German user: no English word of the pages is
    // left, and in Spanish too the page stays single-byte.
    void reportPagesReadInTheLanguage() {
        // Declared before the database so that it outlives it, as the database file lies in this
        // directory.
        test::TempDir dir;
        Database db(StoreLocation::File(dir / "kelvane.mdb"));
        const auto pages = [&db] {
            // The words are fetched anew on each call, so the same lambda gives English, German or
            // Spanish pages depending on the LanguageSetup alive at that moment.
            const ReportWords words = ShownReportWords();
            // The dates belong together: 2026/12/17 is a Thursday in week 51, hence "Donnerstag"
            // on the daily page. The checks below rely on this order: 0 is the daily page, 1 the
            // weekly, 2 the late tasks.
            return QList<std::string>{DailyReportHtml(db, 1, "2026/12/17", words),
                                      WeeklyReportHtml(db, 1, "2026", 51, words),
                                      LateTasksReportHtml(db, 1, "2026/12/17", words)};
        };
        ReportWords english(EnglishWeekdayNames);
        // Must be made before the German setup below, or the comparison would have no English
        // pages to search.
        const QList<std::string> inEnglish = pages();
        const LanguageSetup setup("de");
        const QList<std::string> inGerman = pages();
        QVERIFY(inGerman[0].find("Tagesplan") != std::string::npos);
        QVERIFY(inGerman[0].find("Donnerstag") != std::string::npos);
        QVERIFY(inGerman[1].find("Wochenplan") != std::string::npos);
        // The umlauts appear as numeric references, 220 for Ü and 228 for ä, because the pages
        // hold single-byte text only.
        QVERIFY(inGerman[2].find("&#220;berf&#228;llige Aufgaben") != std::string::npos);
        const auto anyHolds = [](const QList<std::string>& some, const std::string& written) {
            return std::any_of(some.begin(), some.end(), [&](const std::string& page) {
                return page.find(written) != std::string::npos;
            });
        };
        for (const std::string* word : english.words()) {
            // Compares addresses, not texts, so exactly these three members are left out and
            // another word that happens to read the same is still checked.
            if (word == &english.weeklyPdfTitle || word == &english.yes || word == &english.no)
                continue; // the PDF's title, and the done marks of tasks this empty plan has not
            // As the pages write a word: in a cell or heading, the title, the script, the button.
            int found = 0;
            // The surrounding characters keep a short word from being found inside a longer one or
            // in ordinary markup.
            for (const std::string& written :
                 {">" + *word + "<", "> " + *word + " <", "'" + *word + "'", "=" + *word + " "}) {
                found += anyHolds(inEnglish, written) ? 1 : 0;
                QVERIFY2(!anyHolds(inGerman, written), written.c_str());
            }
            // Each word must occur in the English pages in at least one of the four forms.
            // Otherwise its absence from the German pages would prove nothing.
            QVERIFY2(found > 0, word->c_str());
        }
        const ReportWords german = ShownReportWords();
        QCOMPARE(german.doneMark("No"), std::string("Nein"));
        QCOMPARE(german.doneMark("Yes"), std::string("Ja"));
        // Unlike ShownFlag, which turns "Y" into "J", doneMark translates only the full "Yes" and
        // "No" and returns "Y" as it is.
        QCOMPARE(german.doneMark("Y"), std::string("Y"));
        QCOMPARE(english.doneMark("No"), std::string("No"));
        {
            const LanguageSetup spanish("es");
            // The cast is needed where char is signed: a byte such as 0xE9 would then be negative
            // and pass as less than 0x80.
            for (const std::string& page : pages())
                QVERIFY(std::all_of(page.begin(), page.end(),
                                    [](char b) { return static_cast<unsigned char>(b) < 0x80; }));
        }
    }

    // Each listed message is still one the core gives, word for word.
    void theListedCoreMessagesAreTheCores() {
        QString sources;
        QDirIterator files(QStringLiteral(OSTREL_SOURCE_DIR), {QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString name = QFileInfo(file).fileName();
            // The listed texts must be found in sources without these prefixes. If the list were
            // searched along with them, a text could match its own entry.
            if (name.startsWith(QStringLiteral("qt")) || name.startsWith(QStringLiteral("frm")) ||
                name.startsWith(QStringLiteral("mdi")))
                continue;
            QFile source(file);
            QVERIFY(source.open(QIODevice::ReadOnly));
            sources += QString::fromUtf8(source.readAll());
        }
        // Literals the compiler joins are joined here too.
        sources.remove(QRegularExpression(QStringLiteral("\"\\s*\"")));
        // An empty or badly shortened list would let the loop below pass without checking much.
        QVERIFY(CoreTexts().size() > 30);
        for (const char* text : CoreTexts()) {
            // Turns the text back into the way it is typed in a source. The backslash has to be
            // replaced first: done last, it would double the ones just added, and a line break
            // would become \\n instead of \n.
            QString literal = QString::fromUtf8(text);
            literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                .replace(QLatin1Char('"'), QStringLiteral("\\\""))
                .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
                .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
            // The quotes at both ends demand the whole literal, so a text that is merely part of a
            // longer message is not accepted.
            QVERIFY2(sources.contains(QLatin1Char('"') + literal + QLatin1Char('"')), text);
        }
    }

    // Qt's own buttons in the program's language too.
    void qtsOwnTextsAreTranslated() {
        // "QPlatformTheme" is the context under which Qt looks up the captions of its standard
        // dialog buttons, so this shows that Qt's own translations are loaded beside the
        // program's.
        const LanguageSetup language("fr");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    }

    // Every screen visited in English and in German: a word a control shows in
    // both is English left over, unless it is the same in both languages or
    // stored data.
    void everyScreenIsShownInGerman() {
        // This first run also fills m_stored, which the loop below needs.
        const QMap<QString, QString> english = wordsOfEveryScreen(QStringLiteral("en"));
        // On a German desktop, the program's own choice.
        const QMap<QString, QString> german = wordsOfEveryScreen(QString());
        // Both runs must give the same keys before the values are compared. For a key missing in
        // German, value() would return an empty string, which differs from the English word and
        // would pass as translated.
        QCOMPARE(german.keys(), english.keys());
        QVERIFY(english.size() > 300);
        // Names, symbols, units and stored data of the sample plan.
        const QStringList same{"OK",  "&OK", "Ostrel", "AM",   "PM",   "hh:mm",
                               "/\\", "\\/", "Esc",    "Name", "Min.", "*"};
        QStringList left;
        for (auto at = english.cbegin(); at != english.cend(); ++at) {
            const QString& word = at.value();
            // A word is left over only if it is equal in both runs and none of the excuses holds.
            // The pattern asks for two letters in a row, so figures, single letters and signs such
            // as "12:30" do not count as words.
            if (german.value(at.key()) != word || same.contains(word) ||
                !word.contains(QRegularExpression("[A-Za-z]{2}")) || m_stored.contains(word))
                continue;
            left << at.key() + QStringLiteral(": ") + word;
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // A few captions as a German user reads them on the main screens.
    void theMainCaptionsReadInGerman() {
        Program program("Desktop", {{QStringLiteral("General/Language"), QStringLiteral("de")}});
        QMap<QString, QString> found;
        const QMap<QString, QString> wanted{{"cmdtask", "&AUFGABEN"},
                                            {"cmdschedule", "&ZEITPLAN"},
                                            {"Check1", "Endaufgabe"},
                                            {"cmdadd1", "&PRÜFEN"}};
        // Buttons are taken by object name whether visible or not, and a name met on a later
        // screen replaces the earlier text. A wanted button that turns up nowhere stays out of the
        // map, so the comparison below fails for it too.
        visitEveryScreen(program, QSize(1280, 720), [&](const ShownScreen& shown) {
            for (auto* button : shown.widget->findChildren<QAbstractButton*>())
                if (wanted.contains(button->objectName()))
                    found.insert(button->objectName(), button->text());
        });
        QCOMPARE(found, wanted);
    }
};

OSTREL_UI_TEST(LanguageTest)

#include "language_uitest.moc"
