// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/navigator.hpp"
#include "shell/services.hpp"
#include "shell/windows.hpp"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ostrel {

// A main screen: the name ShowOnly knows it by and how to make it.
struct MainScreen {
    std::string name;
    std::function<QWidget*(Services&, Navigator&, QWidget* parent)> make;
};

// A window that opens over the screens (see Windows).
struct WindowEntry {
    std::string name;
    std::function<QDialog*(Services&, QWidget* parent)> make;
    bool modal = true;
};

// Every screen and window of the program. Built by the application, which
// knows every feature; the shell only walks it.
struct ScreenTable {
    std::vector<MainScreen> screens; // in the order ShowOnly walks them
    std::vector<WindowEntry> windows;
};

// Opens the windows of a table; attach() hands it the services the windows get.
class WindowTable : public Windows {
public:
    explicit WindowTable(std::vector<WindowEntry> windows) : m_windows(std::move(windows)) {}
    void attach(Services& services) { m_services = &services; }

    bool open(const std::string& name, QWidget* parent) override;

private:
    std::vector<WindowEntry> m_windows;
    Services* m_services = nullptr;
    std::map<std::string, QPointer<QDialog>> m_open; // windows that are not modal, while open
};

} // namespace ostrel
