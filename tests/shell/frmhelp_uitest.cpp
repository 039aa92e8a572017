// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmhelp.hpp"
#include "shell/mdiform1.hpp"
#include "support/program.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

using namespace ostrel;

namespace {

using test::child;

const QString GuideFolder = QStringLiteral(":/ostrel/help/");

// What the guide's document refers to: link targets, anchors it defines and pictures.
struct References {
    QStringList links;
    QSet<QString> anchors;
    QStringList images;
};

References referencesOf(const QTextDocument& document) {
    References found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                found.images.append(format.toImageFormat().name());
            if (!format.anchorHref().isEmpty() && !found.links.contains(format.anchorHref()))
                found.links.append(format.anchorHref());
            for (const QString& name : format.anchorNames())
                found.anchors.insert(name);
        }
    }
    return found;
}

// Every link or picture of the page that leads nowhere: an anchor the page
// does not have, a page or picture that is not among the guide's resources,
// or an address outside the guide (it is read without a network).
QStringList brokenReferences(const QTextDocument& document) {
    const References refs = referencesOf(document);
    QStringList broken;
    for (const QString& link : refs.links) {
        const QUrl url(link);
        if (!url.scheme().isEmpty() || !url.host().isEmpty()) {
            broken.append(QStringLiteral("link outside the guide: ") + link);
            continue;
        }
        if (!url.path().isEmpty() && !QFile::exists(GuideFolder + url.path()))
            broken.append(QStringLiteral("no page: ") + link);
        else if (url.path().isEmpty() && !refs.anchors.contains(url.fragment()))
            broken.append(QStringLiteral("no anchor: ") + link);
    }
    for (const QString& image : refs.images) {
        if (QImage(GuideFolder + image).isNull())
            broken.append(QStringLiteral("no picture: ") + image);
    }
    return broken;
}

// The block of the heading at that level with exactly that text, or an invalid block.
QTextBlock heading(const QTextDocument& document, int level, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == level && block.text().trimmed() == text)
            return block;
    return {};
}

// The pictures between a heading and the next heading of its level or above.
QStringList picturesUnder(const QTextBlock& title) {
    QStringList pictures;
    const int level = title.blockFormat().headingLevel();
    for (QTextBlock block = title.next(); block.isValid(); block = block.next()) {
        const int other = block.blockFormat().headingLevel();
        if (other > 0 && other <= level)
            break;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.append(it.fragment().charFormat().toImageFormat().name());
    }
    return pictures;
}

// The text between a heading and the next heading of its level or above.
QString sectionText(const QTextBlock& title) {
    QString text;
    const int level = title.blockFormat().headingLevel();
    for (QTextBlock block = title.next(); block.isValid(); block = block.next()) {
        const int other = block.blockFormat().headingLevel();
        if (other > 0 && other <= level)
            break;
        text += block.text() + QLatin1Char(' ');
    }
    return text.simplified();
}

// A help window shown on its own and active, so that its keys reach it.
class HelpWindow {
public:
    // The English guide, whatever the machine running the tests speaks.
    HelpWindow() : m_window(new frmhelp(nullptr, QStringLiteral("en"))) {
        m_window->show();
        m_ready = QTest::qWaitForWindowActive(m_window);
    }
    ~HelpWindow() { delete m_window.data(); }
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    bool ready() const { return m_ready; }
    frmhelp* window() const { return m_window.data(); }
    QTextBrowser* text() const { return child<QTextBrowser>(m_window.data(), "txtHelp"); }
    QLineEdit* find() const { return child<QLineEdit>(m_window.data(), "txtFind"); }
    QString status() const { return child<QLabel>(m_window.data(), "lblFindStatus")->text(); }
    int matchAt() const { return text()->textCursor().selectionStart(); }
    QString match() const { return text()->textCursor().selectedText(); }

private:
    QPointer<frmhelp> m_window;
    bool m_ready = false;
};

