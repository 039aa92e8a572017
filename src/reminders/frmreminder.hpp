#pragma once

#include "reminders/reminders.hpp"
#include "shell/navigator.hpp"
#include "shell/services.hpp"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ostrel {

// Where the user adds reminders of the five kinds, sees those of one kind
// and deletes them. There is no editing in place: a chosen reminder fills
// the fields, and OK always adds a new one.
class frmReminder : public QWidget {
    Q_OBJECT

public:
    frmReminder(Services& services, Navigator& navigator, QWidget* parent = nullptr);

    // Shows the late-task screen modally.
    std::function<void()> openLateTasks;

    // Fills the fields to set a reminder again from now: its text and notes,
    // today's date and the current time.
    void setAgain(const std::string& reminder, const std::string& notes);

    ReminderKind kind() const { return m_kind; }
    int SelectedReminderNo() const { return m_selectedReminderNo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    Services& m_services;
    Navigator& m_navigator;
    ReminderKind m_kind = ReminderKind::Single;
    int m_selectedReminderNo = 0;
    std::string m_selectedWeekday;
    bool m_endChanged = false;
    bool m_refreshing = false;

    QRadioButton* optsingle = nullptr;
    QRadioButton* OptDaily = nullptr;
    QRadioButton* optweekly = nullptr;
    QRadioButton* optmonthly = nullptr;
    QRadioButton* optyearly = nullptr;
    QPlainTextEdit* txtreminder = nullptr;
    QPlainTextEdit* txtnote = nullptr;
    QCheckBox* chkSunday = nullptr;
    QCheckBox* chkMonday = nullptr;
    QCheckBox* chkTuesday = nullptr;
    QCheckBox* chkWednesday = nullptr;
    QCheckBox* chkThursday = nullptr;
    QCheckBox* chkFriday = nullptr;
    QCheckBox* chkSaturday = nullptr;
    QDateEdit* MaskEdBox4 = nullptr;
    QDateEdit* MaskEdBox5 = nullptr;
    QLineEdit* TxtDays = nullptr;
    QComboBox* cmbMonthly = nullptr;
    QLineEdit* MaskEdBox3 = nullptr;
    QComboBox* cmbReminderAMPM = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* cmddelete = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblReminder = nullptr;
    QLabel* lblNotes = nullptr;
    QLabel* lblEndDate = nullptr;
    QLabel* lblDays = nullptr;
    QLabel* lblTime = nullptr;
    QWidget* m_headerRow = nullptr;
    QPushButton* cmdhome = nullptr;
    QPushButton* cmdlatetask = nullptr;
    QPushButton* cmdschedule = nullptr;

    std::array<QCheckBox*, 7> weekdayBoxes() const;
};

} // namespace ostrel
