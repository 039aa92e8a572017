// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtscreens.hpp"

#include "shell/qtfit.hpp"

#include <algorithm>
#include <stdexcept>

namespace ostrel {

bool WindowTable::open(const std::string& name, QWidget* parent) {
    auto entry = std::find_if(m_windows.begin(), m_windows.end(),
                              [&name](const WindowEntry& window) { return window.name == name; });
    if (entry == m_windows.end())
        throw std::logic_error("no window named " + name);
    if (m_services == nullptr)
        throw std::logic_error("the window table has no services");
    if (!entry->modal) {
        QPointer<QDialog>& window = m_open[name];
        if (window.isNull()) {
            window = entry->make(*m_services, parent);
            window->setAttribute(Qt::WA_DeleteOnClose);
            fitToScreen(window, roomOnScreen(window));
        }
        window->show();
        window->raise();
        window->activateWindow();
        return false;
    }
    // Deleted when the dialog returns, also when a screen behind it went meanwhile.
    QPointer<QDialog> dialog = entry->make(*m_services, parent);
    fitToScreen(dialog, roomOnScreen(dialog));
    // Modal to the window it opens over only: the alert window stays usable.
    dialog->setWindowModality(Qt::WindowModal);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog.data();
    return accepted;
}

} // namespace ostrel
