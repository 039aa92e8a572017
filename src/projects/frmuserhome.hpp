// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projects/projects.hpp"
#include "shell/navigator.hpp"
#include "shell/reloadable.hpp"
#include "shell/services.hpp"

#include <QWidget>

#include <vector>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ostrel {

// The user's hub: lists projects or activities, adds, renames and deletes
// them, and leads on to the screens that work on the selected entry.
class frmuserhome : public QWidget, public Reloadable {
    Q_OBJECT

public:
    frmuserhome(Services& services, Navigator& navigator, QWidget* parent = nullptr);

    // The list as stored now, its selection and scroll kept; the entry boxes keep what was typed.
    void reloadFromStore() override;
    // An entry being renamed (EDIT is active) waits for its save.
    bool editInProgress() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    EntryKind shownKind() const;
    void optionClick(EntryKind kind);
    void refreshList(EntryKind kind);
    void entryClick();
    void entryDoubleClick();
    void addEntry();
    void editEntry();
    void deleteEntries();
    void showFrames();
    void setColour();
    void showTasks();
    void openProductivity();
    void paintCurColor(const std::string& colour);
    void tell(const Notice& notice); // shows it and moves the focus to its field
    std::vector<Key> selectedNumbers() const;
    // The selected entries with the names the list shows.
    std::vector<ListEntry> selectedEntries() const;
    // SelKind and the number of the first selected entry; false when none is selected.
    bool selectFirst();

    Services& m_services;
    Navigator& m_navigator;
    // The entries last double-clicked, as read then, which EDIT renames.
    ProjectInfo m_editProject{};
    ActivityInfo m_editActivity{};
    bool m_refreshing = false;

    QRadioButton* optProject;
    QRadioButton* optActivity;
    QListWidget* List1;
    QFrame* CurColor;
    QLineEdit* MaskEdBox3;
    QLineEdit* MaskEdBox4;
    QGroupBox* grpAdd;
    QLineEdit* txtadd;
    QDateEdit* MaskEdBox1;
    QDateEdit* MaskEdBox2;
    QPushButton* CmdOK;
    QPushButton* Command1;
    QPushButton* cmdsetcolor;
    QPushButton* cmdframes;
    QPushButton* cmdtask;
    QPushButton* cmdreminder;
    QPushButton* cmdschedule;
    QPushButton* cmdlatetask;
    QPushButton* cmddelete;
    QPushButton* CmdURL;
};

} // namespace ostrel
