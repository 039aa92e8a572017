// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: chosen by the setting or the desktop, its texts and
// its weekday and month names in that language, and every screen shown in it.
// CTest runs this on a German desktop (LANG, LC_ALL and LANGUAGE set to German).
#include "shell/qtlanguage.hpp"
#include "shell/qtweekdays.hpp"
#include "support/everyscreen.hpp"
#include "support/ui_registry.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QtTest>

using namespace ostrel;
using namespace ostrel::test;

namespace {

// What a widget shows or says of itself in words.
QStringList wordsOf(QWidget* widget) {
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
    if (auto* header = qobject_cast<QHeaderView*>(widget); header != nullptr && header->model() != nullptr)
        for (int section = 0; section < header->count(); ++section)
            words << header->model()->headerData(section, header->orientation()).toString();
    for (QAction* action : widget->actions())
        words << action->text() << action->toolTip();
    words.removeAll(QString());
    return words;
}

// The translation contexts a widget's words come from: its class and every enclosing one.
QStringList contextsOf(QWidget* widget) {
    QStringList contexts;
    for (QObject* at = widget; at != nullptr; at = at->parent())
        for (const QMetaObject* meta = at->metaObject(); meta != &QWidget::staticMetaObject;
             meta = meta->superClass())
            if (QString::fromLatin1(meta->className()).startsWith(QStringLiteral("ostrel::")))
                contexts << QString::fromLatin1(meta->className());
    contexts.removeDuplicates();
    return contexts;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theSettingWinsOverTheDesktop_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop German") << "" << QStringList{"de-AT", "en"} << "de";
        QTest::newRow("first one Ostrel speaks") << "" << QStringList{"it-IT", "fr_CA", "de"} << "fr";
        QTest::newRow("none Ostrel speaks") << "" << QStringList{"it", "pt-BR"} << "en";
        QTest::newRow("English chosen on a German desktop") << "en" << QStringList{"de-DE"} << "en";
        QTest::newRow("Spanish chosen, spelled loosely") << " ES " << QStringList{"de-DE"} << "es";
        QTest::newRow("unknown setting: the desktop's") << "xx" << QStringList{"de-DE"} << "de";
    }

    void theSettingWinsOverTheDesktop() {
        QFETCH(QString, setting);
        QFETCH(QStringList, desktop);
        QFETCH(QString, language);
        QCOMPARE(ProgramLanguage(setting, desktop), language);
    }

    void placesAreFilledWithTheValuesAsTheyAre_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::newRow("two places") << "%2 in %1." << QStringList{"/tmp", "x.pdf"} << "x.pdf in /tmp.";
        QTest::newRow("a value that looks like a place")
            << "Saved as %1: %2" << QStringList{"%2 and %1", "done"} << "Saved as %2 and %1: done";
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
        QCOMPARE(QLocale::system().language(), QLocale::German);
        const std::string before = LocaleWeekdayNames()[0];
        {
            const LanguageSetup language(setting.toStdString());
            const std::array<std::string, 7> names = LocaleWeekdayNames();
            QCOMPARE(QString::fromStdString(names[0]), sunday);
            QCOMPARE(QString::fromStdString(names[4]), thursday);
            QCOMPARE(QLocale().monthName(3), march);
            QCOMPARE(QCoreApplication::translate("ostrel::frmuserhome", "&TASK"), caption);
        }
        // Gone with the setup: the texts and names from before it.
        QCOMPARE(QCoreApplication::translate("ostrel::frmuserhome", "&TASK"), QStringLiteral("&TASK"));
        QCOMPARE(LocaleWeekdayNames()[0], before);
    }

    // Qt's own buttons in the program's language too.
    void qtsOwnTextsAreTranslated() {
        const LanguageSetup language("fr");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    }

    void everyScreenIsShownInGerman() {
        const LanguageSetup language("de");
        QVERIFY(language.ostrelTextsLoaded());
        Program program;
        QStringList english;
        int translated = 0;
        QStringList seen;
        const QStringList missing =
            visitEveryScreen(program, QSize(1280, 720), [&](const ShownScreen& shown) {
                seen << shown.name;
                QList<QWidget*> widgets = shown.widget->findChildren<QWidget*>();
                widgets.prepend(shown.widget);
                for (QWidget* widget : widgets) {
                    const QStringList contexts = contextsOf(widget);
                    for (const QString& word : wordsOf(widget)) {
                        for (const QString& context : contexts) {
                            const QByteArray source = context.toLatin1();
                            const QString german =
                                QCoreApplication::translate(source.constData(), word.toUtf8().constData());
                            if (german != word) {
                                english << shown.name + QStringLiteral(" ") + widget->objectName() +
                                               QStringLiteral(": ") + word;
                                break;
                            }
                        }
                        ++translated;
                    }
                }
            });
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        QCOMPARE(seen.size(), 17);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
        QVERIFY(translated > 300);
    }

    // A few captions as a German user reads them on the main screens.
    void theMainCaptionsReadInGerman() {
        const LanguageSetup language("de");
        Program program;
        QMap<QString, QString> found;
        const QMap<QString, QString> wanted{{"cmdtask", "&AUFGABEN"},
                                            {"cmdschedule", "&ZEITPLAN"},
                                            {"Check1", "End"},
                                            {"cmdadd1", "&PRÜFEN"}};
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
