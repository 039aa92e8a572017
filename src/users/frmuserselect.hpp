#pragma once

#include "shell/navigator.hpp"
#include "shell/services.hpp"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel {

// Lists the users, adds and deletes them, and makes one the current user.
class frmuserselect : public QWidget {
    Q_OBJECT

public:
    frmuserselect(Services& services, Navigator& navigator, QWidget* parent = nullptr);

    QComboBox* cmbuser = nullptr;
    QPushButton* cmdgo = nullptr;
    QPushButton* cmddelete = nullptr;
    QLineEdit* txtuser = nullptr;
    QPushButton* CmdOK = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CmbRefresh();
    void chooseUser();
    void addUser();
    void deleteUser();
    void setLinkUnderlined(bool underlined);

    Services& m_services;
    Navigator& m_navigator;
};

} // namespace ostrel
