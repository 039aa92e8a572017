// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen in a main window of 1280 x 720, at the default font and at
// 16 pt: each control can be scrolled into view whole and no text is cut.
// CTest runs this at scale 1 and, on a screen of twice the pixels, at scale 2.
#include "shell/qtfit.hpp"
#include "support/everyscreen.hpp"
#include "support/screencheck.hpp"
#include "support/ui_registry.hpp"

#include <QDialog>
#include <QGridLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace ostrel;
using namespace ostrel::test;

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsReachableAndNoTextIsCut_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("default font") << 0;
        QTest::newRow("16 pt font") << 16;
    }

    void everyControlIsReachableAndNoTextIsCut() {
        QFETCH(int, points);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
        if (points > 0) {
            QFont large = before;
            large.setPointSize(points);
            QApplication::setFont(large);
        }
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(room.width() >= 1280 && room.height() >= 720, "the test screen is too small");

        Program program;
        QList<QPair<QString, QStringList>> screens;
        const QStringList missing =
            visitEveryScreen(program, QSize(1280, 720), [&](const ShownScreen& shown) {
                QStringList problems;
                QWidget* window = shown.widget->window();
                if (window != program.main() &&
                    (window->width() > room.width() || window->height() > room.height()))
                    problems << QStringLiteral("opens at %1 x %2, larger than the screen")
                                    .arg(window->width())
                                    .arg(window->height());
                problems << unreachable(shown.widget, shown.scroller) << cutTexts(shown.widget);
                screens.append({shown.name, problems});
            });
        QVERIFY2(missing.isEmpty(),
                 qPrintable(missing.join(QStringLiteral(", ")) + QStringLiteral(" did not show")));
        // Start-up dialog, toolbar, six main screens, shortcuts, nine windows, help.
        QCOMPARE(screens.size(), 19);
        for (const auto& [name, problems] : screens) {
            for (const QString& problem : problems)
                qWarning("%s: %s", qPrintable(name), qPrintable(problem));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(name + QStringLiteral(": controls out of reach or texts cut")));
        }
    }

    // A screen keeps its documented size where its controls fit in it, and
    // grows (each way on its own) where they do not.
    void aFixedScreenGrowsToWhatItsControlsNeed_data() {
        QTest::addColumn<QSize>("fixed"); // -1: that way is free
        QTest::addColumn<bool>("keeps");
        QTest::newRow("room enough") << QSize(500, 300) << true;
        QTest::newRow("too small") << QSize(40, 10) << false;
        QTest::newRow("too narrow, height free") << QSize(40, -1) << false;
    }

    void aFixedScreenGrowsToWhatItsControlsNeed() {
        QFETCH(QSize, fixed);
        QFETCH(bool, keeps);
        QWidget screen;
        auto* layout = new QVBoxLayout(&screen);
        auto* label = new QLabel(QStringLiteral("A caption of some length"), &screen);
        layout->addWidget(label);
        auto* year = new QLineEdit(&screen);
        year->setInputMask(QStringLiteral("0000;_"));
        year->setFixedWidth(8);
        layout->addWidget(year);
        if (fixed.height() < 0)
            screen.setFixedWidth(fixed.width());
        else
            screen.setFixedSize(fixed);
        growToContent(&screen);
        const QSize need = layout->totalMinimumSize();
        QCOMPARE(screen.minimumWidth(), screen.maximumWidth());
        if (keeps) {
            QCOMPARE(screen.minimumSize(), fixed);
            QCOMPARE(screen.maximumSize(), fixed);
        } else {
            QVERIFY(screen.minimumWidth() >= need.width());
            QVERIFY(screen.minimumHeight() >= need.height());
        }
        QCOMPARE(screen.maximumHeight() == QWIDGETSIZE_MAX, fixed.height() < 0);
        // The year box now shows four digits whole.
        QVERIFY(year->width() > 8);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY2(cutTexts(&screen).isEmpty(), qPrintable(cutTexts(&screen).join(QLatin1Char('\n'))));
    }

    // The first screen is placed before the window is maximised: it moves to
    // the middle of the larger working area, unless the user moved it.
    void aScreenStaysInTheMiddleWhenTheWindowGrows() {
        Program program;
        QVERIFY(program.start());
        program.choose(Program::Open);
        MDIForm1* main = program.main();
        main->showNormal();
        main->setGeometry(0, 0, 800, 600);
        settle();
        QMdiSubWindow* sub = main->area()->activeSubWindow();
        QVERIFY(sub != nullptr);
        main->setGeometry(0, 0, 1280, 720);
        settle();
        const QPoint middle = main->area()->viewport()->rect().center();
        QVERIFY2((sub->geometry().center() - middle).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(sub->x()).arg(sub->y())));
        sub->move(10, 10);
        main->setGeometry(0, 0, 1100, 700);
        settle();
        QCOMPARE(sub->pos(), QPoint(10, 10));
    }

    // A window larger than the room on the screen opens at most that large,
    // and every control in it can be scrolled to; a smaller one is left as it is.
    void aWindowLargerThanTheScreenScrolls_data() {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("small screen") << QSize(600, 400) << true;
        QTest::newRow("too short only") << QSize(1200, 500) << true;
        QTest::newRow("large screen") << QSize(1200, 900) << false;
    }

    void aWindowLargerThanTheScreenScrolls() {
        QFETCH(QSize, room);
        QFETCH(bool, scrolls);
        QDialog window;
        window.setObjectName(QStringLiteral("wide"));
        auto* grid = new QGridLayout(&window);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column) {
                auto* button = new QPushButton(QStringLiteral("Button %1.%2").arg(row).arg(column), &window);
                button->setObjectName(QStringLiteral("button%1%2").arg(row).arg(column));
                grid->addWidget(button, row, column);
            }
        window.setFixedSize(900, 700);
        fitToScreen(&window, room);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.width() <= room.width() && window.height() <= room.height());
        const ShownScreen shown = asWindow(&window);
        QCOMPARE(shown.scroller != nullptr, scrolls);
        const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 12);
        QVERIFY(std::all_of(buttons.begin(), buttons.end(),
                            [](const QPushButton* button) { return button->isVisible(); }));
        if (!scrolls)
            QCOMPARE(window.size(), QSize(900, 700));
        const QStringList out = unreachable(&window, shown.scroller);
        QVERIFY2(out.isEmpty(), qPrintable(out.join(QLatin1Char('\n'))));
    }

    // The checks themselves: a box too narrow for its text, and a control
    // out of reach, are found.
    void theChecksFindCutTextAndControlsOutOfReach() {
        QWidget screen;
        auto* label = new QLabel(QStringLiteral("A caption that needs room"), &screen);
        label->setObjectName(QStringLiteral("narrow"));
        label->setGeometry(0, 0, 40, 30);
        auto* year = new QLineEdit(&screen);
        year->setInputMask(QStringLiteral("0000;_"));
        year->setGeometry(0, 40, 20, 30);
        screen.resize(400, 300);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QStringList cut = cutTexts(&screen);
        QCOMPARE(cut.size(), 2);
        QVERIFY(cut[0].contains(QStringLiteral("narrow")));

        auto* outside = new QPushButton(QStringLiteral("Far"), &screen);
        outside->setGeometry(380, 280, 60, 30);
        outside->show();
        QCOMPARE(unreachable(&screen, nullptr).size(), 1);
    }
};

OSTREL_UI_TEST(ScreenFitTest)

#include "screenfit_uitest.moc"
