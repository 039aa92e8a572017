// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ostrel {

// A screen that can show again what the store holds now, when another
// machine changed the plan it shows.
class Reloadable {
public:
    virtual ~Reloadable() = default;
    // Reads again what the screen shows and keeps the user's place: the
    // selection, the scroll position, the open nodes, and whatever the user
    // typed and has not saved.
    virtual void reloadFromStore() = 0;
    // True while the screen holds an edit that a reload would overwrite; the
    // reload waits until it is saved or given up.
    virtual bool editInProgress() const { return false; }
};

} // namespace ostrel
