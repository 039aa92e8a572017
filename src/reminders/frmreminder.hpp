// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/reminders.hpp"
#include "shell/navigator.hpp"
#include "shell/reloadable.hpp"
#include "shell/services.hpp"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ostrel {

// Where the user adds reminders of the five kinds, sees those of one kind
// and deletes them. There is no editing in place: a chosen reminder fills
// the fields, and OK always adds a new one.
class frmReminder : public QWidget, public Reloadable {
    Q_OBJECT

public:
    frmReminder(Services& services, Navigator& navigator, QWidget* parent = nullptr);

    // Fills the fields to set a reminder again from now (from its alert):
    // its text and notes, today's date and the current time.
    void setAgain(const std::string& reminder, const std::string& notes);

    // The list of the kind on show as stored now, the chosen row and the
    // scroll kept; the fields keep what they hold.
    void reloadFromStore() override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void switchKind(ReminderKind kind);
    void listRefresh();
    void Emptyfields();
    void addReminder();
    void showChosen();
    void deleteReminder();
    void updateDays();
    void endDateDone();
    void placeHeaders();
    std::array<QCheckBox*, 7> weekdayBoxes() const;
    void tell(const Notice& notice); // shows it and moves the focus to its field

    Services& m_services;
    Navigator& m_navigator;
    ReminderKind m_kind = ReminderKind::Single;
    Key SelectedReminderNo = 0;
    std::optional<ReminderShown> m_shownReminder; // the chosen reminder as the fields show it
    std::string SelectedWeekday;                  // rweekday of the chosen weekly reminder
    bool m_endChanged = false;                    // the end date changed since it was last checked
    bool m_refreshing = false;

    QRadioButton* optsingle;
    QRadioButton* OptDaily;
    QRadioButton* optweekly;
    QRadioButton* optmonthly;
    QRadioButton* optyearly;
    QPlainTextEdit* txtreminder;
    QPlainTextEdit* txtnote;
    QCheckBox* chkSunday;
    QCheckBox* chkMonday;
    QCheckBox* chkTuesday;
    QCheckBox* chkWednesday;
    QCheckBox* chkThursday;
    QCheckBox* chkFriday;
    QCheckBox* chkSaturday;
    QLabel* Label6;
    QDateEdit* MaskEdBox4;
    QDateEdit* MaskEdBox5;
    QLineEdit* TxtDays;
    QComboBox* cmbMonthly;
    QLineEdit* MaskEdBox3;
    QComboBox* cmbReminderAMPM;
    QPushButton* CmdOK;
    QPushButton* cmddelete;
    QLabel* Label11;
    QWidget* headerRow;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QListView* List1;
    class ReminderRows;
    ReminderRows* m_rows; // the listed reminders, as read
    QPushButton* cmdhome;
    QPushButton* cmdlatetask;
    QPushButton* cmdschedule;
};

} // namespace ostrel
