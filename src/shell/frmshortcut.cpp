// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmshortcut.hpp"

#include "shell/qtcontrols.hpp"
#include "shell/shortcuts.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ostrel {

// Creates and removes the program's shortcuts in the desktop and startup folders. refresh checks
// which shortcut files exist and enables only the boxes that fit, while setRemoveMode chooses
// which of the two panels is seen. OK carries out the ticked boxes, and "Set Default" makes both
// shortcuts anew whatever is ticked. Both gather their failures into one notice and end in finish,
// which shows it and closes the screen.
frmShortcut::frmShortcut(Services& services, QWidget* parent) : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("frmShortcut"));
    setWindowTitle(tr("Shortcut Option"));
    buildControls();
    layoutControls();
    connectSignals();
    refresh();
}

void frmShortcut::buildControls() {
    Frame1 = makeControl<QGroupBox>(this, "Frame1", {.caption = tr("Create Shortcut")});
    ChkDesktop = makeControl<QCheckBox>(Frame1, "ChkDesktop", {.caption = tr("Desktop")});
    ChkStartup = makeControl<QCheckBox>(Frame1, "ChkStartup", {.caption = tr("Startup")});
    Frame2 = makeControl<QGroupBox>(this, "Frame2", {.caption = tr("Remove Shortcut")});
    ChkDesktop1 = makeControl<QCheckBox>(Frame2, "ChkDesktop1", {.caption = tr("Desktop")});
    ChkStartup1 = makeControl<QCheckBox>(Frame2, "ChkStartup1", {.caption = tr("Startup")});
    CmdOK = makeControl<QPushButton>(this, "CmdOK", {.caption = tr("&OK")});
    CmdOK->setDefault(true);
    CmdCancel = makeControl<QPushButton>(this, "CmdCancel", {.caption = tr("&Cancel")});
    CmdDefault = makeControl<QPushButton>(this, "CmdDefault", {.caption = tr("Set Default")});
}

void frmShortcut::layoutControls() {
    auto* create = new QVBoxLayout(Frame1);
    create->addWidget(ChkDesktop);
    create->addWidget(ChkStartup);
    create->addStretch();
    auto* remove = new QVBoxLayout(Frame2);
    remove->addWidget(ChkDesktop1);
    remove->addWidget(ChkStartup1);
    remove->addStretch();

    // Both panels share the left place; the removal panel is out of sight until asked for.
    m_panels = new QStackedLayout;
    // The widget added first to a stacked layout is the current one, so the creation panel shows
    // until setRemoveMode asks for the other.
    m_panels->addWidget(Frame1);
    m_panels->addWidget(Frame2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdDefault);
    buttons->addWidget(CmdCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(m_panels, 1);
    layout->addLayout(buttons);
    setFixedSize(340, 170);
}

void frmShortcut::connectSignals() {
    connect(CmdOK, &QPushButton::clicked, this, &frmShortcut::ok);
    connect(CmdCancel, &QPushButton::clicked, this, &frmShortcut::closeScreen);
    connect(CmdDefault, &QPushButton::clicked, this, &frmShortcut::setDefault);
}

void frmShortcut::setRemoveMode(bool removeMode) {
    // Clears the ticks before the switch. ok looks at all four boxes, so a tick left in the panel
    // now hidden would still be carried out.
    refresh();
    m_panels->setCurrentWidget(removeMode ? Frame2 : Frame1);
}

void frmShortcut::refresh() {
    // Disabling a box does not untick it, and ok asks only whether a box is checked, so the ticks
    // have to be cleared here.
    for (QCheckBox* box : {ChkDesktop, ChkStartup, ChkDesktop1, ChkStartup1})
        box->setChecked(false);
    bool desktop = FileExist(ShortcutPath(m_services.paths, DesktopShortcutFolder));
    bool startup = FileExist(ShortcutPath(m_services.paths, StartupShortcutFolder));
    // Each pair of boxes is enabled in opposition. With a shortcut on the desktop and none in
    // startup, only ChkDesktop1 and ChkStartup can be ticked.
    ChkDesktop->setEnabled(!desktop);
    ChkDesktop1->setEnabled(desktop);
    ChkStartup->setEnabled(!startup);
    ChkStartup1->setEnabled(startup);
}

void frmShortcut::ok() {
    AppState& state = m_services.state;
    std::optional<Notice> failures;
    // The assignment inside each call passes the folder on and also records it in the shared
    // state. With both creation boxes ticked, ShortcutFolder ends as StartupShortcutFolder; with
    // no box ticked it keeps its value. A notice from one step does not stop the next.
    if (ChkDesktop->isChecked())
        AppendNotice(failures,
                     CreateShortcut(m_services.paths, state.ShortcutFolder = DesktopShortcutFolder));
    if (ChkStartup->isChecked())
        AppendNotice(failures,
                     CreateShortcut(m_services.paths, state.ShortcutFolder = StartupShortcutFolder));
    if (ChkDesktop1->isChecked())
        AppendNotice(failures,
                     RemoveShortcut(m_services.paths, state.ShortcutFolder = DesktopShortcutFolder));
    if (ChkStartup1->isChecked())
        AppendNotice(failures,
                     RemoveShortcut(m_services.paths, state.ShortcutFolder = StartupShortcutFolder));
    finish(failures);
}

void frmShortcut::setDefault() {
    std::optional<Notice> failures;
    // In each folder the old shortcut goes first, and a new one is made only if the removal gave
    // no notice. Trouble in one folder does not keep the other from its turn. Unlike ok, this
    // leaves state.ShortcutFolder as it was.
    for (int folder : {DesktopShortcutFolder, StartupShortcutFolder}) {
        if (const auto notice = RemoveShortcut(m_services.paths, folder))
            AppendNotice(failures, notice);
        else
            AppendNotice(failures, CreateShortcut(m_services.paths, folder));
    }
    finish(failures);
}

void frmShortcut::finish(const std::optional<Notice>& failures) {
    if (failures)
        m_services.prompt.show(*failures);
    // The screen closes after a failure too, once the notice has been shown.
    closeScreen();
}

// inherits compares class names through Qt's meta-object, so QMdiSubWindow needs no include here.
// Closing only this widget would leave its sub-window frame behind.
void frmShortcut::closeScreen() {
    // Inside the main window the screen lives in a sub-window, which is what closes.
    if (parentWidget() != nullptr && parentWidget()->inherits("QMdiSubWindow"))
        parentWidget()->close();
    else
        close();
}

} // namespace ostrel
