#include "users/frmuserselect.hpp"

#include "shell/browser.hpp"
#include "users/users.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrel {

frmuserselect::frmuserselect(Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_services(services), m_navigator(navigator) {
    setObjectName(QStringLiteral("frmuserselect"));
    setWindowTitle(QStringLiteral("USER SELECTION"));

    auto* userLabel = new QLabel(QStringLiteral("User"), this);
    cmbuser = new QComboBox(this);
    cmbuser->setObjectName(QStringLiteral("cmbuser"));
    cmbuser->setEditable(false);
    cmbuser->setToolTip(QStringLiteral("Select user."));
    cmbuser->installEventFilter(this);
    userLabel->setBuddy(cmbuser);

    cmdgo = new QPushButton(QStringLiteral("&USER HOME"), this);
    cmdgo->setObjectName(QStringLiteral("cmdgo"));
    cmdgo->setToolTip(QStringLiteral("User Home Page"));
    connect(cmdgo, &QPushButton::clicked, this, &frmuserselect::chooseUser);

    cmddelete = new QPushButton(QStringLiteral("&DELETE"), this);
    cmddelete->setObjectName(QStringLiteral("cmddelete"));
    cmddelete->setToolTip(QStringLiteral("Delete User"));
    connect(cmddelete, &QPushButton::clicked, this, &frmuserselect::deleteUser);

    auto* addBox = new QGroupBox(QStringLiteral("Add User"), this);
    addBox->setObjectName(QStringLiteral("grpAddUser"));
    auto* nameLabel = new QLabel(QStringLiteral("Name"), addBox);
    txtuser = new QLineEdit(addBox);
    txtuser->setObjectName(QStringLiteral("txtuser"));
    txtuser->setMaxLength(20);
    txtuser->setToolTip(QStringLiteral("New user name."));
    nameLabel->setBuddy(txtuser);
    connect(txtuser, &QLineEdit::returnPressed, this, &frmuserselect::addUser);

    CmdOK = new QPushButton(QStringLiteral("&OK"), addBox);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setToolTip(QStringLiteral("Add New User"));
    connect(CmdOK, &QPushButton::clicked, this, &frmuserselect::addUser);

    Label3 = new QLabel(QString::fromStdString(services.settings.linkCaption), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setFocusPolicy(Qt::TabFocus);
    Label3->setAccessibleName(QString::fromStdString(services.settings.linkCaption));
    Label3->setAccessibleDescription(QStringLiteral("Opens the home page in the web browser."));
    QPalette linkPalette = Label3->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Label3->setPalette(linkPalette);
    setLinkUnderlined(false);
    Label3->installEventFilter(this);

    Label5 = new QLabel(QStringLiteral("Come visit !"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    auto* slogan = new QLabel(QString::fromStdString(services.settings.slogan), this);
    slogan->setObjectName(QStringLiteral("lblslogan"));
    slogan->setAlignment(Qt::AlignCenter);
    slogan->setWordWrap(true);

    auto* choose = new QGridLayout;
    choose->setHorizontalSpacing(12);
    choose->setVerticalSpacing(12);
    choose->addWidget(userLabel, 0, 0);
    choose->addWidget(cmbuser, 0, 1, 1, 2);
    choose->addWidget(cmdgo, 1, 1);
    choose->addWidget(cmddelete, 1, 2);
    choose->setColumnStretch(1, 1);
    choose->setColumnStretch(2, 1);

    auto* add = new QGridLayout(addBox);
    add->setHorizontalSpacing(12);
    add->addWidget(nameLabel, 0, 0);
    add->addWidget(txtuser, 0, 1);
    add->addWidget(CmdOK, 0, 2);
    add->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addLayout(choose);
    layout->addWidget(addBox);
    layout->addStretch(1);
    layout->addWidget(Label3);
    layout->addWidget(Label5);
    layout->addWidget(slogan);

    setTabOrder(cmbuser, cmdgo);
    setTabOrder(cmdgo, cmddelete);
    setTabOrder(cmddelete, txtuser);
    setTabOrder(txtuser, CmdOK);
    setTabOrder(CmdOK, Label3);
    setFixedSize(480, 360);

    CmbRefresh();
    cmbuser->setFocus();
}

void frmuserselect::CmbRefresh() {
    cmbuser->clear();
    for (const std::string& name : UserNames(m_services.db()))
        cmbuser->addItem(QString::fromStdString(name));
}

void frmuserselect::chooseUser() {
    const std::string name = cmbuser->currentText().toStdString();
    if (name.empty()) {
        m_services.prompt.message("Please select User.", PromptIcon::Information);
        return;
    }
    const auto userNo = FindUserNo(m_services.db(), name);
    if (!userNo) {
        m_services.prompt.message("Invalid User.", PromptIcon::Error);
        return;
    }
    m_services.state.CurrentUserNo = *userNo;
    m_navigator.setUserChosen(true);
    m_services.state.HomeOptionKind = 0;
    // Last: the main window closes this screen on the way.
    m_navigator.ShowOnly("frmuserhome");
}

void frmuserselect::addUser() {
    if (const auto notice = AddUser(m_services.db(), txtuser->text().toStdString())) {
        m_services.prompt.show(*notice);
        return;
    }
    CmbRefresh();
    txtuser->clear();
    txtuser->setFocus();
}

void frmuserselect::deleteUser() {
    const std::string name = cmbuser->currentText().toStdString();
    if (name.empty()) {
        m_services.prompt.message("Please select User.", PromptIcon::Information);
        CmbRefresh();
        return;
    }
    if (!m_services.prompt.question("               Are you sure ?", "Kelvane"))
        return;
    if (const auto userNo = FindUserNo(m_services.db(), name)) {
        DeleteUser(m_services.db(), *userNo);
        m_navigator.setUserChosen(false);
    }
    CmbRefresh();
}

void frmuserselect::setLinkUnderlined(bool underlined) {
    QFont font = Label3->font();
    font.setBold(true);
    font.setUnderline(underlined);
    Label3->setFont(font);
}

bool frmuserselect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbuser && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseUser();
            return true;
        }
    }
    if (watched == Label3) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::FocusIn:
            setLinkUnderlined(true);
            break;
        case QEvent::Leave:
            setLinkUnderlined(Label3->hasFocus());
            break;
        case QEvent::FocusOut:
            setLinkUnderlined(Label3->underMouse());
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                Label3->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                OpenInBrowser(m_services.launcher, m_services.settings.homePageUrl);
                return true;
            }
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                OpenInBrowser(m_services.launcher, m_services.settings.homePageUrl);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ostrel
