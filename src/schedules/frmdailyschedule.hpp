// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/daily.hpp"
#include "schedules/done.hpp"
#include "shell/reloadable.hpp"
#include "shell/services.hpp"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ostrel {

// One day (ScheduleDay): its reminders, then the tasks laid into its time
// frames at their start times. The Done column ticks a task off at once;
// PRINT writes the day's page and opens it in the browser.
class frmdailyschedule : public QDialog, public Reloadable {
    Q_OBJECT

public:
    explicit frmdailyschedule(Services& services, QWidget* parent = nullptr);

    // The day laid out again from the store, its current line and scroll kept.
    void reloadFromStore() override;

    // Grid columns; 0 holds the task number ("R" and the number for a
    // reminder), 7 and 8 a reminder's user number and kind.
    enum Column {
        KeyColumn = 0,
        TimeColumn,
        ColourColumn,
        DoneColumn,
        TaskColumn,
        ReminderColumn,
        NotesColumn
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void sizeGrid();
    bool isDoneCell(int row, int column) const;
    void enterCell(int row, int column);
    void leaveCell(int row, int column);
    void followScroll();
    void doneClick(bool ticked);
    void showDone(int row, bool done);
    void print();
    void savePdf();
    void centreOverParent();
    void tell(const Notice& notice);

    Services& m_services;
    std::string m_day;
    bool m_placed = false;
    int m_boxRow = -1;     // the row whose Done cell the box is shown over
    int m_emptyHeight = 0; // the height of a row without a line

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtdate = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtday = nullptr;
    QTableView* MSFlexGrid1 = nullptr;
    class DayRows;
    DayRows* m_grid = nullptr; // the day's lines as laid out
    QCheckBox* chkdone = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdpdf = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
};

} // namespace ostrel
