#pragma once

#include "projects/projects.hpp"
#include "shell/navigator.hpp"
#include "shell/services.hpp"

#include <QWidget>

#include <functional>
#include <vector>

class QDateEdit;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ostrel {

// The user's hub: lists projects or activities, adds, renames and deletes
// them, and leads on to the screens that work on the selected entry.
class frmuserhome : public QWidget {
    Q_OBJECT

public:
    frmuserhome(Services& services, Navigator& navigator, QWidget* parent = nullptr);

    // Shows the late-task screen modally; a placeholder until that screen exists.
    std::function<void()> openLateTasks;

    QRadioButton* optProject = nullptr;
    QRadioButton* optActivity = nullptr;
    QListWidget* List1 = nullptr;
    QFrame* CurColor = nullptr;
    QLineEdit* MaskEdBox3 = nullptr;
    QLineEdit* MaskEdBox4 = nullptr;
    QLineEdit* txtadd = nullptr;
    QDateEdit* MaskEdBox1 = nullptr;
    QDateEdit* MaskEdBox2 = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdsetcolor = nullptr;
    QPushButton* cmdframes = nullptr;
    QPushButton* cmdtask = nullptr;
    QPushButton* cmdreminder = nullptr;
    QPushButton* cmdschedule = nullptr;
    QPushButton* cmdlatetask = nullptr;
    QPushButton* cmddelete = nullptr;
    QPushButton* CmdURL = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
    std::vector<int> selectedNumbers() const;
    // SelKind and the number of the first selected entry; false when none is selected.
    bool selectFirst();

    Services& m_services;
    Navigator& m_navigator;
    int m_editProjectNo = 0; // the entries last double-clicked, which EDIT renames
    int m_editActivityNo = 0;
    bool m_refreshing = false;
};

} // namespace ostrel
