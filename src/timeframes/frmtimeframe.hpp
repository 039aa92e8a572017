// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/navigator.hpp"
#include "shell/reloadable.hpp"
#include "shell/services.hpp"
#include "timeframes/framegrids.hpp"
#include "timeframes/qthourgrid.hpp"
#include "timeframes/weeks.hpp"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrel {

// Weekly and single-date time frames of the project or activity chosen on the
// user home: the two grids of taken hours, picking hours in them, adding
// frames after their checks and deleting the owner's frames one by one.
class frmTimeframe : public QWidget, public Reloadable {
    Q_OBJECT

public:
    frmTimeframe(Services& services, Navigator& navigator, QWidget* parent = nullptr);

    // The grid on show painted again from the store, with the figures of
    // time needed and available; scrolled as it was.
    void reloadFromStore() override;
    // Hours picked in the grid wait for VALIDATE or DELETE.
    bool editInProgress() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Which week the single grid shows when Single is chosen again.
    enum class WeekChoice {
        Today,    // the week of today, until a week is chosen
        DateBox,  // the week of the date box, chosen by the week OK
        Numbered, // a week chosen by its number
    };

    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();
    void fitToFont();

    bool weeklyMode() const;
    FrameOwner owner() const { return {m_kind, m_currentNo}; }

    void weeklyClick();
    void singleClick();
    void cmdweekfindClick();
    void showWeek(const std::array<std::string, 8>& dates);
    void weekgrid();

    void pick(QtHourGrid* grid, int row, int column, PickKind kind);
    void plainPick(QtHourGrid* grid, int row, int column);
    void extendPick(QtHourGrid* grid, int row, int column);
    void highlightRange(QtHourGrid* grid, int column);

    void validate();
    void deleteFrame();
    // The frame time left, read now unless the caller has it already.
    void timeneedAvTime(std::optional<std::string> available = std::nullopt);
    void emptycheck();
    void CheckDayBox(const std::string& day);
    void tell(const Notice& notice);
    void setDateBox(const std::string& date); // "" empties it
    std::string dateBoxText() const;          // "" when empty

    Services& m_services;
    Navigator& m_navigator;
    WeekdayNames m_dayNames;

    char m_kind = 'P';
    Key m_currentNo = 0;
    Key m_selectedFrameNo = 0;
    WeekChoice m_singleGridMode = WeekChoice::Today;
    std::array<std::string, 8> m_weekDates{}; // the week on show, as wcal gives it
    bool m_settingDate = false;

    QLabel* Label1 = nullptr;
    QLineEdit* txtproject = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* txtstart = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtend = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* txttimeneed = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* txtTimeAvble = nullptr;
    QLabel* Label12 = nullptr;
    QRadioButton* optsingle = nullptr;
    QRadioButton* optweekly = nullptr;
    QDateEdit* MaskEdBox4 = nullptr;
    QLineEdit* txtweekno = nullptr;
    QLineEdit* MaskEdBox2 = nullptr;
    QPushButton* cmdweekfind = nullptr;
    std::array<QCheckBox*, 7> dayBoxes{};
    QCheckBox* chkSunday = nullptr;
    QCheckBox* chkMonday = nullptr;
    QCheckBox* chkTuesday = nullptr;
    QCheckBox* chkWednesday = nullptr;
    QCheckBox* chkThursday = nullptr;
    QCheckBox* chkFriday = nullptr;
    QCheckBox* chkSaturday = nullptr;
    QLineEdit* MaskEdBoxstart = nullptr;
    QComboBox* cmbWeeklyStartAMPM = nullptr;
    QLineEdit* MaskEdBoxend = nullptr;
    QComboBox* cmbWeeklyEndAMPM = nullptr;
    QPushButton* cmdadd1 = nullptr;
    QPushButton* cmddelete1 = nullptr;
    QPushButton* cmdadd2 = nullptr;
    QtHourGrid* MSFlexGrid1 = nullptr;
    QtHourGrid* MSFlexGrid2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* cmdtask = nullptr;
    QPushButton* cmdreminder = nullptr;
    QPushButton* cmdschedule = nullptr;
    QPushButton* cmdhome = nullptr;
};

} // namespace ostrel
