// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/colorrows.hpp"
#include "projects/frmcolorpicker.hpp"
#include "projects/projects.hpp"
#include "projects/qtcolourbox.hpp"
#include "shell/services.hpp"
#include "support/screenenv.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "users/users.hpp"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

using namespace ostrel;

namespace {

// Drives the colour picker over a database holding one user, two projects and two activities. The
// shared state names the entry to be coloured before the picker is built; the picker then shows
// that entry's name and stored colour. Swatch clicks, mouse drags and arrow keys change the number
// in LongValue and the CurColor box, and CmdOK writes the number to the database. The tests
// therefore compare three places: the text box, the coloured boxes and the stored value.
struct Env : test::ScreenEnv {
    Env() {
        Database& db = session.db();
        if (AddUser(db, "Ann") || AddProject(db, 1, "Alpha", "2026/12/01", "2026/12/31") ||
            AddProject(db, 1, "Beta", "2026/12/01", "2026/12/31") || AddActivity(db, 1, "Gym") ||
            AddActivity(db, 1, "Reading"))
            qFatal("test data refused");
        state.CurrentUserNo = 1;
        state.SelKind = "P";
        state.SelProjectNo = 2;
    }
    // Reads the database rather than a widget, so it shows what was really stored for user 1.
    std::string colour(EntryKind kind, int number) { return EntryColour(session.db(), 1, kind, number); }
};

QColor boxColour(frmcolorpicker& picker, const char* name) {
    // The colour is taken from the palette, so it can be read without the picker being shown or
    // painted. It works as long as the picker colours its boxes through the Window role.
    return test::child<QFrame>(picker, name)->palette().color(QPalette::Window);
}

// Takes the button that changed and the buttons held down as separate values, because a drag is a
// move with no changed button but the left one held. Delivery is immediate, so the event can live
// on the stack.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class ColourPickerTest : public QObject {
    Q_OBJECT

private slots:
    void swatchThenOkStoresForTheSelectedProjectOnly() {
        Env env;
        frmcolorpicker picker(env.services);
        QCOMPARE(test::child<QLineEdit>(picker, "txtproject")->text(), QString("Beta"));
        QTest::mouseClick(test::child<QPushButton>(picker, "MiniPicker_32"), Qt::LeftButton);
        QCOMPARE(test::child<QLineEdit>(picker, "LongValue")->text(), QString("16711680"));
        // 16711680 is 0xFF0000 and the high byte is blue, hence pure blue.
        QCOMPARE(boxColour(picker, "CurColor"), QColor(0, 0, 255));
        // Picture1 keeps the stored colour for comparison while CurColor previews the new one.
        QCOMPARE(boxColour(picker, "Picture1"), QColor(Qt::white));

        test::child<QPushButton>(picker, "CmdOK")->click();
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(env.colour(EntryKind::Project, 2), std::string("16711680"));
        QCOMPARE(env.colour(EntryKind::Project, 1), std::string(WhiteColour));
        // Activity 2 has the same number as the selected project, so this shows that the kind is
        // part of what selects the entry to write.
        QCOMPARE(env.colour(EntryKind::Activity, 2), std::string(WhiteColour));
    }

    void showsTheStoredColourAndOkKeepsIt() {
        Env env;
        {
            // An entry that was never coloured opens white, and OK without a pick writes that
            // white as a number.
            frmcolorpicker picker(env.services);
            QCOMPARE(boxColour(picker, "Picture1"), QColor(Qt::white));
            QCOMPARE(boxColour(picker, "CurColor"), QColor(Qt::white));
            test::child<QPushButton>(picker, "CmdOK")->click();
            QCOMPARE(env.colour(EntryKind::Project, 2), std::string("16777215"));
        }
        // Colour and selection are set before the second picker is built, because it fills its
        // boxes on construction. 32896 is 0x8080: red and green 0x80, blue 0.
        StoreColour(env.services.db(), 1, EntryKind::Activity, 1, "32896");
        env.state.SelKind = "A";
        env.state.SelActivityNo = 1;
        frmcolorpicker picker(env.services);
        QCOMPARE(test::child<QLineEdit>(picker, "txtproject")->text(), QString("Gym"));
        QCOMPARE(boxColour(picker, "Picture1"), QColor(0x80, 0x80, 0x00));
        QCOMPARE(boxColour(picker, "CurColor"), QColor(0x80, 0x80, 0x00));
        test::child<QPushButton>(picker, "CmdOK")->click();
        QCOMPARE(env.colour(EntryKind::Activity, 1), std::string("32896"));
    }

