// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names by which screens and windows are asked for: the main screens
// through Navigator::ShowOnly, the other windows through Services::windows.
namespace ostrel::screen {

// Main screens, one at a time in the main window.
inline constexpr char UserSelect[] = "frmuserselect";
inline constexpr char UserHome[] = "frmuserhome";
inline constexpr char Task[] = "frmtask";
inline constexpr char Timeframe[] = "frmtimeframe";
inline constexpr char Reminder[] = "frmreminder";
inline constexpr char Schedule[] = "frmschedule";

// Windows over the main screens: modal, except the alert window.
inline constexpr char ColorPicker[] = "frmcolorpicker";
inline constexpr char DailySchedule[] = "frmdailyschedule";
inline constexpr char LateTasks[] = "frmlatetask";
inline constexpr char Alert[] = "frmrem";
inline constexpr char ExportCalendar[] = "frmexportcalendar";
inline constexpr char PublishCalendar[] = "frmpublishcalendar";

// Windows of the Options menu, over whatever is shown.
inline constexpr char Password[] = "frmpassword";
inline constexpr char Restore[] = "frmrestore";
inline constexpr char CalendarFeed[] = "frmcalendarfeed";

} // namespace ostrel::screen
