#pragma once

#include <string>

namespace ostrel {

// The values that carry the user's choices from screen to screen.
struct AppState {
    int CurrentUserNo = 0; // 0 while no user is chosen
    std::string SelKind;   // "P" or "A"
    int SelProjectNo = 0;
    int SelActivityNo = 0;
    int HomeOptionKind = 0;   // list for the user home: 1 projects, 2 activities, 0 its default
    std::string ScheduleDay;  // "yyyy/mm/dd"
    int ListRestoreIndex = 0; // the task screen's remembered list position
    bool ListRestorePending = false;
    int ShortcutFolder = 0; // 0 desktop, 3 autostart
};

} // namespace ostrel
