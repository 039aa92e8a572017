// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen drawn under a light and a dark palette: each text, measured on
// the drawn pixels, reads at 4.5:1 or more against what is behind it; a theme
// changed while a screen is open repaints it.
#include "shell/qtpalettes.hpp"
#include "support/everyscreen.hpp"
#include "support/screencheck.hpp"
#include "support/ui_registry.hpp"

#include <QScopeGuard>
#include <QStyleOptionTitleBar>
#include <QtTest>

using namespace ostrel;
using namespace ostrel::test;

namespace {

// The screen with the title bar of its window in the working area, as drawn.
QStringList faintOnScreen(const ShownScreen& shown) {
    auto* sub = qobject_cast<QMdiSubWindow*>(shown.widget->parentWidget());
    QWidget* root = sub != nullptr ? static_cast<QWidget*>(sub) : shown.widget;
    const QPixmap pixmap = root->grab();
    const QImage picture = pixmap.toImage();
    QStringList found = faintTexts(root, picture, pixmap.devicePixelRatio());
    if (sub != nullptr && !sub->windowTitle().trimmed().isEmpty()) {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.text = sub->windowTitle();
        option.titleBarFlags = sub->windowFlags();
        option.titleBarState = sub->isActiveWindow() ? Qt::WindowActive : Qt::WindowNoState;
        option.state |= QStyle::State_Active;
        option.rect =
            QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
        const QRect label =
            sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, sub);
        const double scale = pixmap.devicePixelRatio();
        const double contrast =
            textContrast(picture, QRect(qFloor(label.left() * scale), qFloor(label.top() * scale),
                                        qFloor(label.width() * scale), qFloor(label.height() * scale)));
        if (contrast < 4.5)
            found << QStringLiteral("its title bar reads at %1:1").arg(contrast, 0, 'f', 2);
    }
    return found;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextReadsInLightAndDarkThemes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
    }

    void everyTextReadsInLightAndDarkThemes() {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QApplication::setPalette(palette);
        Program program;
        QStringList problems;
        int visited = 0;
        const QStringList missing =
            visitEveryScreen(program, QSize(1280, 720), [&](const ShownScreen& shown) {
                ++visited;
                for (const QString& problem : faintOnScreen(shown))
                    problems << shown.name + QStringLiteral(": ") + problem;
            });
        QVERIFY2(missing.isEmpty(),
                 qPrintable(missing.join(QStringLiteral(", ")) + QStringLiteral(" did not show")));
        QCOMPARE(visited, 19); // every screen and window, the calendar feed's and publishing's among them
        for (const QString& problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), "texts that read too faintly: see above");
    }

    // The measure itself: pure blue on Adwaita-dark's window is found, the
    // same text in the window's own text colour is not.
    void theMeasureFindsFaintText() {
        QWidget screen;
        screen.setPalette(DarkPalette());
        auto* faint = new QLabel(QStringLiteral("SCHEDULE"), &screen);
        faint->setObjectName(QStringLiteral("faint"));
        QPalette blue = faint->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        faint->setPalette(blue);
        faint->setGeometry(10, 10, 200, 30);
        auto* plain = new QLabel(QStringLiteral("SCHEDULE"), &screen);
        plain->setGeometry(10, 50, 200, 30);
        screen.resize(300, 100);
        const QPixmap pixmap = screen.grab();
        const QStringList found = faintTexts(&screen, pixmap.toImage(), pixmap.devicePixelRatio());
        QCOMPARE(found.size(), 1);
        QVERIFY(found[0].contains(QStringLiteral("faint")));
    }

    // The week screen open in a light theme, then the desktop turns dark:
    // the blue title and year become lighter blues that read, and the free
    // hours take the dark theme's cell colour.
    void aThemeChangedWhileOpenRepaints() {
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QApplication::setPalette(QApplication::style()->standardPalette());
        Program program;
        QStringList missing = visitEveryScreen(program, QSize(1280, 720), [](const ShownScreen&) {});
        QVERIFY(missing.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.main()->ShowOnly("frmschedule");
        settle();
        QWidget* screen = program.main()->openScreen(QStringLiteral("frmschedule"));
        auto* title = child<QLabel>(screen, "Label1");
        auto* year = child<QLineEdit>(screen, "txtyear");
        auto* week = child<QTableWidget>(screen, "MSFlexGrid1");
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(year->palette().color(QPalette::Text), QColor(0, 0, 255));
        const auto freeHour = [week] {
            for (int row = 2; row < week->rowCount(); ++row)
                for (int column = 1; column < week->columnCount(); ++column)
                    if (week->item(row, column) != nullptr &&
                        week->item(row, column)->background().color().rgb() ==
                            week->palette().color(QPalette::Base).rgb())
                        return true;
            return false;
        };
        QVERIFY(freeHour());

        QApplication::setPalette(DarkPalette());
        settle();
        const QColor dark = DarkPalette().color(QPalette::Window);
        const QColor shown = title->palette().color(QPalette::WindowText);
        QVERIFY2(contrastRatio(shown, dark) >= 4.5, qPrintable(shown.name()));
        QCOMPARE(shown.hslHue(), QColor(0, 0, 255).hslHue());
        QVERIFY(contrastRatio(year->palette().color(QPalette::Text), DarkPalette().color(QPalette::Base)) >=
                4.5);
        QCOMPARE(week->palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));
        QVERIFY(freeHour());

        // The colour picker's name box, disabled against typing, shows the
        // new theme's text as it showed the old one's.
        QApplication::setPalette(QApplication::style()->standardPalette());
        bool checked = false;
        program.services().state.SelKind = "P";
        QVERIFY(visitWindow(
            QStringLiteral("frmcolorpicker"),
            [&] { program.services().windows.open("frmcolorpicker", program.main()); },
            [&](const ShownScreen& shown) {
                auto* name = child<QLineEdit>(shown.widget, "txtproject");
                QApplication::setPalette(DarkPalette());
                settle();
                checked = name->palette().color(QPalette::Disabled, QPalette::Text) ==
                          DarkPalette().color(QPalette::Active, QPalette::Text);
            }));
        QVERIFY(checked);
    }
};

OSTREL_UI_TEST(ContrastTest)

#include "contrast_uitest.moc"
