// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/forecast.hpp"
#include "shell/navigator.hpp"
#include "shell/reloadable.hpp"
#include "shell/services.hpp"
#include "tasks/tasktree.hpp"

#include <QString>
#include <QWidget>

#include <set>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QModelIndex;
class QTreeView;

namespace ostrel {

class QtOutlineModel;

// TASK BREAKDOWN: the outline of one project's task tree, the subtasks of the
// task chosen in it, and the editor that adds, saves, orders and deletes them.
class frmtask : public QWidget, public Reloadable {
    Q_OBJECT

public:
    frmtask(Services& services, Navigator& navigator, QWidget* parent = nullptr);

    // The outline and the subtask list as stored now, with the open nodes,
    // the chosen rows and the scroll kept; boxes the user typed in keep it.
    void reloadFromStore() override;

    // The picture key an outline item shows ("IM" for the root, "SUBI" for the others).
    static constexpr int ImageKeyRole = Qt::UserRole + 1; // as the outline's model gives it

    // Room for a deep outline beside the editor, within the main window.
    QSize sizeHint() const override { return {1040, 760}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void refreshOutline();
    // The outline and the time needed as read, with the forecast.
    void showOutline(std::vector<OutlineNode> nodes, const std::string& timeNeeded, ProjectForecast forecast);
    void refreshList();
    void updateTreeList();
    void outlineClick(const QModelIndex& node);
    void listClick();
    void finalBox(bool checked);
    void okClick();
    void deleteClick();
    void setOrder();
    void arrowClick(int direction);
    void timeCheck();
    // The forecast finish line; answers, for the outline's final tasks, when each ends.
    std::vector<TaskEnd> showForecast(ProjectForecast forecast);
    void tell(const Notice& notice);
    // Shows the tree and the lists as they are stored now, nothing chosen in the list.
    void reload();
    void clearEntry(); // the subtask boxes, emptied for the next entry
    // The subtask chosen in the list as the editor read it, or a bare number
    // (which no stored row matches) when it could not be read.
    TaskRecord shownSubtask(Key taskNo) const;
    void showDuration(const std::string& duration);
    void setEditorEnabled(bool enabled);
    Key selectedSubtask() const;

    Services& m_services;
    Navigator& m_navigator;
    AppState& m_state;

    // Working state of the screen.
    Key m_currentTaskNo = 0;
    Key m_currentParentNo = 0;
    // What OK does with the boxes.
    enum class EditMode { None, AddUnderOutlineTask, EditChosenSubtask };
    EditMode m_editMode = EditMode::None;
    std::string m_treeTaskName;
    Key m_treeTaskNo = 0; // the outline's task, found again by its number after each change
    std::optional<TaskRecord> m_shownSubtask; // the list's subtask as listClick read it
    std::set<Key> m_expanded;
    bool m_refreshing = false;

    QLineEdit* txtproject = nullptr;
    QLineEdit* txtstart = nullptr;
    QLineEdit* txtend = nullptr;
    QLineEdit* txttimeneed = nullptr;
    QLineEdit* txttimeused = nullptr;
    QLabel* lblForecast = nullptr;
    QTreeView* TreeView1 = nullptr;
    QtOutlineModel* m_outline = nullptr;
    QLabel* lblFootnote = nullptr;
    QLineEdit* txttask = nullptr;
    QLineEdit* txtsubtask = nullptr;
    QPlainTextEdit* txtnotes = nullptr;
    QLineEdit* txtduration = nullptr;
    QLineEdit* txtduration1 = nullptr;
    QLabel* lblHours = nullptr;
    QLabel* lblMinutes = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* txtdone = nullptr;
    QPushButton* CmdOK = nullptr;
    QListView* List1 = nullptr;
    class SubtaskRows;
    SubtaskRows* m_subtasks = nullptr; // the list's rows, as read
    QLineEdit* Text4 = nullptr;
    QPushButton* cmdset = nullptr;
    QPushButton* CmdUp = nullptr;
    QPushButton* CmdDown = nullptr;
    QPushButton* cmddelete2 = nullptr;
    QPushButton* cmdframes = nullptr;
    QPushButton* cmdschedule = nullptr;
    QPushButton* cmdhome = nullptr;
};

} // namespace ostrel
