// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mdiform1.hpp"
#include "shell/qttext.hpp"

#include "shell/browser.hpp"
#include "shell/frmhelp.hpp"
#include "shell/frmshortcut.hpp"
#include "shell/qtcontrols.hpp"
#include "shell/qtfit.hpp"
#include "shell/screennames.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QSizePolicy>
#include <QToolBar>

#include <algorithm>
#include <stdexcept>

namespace ostrel {

namespace {

// Runs the main window, in which screens from a table are made on demand as sub-windows of one MDI
// area and replace each other. Menu and toolbar actions lead through ShowOnly, which finds the
// table entry, makes or reuses its sub-window and closes the rest. The chosen user's number lives
// in the shared application state, and setUserChosen turns it into enabled actions and notices to
// the watches, so the state must be set first. An application-wide event filter keeps screens
// centred and gives this window's keys precedence over text editing. Closing the window discards
// its screens, and the next showWindow loads it afresh.
constexpr int TwipsPerPixel = 15;

} // namespace

// The order matters: layout and connections use the objects buildControls makes, and setUserChosen
// touches the actions. It also tells the user watches at once that nobody is chosen.
MDIForm1::MDIForm1(Services& services, std::vector<MainScreen> screens, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_screens(std::move(screens)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(tr("Agenda"));
    setWindowIcon(QIcon(QStringLiteral(":/ostrel/ostrel.png")));
    buildControls();
    layoutControls();
    connectSignals();
    setUserChosen(false);
}

MDIForm1::~MDIForm1() {
    // The screens close after this object's members are gone: nothing may call back.
    qApp->removeEventFilter(this);
    MDIArea->disconnect(this);
}

void MDIForm1::buildControls() {
    MDIArea = new QMdiArea(this);
    MDIArea->setObjectName(QStringLiteral("MDIArea"));
    MDIArea->setBackground(QColor(0x80, 0x80, 0x80));
    // A screen larger than the working area (a small screen, a large font or
    // scale) is reached by scrolling the area, never cut off.
    MDIArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MDIArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto action = [this](const char* name, const QString& caption, const QKeySequence& key = {}) {
        auto* act = new QAction(caption, this);
        act->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            act->setShortcut(key);
        return act;
    };
    // Each menu made here is recorded with its full caption, "&" included, because
    // yieldMenuLetters alters the visible title and needs the original to put the letter back. The
    // Shortcuts submenu is made without this helper and so takes no part in that.
    auto menu = [this](const char* name, const QString& caption) {
        auto* made = new QMenu(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        m_menus.append({made, made->title()});
        return made;
    };
    mnuFile = menu("mnuFile", tr("&File"));
    mnuUserHome = action("mnuUserHome", tr("User Home"), QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuUserSelect = action("mnuUserSelect", tr("&User Select"), QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuReminder = action("mnuReminder", tr("Reminder"), QKeySequence(Qt::CTRL | Qt::Key_R));
    // Reached only through the user home's TASK button: kept off the menu.
    mnuTask = action("mnuTask", tr("Task"));
    mnuSchedule = action("mnuSchedule", tr("Schedule"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuExportCalendar = action("mnuExportCalendar", tr("Export calendar…"));
    mnuExit = action("mnuExit", tr("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuHelp = menu("mnuHelp", tr("&Help"));
    mnuContents = action("mnuContents", tr("&Contents"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    mnuOptions = menu("mnuOptions", tr("Options"));
    mnuShortcuts = new QMenu(tr("Shortcuts"), mnuOptions);
    mnuShortcuts->setObjectName(QStringLiteral("mnuShortcuts"));
    mnuCreateShortcuts = action("mnuCreateShortcuts", tr("Create Shortcuts"));
    mnuRemoveShortcuts = action("mnuRemoveShortcuts", tr("Remove Shortcuts"));
    mnuPassword = action("mnuPassword", tr("Database password…"));
    mnuRestore = action("mnuRestore", tr("Restore from backup…"));
    mnuCalendarFeed = action("mnuCalendarFeed", tr("Calendar feed…"));
    mnuPublishCalendar = action("mnuPublishCalendar", tr("Publish to calendar…"));
    // setUserChosen does not touch this action, so it stays disabled for the life of the window
    // whoever is chosen.
    if (m_services.session.onServer()) {
        // Ostrel's backups are of the local file, which a plan on a server does not use.
        mnuRestore->setEnabled(false);
        mnuRestore->setToolTip(
            tr("Backups of a plan on a database server are made and restored with the server's own tools "
               "(pg_dump), not by Ostrel."));
        // A QMenu shows no tooltips of its actions unless told to, so the reason for the disabled
        // entry would stay hidden.
        mnuOptions->setToolTipsVisible(true);
    }

    Toolbar1 = new QToolBar(tr("Main toolbar"), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setAccessibleName(tr("Main toolbar"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbUser = action("tbUser", tr("User"));
    tbUserHome = action("tbUserHome", tr("User Home"));
    tbReminder = action("tbReminder", tr("Reminder"));
    tbSchedule = action("tbSchedule", tr("Schedule"));
    tbExit = action("tbExit", tr("Exit"));

    const QString caption = QString::fromStdString(m_services.settings.linkCaption);
    CmdLink1 = makeControl<LinkLabel>(Toolbar1, "CmdLink1", {.caption = caption, .tip = caption});
    CmdLink2 = makeControl<LinkLabel>(Toolbar1, "CmdLink2",
                                      {.caption = tr("Saving Time"), .tip = tr("Saving Time")});
}

void MDIForm1::layoutControls() {
    setCentralWidget(MDIArea);
    menuBar()->addMenu(mnuFile);
    mnuFile->addActions({mnuUserHome, mnuUserSelect, mnuReminder, mnuSchedule});
    mnuFile->addSeparator();
    mnuFile->addAction(mnuExportCalendar);
    mnuFile->addSeparator();
    mnuFile->addAction(mnuExit);
    menuBar()->addMenu(mnuHelp);
    mnuHelp->addAction(mnuContents);
    menuBar()->addMenu(mnuOptions);
    mnuOptions->addMenu(mnuShortcuts);
    mnuShortcuts->addActions({mnuCreateShortcuts, mnuRemoveShortcuts});
    mnuOptions->addSeparator();
    mnuOptions->addActions({mnuPassword, mnuRestore});
    mnuOptions->addSeparator();
    mnuOptions->addActions({mnuCalendarFeed, mnuPublishCalendar});

    addToolBar(Toolbar1);
    Toolbar1->addActions({tbUser, tbUserHome, tbReminder, tbSchedule, tbExit});
    // The empty expanding widget takes up the spare width and so pushes the two links to the far
    // end of the toolbar.
    auto* spacer = new QWidget(Toolbar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(spacer);
    Toolbar1->addWidget(CmdLink1);
    Toolbar1->addSeparator();
    Toolbar1->addWidget(CmdLink2);
}

void MDIForm1::connectSignals() {
    // The lambda keeps the pointer, not a copy of the text, so the names passed here must outlive
    // the window. An unknown name shows up only when the action is triggered, as ShowOnly's
    // exception.
    auto show = [this](QAction* act, const char* name) {
        connect(act, &QAction::triggered, this, [this, name] { ShowOnly(name); });
    };
    show(mnuUserHome, screen::UserHome);
    show(mnuUserSelect, screen::UserSelect);
    show(mnuReminder, screen::Reminder);
    show(mnuTask, screen::Task);
    show(mnuSchedule, screen::Schedule);
    connect(mnuExportCalendar, &QAction::triggered, this,
            [this] { m_services.windows.open(screen::ExportCalendar, this); });
    connect(mnuExit, &QAction::triggered, this, &MDIForm1::exitRequested);
    connect(mnuContents, &QAction::triggered, this, &MDIForm1::showHelp);
    connect(mnuCreateShortcuts, &QAction::triggered, this, [this] { showShortcuts(false); });
    connect(mnuRemoveShortcuts, &QAction::triggered, this, [this] { showShortcuts(true); });
    connect(mnuPassword, &QAction::triggered, this,
            [this] { m_services.windows.open(screen::Password, this); });
    connect(mnuRestore, &QAction::triggered, this, &MDIForm1::restoreAsked);
    connect(mnuCalendarFeed, &QAction::triggered, this,
            [this] { m_services.windows.open(screen::CalendarFeed, this); });
    connect(mnuPublishCalendar, &QAction::triggered, this,
            [this] { m_services.windows.open(screen::PublishCalendar, this); });
    show(tbUser, screen::UserSelect);
    show(tbUserHome, screen::UserHome);
    show(tbReminder, screen::Reminder);
    show(tbSchedule, screen::Schedule);
    connect(tbExit, &QAction::triggered, this, &MDIForm1::exitAsked);

    // The addresses are read from the settings at each click, not when the connection is made.
    auto openLink = [this](const std::string& address) { OpenInBrowser(m_services.launcher, address); };
    connect(CmdLink1, &LinkLabel::activated, this, [=, this] { openLink(m_services.settings.homePageUrl); });
    connect(CmdLink2, &LinkLabel::activated, this,
            [=, this] { openLink(m_services.settings.savingTimeUrl); });
    // The first link is the window's cancel button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, CmdLink1,
            &LinkLabel::activated);
    // F10 opens the menu bar, as on other desktops: the way to the menus when
    // a screen's control has taken a menu's letter.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        menuBar()->setActiveAction(mnuFile->menuAction());
    });
    // Qt sends a null sub-window when none is active any more; passing null on gives every
    // recorded menu its letter back.
    connect(MDIArea, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* sub) { yieldMenuLetters(sub != nullptr ? sub->widget() : nullptr); });
    // Installed on the application, the filter sees the events of all widgets, including text
    // boxes inside screens made later. It must come after buildControls, since eventFilter uses
    // MDIArea without a check.
    qApp->installEventFilter(this);
}

// Loading comes before showing, so the first screen is placed while the area still has its smaller
// size; the resize that follows from maximising moves it to the new middle through
// recentreChildren.
void MDIForm1::showWindow() {
    if (!m_loaded)
        load();
    showMaximized();
    raise();
    activateWindow();
}

void MDIForm1::load() {
    m_loaded = true;
    // 12000 / 15 by 9000 / 15 gives 800 by 600 pixels, the size the window has when it is not
    // maximised.
    resize(12000 / TwipsPerPixel, 9000 / TwipsPerPixel);
    AppState& state = m_services.state;
    if (state.CurrentUserNo != 0) {
        // Reopened from the tray with a user chosen: straight back to that user's home.
        bool found = UserExists(m_services.db(), state.CurrentUserNo);
        if (found) {
            setUserChosen(true);
            state.HomeOptionKind = 0;
            ShowOnly(screen::UserHome);
            return;
        }
        // A user number that is no longer in the database gets this message and then falls through
        // to the user selection, as if nobody had been chosen.
        m_services.prompt.message(toStd(tr("Invalid User.")), PromptIcon::Error);
    }
    setUserChosen(false);
    ShowOnly(screen::UserSelect);
}

// User selection, help and the other options are left out of the list, so they stay usable with
// nobody chosen. A disabled action's shortcut is dead too, and isWindowShortcut relies on the same
// state.
void MDIForm1::setUserChosen(bool chosen) {
    mnuPublishCalendar->setEnabled(chosen);
    for (QAction* act : {mnuUserHome, mnuExit, mnuSchedule, mnuReminder, mnuTask, mnuExportCalendar, tbUser,
                         tbUserHome, tbReminder, tbSchedule, tbExit})
        act->setEnabled(chosen);
    // The feed is the chosen user's.
    mnuCalendarFeed->setEnabled(chosen);
    // The watches are told on every call, also when nothing changed, and 0 stands for no user.
    // With chosen true they get the number from the state, so callers must set that beforehand.
    for (UserWatch* watch : m_services.userWatches)
        watch->userChosen(chosen ? m_services.state.CurrentUserNo : 0);
}

void MDIForm1::exitAsked() {
    if (m_services.prompt.question(toStd(tr("Are you sure you want to quit?")), "Ostrel"))
        emit exitRequested();
}

void MDIForm1::restoreAsked() {
    if (m_services.session.onServer())
        return;
    // The screens are reset only when the restore window reports success; otherwise the chosen
    // user and the open screens stay as they are.
    if (m_services.windows.open(screen::Restore, this))
        databaseReplaced();
}

void MDIForm1::databaseReplaced() {
    // What the screens showed and the chosen user belong to the file that went.
    m_services.state.CurrentUserNo = 0;
    setUserChosen(false);
    // No open screen is kept, also not the user selection: each one made
    // again reads the restored file.
    for (auto& [name, sub] : m_open) {
        if (!sub.isNull())
            sub->close();
        // close() only schedules the deletion, so the pointer would stay set for a while; clearing
        // it makes ShowOnly build a new screen. The shortcut window is not in this map and stays
        // open.
        sub = nullptr;
    }
    ShowOnly(screen::UserSelect);
}

// Gathers the Alt letters used by the screen in front and takes them from the menus that clash.
// Texts are read at the moment of activation, so a caption changed later counts only from the next
// activation.
void MDIForm1::yieldMenuLetters(QWidget* front) {
    QSet<QKeySequence> taken;
    if (front != nullptr) {
        for (QAbstractButton* button : front->findChildren<QAbstractButton*>())
            taken.insert(QKeySequence::mnemonic(button->text()));
        // In a label "&" marks a letter only when the label has a buddy to pass the focus to;
        // others claim nothing.
        for (QLabel* label : front->findChildren<QLabel*>())
            if (label->buddy() != nullptr)
                taken.insert(QKeySequence::mnemonic(label->text()));
        for (QGroupBox* box : front->findChildren<QGroupBox*>())
            taken.insert(QKeySequence::mnemonic(box->title()));
    }
    for (const auto& [menu, caption] : m_menus) {
        // With a button "&Find" in front, both it and "&File" give Alt+F, so the menu reads "File"
        // until another screen comes forward. A caption without a letter gives an empty sequence,
        // which may match other empty ones; removing "&" then changes nothing.
        const bool clash = taken.contains(QKeySequence::mnemonic(caption));
        menu->setTitle(clash ? QString(caption).remove(QLatin1Char('&')) : caption);
    }
}

// The whole combination has to match, modifiers included. Disabled actions are passed over: with
// no user chosen Ctrl+E is left to the text box, while Ctrl+U still counts.
bool MDIForm1::isWindowShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    for (QAction* act : {mnuUserHome, mnuUserSelect, mnuReminder, mnuSchedule, mnuExit, mnuContents})
        if (act->isEnabled() && act->shortcut() == pressed)
            return true;
    return false;
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MDIArea->viewport() && event->type() == QEvent::Resize)
        recentreChildren();
    // A text box claims Ctrl+U and Ctrl+E for its own editing before any
    // shortcut is tried; inside this window the documented keys come first.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Dialogs and other top-level windows have a different window() and keep their own editing
        // keys; screens in the area count as part of this window.
        if (widget != nullptr && widget->window() == this &&
            isWindowShortcut(*static_cast<QKeyEvent*>(event))) {
            // Ignoring the event tells Qt that no widget claims the key, and returning true keeps
            // it from the text box, which would accept it. Qt then goes on to try the shortcut.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QWidget* MDIForm1::openScreen(const QString& objectName) const {
    for (QMdiSubWindow* sub : MDIArea->subWindowList()) {
        // A closed window waits for deletion; it is gone already.
        if (!sub->isHidden() && sub->widget() != nullptr && sub->widget()->objectName() == objectName)
            return sub->widget();
    }
    return nullptr;
}

// Wraps the widget in a sub-window, which becomes its owner. With centre set, the position is
// remembered so that later resizes can move it.
QMdiSubWindow* MDIForm1::addChild(QWidget* widget, bool centre) {
    growToContent(widget);
    QMdiSubWindow* sub = MDIArea->addSubWindow(widget, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing destroys the sub-window together with its screen, and the QPointers that refer to it
    // then become null.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(widget->objectName() + QStringLiteral("Window"));
    sub->setWindowIcon(windowIcon());
    // The size must be settled before centring, which computes the position from it.
    sub->adjustSize();
    if (centre) {
        centreChild(sub);
        m_centred.append({sub, sub->pos()});
    }
    return sub;
}

void MDIForm1::centreChild(QMdiSubWindow* sub) {
    const QSize client = MDIArea->viewport()->size();
    // In an area of 1000 by 700 a screen of 400 by 300 goes to (300, 200). One 1200 wide would get
    // -100; the maximum makes it 0, so its left edge stays in view.
    sub->move(std::max(0, (client.width() - sub->width()) / 2),
              std::max(0, (client.height() - sub->height()) / 2));
}

void MDIForm1::recentreChildren() {
    for (auto it = m_centred.begin(); it != m_centred.end();) {
        if (it->first.isNull()) {
            // erase returns the next entry, hence the loop without an increment in its head.
            it = m_centred.erase(it);
            continue;
        }
        // One the user moved (or scrolled) stays where it is.
        if (it->first->pos() == it->second) {
            centreChild(it->first);
            // Without storing the new position the next resize would take this move for the user's
            // and leave the screen where it is.
            it->second = it->first->pos();
        }
        ++it;
    }
}

// The reference points into m_screens, which does not change after construction, so it stays valid
// and ShowOnly can compare addresses.
const MainScreen& MDIForm1::mainScreen(const std::string& name) const {
    auto found = std::find_if(m_screens.begin(), m_screens.end(),
                              [&name](const MainScreen& entry) { return entry.name == name; });
    if (found == m_screens.end())
        throw std::logic_error("no main screen named " + name);
    return *found;
}

void MDIForm1::ShowOnly(const std::string& formName) {
    // The lookup comes first, so an unknown name throws before any screen is closed.
    const MainScreen* wanted = &mainScreen(formName);
    for (const MainScreen& entry : m_screens) {
        QPointer<QMdiSubWindow>& sub = m_open[entry.name];
        // A closed window waits for deletion; it is gone already.
        if (!sub.isNull() && sub->isHidden())
            sub = nullptr;
        if (&entry == wanted) {
            // The screen is made without a parent, since addChild hands it to its sub-window. One
            // that is still open is reused with its contents as they are.
            if (sub.isNull())
                sub = addChild(entry.make(m_services, *this, nullptr), true);
            sub->show();
            sub->raise();
            MDIArea->setActiveSubWindow(sub);
        } else if (!sub.isNull()) {
            sub->close();
            sub = nullptr;
        }
    }
}

QWidget* MDIForm1::ShowBeside(const std::string& formName) {
    const MainScreen& wanted = mainScreen(formName);
    QPointer<QMdiSubWindow>& sub = m_open[wanted.name];
    // isHidden and not isVisible: load opens a screen before the main window is shown, and such a
    // screen is open though not yet visible.
    if (!sub.isNull() && sub->isHidden())
        sub = nullptr;
    if (sub.isNull())
        sub = addChild(wanted.make(m_services, *this, nullptr), true);
    sub->show();
    sub->raise();
    MDIArea->setActiveSubWindow(sub);
    // The sub-window owns the returned screen, so the pointer is good only until that is closed.
    return sub->widget();
}

void MDIForm1::showShortcuts(bool removeMode) {
    // This window has its own pointer outside m_open, so ShowOnly does not close it. It is placed
    // near the top left and not recentred.
    if (m_shortcutWindow.isNull()) {
        auto* screen = new frmShortcut(m_services);
        m_shortcutWindow = addChild(screen, false);
        m_shortcutWindow->move(24, 24);
    }
    auto* screen = qobject_cast<frmShortcut*>(m_shortcutWindow->widget());
    // Set on every call, so a window that is already open switches to the panel asked for.
    screen->setRemoveMode(removeMode);
    m_shortcutWindow->show();
    m_shortcutWindow->raise();
    MDIArea->setActiveSubWindow(m_shortcutWindow);
}

void MDIForm1::showHelp() {
    // One help window is reused as long as it exists. This window is its parent and destroys it at
    // the latest with itself.
    if (m_help.isNull())
        m_help = new frmhelp(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // The program lives on in the tray; the screens and their state go.
    MDIArea->closeAllSubWindows();
    // Makes the next showWindow run load again. The chosen user's number is not cleared here,
    // which is how load finds the way back to that user's home.
    m_loaded = false;
    event->accept();
    emit closedByUser();
}

} // namespace ostrel
