#include "shell/frmshortcut.hpp"

#include "shell/shortcuts.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ostrel {

namespace {

QCheckBox* checkBox(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmShortcut::frmShortcut(Services& services, QWidget* parent) : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("frmShortcut"));
    setWindowTitle(QStringLiteral("Shortcut Option"));

    m_frame1 = new QGroupBox(QStringLiteral("Create Shortcut"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_chkDesktop = checkBox("ChkDesktop", "Desktop", m_frame1);
    m_chkStartup = checkBox("ChkStartup", "Startup", m_frame1);
    auto* create = new QVBoxLayout(m_frame1);
    create->addWidget(m_chkDesktop);
    create->addWidget(m_chkStartup);
    create->addStretch();

    m_frame2 = new QGroupBox(QStringLiteral("Remove Shortcut"), this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_chkDesktop1 = checkBox("ChkDesktop1", "Desktop", m_frame2);
    m_chkStartup1 = checkBox("ChkStartup1", "Startup", m_frame2);
    auto* remove = new QVBoxLayout(m_frame2);
    remove->addWidget(m_chkDesktop1);
    remove->addWidget(m_chkStartup1);
    remove->addStretch();

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("CmdOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CmdCancel"));
    m_default = new QPushButton(QStringLiteral("Set Default"), this);
    m_default->setObjectName(QStringLiteral("CmdDefault"));
    connect(m_ok, &QPushButton::clicked, this, &frmShortcut::ok);
    connect(m_cancel, &QPushButton::clicked, this, &frmShortcut::closeScreen);
    connect(m_default, &QPushButton::clicked, this, &frmShortcut::setDefault);

    // Both panels share the left place; the removal panel is out of sight until asked for.
    m_panels = new QStackedLayout;
    m_panels->addWidget(m_frame1);
    m_panels->addWidget(m_frame2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_default);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(m_panels, 1);
    layout->addLayout(buttons);
    setFixedSize(340, 170);
    refresh();
}

void frmShortcut::setRemoveMode(bool removeMode) {
    refresh();
    m_panels->setCurrentWidget(removeMode ? static_cast<QWidget*>(m_frame2) : m_frame1);
}

void frmShortcut::refresh() {
    for (QCheckBox* box : {m_chkDesktop, m_chkStartup, m_chkDesktop1, m_chkStartup1})
        box->setChecked(false);
    bool desktop = FileExist(ShortcutPath(m_services.paths, DesktopShortcutFolder));
    bool startup = FileExist(ShortcutPath(m_services.paths, StartupShortcutFolder));
    m_chkDesktop->setEnabled(!desktop);
    m_chkDesktop1->setEnabled(desktop);
    m_chkStartup->setEnabled(!startup);
    m_chkStartup1->setEnabled(startup);
}

void frmShortcut::ok() {
    AppState& state = m_services.state;
    if (m_chkDesktop->isChecked())
        CreateShortcut(m_services.paths, state.ShortcutFolder = DesktopShortcutFolder);
    if (m_chkStartup->isChecked())
        CreateShortcut(m_services.paths, state.ShortcutFolder = StartupShortcutFolder);
    if (m_chkDesktop1->isChecked())
        RemoveShortcut(m_services.paths, state.ShortcutFolder = DesktopShortcutFolder);
    if (m_chkStartup1->isChecked())
        RemoveShortcut(m_services.paths, state.ShortcutFolder = StartupShortcutFolder);
    closeScreen();
}

void frmShortcut::setDefault() {
    for (int folder : {DesktopShortcutFolder, StartupShortcutFolder}) {
        RemoveShortcut(m_services.paths, folder);
        CreateShortcut(m_services.paths, folder);
    }
    closeScreen();
}

void frmShortcut::closeScreen() {
    // Inside the main window the screen lives in a sub-window, which is what closes.
    if (parentWidget() != nullptr && parentWidget()->inherits("QMdiSubWindow"))
        parentWidget()->close();
    else
        close();
}

} // namespace ostrel
