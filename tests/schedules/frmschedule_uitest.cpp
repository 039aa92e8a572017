// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/qtcolourbox.hpp"
#include "schedules/frmschedule.hpp"
#include "schedules/reports.hpp"
#include "shell/screennames.hpp"
#include "support/screenenv.hpp"
#include "support/seed.hpp"
#include "support/ui_registry.hpp"
#include "support/uitest.hpp"

#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <fstream>
#include <sstream>

using namespace ostrel;

namespace {

// Ann's week 5 of 2026 (Sunday 01/25 .. Saturday 01/31), seen on 2026/01/28.
struct Env : test::ScreenEnv {
    int ann = 0;
    // User and date are set here because the screen shows the week of the clock's date for the
    // current user as soon as it opens. Weekday 5 is Thursday and 1 is Sunday. Alpha has two
    // hours, 2 PM and 3 PM; Gym names the same hour twice and so has one.
    Env() {
        test::Seed seed(db());
        ann = seed.user("Ann");
        const int alpha = seed.project(ann, "Alpha", "2026/01/01", "2026/12/31", "255");
        seed.weeklyFrame(ann, alpha, 0, {"5", "02 PM", "03 PM"});
        const int gym = seed.activity(ann, "Gym", "0");
        seed.weeklyFrame(ann, 0, gym, {"1", "06 AM", "06 AM"});
        state.CurrentUserNo = ann;
        clock.date = "2026/01/28";
    }
};

// Drives one schedule screen through its widgets, found by their object names. Declare it after
// its Env, so that the screen is destroyed while the database, clock and state it uses still
// exist.
struct Schedule {
    std::unique_ptr<frmschedule> screen;
    explicit Schedule(Env& env) : screen(env.show<frmschedule>()) {}
    template <class T> T* get(const char* name) { return test::child<T>(*screen, name); }
    QTableWidget* week() { return get<QTableWidget>("MSFlexGrid1"); }
    // A cell without an item reads as empty text, so columns without a date can be compared like
    // the others.
    QString text(int row, int column) {
        const QTableWidgetItem* item = week()->item(row, column);
        return item == nullptr ? QString() : item->text();
    }
    QStringList dates() {
        QStringList shown;
        // Column 0 holds the times; the days run from Sunday in column 1 to Saturday in column 7.
        for (int column = 1; column <= 7; ++column)
            shown << text(0, column);
        return shown;
    }
    // Needs a cell that has an item, as there is no check for a missing one.
    QColor colour(QTableWidget* grid, int row, int column) {
        return grid->item(row, column)->background().color();
    }
    void doubleClick(int row, int column) {
        // visualItemRect counts from the corner of the viewport, so the mouse events below go to
        // the viewport and not to the table around it. The cell has to be in view.
        QTableWidget* grid = week();
        // An item view takes a double click only on the item it was pressed on.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, column)).center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {},
                            grid->visualItemRect(grid->item(row, column)).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->visualItemRect(grid->item(row, column)).center());
    }
    // Chooses a week by its number and year and presses OK.
    void byNumber(const QString& week, const QString& year) {
        // Comes first, because the week and year boxes are disabled while a single date is chosen.
        get<QRadioButton>("optweekly")->click();
        // setText goes past the checks on typed keys, which is how a test can put pasted letters
        // into the box.
        get<QLineEdit>("txtweekno")->setText(week);
        auto* yearBox = get<QLineEdit>("MaskEdBox2");
        yearBox->clear();
        // The year is typed key by key through the box's own input rules, so the digits have to
        // start at its first position.
        yearBox->setCursorPosition(0);
        QTest::keyClicks(yearBox, year);
        get<QPushButton>("Command2")->click();
    }
};

std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps the line ends as written, so the text can be compared byte for byte with
    // the generated page. A file that cannot be opened gives an empty string, which fails such a
    // comparison.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const QStringList Week5 = {"2026/01/25", "2026/01/26", "2026/01/27", "2026/01/28",
                           "2026/01/29", "2026/01/30", "2026/01/31"};

} // namespace

