// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtcontrols.hpp"
#include "shell/screennames.hpp"
#include "shell/services.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "users/frmuserselect.hpp"
#include "users/users.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace ostrel;

namespace {

using Env = test::ScreenEnv;
using test::child;

// Keeps the order of the box, so comparing the result checks the order of the names as well as the
// names.
QStringList comboItems(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// Each slot builds its own Env, opens the screen in it, works the widgets by their object names
// and then reads what the screen did from the fake prompt, navigator, launcher and state. Users
// needed from the start are added before show(), because the screen fills its list when it opens.
class UserSelectTest : public QObject {
    Q_OBJECT

private slots:
    // An empty list tells, beside it, how to add the first user; the hint
    // goes with the first user and comes back when the last one is deleted.
    void anEmptyListTellsHowToAddTheFirstUser() {
        Env env;
        auto screen = env.show<frmuserselect>();
        auto* hint = child<QLabel>(*screen, "lblfirstuser");
        // isVisible() is true only when the parents are shown too, so this check needs the screen
        // to be on display and not merely built.
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QString("No users yet: type a name under Add User and press OK."));
        // The documented texts stay.
        QCOMPARE(child<QLabel>(*screen, "Label5")->text(), QString("Come visit !"));
        QCOMPARE(child<QLabel>(*screen, "lblslogan")->text(), QString("Plans that hold."));

        QTest::keyClicks(child<QLineEdit>(*screen, "txtuser"), "Mira");
        child<QPushButton>(*screen, "CmdOK")->click();
        QVERIFY(!hint->isVisible());

        auto* users = child<QComboBox>(*screen, "cmbuser");
        // Adding a user leaves nobody chosen, so the first entry has to be picked before the
        // delete button has anything to work on.
        users->setCurrentIndex(0);
        // The answer is queued before the click, because click() runs the whole deletion, question
        // included, before it returns.
        env.prompt.answers.push_back(true);
        child<QPushButton>(*screen, "cmddelete")->click();
        QCOMPARE(users->count(), 0);
        QVERIFY(hint->isVisible());
    }

    // Three attempts on one screen: nothing typed, then a new name, then a name that equals the
    // stored one once it is cleaned. The later steps depend on what the earlier ones left in the
    // field and the list.
    void addingRefusesEmptyAndCleanedDuplicateNames() {
        Env env;
        auto screen = env.show<frmuserselect>();
        auto* txtuser = child<QLineEdit>(*screen, "txtuser");
        auto* cmbuser = child<QComboBox>(*screen, "cmbuser");

        // Return in the field takes the same path as the OK button, so both ways of adding are
        // covered in this test.
        QTest::keyClick(txtuser, Qt::Key_Return);
        QCOMPARE(env.prompt.shown.size(), size_t(1));
        QCOMPARE(env.prompt.lastText(), std::string("Please enter User."));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Information);

        QTest::keyClicks(txtuser, "Anns");
        child<QPushButton>(*screen, "CmdOK")->click();
        QCOMPARE(comboItems(cmbuser), QStringList{"Anns"});
        // The field must be empty here, or the next keys would be appended and the name typed
        // would be "AnnsAnn's", which is no duplicate.
        QVERIFY(txtuser->text().isEmpty());

        // "Ann's" is stored as "Anns", so it is the same name.
        QTest::keyClicks(txtuser, "Ann's");
        QTest::keyClick(txtuser, Qt::Key_Return);
        QCOMPARE(env.prompt.lastText(), std::string("Following user name is already exist."));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::None);
        // A refused name stays in the field as it was typed, so the user can correct it, and the
        // list is left alone.
        QCOMPARE(txtuser->text(), QString("Ann's"));
        QCOMPARE(comboItems(cmbuser), QStringList{"Anns"});
    }

    void choosingMakesTheUserCurrentAndShowsHome() {
        Env env;
        // AddUser returns a notice only when it refuses, so an empty result means the user was
        // stored.
        QVERIFY(!AddUser(env.services.db(), "Ann"));
        QVERIFY(!AddUser(env.services.db(), "Bob"));
        // Starts at a value other than 0, so that the check for 0 below proves that choosing a
        // user resets it.
        env.state.HomeOptionKind = 2;
        auto screen = env.show<frmuserselect>();
        auto* cmbuser = child<QComboBox>(*screen, "cmbuser");
        QCOMPARE(comboItems(cmbuser), (QStringList{"Ann", "Bob"}));

        // Index 1 is Bob, the second user added, so a screen that took the first entry by mistake
        // would fail the number check below.
        cmbuser->setCurrentIndex(1);
        QTest::keyClick(cmbuser, Qt::Key_Return);
        QCOMPARE(env.state.CurrentUserNo, *FindUserNo(env.services.db(), "Bob"));
        QCOMPARE(env.state.HomeOptionKind, 0);
        // Comparing whole vectors also proves that there was one call and no more, both here and
        // for the screen shown.
        QCOMPARE(env.navigator.userChosen, std::vector<bool>{true});
        QCOMPARE(env.navigator.shown, std::vector<std::string>{screen::UserHome});
        QVERIFY(env.prompt.shown.empty());
    }

    void nobodyIsChosenUntilTheUserPicksOne() {
        Env env;
        test::Seed seed(env.db());
        seed.user("Ann");
        seed.user("Bob");
        auto screen = env.show<frmuserselect>();
        auto* cmbuser = child<QComboBox>(*screen, "cmbuser");
        QCOMPARE(comboItems(cmbuser), (QStringList{"Ann", "Bob"}));
        // In Qt, -1 means that no entry is current, and the placeholder text is drawn only in that
        // state.
        QCOMPARE(cmbuser->currentIndex(), -1);
        QCOMPARE(cmbuser->placeholderText(), QString("Select a user"));

        // Yes would be the answer, but nothing is asked: nobody was chosen.
        for (const char* button : {"cmddelete", "cmdgo"}) {
            // Assigning replaces the queue, so an answer left over from the first button does not
            // add up with the one for the second.
            env.prompt.answers = {true};
            child<QPushButton>(*screen, button)->click();
            QCOMPARE(env.prompt.shown.back().text, std::string("Please select User."));
            // The message is a plain notice and not a question, so the queued yes could not have
            // confirmed anything.
            QVERIFY(!env.prompt.shown.back().question);
        }
        QCOMPARE(UserNames(env.db()), (std::vector<std::string>{"Ann", "Bob"}));
        QVERIFY(env.navigator.shown.empty());

        // Adding a user fills the list again, still with nobody chosen.
        child<QLineEdit>(*screen, "txtuser")->setText("Cy");
        child<QPushButton>(*screen, "CmdOK")->click();
        QCOMPARE(comboItems(cmbuser), (QStringList{"Ann", "Bob", "Cy"}));
        QCOMPARE(cmbuser->currentIndex(), -1);
    }

    void failedDeleteSaysNothingWasDeleted() {
        Env env;
        test::Seed seed(env.db());
        seed.user("Ann");
        // Taken after seeding and before the delete, so the comparison at the end covers the rows
        // of Ann and not just her name.
        const test::Snapshot before = test::snapshot(env.db());
        // The trigger aborts any delete on userinfo with the text "boom", which the screen must
        // pass on as the second line of its message.
        env.db().exec(
            "CREATE TEMP TRIGGER refuse BEFORE DELETE ON userinfo BEGIN SELECT RAISE(ABORT, 'boom'); END;");
        auto screen = env.show<frmuserselect>();
        child<QComboBox>(*screen, "cmbuser")->setCurrentIndex(0);
        env.prompt.answers = {true};
        child<QPushButton>(*screen, "cmddelete")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Nothing was deleted.\nboom"));
        QCOMPARE(test::snapshot(env.db()), before);
        // The main window is told about a deletion only when one took place, so a failed one must
        // leave this list empty.
        QVERIFY(env.navigator.userChosen.empty());
    }

    void choosingWithoutUsersAsksForOne() {
        Env env;
        auto screen = env.show<frmuserselect>();
        child<QPushButton>(*screen, "cmdgo")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Please select User."));
        QVERIFY(env.navigator.shown.empty());
        // Zero is the state before anyone is chosen, and a refused choice must not change it.
        QCOMPARE(env.state.CurrentUserNo, 0);
    }

    void deletingAsksFirst() {
        Env env;
        QVERIFY(!AddUser(env.services.db(), "Ann"));
        QVERIFY(!AddUser(env.services.db(), "Bob"));
        // Ann has number 1 and is the current user, while index 1 in the box is Bob with number 2.
        // The deletion below is therefore aimed at somebody other than the current user.
        env.state.CurrentUserNo = 1;
        auto screen = env.show<frmuserselect>();
        auto* cmbuser = child<QComboBox>(*screen, "cmbuser");
        auto* cmddelete = child<QPushButton>(*screen, "cmddelete");
        cmbuser->setCurrentIndex(1);

        // The same button is pressed twice with the same entry chosen. Only the answer differs, so
        // the first round shows that a no changes neither the table nor the main window.
        env.prompt.answers = {false};
        cmddelete->click();
        QCOMPARE(env.prompt.shown.back().text, std::string("               Are you sure ?"));
        QCOMPARE(env.prompt.shown.back().title, std::string("Kelvane"));
        QVERIFY(env.prompt.shown.back().question);
        QCOMPARE(UserNames(env.services.db()), (std::vector<std::string>{"Ann", "Bob"}));
        QVERIFY(env.navigator.userChosen.empty());

        env.prompt.answers = {true};
        cmddelete->click();
        QCOMPARE(UserNames(env.services.db()), std::vector<std::string>{"Ann"});
        QCOMPARE(comboItems(cmbuser), QStringList{"Ann"});
        // Another user's deletion still locks the main window until a user is chosen again.
        QCOMPARE(env.navigator.userChosen, std::vector<bool>{false});
        // Ann was not deleted, so her number stays in the state even though the main window is
        // locked.
        QCOMPARE(env.state.CurrentUserNo, 1);
    }

    void linkOpensTheHomePage() {
        Env env;
        auto screen = env.show<frmuserselect>();
        auto* link = child<LinkLabel>(*screen, "Label3");
        QCOMPARE(link->text(), QString("www.home.example"));
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(env.launcher.urls, std::vector<std::string>{"https://home.example/"});
        // From the keyboard too: Tab reaches it, Enter and Space open it.
        QCOMPARE(link->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        // One address from the mouse click and one from each of the two keys makes three.
        QCOMPARE(env.launcher.urls.size(), std::size_t(3));
    }
};

OSTREL_UI_TEST(UserSelectTest)

#include "frmuserselect_uitest.moc"
