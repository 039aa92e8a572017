// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ostrel {

// Writes the chosen user's tasks of the coming weeks and reminders as an
// iCalendar file that other calendar programs import.
class frmexportcalendar : public QDialog {
    Q_OBJECT

public:
    explicit frmexportcalendar(Services& services, QWidget* parent = nullptr);

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void exportClick();

    Services& m_services;

    QLabel* Label1 = nullptr;
    QLineEdit* txtuser = nullptr;
    QSpinBox* txtweeks = nullptr;
    QLabel* lblhint = nullptr;
    QPushButton* cmdexport = nullptr;
    QPushButton* cmdcancel = nullptr;
};

} // namespace ostrel
