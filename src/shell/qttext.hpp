// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace ostrel {

// Stored text is UTF-8; these are the one way between it and what Qt shows.
inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string toStd(const QString& text) {
    return text.toStdString();
}

} // namespace ostrel
