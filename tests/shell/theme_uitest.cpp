// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qttheme.hpp"
#include "support/ui_registry.hpp"

#include <QtTest>

using namespace ostrel;

// Checks how contrast is measured and how readable colours are picked. contrastRatio is held
// against known values first and then serves as the yardstick for readableOn, while textOn is
// judged by its choice of black or white.
class ThemeColourTest : public QObject {
    Q_OBJECT

private slots:
    void contrastIsMeasuredAsWcagDoes() {
        // Ten times the ratio, rounded, allows for small floating-point errors around 21:1.
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(contrastRatio(Qt::blue, Qt::blue), 1.0);
        // Pure blue on white is about 8.6:1, on the dark window of Adwaita-dark about 1.1:1.
        QVERIFY(contrastRatio(Qt::blue, Qt::white) > 8.5);
        QVERIFY(contrastRatio(Qt::blue, QColor(0x35, 0x35, 0x35)) < 1.5);
    }

    void aColourIsKeptWhereItReadsAndMadeReadableWhereItDoesNot() {
        const QColor blue(0, 0, 255);
        QCOMPARE(readableOn(blue, Qt::white), blue);
        // On the 0x80 grey even white stays just under 4:1, so blue has to get darker there; on
        // the other three it has to get lighter.
        for (const QColor& background : {QColor(0x35, 0x35, 0x35), QColor(Qt::black),
                                         QColor(0x24, 0x24, 0x24), QColor(0x80, 0x80, 0x80)}) {
            const QColor shown = readableOn(blue, background);
            QVERIFY2(contrastRatio(shown, background) >= 4.5, qPrintable(background.name()));
            QCOMPARE(shown.toHsl().hslHue(), blue.toHsl().hslHue());
        }
    }

    void cellTextIsBlackOrWhiteWhicheverReads() {
        QCOMPARE(textOn(Qt::white), QColor(Qt::black));
        QCOMPARE(textOn(Qt::yellow), QColor(Qt::black));
        QCOMPARE(textOn(QColor(0, 0, 128)), QColor(Qt::white));
        QCOMPARE(textOn(Qt::black), QColor(Qt::white));
    }
};

OSTREL_UI_TEST(ThemeColourTest)

#include "theme_uitest.moc"
