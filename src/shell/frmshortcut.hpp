// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"

#include <QWidget>

#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QStackedLayout;

namespace ostrel {

// Creates and removes the program's desktop and autostart entries.
class frmShortcut : public QWidget {
    Q_OBJECT
public:
    explicit frmShortcut(Services& services, QWidget* parent = nullptr);

    // Puts the removal panel in the left place, over the creation panel, or back.
    void setRemoveMode(bool removeMode);
    // Reads which entries exist and offers creation or removal accordingly.
    void refresh();

private:
    void buildControls();
    void layoutControls();
    void connectSignals();

    void ok();
    void setDefault();
    // Shows what could not be done, if anything, and closes the screen.
    void finish(const std::optional<Notice>& failures);
    void closeScreen();

    Services& m_services;
    QStackedLayout* m_panels;

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QCheckBox* ChkDesktop;
    QCheckBox* ChkStartup;
    QCheckBox* ChkDesktop1;
    QCheckBox* ChkStartup1;
    QPushButton* CmdOK;
    QPushButton* CmdCancel;
    QPushButton* CmdDefault;
};

} // namespace ostrel
