#include "app/screentable.hpp"

#include "projects/frmcolorpicker.hpp"
#include "projects/frmuserhome.hpp"
#include "reminders/frmrem.hpp"
#include "reminders/frmreminder.hpp"
#include "schedules/frmschedule.hpp"
#include "shell/qtplaceholder.hpp"
#include "shell/screennames.hpp"
#include "tasks/frmtask.hpp"
#include "timeframes/frmtimeframe.hpp"
#include "users/frmuserselect.hpp"

namespace ostrel {

namespace {

template <class Screen> MainScreen mainScreen(const char* name) {
    return {name, [](Services& services, Navigator& navigator, QWidget* parent) -> QWidget* {
                return new Screen(services, navigator, parent);
            }};
}

template <class Window> WindowEntry window(const char* name, bool modal = true) {
    return {name,
            [](Services& services, QWidget* parent) -> QDialog* { return new Window(services, parent); },
            modal};
}

WindowEntry placeholder(const char* name, const char* title, bool modal = true) {
    return {name,
            [name, title](Services&, QWidget* parent) -> QDialog* {
                return new PlaceholderWindow(QString::fromLatin1(name), QString::fromLatin1(title), parent);
            },
            modal};
}

} // namespace

ScreenTable AppScreens() {
    ScreenTable table;
    // Main screens, in the order ShowOnly walks them; one line each.
    table.screens.push_back(mainScreen<frmReminder>(screen::Reminder));
    table.screens.push_back(mainScreen<frmschedule>(screen::Schedule));
    table.screens.push_back(mainScreen<frmtask>(screen::Task));
    table.screens.push_back(mainScreen<frmTimeframe>(screen::Timeframe));
    table.screens.push_back(mainScreen<frmuserhome>(screen::UserHome));
    table.screens.push_back(mainScreen<frmuserselect>(screen::UserSelect));

    // Windows over the screens; a placeholder until its screen is written.
    table.windows.push_back(window<frmcolorpicker>(screen::ColorPicker));
    table.windows.push_back(placeholder(screen::DailySchedule, "DAILY SCHEDULE"));
    table.windows.push_back(placeholder(screen::LateTasks, "LATE TASKS"));
    table.windows.push_back(window<frmrem>(screen::Alert, false));
    return table;
}

} // namespace ostrel