// Each test opens the screen on its own Env and works it as a user would. Prompts, launched files
// and screen changes are recorded by the Env instead of being carried out, so a test can check
// both what happened and that nothing else did.
class ScheduleScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheWeekOfToday() {
        Env env;
        Schedule s(env);
        QCOMPARE(s.screen->windowTitle(), QString("SCHEDULE"));
        QVERIFY(s.get<QRadioButton>("optsingle")->isChecked());
        QCOMPARE(s.get<QDateEdit>("MaskEdBox1")->date(), QDate(2026, 1, 28));
        QVERIFY(!s.get<QLineEdit>("txtweekno")->isEnabled());
        QVERIFY(!s.get<QLineEdit>("MaskEdBox2")->isEnabled());
        QCOMPARE(s.get<QLineEdit>("txtweek")->text(), QString("5"));
        QCOMPARE(s.get<QLineEdit>("txtyear")->text(), QString("2026"));

        QTableWidget* week = s.week();
        // Rows 0 and 1 hold the date and the name of the day, so hour h stands in row h + 2:
        // midnight in row 2, noon in row 14 and 11 PM in row 25.
        QCOMPARE(week->rowCount(), 27);
        QCOMPARE(week->columnCount(), 8);
        QCOMPARE(s.text(0, 0), QString("Time"));
        QCOMPARE(s.dates(), Week5);
        QVERIFY(week->item(0, 1)->font().bold());
        // QLocale counts the days from Monday as 1, so Sunday, the first column, is 7.
        QCOMPARE(s.text(1, 1), QLocale::system().standaloneDayName(7));
        QCOMPARE(s.text(2, 0), QString("0:00 AM"));
        QCOMPARE(s.text(14, 0), QString("12:00 PM"));
        QCOMPARE(s.text(25, 0), QString("11:00 PM"));
        // Colour 0 is painted as 1; hours without a frame are white.
        QCOMPARE(s.colour(week, 8, 1), colourFromNumber(1));
        // Gym's single hour, 6 AM, is row 8, so the row after it must be free again.
        QCOMPARE(s.colour(week, 9, 1), QColor(Qt::white));
        // Alpha's Thursday is column 5, and 2 PM and 3 PM are hours 14 and 15, so rows 16 and 17.
        // The number 255 is red because the lowest byte of a colour number is its red part.
        for (int row : {16, 17})
            QCOMPARE(s.colour(week, row, 5), QColor(Qt::red));
        QCOMPARE(s.colour(week, 18, 5), QColor(Qt::white));

