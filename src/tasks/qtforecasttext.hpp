// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/forecast.hpp"

#include <QString>

namespace ostrel {

// The forecast line and a task's end tip in the program's language; in
// English the same words as ForecastLine and TaskEndTip.
QString ForecastLineText(const ProjectForecast& forecast);
QString TaskEndTipText(const TaskEnd& end);

} // namespace ostrel
