#include "shell/services.hpp"
#include "support/screenenv.hpp"
#include "support/ui_registry.hpp"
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

QStringList comboItems(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class UserSelectTest : public QObject {
    Q_OBJECT

private slots:
    void addingRefusesEmptyAndCleanedDuplicateNames() {
        Env env;
        frmuserselect screen(env.services, env.navigator);
        auto* txtuser = screen.findChild<QLineEdit*>("txtuser");
        auto* cmbuser = screen.findChild<QComboBox*>("cmbuser");
        QVERIFY(txtuser && cmbuser);

        QTest::keyClick(txtuser, Qt::Key_Return);
        QCOMPARE(env.prompt.shown.size(), size_t(1));
        QCOMPARE(env.prompt.lastText(), std::string("Please enter User."));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Information);

        QTest::keyClicks(txtuser, "Anns");
        screen.findChild<QPushButton*>("CmdOK")->click();
        QCOMPARE(comboItems(cmbuser), QStringList{"Anns"});
        QVERIFY(txtuser->text().isEmpty());

        // "Ann's" is stored as "Anns", so it is the same name.
        QTest::keyClicks(txtuser, "Ann's");
        QTest::keyClick(txtuser, Qt::Key_Return);
        QCOMPARE(env.prompt.lastText(), std::string("Following user name is already exist."));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::None);
        QCOMPARE(txtuser->text(), QString("Ann's"));
        QCOMPARE(comboItems(cmbuser), QStringList{"Anns"});
    }

    void choosingMakesTheUserCurrentAndShowsHome() {
        Env env;
        QVERIFY(!AddUser(env.services.db(), "Ann"));
        QVERIFY(!AddUser(env.services.db(), "Bob"));
        env.state.HomeOptionKind = 2;
        frmuserselect screen(env.services, env.navigator);
        auto* cmbuser = screen.findChild<QComboBox*>("cmbuser");
        QCOMPARE(comboItems(cmbuser), (QStringList{"Ann", "Bob"}));

        cmbuser->setCurrentIndex(1);
        QTest::keyClick(cmbuser, Qt::Key_Return);
        QCOMPARE(env.state.CurrentUserNo, *FindUserNo(env.services.db(), "Bob"));
        QCOMPARE(env.state.HomeOptionKind, 0);
        QCOMPARE(env.navigator.userChosen, std::vector<bool>{true});
        QCOMPARE(env.navigator.shown, std::vector<std::string>{"frmuserhome"});
        QVERIFY(env.prompt.shown.empty());
    }

    void choosingWithoutUsersAsksForOne() {
        Env env;
        frmuserselect screen(env.services, env.navigator);
        screen.findChild<QPushButton*>("cmdgo")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Please select User."));
        QVERIFY(env.navigator.shown.empty());
        QCOMPARE(env.state.CurrentUserNo, 0);
    }

    void deletingAsksFirst() {
        Env env;
        QVERIFY(!AddUser(env.services.db(), "Ann"));
        QVERIFY(!AddUser(env.services.db(), "Bob"));
        env.state.CurrentUserNo = 1;
        frmuserselect screen(env.services, env.navigator);
        auto* cmbuser = screen.findChild<QComboBox*>("cmbuser");
        auto* cmddelete = screen.findChild<QPushButton*>("cmddelete");
        cmbuser->setCurrentIndex(1);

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
        QCOMPARE(env.state.CurrentUserNo, 1);
    }

    void linkOpensTheHomePage() {
        Env env;
        frmuserselect screen(env.services, env.navigator);
        auto* link = screen.findChild<QLabel*>("Label3");
        QCOMPARE(link->text(), QString("www.home.example"));
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(env.launcher.urls, std::vector<std::string>{"https://home.example/"});
    }
};

OSTREL_UI_TEST(UserSelectTest)

#include "frmuserselect_uitest.moc"
