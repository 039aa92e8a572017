// Renders Ostrel's screens with a little sample data into PNG files, one per
// screen, for people to look at. Run under a display (scripts/screenshot uses Xvfb).

#include "app/screentable.hpp"
#include "projects/frmcolorpicker.hpp"
#include "projects/frmuserhome.hpp"
#include "projects/projects.hpp"
#include "reminders/due.hpp"
#include "reminders/frmrem.hpp"
#include "reminders/reminders.hpp"
#include "shell/frmmenu.hpp"
#include "shell/frmselection.hpp"
#include "shell/frmshortcut.hpp"
#include "shell/mdiform1.hpp"
#include "shell/qtapplication.hpp"
#include "shell/screennames.hpp"
#include "shell/shortcuts.hpp"
#include "timeframes/weeks.hpp"
#include "users/users.hpp"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace ostrel;

namespace {

// Messages would stop the run; the tool only records them.
class QuietPrompt : public Prompt {
public:
    void message(const std::string& text, PromptIcon, const std::string&) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
    }
    bool question(const std::string&, const std::string&) override { return false; }
};

class NoLauncher : public Launcher {
public:
    bool openUrl(const std::string&) override { return true; }
    bool openFile(const std::filesystem::path&) override { return true; }
    bool startDetached(const std::string&, const std::vector<std::string>&) override { return true; }
};

QDir output;
int failures = 0;

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(40);
    }
}

void save(QWidget* widget, const QString& name) {
    settle();
    QString file = output.filePath(name + QStringLiteral(".png"));
    if (widget == nullptr || !widget->grab().save(file)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(file));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(file));
}

void sampleData(Database& db) {
    AddUser(db, "Ann Baker");
    AddUser(db, "Carlos Diaz");
    AddUser(db, "Mei Chen");
    int ann = *FindUserNo(db, "Ann Baker");
    AddProject(db, ann, "Garden shed", "2026/12/01", "2027/03/31");
    AddProject(db, ann, "Thesis chapter 3", "2026/11/15", "2027/01/31");
    AddProject(db, ann, "Kitchen renovation", "2027/01/10", "2027/06/30");
    AddProject(db, ann, "Website relaunch", "2026/12/14", "2027/02/14");
    AddActivity(db, ann, "Swimming");
    AddActivity(db, ann, "Reading");
    db.run("UPDATE colorinfo SET colors = ? WHERE projectno = 1", "8454016");
    db.run("UPDATE colorinfo SET colors = ? WHERE projectno = 2", "16761024");
}

ReminderEntry reminderEntry(ReminderKind kind, const char* text, const char* notes, const char* time,
                            const char* half, std::initializer_list<int> weekdays = {}) {
    ReminderEntry entry;
    entry.kind = kind;
    entry.reminder = text;
    entry.notes = notes;
    entry.timeBox = time;
    entry.ampm = half;
    for (int day : weekdays)
        entry.weekdays[static_cast<std::size_t>(day - 1)] = true;
    return entry;
}

// The reminder screen with the weekly kind listed, and an alert with three reminders due.
void reminderShots(OstrelApp& ostrel, MDIForm1* main) {
    Services& services = ostrel.services();
    Database& db = services.db();
    const int ann = services.state.CurrentUserNo;
    const std::string today = services.clock.today();
    ReminderEntry daily =
        reminderEntry(ReminderKind::Daily, "Take vitamins", "With breakfast", "09:30", "AM");
    daily.date = today;
    daily.endDate = *AddDays(today, 30);
    ReminderEntry single = reminderEntry(ReminderKind::Single, "Dentist appointment",
                                         "Dr. Patel, bring the insurance card", "09:30", "AM");
    single.date = today;
    for (const ReminderEntry& entry :
         {reminderEntry(ReminderKind::Weekly, "Team stand-up", "Video call", "09:15", "AM", {2, 3, 4, 5, 6}),
          reminderEntry(ReminderKind::Weekly, "Swimming lessons", "Pack towel", "06:30", "PM", {3, 5}),
          reminderEntry(ReminderKind::Weekly, "Put the bins out", "", "08:00", "PM", {1}),
          reminderEntry(ReminderKind::Weekly, "Water the plants", "Balcony and kitchen", "09:30", "AM",
                        {WeekdayNumber(today)}),
          daily, single})
        AddReminder(db, ann, entry);

    main->ShowOnly(screen::Reminder);
    settle();
    if (auto* weekly = main->findChild<QRadioButton*>(QStringLiteral("optweekly")))
        weekly->click();
    save(main, QStringLiteral("frmReminder"));

    auto* alert = new frmrem(services, main);
    alert->addReminders(DueReminders(db, ann, today, 9, 30));
    alert->show();
    save(alert, QStringLiteral("frmrem"));
    alert->close();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    output.setPath(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    QDir().mkpath(output.path());

    QTemporaryDir temp;
    QString settingsFile = temp.filePath(QStringLiteral("Ostrel.conf"));
    {
        QSettings ini(settingsFile, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Data/Folder"), temp.filePath(QStringLiteral("data")));
    }
    QuietPrompt prompt;
    NoLauncher launcher;
    SystemClock clock;
    DesktopPaths paths{temp.filePath(QStringLiteral("Desktop")).toStdString(),
                       temp.filePath(QStringLiteral("autostart")).toStdString(), "/usr/bin/ostrel"};
    OstrelApp ostrel(settingsFile, paths, prompt, launcher, clock, AppScreens());
    if (!ostrel.start())
        return 1;
    frmMenu& menu = ostrel.trayHost();
    save(menu.selection(), QStringLiteral("frmSelection"));

    menu.selection()->Command1->click();
    MDIForm1* main = menu.mainWindow();
    // Xvfb has no window manager to maximise the window.
    main->setGeometry(main->screen()->availableGeometry());
    sampleData(ostrel.services().db());
    // The selection screen read the (then empty) user list when it opened.
    main->openScreen(QStringLiteral("frmuserselect"))->parentWidget()->close();
    main->ShowOnly(screen::UserSelect);
    save(main, QStringLiteral("frmuserselect"));

    RemoveShortcut(paths, StartupShortcutFolder);
    main->showShortcuts(false);
    save(main->findChild<frmShortcut*>(QStringLiteral("frmShortcut"))->parentWidget(),
         QStringLiteral("frmShortcut"));
    main->findChild<frmShortcut*>(QStringLiteral("frmShortcut"))->parentWidget()->close();

    AppState& state = ostrel.services().state;
    state.CurrentUserNo = *FindUserNo(ostrel.services().db(), "Ann Baker");
    main->setUserChosen(true);
    main->ShowOnly(screen::UserHome);
    settle();
    if (auto* list = main->findChild<QListWidget*>(QStringLiteral("List1"))) {
        list->setCurrentRow(0);
        list->item(0)->setSelected(true);
        emit list->itemClicked(list->item(0));
    }
    save(main, QStringLiteral("frmuserhome"));

    state.SelKind = "P";
    state.SelProjectNo = 1;
    auto* picker = new frmcolorpicker(ostrel.services(), main);
    picker->show();
    save(picker, QStringLiteral("frmcolorpicker"));
    picker->close();

    reminderShots(ostrel, main);

    return failures == 0 ? 0 : 1;
}
