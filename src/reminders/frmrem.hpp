#pragma once

#include "reminders/due.hpp"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ostrel {

// The reminder message: a window of its own (not modal) that lists the
// reminders that fell due, and stays until the user answers it. Reminders
// that fall due while it is open are added to its list.
class frmrem : public QWidget {
    Q_OBJECT
public:
    explicit frmrem(QWidget* parent = nullptr);

    // Adds the reminders to the list; today "yyyy/mm/dd" and its weekday name
    // fill the date and day boxes.
    void addReminders(const std::vector<DueReminder>& due, const std::string& today,
                      const std::string& dayName);
    // Entries listed so far.
    int entries() const { return m_entries; }

    QLabel* Label1 = nullptr;
    QLineEdit* txtdate = nullptr;
    QLineEdit* txtday = nullptr;
    QLineEdit* txttime = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* cmdRemindLater = nullptr;

signals:
    // "Remind Me Later": the first listed reminder's text and notes, to be set again.
    void remindLater(const std::string& reminder, const std::string& notes);

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();
    void remindMeLater();

    int m_entries = 0;
};

} // namespace ostrel
