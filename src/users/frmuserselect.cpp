// SPDX-License-Identifier: GPL-3.0-or-later
#include "users/frmuserselect.hpp"

#include "shell/browser.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qttext.hpp"
#include "shell/screennames.hpp"
#include "users/users.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

// Runs the screen where a user is picked, added or deleted. The constructor builds the controls,
// lays them out, connects them and then fills the list, in that order, because each later step
// uses pointers the first one sets. The handlers look a picked name up again in the database
// before acting on it, so the list holds names and no numbers. Adding and deleting end in
// CmbRefresh, which rereads the names and drops the selection. Choosing stores the user's number
// in the shared state and hands over to the home screen.
frmuserselect::frmuserselect(Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_services(services), m_navigator(navigator) {
    setObjectName(QStringLiteral("frmuserselect"));
    setWindowTitle(tr("USER SELECTION"));
    buildControls();
    layoutControls();
    connectSignals();
    load();
}

void frmuserselect::buildControls() {
    cmbuser = makeControl<QComboBox>(this, "cmbuser", {.tip = tr("Select user."), .label = tr("User")});
    cmbuser->setEditable(false);
    // Nobody is chosen until the user picks a name: DELETE must never take
    // whoever happens to be first in the list.
    cmbuser->setPlaceholderText(tr("Select a user"));
    // Key presses in the list pass through eventFilter first, which lets Return choose the user.
    cmbuser->installEventFilter(this);

    // The first step on a new plan, beside the list while it is empty.
    lblfirstuser = makeControl<QLabel>(
        this, "lblfirstuser", {.caption = tr("No users yet: type a name under Add User and press OK.")});
    // Hidden until CmbRefresh has counted the names.
    lblfirstuser->hide();

    cmdgo =
        makeControl<QPushButton>(this, "cmdgo", {.caption = tr("&USER HOME"), .tip = tr("User Home Page")});
    cmddelete =
        makeControl<QPushButton>(this, "cmddelete", {.caption = tr("&DELETE"), .tip = tr("Delete User")});

    // Created before the name field and the OK button, which take it as their parent and are laid
    // out inside it.
    grpAddUser = makeControl<QGroupBox>(this, "grpAddUser", {.caption = tr("Add User")});
    txtuser =
        makeControl<QLineEdit>(grpAddUser, "txtuser", {.tip = tr("New user name."), .label = tr("Name")});
    // Caps typing at 20 characters; AddUser still checks the length of the cleaned name itself.
    txtuser->setMaxLength(20);
    CmdOK = makeControl<QPushButton>(grpAddUser, "CmdOK", {.caption = tr("&OK"), .tip = tr("Add New User")});

    const QString caption = QString::fromStdString(m_services.settings.linkCaption);
    Label3 = makeControl<LinkLabel>(this, "Label3", {.caption = caption, .accessible = caption});
    Label3->setAccessibleDescription(tr("Opens the home page in the web browser."));
    Label3->setAlignment(Qt::AlignCenter);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);

    Label5 = makeControl<QLabel>(this, "Label5", {.caption = tr("Come visit !")});
    Label5->setAlignment(Qt::AlignCenter);
    lblslogan = makeControl<QLabel>(this, "lblslogan",
                                    {.caption = QString::fromStdString(m_services.settings.slogan)});
    lblslogan->setAlignment(Qt::AlignCenter);
    // A long slogan wraps, since the window's width is fixed.
    lblslogan->setWordWrap(true);
}

void frmuserselect::layoutControls() {
    auto* choose = new QGridLayout;
    choose->setHorizontalSpacing(12);
    choose->setVerticalSpacing(12);
    // labelOf needs the label made together with the control, so buildControls must have run.
    choose->addWidget(labelOf(cmbuser), 0, 0);
    // The list spans columns 1 and 2, and the two buttons below take one each. With equal stretch
    // on both columns, spare width is shared evenly between the buttons.
    choose->addWidget(cmbuser, 0, 1, 1, 2);
    choose->addWidget(lblfirstuser, 1, 1, 1, 2);
    choose->addWidget(cmdgo, 2, 1);
    choose->addWidget(cmddelete, 2, 2);
    choose->setColumnStretch(1, 1);
    choose->setColumnStretch(2, 1);

    auto* add = new QGridLayout(grpAddUser);
    add->setHorizontalSpacing(12);
    add->addWidget(labelOf(txtuser), 0, 0);
    add->addWidget(txtuser, 0, 1);
    add->addWidget(CmdOK, 0, 2);
    add->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addLayout(choose);
    layout->addWidget(grpAddUser);
    layout->addStretch(1);
    layout->addWidget(Label3);
    layout->addWidget(Label5);
    layout->addWidget(lblslogan);

    // Each call places its second control after its first, so the calls form one chain from the
    // list to the link. A new control has to be linked in between its neighbours.
    setTabOrder(cmbuser, cmdgo);
    setTabOrder(cmdgo, cmddelete);
    setTabOrder(cmddelete, txtuser);
    setTabOrder(txtuser, CmdOK);
    setTabOrder(CmdOK, Label3);
    setFixedSize(480, 360);
}

