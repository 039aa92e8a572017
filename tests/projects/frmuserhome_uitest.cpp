// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/frmcolorpicker.hpp"
#include "projects/frmuserhome.hpp"
#include "projects/projects.hpp"
#include "shell/screennames.hpp"
#include "shell/services.hpp"
#include "support/screenenv.hpp"
#include "support/tables.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"
#include "users/users.hpp"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace ostrel;

namespace {

struct Env : test::ScreenEnv {
    Env() {
        Database& db = session.db();
        if (AddUser(db, "Ann") || AddProject(db, 1, "Alpha", "2026/12/01", "2026/12/31") ||
            AddProject(db, 1, "Beta", "2026/11/01", "2027/01/31") || AddActivity(db, 1, "Gym") ||
            AddActivity(db, 1, "Reading"))
            qFatal("test data refused");
        state.CurrentUserNo = 1;
    }
};

// The screen, shown so that its list has item positions to click.
struct Home {
    // The screen goes on using the environment after it is built, so a test declares Env before
    // Home; the window is then destroyed first.
    std::unique_ptr<frmuserhome> screen;
    explicit Home(Env& env) : screen(env.show<frmuserhome>()) {}
    template <class T> T* get(const char* name) { return test::child<T>(*screen, name); }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    QListWidget* list() { return get<QListWidget>("List1"); }

    // The rectangle is in viewport coordinates, which is why both click helpers send their events
    // to the viewport and not to the list itself. The row must exist.
    QPoint itemCentre(int row) { return list()->visualItemRect(list()->item(row)).center(); }
    // Without a modifier the click replaces the selection; with Control it adds the row to it.
    void click(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, itemCentre(row));
    }
    // The tests that use this click the row once beforehand, so it is already selected when the
    // edit begins.
    void doubleClick(int row) { QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, itemCentre(row)); }

    QStringList names() {
        QStringList shown;
        for (int i = 0; i < list()->count(); ++i)
            shown << list()->item(i)->text();
        return shown;
    }
    // Which of the given buttons are enabled, as a string of 1 and 0.
    QString enabled(std::initializer_list<const char*> buttons) {
        // One character per button, in the order given: "100" for three buttons means that only
        // the first is enabled. A single comparison thus covers the whole group.
        QString states;
        for (const char* name : buttons)
            states += button(name)->isEnabled() ? '1' : '0';
        return states;
    }
};

} // namespace

class UserHomeTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsFollowLoadClickAndDoubleClick() {
        Env env;
        Home home(env);
        QVERIFY(home.get<QRadioButton>("optProject")->isChecked());
        QCOMPARE(home.names(), (QStringList{"Alpha", "Beta"}));
        // Each item carries its entry's number as data. Rows count from 0 and numbers from 1, so
        // the second row holds project 2.
        QCOMPARE(home.list()->item(1)->data(Qt::UserRole).toInt(), 2);
        QCOMPARE(home.get<QDateEdit>("MaskEdBox1")->date(), QDate(2026, 12, 15));
        const auto cycle = {"CmdOK", "Command1", "cmddelete", "cmdsetcolor", "cmdframes", "cmdtask"};
        // With nothing selected only adding is possible.
        QCOMPARE(home.enabled(cycle), QString("100000"));

        home.click(1);
        // A selected row enables the last four buttons. CmdOK still adds, and Command1 stays off
        // until there is an edit to save.
        QCOMPARE(home.enabled(cycle), QString("101111"));
        QCOMPARE(home.get<QLineEdit>("MaskEdBox3")->text(), QString("2026/11/01"));
        QCOMPARE(home.get<QLineEdit>("MaskEdBox4")->text(), QString("2027/01/31"));

        home.doubleClick(1);
        // The double click swaps the first two buttons: CmdOK goes off and Command1 comes on, so
        // an edit cannot be added as a new entry by mistake.
        QCOMPARE(home.enabled(cycle), QString("011111"));
        QCOMPARE(home.get<QLineEdit>("txtadd")->text(), QString("Beta"));
        QCOMPARE(home.get<QDateEdit>("MaskEdBox2")->date(), QDate(2027, 1, 31));
        // The start date is locked during an edit, while the end date is loaded with the project's
        // own.
        QVERIFY(!home.get<QDateEdit>("MaskEdBox1")->isEnabled());

