// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace ostrel {

// The small start-up dialog: open, hide or close the program.
class frmSelection : public QDialog {
    Q_OBJECT
public:
    explicit frmSelection(QWidget* parent = nullptr);

    // Cancel and Esc: the tray host decides whether the dialog may go.
    void reject() override { emit cancelRequested(); }

signals:
    // OK was pressed with this option chosen (0 when none is).
    void chosen(int option);
    void cancelRequested();

private:
    void buildControls();
    void layoutControls();
    void connectSignals();

    QLabel* Label1;
    QRadioButton* Option1; // Open
    QRadioButton* Option2; // Hide
    QRadioButton* Option3; // Close
    QPushButton* Command1; // OK
    QPushButton* Command2; // Cancel
};

} // namespace ostrel
