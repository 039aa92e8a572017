// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide in German, French and Spanish: each is there, quotes the
// screens' captions as the translations have them, shows the pictures of its
// own screens, and the help window opens the one of the program's language.
// CTest runs this on a German desktop (LANG, LC_ALL and LANGUAGE set to German).
#include "shell/frmhelp.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtlanguage.hpp"
#include "support/program.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

using namespace ostrel;

namespace {

using test::child;

const QString Help = QStringLiteral(":/ostrel/help/");

QString readAll(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

// A caption as the screen shows it: no mnemonic marks, single spaces, no
// colon after a label.
QString shown(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    text.remove(mnemonic);
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text = text.chopped(1).trimmed();
    return text;
}

// The source texts of the screens and their translations into `language`,
// both as shown, from its .ts file; for English, each source stands for itself.
QMultiHash<QString, QString> captions(const QString& language) {
    QMultiHash<QString, QString> found;
    QFile ts(QStringLiteral(OSTREL_SOURCE_DIR "/../translations/ostrel_") +
             (language == QLatin1String("en") ? QStringLiteral("de") : language) + QStringLiteral(".ts"));
    if (!ts.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = shown(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = shown(xml.readElementText(QXmlStreamReader::SkipChildElements));
            found.insert(source, language == QLatin1String("en") ? source : translation);
        }
    }
    return found;
}

// The captions each paragraph, item, cell and heading of a guide quotes in
// bold, a menu's path ("File › Export calendar…") taken apart, in order.
QList<QStringList> quotesByBlock(const QString& html) {
    static const QRegularExpression block(QStringLiteral("<(?:p|li|td|th|h[1-6])\\b"));
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> blocks;
    const QString body = html.section(QStringLiteral("<body>"), 1);
    for (const QString& part : body.split(block, Qt::SkipEmptyParts)) {
        QStringList quotes;
        for (auto it = bold.globalMatch(part); it.hasNext();) {
            const QString quote = QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText();
            for (const QString& step : quote.split(QStringLiteral("›")))
                quotes << step.simplified();
        }
        blocks << quotes;
    }
    return blocks;
}

// Pairs each quote of the translated block with a quote of the English block
// whose translation it is, every quote used once (a small matching).
bool matches(const QStringList& english, const QStringList& translated,
             const QMultiHash<QString, QString>& translations) {
    if (english.size() != translated.size())
        return false;
    QList<int> pairedWith(english.size(), -1);
    std::function<bool(int, QList<bool>&)> pair = [&](int quote, QList<bool>& tried) {
        for (int e = 0; e < english.size(); ++e) {
            if (tried[e] || !translations.values(english[e]).contains(translated[quote]))
                continue;
            tried[e] = true;
            if (pairedWith[e] < 0 || pair(pairedWith[e], tried)) {
                pairedWith[e] = quote;
                return true;
            }
        }
        return false;
    };
    for (int quote = 0; quote < translated.size(); ++quote) {
        QList<bool> tried(english.size(), false);
        if (!pair(quote, tried))
            return false;
    }
    return true;
}

// What in the guide at `page` leads nowhere: links to missing anchors or
// pages, pictures that are not among the resources.
QStringList brokenReferences(const QTextDocument& document, const QUrl& page) {
    QStringList links;
    QStringList images;
    QSet<QString> anchors;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                images << format.toImageFormat().name();
            if (!format.anchorHref().isEmpty())
                links << format.anchorHref();
            for (const QString& name : format.anchorNames())
                anchors.insert(name);
        }
    QStringList broken;
    for (const QString& link : links) {
        const QUrl url(link);
        if (!url.scheme().isEmpty() || !url.path().isEmpty() || !anchors.contains(url.fragment()))
            broken << QStringLiteral("link: ") + link;
    }
    for (const QString& image : images)
        if (QImage(QLatin1Char(':') + page.resolved(QUrl(image)).path()).isNull())
            broken << QStringLiteral("picture: ") + image;
    return broken;
}

// The pictures a page shows, as it names them; `named` keeps only their file names.
QStringList picturesOf(const QString& html, bool named = false) {
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
    QStringList pictures;
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const QString source = it.next().captured(1);
        pictures << (named ? QFileInfo(source).fileName() : source);
    }
    return pictures;
}

} // namespace

