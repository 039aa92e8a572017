// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/identity.hpp"

#include <QGuiApplication>

namespace ostrel {

// Sets static Qt properties; the desktop file name comes from DesktopId, so the id is written only
// once.
void NameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrel"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopId));
}

} // namespace ostrel
