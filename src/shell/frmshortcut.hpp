#pragma once

#include "shell/services.hpp"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QStackedLayout;

namespace ostrel {

// Creates and removes the program's desktop and autostart entries.
class frmShortcut : public QWidget {
    Q_OBJECT
public:
    explicit frmShortcut(Services& services, QWidget* parent = nullptr);

    // Puts the removal panel in the left place, over the creation panel, or back.
    void setRemoveMode(bool removeMode);
    // Reads which entries exist and offers creation or removal accordingly.
    void refresh();

private:
    void ok();
    void setDefault();
    void closeScreen();

    Services& m_services;
    QStackedLayout* m_panels;
    QGroupBox* m_frame1;
    QGroupBox* m_frame2;
    QCheckBox* m_chkDesktop;
    QCheckBox* m_chkStartup;
    QCheckBox* m_chkDesktop1;
    QCheckBox* m_chkStartup1;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_default;
};

} // namespace ostrel
