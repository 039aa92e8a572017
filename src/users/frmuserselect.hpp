// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/navigator.hpp"
#include "shell/services.hpp"

#include <QWidget>

// Declares the user selection screen, whose private steps run once from the constructor and whose
// handlers answer its controls. The Qt classes are only named here, as pointers need no full
// definition.
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel {

class LinkLabel;

// Lists the users, adds and deletes them, and makes one the current user.
class frmuserselect : public QWidget {
    Q_OBJECT

public:
    frmuserselect(Services& services, Navigator& navigator, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void CmbRefresh();
    void chooseUser();
    void addUser();
    void deleteUser();

    // Held by reference, so both must outlive the screen.
    Services& m_services;
    Navigator& m_navigator;

    // Set in buildControls, not here; reading one earlier is undefined.
    QComboBox* cmbuser;
    QPushButton* cmdgo;
    QPushButton* cmddelete;
    QGroupBox* grpAddUser;
    QLineEdit* txtuser;
    QPushButton* CmdOK;
    LinkLabel* Label3;
    QLabel* Label5;
    QLabel* lblslogan;
    QLabel* lblfirstuser;
};

} // namespace ostrel