    void closingStoresNothing() {
        Env env;
        frmcolorpicker picker(env.services);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // A pick is made first so that there is a changed colour for closing to discard.
        QTest::mouseClick(test::child<QPushButton>(picker, "MiniPicker_7"), Qt::LeftButton);
        QVERIFY(picker.close());
        QCOMPARE(picker.result(), int(QDialog::Rejected));
        QCOMPARE(env.colour(EntryKind::Project, 2), std::string(WhiteColour));
    }

    void spectrumFollowsTheHeldButtonOnly() {
        Env env;
        frmcolorpicker picker(env.services);
        auto* spectrum = test::child<QWidget>(picker, "Picker");
        auto* value = test::child<QLineEdit>(picker, "LongValue");

        sendMouse(spectrum, QEvent::MouseButtonPress, {20, 60}, Qt::LeftButton, Qt::LeftButton);
        const QString pressed = value->text();
        QVERIFY(pressed != "16777215");
        QCOMPARE(boxColour(picker, "CurColor"), colourFromNumber(pressed.toLongLong()));

        // No button changes here; the held left button alone makes the move count as a drag.
        sendMouse(spectrum, QEvent::MouseMove, {200, 120}, Qt::NoButton, Qt::LeftButton);
        const QString dragged = value->text();
        QVERIFY(dragged != pressed);
        QCOMPARE(boxColour(picker, "CurColor"), colourFromNumber(dragged.toLongLong()));
        sendMouse(spectrum, QEvent::MouseButtonRelease, {200, 120}, Qt::LeftButton, Qt::NoButton);

        // The same kind of move with nothing held must not pick, so the value stays where the drag
        // left it.
        sendMouse(spectrum, QEvent::MouseMove, {40, 20}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(value->text(), dragged);

        // Text that is not a number leaves the box as it was.
        value->setText("abc");
        QCOMPARE(boxColour(picker, "CurColor"), colourFromNumber(dragged.toLongLong()));
    }

    void spectrumWorksFromTheKeyboard() {
        Env env;
        frmcolorpicker picker(env.services);
        picker.show();
        // Keyboard focus needs a window on screen, unlike the clicks and sent mouse events of the
        // other tests.
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        auto* spectrum = test::child<QWidget>(picker, "Picker");
        auto* value = test::child<QLineEdit>(picker, "LongValue");
        QCOMPARE(spectrum->accessibleName(), QString("Colour spectrum"));
        QVERIFY(!spectrum->accessibleDescription().isEmpty());

        // Tab from OK reaches the spectrum.
        test::child<QPushButton>(picker, "CmdOK")->setFocus();
        QTest::keyClick(&picker, Qt::Key_Tab);
        QVERIFY(spectrum->hasFocus());

        // The first arrow picks the middle of the image, a pure hue; the next ones move.
        QTest::keyClick(spectrum, Qt::Key_Down);
        const QString middle = value->text();
        QVERIFY(middle != "16777215");
        QTest::keyClick(spectrum, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(spectrum, Qt::Key_Up, Qt::ShiftModifier);
        const QString lighter = value->text();
        QVERIFY(lighter != middle);
        QTest::keyClick(spectrum, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(spectrum, Qt::Key_Down, Qt::ShiftModifier);
        // Two steps up and two down cancel out only if the steps are equal and neither edge was
        // reached on the way.
        QCOMPARE(value->text(), middle);
        QCOMPARE(boxColour(picker, "CurColor"), colourFromNumber(middle.toLongLong()));

        // It stays inside the image, and OK stores what was picked.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(spectrum, Qt::Key_Down, Qt::ShiftModifier);
        // Forty steps are more than enough to reach the bottom edge, where further ones change
        // nothing. The bottom is black, stored as "0"; an empty text would mean white to
        // ColorToHex.
        QCOMPARE(value->text(), QString("0"));
        test::child<QPushButton>(picker, "CmdOK")->click();
        QCOMPARE(env.colour(EntryKind::Project, 2), std::string("0"));
    }
};

OSTREL_UI_TEST(ColourPickerTest)

#include "frmcolorpicker_uitest.moc"
