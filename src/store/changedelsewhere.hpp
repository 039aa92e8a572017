// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"

namespace ostrel {

// Told when a write that names a row by its number finds the row no longer as
// the screen showed it: another machine changed or removed it (and its number
// is never given to another row). Nothing was written; the screen reloads.
inline Notice ChangedElsewhere() {
    return Notice{OSTREL_TEXT("ostrel::core", "This entry was changed or removed on another machine. The "
                                              "screen shows it as it is now."),
                  PromptIcon::Information};
}

} // namespace ostrel
