// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screentable.hpp"

#include "projects/frmcolorpicker.hpp"
#include "projects/frmuserhome.hpp"
#include "reminders/frmrem.hpp"
#include "reminders/frmreminder.hpp"
#include "schedules/frmcalendarfeed.hpp"
#include "schedules/frmdailyschedule.hpp"
#include "schedules/frmexportcalendar.hpp"
#include "schedules/frmlatetask.hpp"
#include "schedules/frmpublishcalendar.hpp"
#include "schedules/frmschedule.hpp"
#include "shell/frmpassword.hpp"
#include "shell/frmrestore.hpp"
#include "shell/screennames.hpp"
#include "tasks/frmtask.hpp"
#include "timeframes/frmtimeframe.hpp"
#include "users/frmuserselect.hpp"

namespace ostrel {

namespace {

// Builds the table that links screen names to the classes behind them. Each entry holds a name and
// a function that creates the screen when called, so filling the table constructs no widget. The
// two templates differ in what they demand: a main screen's constructor takes the services, the
// navigator and a parent, while a window's takes the services and a parent and its class must
// derive from QDialog. AppScreens returns a fresh table by value on each call.
template <class Screen> MainScreen mainScreen(const char* name) {
    return {name, [](Services& services, Navigator& navigator, QWidget* parent) -> QWidget* {
                return new Screen(services, navigator, parent);
            }};
}

// The flag is only stored in the entry here; leaving it out marks the window as modal.
template <class Window> WindowEntry window(const char* name, bool modal = true) {
    return {name,
            [](Services& services, QWidget* parent) -> QDialog* { return new Window(services, parent); },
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

    // Windows over the screens.
    table.windows.push_back(window<frmcolorpicker>(screen::ColorPicker));
    table.windows.push_back(window<frmdailyschedule>(screen::DailySchedule));
    table.windows.push_back(window<frmlatetask>(screen::LateTasks));
    // The one entry marked as not modal; the other windows take the default.
    table.windows.push_back(window<frmrem>(screen::Alert, false));
    table.windows.push_back(window<frmexportcalendar>(screen::ExportCalendar));
    table.windows.push_back(window<frmpublishcalendar>(screen::PublishCalendar));
    table.windows.push_back(window<frmpassword>(screen::Password));
    table.windows.push_back(window<frmrestore>(screen::Restore));
    table.windows.push_back(window<frmcalendarfeed>(screen::CalendarFeed));
    return table;
}

} // namespace ostrel
