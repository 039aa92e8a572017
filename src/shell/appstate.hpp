// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/entrykind.hpp"
#include "store/key.hpp"

#include <string>

namespace ostrel {

// The values that carry the user's choices from screen to screen.
struct AppState {
    Key CurrentUserNo = 0; // 0 while no user is chosen
    std::string SelKind;   // "P" or "A"
    Key SelProjectNo = 0;
    Key SelActivityNo = 0;
    int HomeOptionKind = 0;   // list for the user home: 1 projects, 2 activities, 0 its default
    std::string ScheduleDay;  // "yyyy/mm/dd"
    int ListRestoreIndex = 0; // the task screen's remembered list position
    bool ListRestorePending = false;
    int ShortcutFolder = 0; // 0 desktop, 3 autostart

    // SelKind as the core names it; the one place where the text is read or written.
    std::optional<EntryKind> selectedKind() const { return KindFromSelKind(SelKind); }
    // The number of the selected entry of that kind.
    Key selectedNumber(EntryKind kind) const {
        return kind == EntryKind::Project ? SelProjectNo : SelActivityNo;
    }
    // Makes the entry the selected one: SelKind and its number.
    void selectEntry(EntryKind kind, Key number) {
        SelKind = std::string(1, KindLetter(kind));
        (kind == EntryKind::Project ? SelProjectNo : SelActivityNo) = number;
    }
};

} // namespace ostrel
