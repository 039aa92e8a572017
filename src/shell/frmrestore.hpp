// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"
#include "store/backups.hpp"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace ostrel {

// Lists the backups of the database by date and puts the chosen one in its
// place after a Yes/No question. Accepted when a backup was restored.
class frmrestore : public QDialog {
    Q_OBJECT

public:
    explicit frmrestore(Services& services, QWidget* parent = nullptr);

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();
    void restore();

    Services& m_services;
    std::vector<Backup> m_backups; // as listed, newest first

    QLabel* lblBackups;
    QListWidget* lstBackups;
    QPushButton* cmdRestore;
    QPushButton* cmdCancel;
};

} // namespace ostrel
