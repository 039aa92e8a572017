// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel {

// Where the chosen user's plan is published: a CalDAV calendar's address,
// the user name and password on its server. OK saves them and publishes at
// once; "Stop publishing" takes Ostrel's events off the calendar again.
class frmpublishcalendar : public QDialog {
    Q_OBJECT

public:
    explicit frmpublishcalendar(Services& services, QWidget* parent = nullptr);

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();
    void showStatus();

    void okClick();
    void stopClick();

    Services& m_services;

    QLabel* Label1 = nullptr;
    QLineEdit* txtaddress = nullptr;
    QLineEdit* txtcaluser = nullptr;
    QLineEdit* txtcalpassword = nullptr;
    QLabel* lblhint = nullptr;
    QLabel* lblstatus = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdcancel = nullptr;
    QPushButton* cmdstop = nullptr;
};

} // namespace ostrel
