// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtweekdays.hpp"

#include <QLocale>

namespace ostrel {

std::array<std::string, 7> LocaleWeekdayNames() {
    // Qt counts Monday 1 .. Sunday 7.
    // The program's language, which may differ from the desktop's (General/Language).
    const QLocale locale;
    std::array<std::string, 7> names;
    for (int day = 1; day <= 7; ++day)
        names[static_cast<std::size_t>(day - 1)] = locale.dayName(day == 1 ? 7 : day - 1).toStdString();
    return names;
}

} // namespace ostrel