// Where each later occurrence of the word begins, in the order of the guide.
QList<int> occurrences(const QTextDocument& document, const QString& word) {
    QList<int> places;
    for (QTextCursor at = document.find(word); !at.isNull(); at = document.find(word, at))
        places.append(at.selectionStart());
    return places;
}

} // namespace

class HelpGuideTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuOpensTheGuide() {
        test::Program p;
        QVERIFY(p.start());
        p.choose(test::Program::Open);
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        QTest::keyClick(p.main(), Qt::Key_F1, Qt::ControlModifier);
        auto* help = child<frmhelp>(p.main(), "frmhelp");
        QTRY_VERIFY(help->isVisible());
        auto* text = child<QTextBrowser>(help, "txtHelp");
        QCOMPARE(text->source(), QUrl("qrc:/ostrel/help/index.html"));
        QCOMPARE(text->documentTitle(), QString("Ostrel User Guide"));
        QVERIFY(heading(*text->document(), 1, "Ostrel User Guide").isValid());
    }

    void everySectionIsThere_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        for (const char* title : {"Contents", "First steps", "The screens", "Reminders and alerts",
                                  "Printing and PDF", "Backups and restore", "The password",
                                  "Sharing a plan on a server", "Where Ostrel keeps its files", "Keys"})
            QTest::newRow(title) << 2 << QString(title);
        for (const char* title :
             {"Starting Ostrel", "A user", "A project", "Its task tree", "Time frames", "The schedules"})
            QTest::newRow(title) << 3 << QString(title);
    }
    void everySectionIsThere() {
        QFETCH(int, level);
        QFETCH(QString, title);
        HelpWindow help;
        const QTextBlock found = heading(*help.text()->document(), level, title);
        QVERIFY2(found.isValid(), qPrintable(title));
        // A heading with next to nothing under it is no section.
        QVERIFY2(sectionText(found).size() >= 150, qPrintable(sectionText(found)));
    }

    // Each screen under its own caption, with its picture beside it.
    void everyScreenHasItsPicture_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pictures");
        const char* screens[][2] = {
            {"Select Your Option", "frmSelection.png"},
            {"USER SELECTION", "frmuserselect.png"},
            {"HOME", "frmuserhome.png"},
            {"SET COLOR", "frmcolorpicker.png"},
            {"TASK BREAKDOWN", "frmtask.png"},
            {"TIME FRAMES", "frmTimeframe-weekly.png frmTimeframe-single.png"},
            {"SCHEDULE", "frmschedule.png"},
            {"DAILY SCHEDULE", "frmdailyschedule.png"},
            {"LATE TASKS", "frmlatetask.png"},
            {"REMINDER", "frmReminder.png"},
            {"REMINDER MESSAGE", "frmrem.png"},
            {"EXPORT CALENDAR", "frmexportcalendar.png"},
            {"Shortcut Option", "frmShortcut.png"},
            {"Database password", "frmpassword.png"},
            {"Restore from backup", "frmrestore.png"},
            {"Printing and PDF", "weekly-report.png"},
        };
        for (const auto& [title, pictures] : screens)
            QTest::newRow(title) << QString(title) << QString(pictures);
    }
    void everyScreenHasItsPicture() {
        QFETCH(QString, title);
        QFETCH(QString, pictures);
        HelpWindow help;
        QTextBlock found = heading(*help.text()->document(), 3, title);
        if (!found.isValid())
            found = heading(*help.text()->document(), 2, title);
        QVERIFY2(found.isValid(), qPrintable(title));
        QCOMPARE(picturesUnder(found), pictures.split(' '));
        for (const QString& picture : pictures.split(' ')) {
            // Loaded by the window itself, from beside the page.
            const QVariant shown =
                help.text()->document()->resource(QTextDocument::ImageResource, QUrl(picture));
            QVERIFY2(shown.isValid(), qPrintable(picture));
            const QImage image(GuideFolder + picture);
            QVERIFY(!image.isNull());
            // Seen whole in the window as it opens.
            QVERIFY2(image.width() <= help.text()->viewport()->width(), qPrintable(picture));
        }
    }

    void everyLinkAndPictureResolves() {
        HelpWindow help;
        const QTextDocument& document = *help.text()->document();
        const References refs = referencesOf(document);
        // The contents lead to every section and screen; the screens show their pictures.
        QVERIFY(refs.links.size() >= 25);
        QVERIFY(refs.images.size() >= 17);
        const QStringList broken = brokenReferences(document);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join("; ")));
        // No picture is carried along that the guide does not show.
        const QStringList carried = QDir(GuideFolder).entryList({"*.png"}, QDir::Files);
        QVERIFY(!carried.isEmpty());
        for (const QString& picture : carried)
            QVERIFY2(refs.images.contains(picture), qPrintable(picture));
    }

    // The check above catches what it is there for.
    void aBrokenLinkOrMissingPictureIsCaught() {
        QTextDocument document;
        document.setHtml("<h2><a name=\"here\">Here</a></h2><p><a href=\"#here\">fine</a> "
                         "<a href=\"#nowhere\">lost</a> <a href=\"https://example.org/\">away</a> "
                         "<a href=\"other.html\">page</a> <img src=\"frmuserhome.png\"> "
                         "<img src=\"nosuchscreen.png\"></p>");
        QCOMPARE(brokenReferences(document),
                 QStringList({"no anchor: #nowhere", "link outside the guide: https://example.org/",
                              "no page: other.html", "no picture: nosuchscreen.png"}));
    }

    // The page sets no colour of its own: text and background come from the
    // palette, light or dark.
    void thePageFollowsThePalette() {
        QFile page(GuideFolder + "index.html");
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        const QRegularExpression fixed(R"((bgcolor|color|background|style)\s*=|<style|<font)",
                                       QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!fixed.match(html).hasMatch(), qPrintable(fixed.match(html).captured()));

        struct KeepPalette {
            QPalette before = QApplication::palette();
            ~KeepPalette() { QApplication::setPalette(before); }
        } keep;
        QPalette dark(QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
        HelpWindow help;
        QApplication::setPalette(dark);
        // The change of theme reaches the windows after the call returns.
        QTRY_COMPARE(help.text()->palette().color(QPalette::Link), dark.color(QPalette::Link));
        const QTextDocument& document = *help.text()->document();
        int links = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QVERIFY(!block.blockFormat().hasProperty(QTextFormat::BackgroundBrush));
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                QVERIFY(!format.hasProperty(QTextFormat::BackgroundBrush));
                if (format.anchorHref().isEmpty()) {
                    QVERIFY2(!format.hasProperty(QTextFormat::ForegroundBrush),
                             qPrintable(it.fragment().text()));
                } else {
                    // Links take the link colour of the palette in use, also after a change of theme.
                    ++links;
                    QCOMPARE(format.foreground().color(), dark.color(QPalette::Link));
                }
            }
        }
        QVERIFY(links > 0);
    }

    void findReachesALaterSectionAndGoesBothWays() {
        HelpWindow help;
        QVERIFY(help.ready());
        QVERIFY(!help.find()->isVisible());
        QTest::keyClick(help.window(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(help.find()->isVisible());
        QVERIFY(help.find()->hasFocus());

        // A word only the later sections have.
        const QTextDocument& document = *help.text()->document();
        const QList<int> places = occurrences(document, "kelvane");
        QVERIFY(places.size() >= 3);
        QVERIFY(places.first() > heading(document, 2, "Backups and restore").position());
        QTest::keyClicks(help.find(), "kelvane");
        QCOMPARE(help.match().toLower(), QString("kelvane"));
        QCOMPARE(help.matchAt(), places[0]);
        QVERIFY(help.text()->verticalScrollBar()->value() > 0);
        QCOMPARE(help.status(), QString());

        QTest::keyClick(help.find(), Qt::Key_Return);
        QCOMPARE(help.matchAt(), places[1]);
        QTest::keyClick(help.find(), Qt::Key_F3);
        QCOMPARE(help.matchAt(), places[2]);
        QTest::keyClick(help.find(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(help.matchAt(), places[1]);
        QTest::keyClick(help.find(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(help.matchAt(), places[0]);
        // Before the first one it goes round to the last, and says so.
        QTest::keyClick(help.find(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(help.matchAt(), places.last());
        QCOMPARE(help.status(), QString("Went on from the end"));
        QTest::keyClick(help.find(), Qt::Key_Return);
        QCOMPARE(help.matchAt(), places[0]);
        QCOMPARE(help.status(), QString("Went on from the top"));
    }

    void findSaysPlainlyWhenAWordIsNotThere() {
        HelpWindow help;
        QVERIFY(help.ready());
        QTest::keyClick(help.window(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(help.find(), "zebrafish");
        QCOMPARE(help.status(), QString("Not found"));
        // Heard as it is read.
        QAccessibleInterface* said =
            QAccessible::queryAccessibleInterface(child<QLabel>(help.window(), "lblFindStatus"));
        QVERIFY(said);
        QCOMPARE(said->text(QAccessible::Name), QString("Not found"));
        QVERIFY(!help.text()->textCursor().hasSelection());
        QTest::keyClick(help.find(), Qt::Key_F3);
        QCOMPARE(help.status(), QString("Not found"));
        QVERIFY(!help.text()->textCursor().hasSelection());

        // Nothing to look for is no failure; a word that is there puts it right.
        for (int typed = 0; typed < 9; ++typed)
            QTest::keyClick(help.find(), Qt::Key_Backspace);
        QCOMPARE(help.find()->text(), QString());
        QCOMPARE(help.status(), QString());
        QTest::keyClicks(help.find(), "pg_dump");
        QCOMPARE(help.match(), QString("pg_dump"));
        QCOMPARE(help.status(), QString());
    }

    void escapeClosesTheFindBarThenTheWindow() {
        HelpWindow help;
        QVERIFY(help.ready());
        QTest::keyClick(help.window(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(help.find()->isVisible());
        QTest::keyClick(help.find(), Qt::Key_Escape);
        QVERIFY(!help.find()->isVisible());
        QVERIFY(help.text()->hasFocus());
        QVERIFY(help.window()->isVisible());
        QTest::keyClick(help.text(), Qt::Key_Escape);
        QTRY_VERIFY(help.window() == nullptr);
    }

    // Tab reaches a link of the contents, Enter follows it, Alt+Left comes back.
    void linksWorkFromTheKeyboard() {
        HelpWindow help;
        QVERIFY(help.ready());
        QTextBrowser* text = help.text();
        text->setFocus();
        int tabs = 0;
        while (help.match() != "Backups and restore" && tabs < 60) {
            QTest::keyClick(text, Qt::Key_Tab);
            ++tabs;
        }
        QCOMPARE(help.match(), QString("Backups and restore"));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(text->source().fragment(), QString("backups"));
        // The section's heading is now at the top of the view.
        const QTextBlock title = heading(*text->document(), 2, "Backups and restore");
        QTextCursor at(title);
        const int top = text->cursorRect(at).top();
        QVERIFY2(top >= 0 && top < text->viewport()->height() / 4, qPrintable(QString::number(top)));
        QVERIFY(child<QAction>(help.window(), "actBack")->isEnabled());

        QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(text->source().fragment(), QString());
        QVERIFY(text->cursorRect(at).top() > text->viewport()->height());
        QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(text->source().fragment(), QString("backups"));
        QVERIFY(text->verticalScrollBar()->value() > 0);
        // Alt+Home: the contents at the top of the guide.
        QTest::keyClick(text, Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(text->verticalScrollBar()->value(), 0);
    }
};

OSTREL_UI_TEST(HelpGuideTest)

#include "frmhelp_uitest.moc"