class HelpLanguageTest : public QObject {
    Q_OBJECT

    void eachLanguage() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es"})
            QTest::newRow(language) << QString(language);
    }

private slots:
    // Each quote of the English guide is a caption of the screens as they
    // show it: the measure for the translated ones.
    void theEnglishGuideQuotesTheScreens() {
        const QMultiHash<QString, QString> sources = captions("en");
        QVERIFY2(sources.size() > 300, qPrintable(QString::number(sources.size())));
        QStringList unknown;
        int quotes = 0;
        for (const QStringList& block : quotesByBlock(readAll(Help + "index.html")))
            for (const QString& quote : block) {
                ++quotes;
                if (!sources.contains(quote))
                    unknown << quote;
            }
        QVERIFY(quotes > 150);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(" | ")));
    }

    void eachGuideQuotesTheTranslatedCaptions_data() { eachLanguage(); }
    void eachGuideQuotesTheTranslatedCaptions() {
        QFETCH(QString, language);
        const QString html = readAll(Help + language + "/index.html");
        QVERIFY2(!html.isEmpty(), qPrintable(language));
        QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        const QList<QStringList> english = quotesByBlock(readAll(Help + "index.html"));
        const QList<QStringList> translated = quotesByBlock(html);
        // Paragraph for paragraph, with the same captions in the same places.
        QCOMPARE(translated.size(), english.size());
        const QMultiHash<QString, QString> translations = captions(language);
        QVERIFY(translations.size() > 300);
        QStringList wrong;
        for (qsizetype i = 0; i < english.size(); ++i)
            if (!matches(english[i], translated[i], translations))
                wrong << QStringLiteral("%1 [%2] for [%3]")
                             .arg(i)
                             .arg(translated[i].join(", "), english[i].join(", "));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
    }

    // The check above catches a caption that is not the screen's, a missing
    // one and one in the wrong paragraph.
    void aCaptionThatIsNotTheScreensIsCaught() {
        const QMultiHash<QString, QString> german = captions("de");
        const QList<QStringList> english =
            quotesByBlock("<body><p><b>Open</b> and <b>OK</b></p><p><b>Hide</b></p>");
        const auto check = [&](const QString& html) {
            const QList<QStringList> translated = quotesByBlock(html);
            for (qsizetype i = 0; i < english.size(); ++i)
                if (!matches(english[i], translated.value(i), german))
                    return false;
            return true;
        };
        QVERIFY(check("<body><p><b>OK</b> nach <b>&Ouml;ffnen</b></p><p><b>Ausblenden</b></p>"));
        QVERIFY(!check("<body><p><b>Öffnen</b> und <b>Okay</b></p><p><b>Ausblenden</b></p>"));
        QVERIFY(!check("<body><p><b>Öffnen</b> und OK</p><p><b>Ausblenden</b></p>"));
        QVERIFY(!check("<body><p><b>Öffnen</b></p><p><b>OK</b> <b>Ausblenden</b></p>"));
        // A menu's path is read step by step.
        QCOMPARE(quotesByBlock("<body><p><b>Optionen › Verknüpfungen</b></p>"),
                 QList<QStringList>({{"Optionen", "Verknüpfungen"}}));
    }

    // Its links and pictures resolve, the pictures are those of its own
    // screens, and it carries none it does not show.
    void eachGuideShowsItsOwnPictures_data() { eachLanguage(); }
    void eachGuideShowsItsOwnPictures() {
        QFETCH(QString, language);
        const QString html = readAll(Help + language + "/index.html");
        QCOMPARE(picturesOf(html, true), picturesOf(readAll(Help + "index.html")));
        QPointer<frmhelp> help = new frmhelp(nullptr, language);
        auto* text = child<QTextBrowser>(help.data(), "txtHelp");
        const QUrl page = text->source();
        QCOMPARE(page, QUrl("qrc:/ostrel/help/" + language + "/index.html"));
        const QStringList broken = brokenReferences(*text->document(), page);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join("; ")));
        // Loaded by the window itself, from beside the page or, for the printed week, above it.
        for (const QString& picture : picturesOf(html))
            QVERIFY2(text->document()->resource(QTextDocument::ImageResource, QUrl(picture)).isValid(),
                     qPrintable(picture));
        QVERIFY(html.contains("<img src=\"../weekly-report.png\""));
        const QStringList own = QDir(Help + language).entryList({"*.png"}, QDir::Files);
        QVERIFY(own.size() >= 16);
        for (const QString& picture : own)
            QVERIFY2(html.contains(QStringLiteral("<img src=\"%1\"").arg(picture)), qPrintable(picture));
        delete help.data();
    }

    void theGuideOfALanguageWithoutOneIsTheEnglishOne_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("German") << "de"
                                << "qrc:/ostrel/help/de/index.html";
        QTest::newRow("French") << "fr"
                                << "qrc:/ostrel/help/fr/index.html";
        QTest::newRow("Spanish") << "es"
                                 << "qrc:/ostrel/help/es/index.html";
        QTest::newRow("English") << "en"
                                 << "qrc:/ostrel/help/index.html";
        QTest::newRow("none written") << "it"
                                      << "qrc:/ostrel/help/index.html";
    }
    void theGuideOfALanguageWithoutOneIsTheEnglishOne() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QCOMPARE(GuidePage(language), QUrl(page));
    }

    // Ctrl+F1 opens the guide of the language the program chose: the
    // desktop's (German here) unless the setting names another.
    void theMenuOpensTheGuideOfTheProgramsLanguage_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("the desktop's") << ""
                                       << "qrc:/ostrel/help/de/index.html"
                                       << "Ostrel-Benutzerhandbuch";
        QTest::newRow("French chosen") << "fr"
                                       << "qrc:/ostrel/help/fr/index.html"
                                       << "Guide de l'utilisateur d'Ostrel";
        QTest::newRow("English chosen") << "en"
                                        << "qrc:/ostrel/help/index.html"
                                        << "Ostrel User Guide";
    }
    void theMenuOpensTheGuideOfTheProgramsLanguage() {
        QFETCH(QString, setting);
        QFETCH(QString, page);
        QFETCH(QString, title);
        test::Program p("Desktop", {{QStringLiteral("General/Language"), setting}});
        QVERIFY(p.start());
        p.choose(test::Program::Open);
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        QTest::keyClick(p.main(), Qt::Key_F1, Qt::ControlModifier);
        auto* help = child<frmhelp>(p.main(), "frmhelp");
        QTRY_VERIFY(help->isVisible());
        auto* text = child<QTextBrowser>(help, "txtHelp");
        QCOMPARE(text->source(), QUrl(page));
        QCOMPARE(text->documentTitle(), title);
        // Not a word of the English guide's headings, unless it is the English one.
        const QString shownText = text->document()->toPlainText();
        for (const char* heading : {"First steps", "The screens", "Reminders and alerts",
                                    "Backups and restore", "Where Ostrel keeps its files"})
            QCOMPARE(shownText.contains(heading), setting == "en");
        QCOMPARE(help->windowTitle(), setting == "en"   ? QString("Ostrel Help")
                                      : setting == "fr" ? QString("Aide d'Ostrel")
                                                        : QString("Ostrel-Hilfe"));
    }
};

OSTREL_UI_TEST(HelpLanguageTest)

#include "helplanguages_uitest.moc"
