// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/navigator.hpp"
#include "shell/reloadable.hpp"
#include "shell/services.hpp"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ostrel {

struct WeekChoice;
struct WeekGrid;

// One week of the user's time frames, Sunday to Saturday, painted in the
// colours of their projects and activities, with the two legends; a day
// column opens that day's schedule.
class frmschedule : public QWidget, public Reloadable {
    Q_OBJECT

public:
    frmschedule(Services& services, Navigator& navigator, QWidget* parent = nullptr);

    // The week on show painted again from the store, scrolled as it was.
    void reloadFromStore() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void optionClick();
    // Chooses the week from the inputs (for OK or for PRINT) and shows what
    // the choice leaves in the boxes; false after a message.
    bool chooseWeek(bool forPrint, WeekChoice& choice);
    void showWeek();
    void printWeek();
    void savePdf();
    void resetGrids();
    void drawWeek(const WeekGrid& grid);
    // Column widths and row heights of the week for the current font.
    void measureGrid();
    // The theme's colours for the texts and cells that have none of their own.
    void applyThemeColours();
    void openDay(int column);
    void tell(const Notice& notice);

    Services& m_services;
    Navigator& m_navigator;
    std::shared_ptr<const WeekGrid> m_shown;          // the week on the grid, drawn again in another theme
    std::optional<std::array<std::string, 8>> m_week; // its dates, as the week's choice gave them
    int m_timeWidth = 0;
    int m_dayWidth = 0;
    int m_rowHeight = 0;

    QLabel* Label1 = nullptr;
    QRadioButton* optsingle = nullptr;
    QRadioButton* optweekly = nullptr;
    QLabel* Label5 = nullptr;
    QDateEdit* MaskEdBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtweekno = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* MaskEdBox2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* cmdpdf = nullptr;
    QPushButton* cmdreminder = nullptr;
    QPushButton* cmdhome = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtyear = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* txtweek = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QLabel* Label2 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    QLabel* Label3 = nullptr;
    QTableWidget* MSFlexGrid3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
};

} // namespace ostrel