        // Clicking the option again ends the edit.
        home.get<QRadioButton>("optProject")->click();
        QCOMPARE(home.enabled(cycle), QString("100000"));
        QVERIFY(home.get<QLineEdit>("txtadd")->text().isEmpty());
    }

    void activitiesHaveNoTasksAndNoDates() {
        Env env;
        // Must be set before the screen is built, since it decides which option is checked on
        // opening.
        env.state.HomeOptionKind = 2;
        Home home(env);
        QVERIFY(home.get<QRadioButton>("optActivity")->isChecked());
        QCOMPARE(home.names(), (QStringList{"Gym", "Reading"}));
        QVERIFY(!home.get<QDateEdit>("MaskEdBox1")->isEnabled());
        QVERIFY(!home.get<QDateEdit>("MaskEdBox2")->isEnabled());

        home.click(0);
        // The final 0 is cmdtask: a selected activity can be deleted, coloured and given time
        // frames, but has no tasks.
        QCOMPARE(home.enabled({"cmddelete", "cmdsetcolor", "cmdframes", "cmdtask"}), QString("1110"));

        home.button("cmdframes")->click();
        // The button puts the selection into the shared state, which is how the next screen learns
        // which entry is meant; the navigator records only the screen's name.
        QCOMPARE(env.state.SelKind, std::string("A"));
        QCOMPARE(env.state.SelActivityNo, 1);
        QCOMPARE(env.navigator.shown, std::vector<std::string>{"frmtimeframe"});
    }

    void editShowsProjectsAgainUnlessActivitiesWereAsked() {
        Env env;
        {
            Home home(env);
            // Activities are reached by hand here, with the state left at its default, so saving
            // the edit falls back to the project list.
            home.get<QRadioButton>("optActivity")->click();
            home.click(1);
            home.doubleClick(1);
            auto* name = home.get<QLineEdit>("txtadd");
            name->clear();
            QTest::keyClicks(name, "Books");
            // Return in the name box saves the edit, as Command1 does in the second half.
            QTest::keyClick(name, Qt::Key_Return);
            QVERIFY(env.prompt.shown.empty());
            QVERIFY(home.get<QRadioButton>("optProject")->isChecked());
            QCOMPARE(home.names(), (QStringList{"Alpha", "Beta"}));
            // The list has gone back to projects, so the rename has to be read from the database.
            // Activity 2 was "Reading".
            QCOMPARE(ReadActivity(env.services.db(), 1, 2)->name, std::string("Books"));
            QCOMPARE(home.enabled({"CmdOK", "Command1", "cmddelete"}), QString("100"));
        }
        // With activities asked for through the state, the list stays on them after the save. The
        // database is the same one, so "Books" from the first half is still there.
        env.state.HomeOptionKind = 2;
        Home home(env);
        home.click(0);
        home.doubleClick(0);
        home.get<QLineEdit>("txtadd")->setText("Swim");
        home.button("Command1")->click();
        QCOMPARE(home.names(), (QStringList{"Swim", "Books"}));
    }

    void addingShowsTheCoreMessages() {
        Env env;
        Home home(env);
        auto* name = home.get<QLineEdit>("txtadd");
        home.button("CmdOK")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Please enter Project or Activity."));

        name->setText("Gamma");
        // The start date stands at 2026-12-15, so this end is one day too early. The name is new,
        // which leaves the date as the only reason to refuse.
        home.get<QDateEdit>("MaskEdBox2")->setDate(QDate(2026, 12, 14));
        home.button("CmdOK")->click();
        QCOMPARE(env.prompt.lastText(),
                 std::string("Invalid Date.  End Date should be later or equal to Start Date."));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Error);

        name->setText("Alpha");
        // An end equal to the start is accepted, so now the name alone is refused.
        home.get<QDateEdit>("MaskEdBox2")->setDate(QDate(2026, 12, 15));
        home.button("CmdOK")->click();
        QCOMPARE(env.prompt.lastText(), std::string("Following Name already exists."));
        QCOMPARE(env.prompt.shown.size(), size_t(3));

        name->setText("Gamma");
        home.button("CmdOK")->click();
        // Still three messages: a successful add says nothing, refreshes the list and empties the
        // name box.
        QCOMPARE(env.prompt.shown.size(), size_t(3));
        QCOMPARE(home.names(), (QStringList{"Alpha", "Beta", "Gamma"}));
        QVERIFY(name->text().isEmpty());
        // The refused attempts used up no number; the new project follows 1 and 2 as 3.
        const auto added = ReadProject(env.services.db(), 1, 3);
        QVERIFY(added);
        QCOMPARE(added->startdate, std::string("2026/12/15"));
        QCOMPARE(added->enddate, std::string("2026/12/15"));
    }

    void deleteRemovesEverySelectedEntryAfterYes() {
        Env env;
        QVERIFY(!AddProject(env.services.db(), 1, "Gamma", "2026/12/01", "2026/12/31"));
        Home home(env);
        home.click(0);
        // The two selected rows are not neighbours, so deleting a range instead of the selection
        // would also take "Beta".
        home.click(2, Qt::ControlModifier);

        // Answers are queued before the click because the question is asked and answered inside
        // it.
        env.prompt.answers = {false};
        home.button("cmddelete")->click();
        QCOMPARE(env.prompt.shown.back().text,
                 std::string("               Are you sure ?\nAll the related information will be deleted."));
        QCOMPARE(env.prompt.shown.back().title, std::string("Kelvane"));
        QCOMPARE(home.names(), (QStringList{"Alpha", "Beta", "Gamma"}));

        env.prompt.answers = {true};
        // The rows are not selected again: answering no has to leave the selection as it was.
        home.button("cmddelete")->click();
        QCOMPARE(home.names(), QStringList{"Beta"});
        QVERIFY(!ReadProject(env.services.db(), 1, 1));
        QVERIFY(!ReadProject(env.services.db(), 1, 3));
        // The reloaded list has no selection, so there is nothing left to delete.
        QVERIFY(!home.button("cmddelete")->isEnabled());
    }

    void failedDeleteKeepsEverythingAndSaysSo() {
        Env env;
        Home home(env);
        const test::Snapshot before = test::snapshot(env.db());
        // Refuses project 2 only. Both projects are selected, so a deletion of project 1 that had
        // already happened must be undone as well. A temporary trigger acts only on the connection
        // that made it, so it has to be created on the one the screen deletes through.
        env.db().exec("CREATE TEMP TRIGGER refuse BEFORE DELETE ON projects WHEN OLD.projectno = 2 "
                      "BEGIN SELECT RAISE(ABORT, 'boom'); END;");
        home.click(0);
        home.click(1, Qt::ControlModifier);
        env.prompt.answers = {true};
        home.button("cmddelete")->click();

        // The question, then one message naming the failure; every row is still there.
        QCOMPARE(env.prompt.shown.size(), std::size_t(2));
        QCOMPARE(env.prompt.shown.back().text, std::string("Nothing was deleted.\nboom"));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Error);
        // Compares the stored data with its state before the attempt, which also catches related
        // rows lost along with a project.
        QCOMPARE(test::snapshot(env.db()), before);
        QCOMPARE(home.names(), (QStringList{"Alpha", "Beta"}));

        // The screen goes on working.
        env.db().exec("DROP TRIGGER refuse");
        env.prompt.answers = {true};
        // One click is enough, because the failure kept both rows selected.
        home.button("cmddelete")->click();
        QCOMPARE(home.names(), QStringList{});
    }

    void navigationUsesFirstOrLastSelectedEntry() {
        Env env;
        Home home(env);
        home.click(0);
        home.click(1, Qt::ControlModifier);
        // With both rows selected, time frames take the first, project 1, and tasks below take the
        // last, project 2. The selection does not change in between.
        home.button("cmdframes")->click();
        QCOMPARE(env.state.SelKind, std::string("P"));
        QCOMPARE(env.state.SelProjectNo, 1);
        home.button("cmdtask")->click();
        QCOMPARE(env.state.SelProjectNo, 2);
        home.button("cmdreminder")->click();
        home.button("cmdschedule")->click();
        QCOMPARE(env.navigator.shown,
                 (std::vector<std::string>{"frmtimeframe", "frmtask", "frmreminder", "frmschedule"}));
    }

    void setColorRepaintsTheBoxFromThePicker() {
        Env env;
        Home home(env);
        home.click(1);
        // The answer is prepared before cmdsetcolor is clicked, because that click does not return
        // until the modal picker has closed. The returned object is kept to confirm afterwards
        // that the picker really came up.
        auto picker = test::answerModal<frmcolorpicker>(screen::ColorPicker, [](frmcolorpicker& window) {
            test::child<QPushButton>(window, "MiniPicker_32")->click();
            test::child<QPushButton>(window, "CmdOK")->click();
        });
        home.button("cmdsetcolor")->click();
        QVERIFY(picker->answered());
        // The home screen's own box shows the new colour as soon as the picker is accepted,
        // without the row being selected again.
        QCOMPARE(home.get<QFrame>("CurColor")->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(EntryColour(env.services.db(), 1, EntryKind::Project, 2), std::string("16711680"));
    }

    void lateTasksOpenThroughTheWindowRoute() {
        Env env;
        Home home(env);
        // Prepared ahead of the click for the same reason as the picker. The empty prompt list
        // below shows that the window opened in place of a message.
        auto late = test::answerModal<QDialog>(screen::LateTasks, [](QDialog& window) { window.accept(); });
        home.button("cmdlatetask")->click();
        QVERIFY(late->answered());
        QVERIFY(env.prompt.shown.empty());
    }

    void nameNoticesMoveTheFocusToTheName() {
        Env env;
        Home home(env);
        auto* name = home.get<QLineEdit>("txtadd");
        auto* end = home.get<QDateEdit>("MaskEdBox2");
        struct Case {
            const char* name;
            QDate end;
            const char* shown;
            bool focusOnName;
        };
        // The date case comes last, after two that put the focus on the name, so it also shows
        // that a date message leaves the focus alone.
        for (const Case& c :
             {Case{"", QDate(2026, 12, 15), "Please enter Project or Activity.", true},
              Case{"Alpha", QDate(2026, 12, 15), "Following Name already exists.", true},
              Case{"Gamma", QDate(2026, 12, 14),
                   "Invalid Date.  End Date should be later or equal to Start Date.", false}}) {
            name->setText(c.name);
            end->setDate(c.end);
            // A click made from code does not move the focus, so it is placed on the button first.
            // Otherwise the name could still hold it from the case before.
            home.button("CmdOK")->setFocus();
            home.button("CmdOK")->click();
            QCOMPARE(env.prompt.lastText(), std::string(c.shown));
            QCOMPARE(name->hasFocus(), c.focusOnName);
        }
    }

    void listToolTipIsItsAccessibleDescription() {
        Env env;
        Home home(env);
        QCOMPARE(home.list()->accessibleDescription(),
                 QString("Click to select. Double click to enter modifications below."));
        // The text is fixed above; this keeps the two properties the same, so a screen reader
        // gives the hint that the mouse shows.
        QCOMPARE(home.list()->accessibleDescription(), home.list()->toolTip());
    }

    void productivityFailureSaysNoDice() {
        Env env;
        // Makes the launch report failure. The address is recorded all the same, so the test can
        // check both what was tried and what the user was told.
        env.launcher.succeed = false;
        Home home(env);
        home.button("CmdURL")->click();
        QCOMPARE(env.launcher.urls, std::vector<std::string>{"https://productivity.example/"});
        QCOMPARE(env.prompt.lastText(), std::string("No dice!"));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::None);
    }
};

OSTREL_UI_TEST(UserHomeTest)

#include "frmuserhome_uitest.moc"
