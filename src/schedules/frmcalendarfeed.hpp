// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ostrel {

// Names the file that the chosen user's calendar feed keeps current, and how
// many weeks of tasks it holds; an empty file turns the feed off.
class frmcalendarfeed : public QDialog {
    Q_OBJECT

public:
    explicit frmcalendarfeed(Services& services, QWidget* parent = nullptr);

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void browseClick();
    void offClick();
    void okClick();

    Services& m_services;
    std::string m_group; // the user's group in the settings

    QLabel* Label1 = nullptr;
    QLineEdit* txtuser = nullptr;
    QLineEdit* txtfile = nullptr;
    QPushButton* cmdbrowse = nullptr;
    QSpinBox* txtweeks = nullptr;
    QLabel* lblhint = nullptr;
    QPushButton* cmdoff = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdcancel = nullptr;
};

} // namespace ostrel