        auto* activities = s.get<QTableWidget>("MSFlexGrid2");
        auto* projects = s.get<QTableWidget>("MSFlexGrid3");
        QCOMPARE(activities->horizontalHeaderItem(0)->text(), QString("Sign"));
        QCOMPARE(activities->horizontalHeaderItem(1)->text(), QString("Activity Name"));
        QCOMPARE(projects->horizontalHeaderItem(1)->text(), QString("Project Name"));
        QCOMPARE(activities->rowCount(), 1);
        QCOMPARE(activities->item(0, 1)->text(), QString("Gym"));
        // The sign has to match the colour in the grid, including the change from 0 to 1, or the
        // list could not serve as its key.
        QCOMPARE(s.colour(activities, 0, 0), colourFromNumber(1));
        QCOMPARE(projects->rowCount(), 1);
        QCOMPARE(projects->item(0, 1)->text(), QString("Alpha"));
        QCOMPARE(s.colour(projects, 0, 0), QColor(Qt::red));
    }

    void weekByNumberAndYear() {
        Env env;
        Schedule s(env);
        // A date far from the wanted week shows that the number and year decide once the week is
        // chosen by number.
        s.get<QDateEdit>("MaskEdBox1")->setDate(QDate(2025, 6, 1));
        s.byNumber("5", "2026");
        QVERIFY(!s.get<QDateEdit>("MaskEdBox1")->isEnabled());
        QCOMPARE(s.dates(), Week5);
        QCOMPARE(s.get<QLineEdit>("txtweek")->text(), QString("5"));
        QCOMPARE(s.get<QLineEdit>("txtyear")->text(), QString("2026"));
        QVERIFY(env.prompt.shown.empty());

        // Week 1 of 2025 begins on a Wednesday: three columns stay without a date.
        s.byNumber("1", "2025");
        // Weeks run from Sunday to Saturday and the first one is cut off at New Year, so here it
        // has four days.
        QCOMPARE(s.dates(),
                 (QStringList{"", "", "", "2025/01/01", "2025/01/02", "2025/01/03", "2025/01/04"}));
        QCOMPARE(s.text(1, 1), QString());
        // Gym's frame is on Sunday, which has no date in this week, and Alpha starts a year later,
        // so both lists are empty.
        QCOMPARE(s.get<QTableWidget>("MSFlexGrid2")->rowCount(), 0);
        QCOMPARE(s.get<QTableWidget>("MSFlexGrid3")->rowCount(), 0);

        // Enter in the year box is OK.
        auto* yearBox = s.get<QLineEdit>("MaskEdBox2");
        // The year box still holds 2025. Week 1 ends on 01/04, so week 5 begins three weeks after
        // 01/05, on 01/26. The leading zero is gone from the box afterwards.
        s.get<QLineEdit>("txtweekno")->setText("05");
        QTest::keyClick(yearBox, Qt::Key_Return);
        QCOMPARE(s.dates(), (QStringList{"2025/01/26", "2025/01/27", "2025/01/28", "2025/01/29", "2025/01/30",
                                         "2025/01/31", "2025/02/01"}));
        QCOMPARE(s.get<QLineEdit>("txtweekno")->text(), QString("5"));
    }

    void refusedInputKeepsTheWeek() {
        Env env;
        Schedule s(env);
        auto* weekBox = s.get<QLineEdit>("txtweekno");
        s.get<QRadioButton>("optweekly")->click();
        // Letters cannot be typed; pasted ones count as no number.
        QTest::keyClicks(weekBox, "ab");
        QCOMPARE(weekBox->text(), QString());
        // The first two cases fail on the week and must leave the focus out of the year box; the
        // last two fail on the year and must move it there. The year 20 is too short, while 1700
        // is complete but out of range.
        const struct {
            QString week, year, message;
            PromptIcon icon;
            bool yearFocus;
        } cases[] = {
            {"", "2026", "Please enter the week number.", PromptIcon::Information, false},
            {"ab", "2026", "Please enter the week number.", PromptIcon::Information, false},
            {"3", "20", "Invalid form.  Please enter yyyy.", PromptIcon::Error, true},
            {"3", "1700", "Invalid Year Range.  Please enter between 1753-9999.", PromptIcon::Error, true},
        };
        for (const auto& c : cases) {
            // Prompts of the case before are dropped, so the size check proves exactly one message
            // for this one.
            env.prompt.shown.clear();
            // Starting outside the year box makes the focus check below meaningful.
            weekBox->setFocus();
            s.byNumber(c.week, c.year);
            QCOMPARE(env.prompt.shown.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(env.prompt.shown[0].text), c.message);
            QCOMPARE(env.prompt.shown[0].icon, c.icon);
            QCOMPARE(s.screen->focusWidget() == s.get<QLineEdit>("MaskEdBox2"), c.yearFocus);
            // A refused entry leaves the grid on the last week that was accepted.
            QCOMPARE(s.dates(), Week5);
        }
        QCOMPARE(weekBox->text(), QString("3"));
    }

    void doubleClickOpensTheDay() {
        Env env;
        Schedule s(env);
        {
            auto day =
                test::answerModal<QDialog>(screen::DailySchedule, [](QDialog& window) { window.accept(); });
            // Column 4 is Wednesday, 2026/01/28. The row is any hour of that day, as only the
            // column decides the date.
            s.doubleClick(10, 4);
            QVERIFY(day->answered());
        }
        QCOMPARE(env.state.ScheduleDay, std::string("2026/01/28"));
        // No wait cursor may be left over once the day's window has closed.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        {
            // Enter on a cell of a day opens it too.
            auto day =
                test::answerModal<QDialog>(screen::DailySchedule, [](QDialog& window) { window.accept(); });
            s.week()->setCurrentCell(3, 6);
            QTest::keyClick(s.week(), Qt::Key_Return);
            QVERIFY(day->answered());
        }
        QCOMPARE(env.state.ScheduleDay, std::string("2026/01/30"));

        // The time column and a day column without a date open nothing.
        s.byNumber("1", "2025");
        // Emptied first, so a day opened by mistake would leave its date here. Column 2 is the
        // Monday before New Year and has no date.
        env.state.ScheduleDay.clear();
        s.doubleClick(5, 0);
        s.doubleClick(5, 2);
        QCOMPARE(env.state.ScheduleDay, std::string());
    }

    void printWritesTheWeekAndOpensIt() {
        Env env;
        Schedule s(env);
        s.get<QPushButton>("Command4")->click();
        const std::filesystem::path page = env.dir / ReportFileName;
        // The launcher only notes the path, so no browser starts during the test.
        QCOMPARE(env.launcher.files, std::vector<std::filesystem::path>{page});
        WeekdayNames names;
        // The report wants Sunday at index 0, while QLocale has Monday as 1 and Sunday as 7, so
        // only index 0 needs to be changed.
        for (int day = 0; day < 7; ++day)
            names[day] = QLocale::system().standaloneDayName(day == 0 ? 7 : day).toStdString();
        QCOMPARE(readFile(page), WeeklyReportHtml(env.db(), env.ann, "2026", 5, names));
        // By date, only the year stays on show.
        QCOMPARE(s.get<QLineEdit>("txtweek")->text(), QString());
        QCOMPARE(s.get<QLineEdit>("txtyear")->text(), QString("2026"));

        // By number, both boxes are left empty.
        s.byNumber("6", "2026");
        s.get<QPushButton>("Command4")->click();
        // The second report goes to the same file and replaces the first one there.
        QCOMPARE(readFile(page), WeeklyReportHtml(env.db(), env.ann, "2026", 6, names));
        QCOMPARE(s.get<QLineEdit>("txtweek")->text(), QString());
        QCOMPARE(s.get<QLineEdit>("txtyear")->text(), QString());
        QVERIFY(env.prompt.shown.empty());

        // Written, but nothing could open it: the user learns where it is.
        env.launcher.succeed = false;
        s.get<QPushButton>("Command4")->click();
        // A failed launch is recorded as well, so this is the third entry after the pages for week
        // 5 and week 6.
        QCOMPARE(env.launcher.files.size(), std::size_t(3));
        QCOMPARE(env.prompt.lastText(), ReportNotOpened(page).text);
        env.launcher.succeed = true;

        // A page that cannot be written is reported and not opened.
        std::filesystem::remove(page);
        // The page is first written under this temporary name. A folder standing there blocks it,
        // and the file inside keeps the folder from being removed as an empty one.
        std::filesystem::create_directory(env.dir / "RptHtm.htm.tmp");
        std::ofstream(env.dir / "RptHtm.htm.tmp" / "busy") << "x";
        s.get<QPushButton>("Command4")->click();
        // Still three: the launcher was not called for a page that was never written.
        QCOMPARE(env.launcher.files.size(), std::size_t(3));
        QCOMPARE(env.prompt.shown.back().icon, PromptIcon::Error);
    }

    void buttonsLeadToTheOtherScreens() {
        Env env;
        Schedule s(env);
        // Set to something other than 0, so the check at the end proves that the home button
        // resets it.
        env.state.HomeOptionKind = 2;
        s.get<QPushButton>("cmdreminder")->click();
        s.get<QPushButton>("cmdhome")->click();
        QCOMPARE(env.navigator.shown, (std::vector<std::string>{screen::Reminder, screen::UserHome}));
        QCOMPARE(env.state.HomeOptionKind, 0);
    }
};

OSTREL_UI_TEST(ScheduleScreenTest)
#include "frmschedule_uitest.moc"
