// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel {

// Sets, changes or removes the password lock of the database: the current
// password first (while there is one), the new one twice. The settings keep
// the new password, so that Ostrel opens the file at its next start.
class frmpassword : public QDialog {
    Q_OBJECT

public:
    explicit frmpassword(Services& services, QWidget* parent = nullptr);

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();
    void change();

    Services& m_services;

    QLabel* lblHint;
    QLineEdit* txtcurrent;
    QLineEdit* txtnew;
    QLineEdit* txtagain;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

} // namespace ostrel
