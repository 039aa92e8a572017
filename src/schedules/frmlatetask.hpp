// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/reloadable.hpp"
#include "shell/services.hpp"

#include <QDialog>

#include "schedules/done.hpp"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ostrel {

// The final tasks that should have been finished by today and are not; a
// task is ticked off here with the date of the click.
class frmlatetask : public QDialog, public Reloadable {
    Q_OBJECT

public:
    frmlatetask(Services& services, QWidget* parent = nullptr);

    // The late tasks listed again from the store, the current one and the scroll kept.
    void reloadFromStore() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void latetasks();
    void sizeGrid();
    void enterCell(int row, int column);
    void leaveCell(int row, int column);
    void hideDoneBox();
    void doneClick(bool ticked);
    void showDone(int row, bool done);
    void print();
    void savePdf();

    Services& m_services;
    std::string m_today;   // the day of the list, fixed when the window opens
    int m_emptyHeight = 0; // the height of a row without a task

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txttoday = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtday = nullptr;
    QTableView* MSFlexGrid1 = nullptr;
    class LateRows;
    LateRows* m_grid = nullptr; // the tasks as listed, a task a row from row 1
    QCheckBox* chkdone = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdpdf = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
};

} // namespace ostrel
