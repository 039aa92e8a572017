// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmmenu.hpp"

#include "shell/frmselection.hpp"
#include "shell/mdiform1.hpp"
#include "shell/openfailure.hpp"
#include "shell/screennames.hpp"
#include "shell/shortcuts.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace ostrel {

frmMenu::frmMenu(Services& services, std::vector<MainScreen> screens, QWidget* parent)
    : QWidget(parent), m_services(services), m_screens(std::move(screens)),
      m_trayProbe(&QSystemTrayIcon::isSystemTrayAvailable), m_hasTray(false) {
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(tr("TrayIcon"));

    // Its picture comes when a tray takes it (checkTray).
    Picture1 = new QSystemTrayIcon(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(tr("Ostrel"));
    connect(Picture1, &QSystemTrayIcon::activated, this, &frmMenu::trayActivated);

    // The start-up dialog's choices, straight from the icon.
    TrayMenu = new QMenu(this);
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    const struct {
        const char* name;
        const char* caption;
        int option;
    } choices[] = {{"mnuOpen", QT_TR_NOOP("Open"), 1},
                   {"mnuHide", QT_TR_NOOP("Hide"), 2},
                   {"mnuClose", QT_TR_NOOP("Close"), 3}};
    for (const auto& choice : choices) {
        QAction* action = TrayMenu->addAction(tr(choice.caption));
        action->setObjectName(QString::fromLatin1(choice.name));
        connect(action, &QAction::triggered, this, [this, option = choice.option] { optionChosen(option); });
    }
    Picture1->setContextMenu(TrayMenu);

    TrayWatch = new QTimer(this);
    TrayWatch->setObjectName(QStringLiteral("TrayWatch"));
    TrayWatch->setInterval(3000);
    connect(TrayWatch, &QTimer::timeout, this, &frmMenu::checkTray);
}

void frmMenu::setTrayProbe(std::function<bool()> probe) {
    m_trayProbe = std::move(probe);
}

void frmMenu::checkTray() {
    if (m_hasTray || !m_trayProbe())
        return;
    m_hasTray = true;
    TrayWatch->stop();
    // By name where the icon is installed, so that the desktop's panel draws
    // it in its own size and style; else the picture the program carries.
    // Looked up only now: reading the desktop's icon theme is no work for the
    // start-up dialog, which shows first where there is no tray.
    if (Picture1->icon().isNull())
        Picture1->setIcon(
            QIcon::fromTheme(QStringLiteral("ostrel"), QIcon(QStringLiteral(":/ostrel/ostrel.png"))));
    Picture1->show();
}

frmMenu::~frmMenu() {
    delete m_main;
    delete m_selection;
}

void frmMenu::start() {
    AddTrayIcon();
    ShowTraySelection();
}

void frmMenu::AddTrayIcon() {
    if (m_hasTray) {
        Picture1->show();
        return;
    }
    checkTray();
    if (!m_hasTray)
        TrayWatch->start();
}

void frmMenu::RemoveTrayIcon() {
    TrayWatch->stop();
    Picture1->hide();
}

void frmMenu::ShowTraySelection() {
    checkTray();
    if (m_selection.isNull()) {
        m_selection = new frmSelection;
        connect(m_selection, &frmSelection::chosen, this, &frmMenu::optionChosen);
        connect(m_selection, &frmSelection::cancelRequested, this, [this] {
            // Without a tray icon the dialog is the only way back while the
            // main window is not on screen: it goes to the taskbar instead.
            if (!m_hasTray && (m_main == nullptr || !m_main->isVisible()))
                m_selection->showMinimized();
            else
                m_selection->hide();
        });
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        QRect area = screen->availableGeometry();
        m_selection->move(area.center() - QPoint(m_selection->width() / 2, m_selection->height() / 2));
    }
    m_selection->showNormal();
    m_selection->raise();
    m_selection->activateWindow();
}

void frmMenu::trayActivated(QSystemTrayIcon::ActivationReason reason) {
    // Only a plain click on the icon brings the dialog back.
    if (reason == QSystemTrayIcon::Trigger)
        ShowTraySelection();
}

MDIForm1& frmMenu::ensureMainWindow() {
    if (m_main == nullptr) {
        m_main = new MDIForm1(m_services, m_screens);
        connect(m_main, &MDIForm1::exitRequested, this, &frmMenu::quitRequested);
        // Without a tray nothing else would be left on screen to come back through.
        connect(m_main, &MDIForm1::closedByUser, this, [this] {
            if (!m_hasTray)
                ShowTraySelection();
        });
    }
    return *m_main;
}

bool frmMenu::openDatabase(std::vector<Notice>& told) {
    try {
        told = m_services.session.OpenDatabase(m_services.clock.today());
        return true;
    } catch (const DbError& error) {
        const OpenFailure failure = DescribeOpenFailure(
            error, {m_services.session.file(), m_services.session.onServer(), m_services.settings.file});
        m_services.prompt.show(failure.notice);
        const Notice question = RestoreBackupQuestion();
        if (failure.offerBackup && m_services.prompt.question(question.text, question.title) &&
            m_services.windows.open(screen::Restore, m_selection) && m_services.session.isOpen()) {
            if (m_main != nullptr)
                m_main->databaseReplaced();
            return true;
        }
    }
    return false;
}

void frmMenu::optionChosen(int option) {
    // The file is not worked on until it opens well; "Close" still ends the program.
    std::vector<Notice> told;
    if (!openDatabase(told) && option != 3)
        return;
    switch (option) {
    case 1: {
        // A shortcut that cannot be made is told once; the program opens all the same.
        const auto failures = MakeFirstRunShortcuts(m_services.db(), m_services.paths);
        ensureMainWindow().showWindow();
        if (m_selection)
            m_selection->hide();
        if (failures)
            told.push_back(*failures);
        break;
    }
    case 2:
        if (m_main != nullptr) {
            // Without a tray a hidden window could not be found again.
            if (m_hasTray)
                m_main->hide();
            else
                m_main->showMinimized();
        }
        if (m_selection)
            m_selection->hide();
        break;
    case 3:
        told.clear();
        RemoveTrayIcon();
        emit quitRequested();
        break;
    default:
        break;
    }
    for (const Notice& notice : told)
        m_services.prompt.show(notice);
}

} // namespace ostrel
