// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/due.hpp"
#include "shell/services.hpp"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ostrel {

// The reminder message: a window of its own (not modal) that lists the
// reminders that fell due, and stays until the user answers it. The minute
// check fills it, and adds to it what falls due while it is open.
class frmrem : public QDialog {
    Q_OBJECT
public:
    explicit frmrem(Services& services, QWidget* parent = nullptr);

    // Adds the reminders due on the day ("yyyy/mm/dd") to the list; the date
    // and day boxes show that day.
    void addReminders(const std::string& day, const std::vector<DueReminder>& due);
    // What "Remind Me Later" does, also when asked from the desktop's notification.
    void remindMeLater();

signals:
    // "Remind Me Later": the first listed reminder's text and notes, to be set again.
    void remindLater(const std::string& reminder, const std::string& notes);

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    Services& m_services;
    int m_entries = 0;

    QLabel* Label1;
    QLineEdit* txtdate;
    QLineEdit* txtday;
    QLineEdit* txttime;
    QTableWidget* MSFlexGrid1;
    QPushButton* CmdOK;
    QPushButton* cmdRemindLater;
};

} // namespace ostrel
