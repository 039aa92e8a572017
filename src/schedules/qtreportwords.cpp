// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/qtreportwords.hpp"

#include "shell/qtweekdays.hpp"

#include <QCoreApplication>

namespace ostrel {

// Starts from the English words and replaces each in place by its translation, leaving the
// locale's weekday names alone.
ReportWords ShownReportWords() {
    ReportWords words(LocaleWeekdayNames());
    for (std::string* word : words.words())
        *word = QCoreApplication::translate("ostrel::reports", word->c_str()).toStdString();
    return words;
}

} // namespace ostrel