void frmuserselect::connectSignals() {
    connect(cmdgo, &QPushButton::clicked, this, &frmuserselect::chooseUser);
    connect(cmddelete, &QPushButton::clicked, this, &frmuserselect::deleteUser);
    // Return in the name field and the OK button share one handler, so both give the same checks
    // and messages.
    connect(txtuser, &QLineEdit::returnPressed, this, &frmuserselect::addUser);
    connect(CmdOK, &QPushButton::clicked, this, &frmuserselect::addUser);
    // The address is read from the settings at each click, not when the connection is made.
    connect(Label3, &LinkLabel::activated, this,
            [this] { OpenInBrowser(m_services.launcher, m_services.settings.homePageUrl); });
}

void frmuserselect::load() {
    CmbRefresh();
    cmbuser->setFocus();
}

// Rebuilds the list from the database and leaves nobody selected.
void frmuserselect::CmbRefresh() {
    cmbuser->clear();
    for (const std::string& name : UserNames(m_services.db()))
        cmbuser->addItem(QString::fromStdString(name));
    // Qt selects the first item added to an empty list. With Ann and Bob loaded the index would be
    // 0, and DELETE would mean Ann; at -1 currentText is empty and both buttons ask for a choice.
    cmbuser->setCurrentIndex(-1);
    lblfirstuser->setVisible(cmbuser->count() == 0);
}

void frmuserselect::chooseUser() {
    const std::string name = cmbuser->currentText().toStdString();
    if (name.empty()) {
        m_services.prompt.message(toStd(tr("Please select User.")), PromptIcon::Information);
        return;
    }
    // The user may have gone since the list was filled, in which case no number comes back and the
    // state stays as it was.
    const auto userNo = FindUserNo(m_services.db(), name);
    if (!userNo) {
        m_services.prompt.message(toStd(tr("Invalid User.")), PromptIcon::Error);
        return;
    }
    // The number and the flags are set before the screen changes, so the home screen finds them
    // ready.
    m_services.state.CurrentUserNo = *userNo;
    m_navigator.setUserChosen(true);
    m_services.state.HomeOptionKind = 0;
    // Last: the main window closes this screen on the way.
    m_navigator.ShowOnly(screen::UserHome);
}

void frmuserselect::addUser() {
    // A refusal leaves the typed text in place for correction, and a notice that names the field
    // gets its focus through the map.
    if (const auto notice = AddUser(m_services.db(), txtuser->text().toStdString())) {
        showNotice<UserField>(m_services.prompt, *notice, {{UserField::txtuser, txtuser}});
        return;
    }
    CmbRefresh();
    txtuser->clear();
    txtuser->setFocus();
}

void frmuserselect::deleteUser() {
    const std::string name = cmbuser->currentText().toStdString();
    if (name.empty()) {
        m_services.prompt.message(toStd(tr("Please select User.")), PromptIcon::Information);
        CmbRefresh();
        return;
    }
    if (!m_services.prompt.question(toStd(tr("               Are you sure ?")), "Kelvane"))
        return;
    // Looked up after the question is answered. A name that no longer exists deletes nothing, and
    // the refresh below takes it off the list.
    if (const auto userNo = FindUserNo(m_services.db(), name)) {
        if (const auto notice = DeleteUser(m_services.db(), *userNo)) {
            // A failed delete keeps the list and the selection as they were.
            m_services.prompt.show(*notice);
            return;
        }
        m_navigator.setUserChosen(false);
    }
    CmbRefresh();
}

bool frmuserselect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbuser && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseUser();
            // The key counts as handled and goes no further. No member is touched after
            // chooseUser, which may have closed this screen.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ostrel
