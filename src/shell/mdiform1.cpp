#include "shell/mdiform1.hpp"

#include "shell/browser.hpp"
#include "shell/frmshortcut.hpp"
#include "shell/screennames.hpp"
#include "users/users.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSizePolicy>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <stdexcept>

namespace ostrel {

namespace {

constexpr int TwipsPerPixel = 15;

} // namespace

MDIForm1::MDIForm1(Services& services, std::vector<MainScreen> screens, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_screens(std::move(screens)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Agenda"));
    setWindowIcon(QIcon(QStringLiteral(":/ostrel/ostrel.png")));

    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    m_area->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_area);

    auto action = [this](const QString& name, const QString& caption, const QKeySequence& key, auto slot) {
        auto* act = new QAction(caption, this);
        act->setObjectName(name);
        if (!key.isEmpty())
            act->setShortcut(key);
        connect(act, &QAction::triggered, this, slot);
        return act;
    };
    auto show = [this](const char* name) { return [this, name] { ShowOnly(name); }; };
    using namespace screen;

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_mnuUserHome = action(QStringLiteral("mnuUserHome"), QStringLiteral("User Home"),
                           QKeySequence(Qt::CTRL | Qt::Key_H), show(UserHome));
    m_mnuUserSelect = action(QStringLiteral("mnuUserSelect"), QStringLiteral("&User Select"),
                             QKeySequence(Qt::CTRL | Qt::Key_U), show(UserSelect));
    m_mnuReminder = action(QStringLiteral("mnuReminder"), QStringLiteral("Reminder"),
                           QKeySequence(Qt::CTRL | Qt::Key_R), show(Reminder));
    m_mnuTask = action(QStringLiteral("mnuTask"), QStringLiteral("Task"), QKeySequence(), show(Task));
    // Reached only through the user home's TASK button: kept off the menu.
    m_mnuSchedule = action(QStringLiteral("mnuSchedule"), QStringLiteral("Schedule"),
                           QKeySequence(Qt::CTRL | Qt::Key_S), show(Schedule));
    m_mnuExit = action(QStringLiteral("mnuExit"), QStringLiteral("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_E),
                       [this] { emit exitRequested(); });
    file->addActions({m_mnuUserHome, m_mnuUserSelect, m_mnuReminder, m_mnuSchedule});
    file->addSeparator();
    file->addAction(m_mnuExit);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    m_mnuContents = action(QStringLiteral("mnuContents"), QStringLiteral("&Contents"),
                           QKeySequence(Qt::CTRL | Qt::Key_F1), [this] { showHelp(); });
    help->addAction(m_mnuContents);

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    QMenu* shortcuts = options->addMenu(QStringLiteral("Shortcuts"));
    shortcuts->setObjectName(QStringLiteral("mnuShortcuts"));
    shortcuts->addAction(action(QStringLiteral("mnuCreateShortcuts"), QStringLiteral("Create Shortcuts"),
                                QKeySequence(), [this] { showShortcuts(false); }));
    shortcuts->addAction(action(QStringLiteral("mnuRemoveShortcuts"), QStringLiteral("Remove Shortcuts"),
                                QKeySequence(), [this] { showShortcuts(true); }));

    m_toolbar = addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct Button {
        const char* name;
        const char* caption;
        const char* screen; // null: Exit
    };
    for (const Button& b :
         {Button{"tbUser", "User", screen::UserSelect}, Button{"tbUserHome", "User Home", screen::UserHome},
          Button{"tbReminder", "Reminder", screen::Reminder},
          Button{"tbSchedule", "Schedule", screen::Schedule}, Button{"tbExit", "Exit", nullptr}}) {
        auto* act = new QAction(QString::fromLatin1(b.caption), this);
        act->setObjectName(QString::fromLatin1(b.name));
        if (b.screen != nullptr)
            connect(act, &QAction::triggered, this, [this, name = b.screen] { ShowOnly(name); });
        else
            connect(act, &QAction::triggered, this, &MDIForm1::exitAsked);
        m_toolbar->addAction(act);
        m_toolbarButtons << act;
    }
    auto* spacer = new QWidget(m_toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    QString caption = QString::fromStdString(services.settings.linkCaption);
    m_link1 = new QPushButton(caption, m_toolbar);
    m_link1->setObjectName(QStringLiteral("CmdLink1"));
    m_link1->setToolTip(caption);
    m_link1->setFlat(true);
    m_link1->setCursor(Qt::PointingHandCursor);
    connect(m_link1, &QPushButton::clicked, this,
            [this] { OpenInBrowser(m_services.launcher, m_services.settings.homePageUrl); });
    m_toolbar->addWidget(m_link1);
    m_link2 = new QPushButton(QStringLiteral("Saving Time"), m_toolbar);
    m_link2->setObjectName(QStringLiteral("CmdLink2"));
    m_link2->setToolTip(QStringLiteral("Saving Time"));
    m_link2->setFlat(true);
    m_link2->setCursor(Qt::PointingHandCursor);
    connect(m_link2, &QPushButton::clicked, this,
            [this] { OpenInBrowser(m_services.launcher, m_services.settings.savingTimeUrl); });
    m_toolbar->addWidget(m_link2);
    // The first link is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_link1, &QPushButton::click);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(45000);
    connect(m_timer1, &QTimer::timeout, this, &MDIForm1::reminderTick);

    setUserChosen(false);
}

void MDIForm1::showWindow() {
    if (!m_loaded)
        load();
    showMaximized();
    raise();
    activateWindow();
}

void MDIForm1::load() {
    m_loaded = true;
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
        m_services.prompt.message("Invalid User.", PromptIcon::Error);
    }
    setUserChosen(false);
    ShowOnly(screen::UserSelect);
}

void MDIForm1::setUserChosen(bool chosen) {
    for (QAction* act : {m_mnuUserHome, m_mnuExit, m_mnuSchedule, m_mnuReminder, m_mnuTask})
        act->setEnabled(chosen);
    for (QAction* act : m_toolbarButtons)
        act->setEnabled(chosen);
    if (chosen)
        m_timer1->start();
    else
        m_timer1->stop();
}

void MDIForm1::exitAsked() {
    if (m_services.prompt.question("Are you sure you want to quit?", "Ostrel"))
        emit exitRequested();
}

QWidget* MDIForm1::openScreen(const QString& objectName) const {
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        // A closed window waits for deletion; it is gone already.
        if (!sub->isHidden() && sub->widget() != nullptr && sub->widget()->objectName() == objectName)
            return sub->widget();
    }
    return nullptr;
}

QMdiSubWindow* MDIForm1::addChild(QWidget* widget, bool centre) {
    QMdiSubWindow* sub = m_area->addSubWindow(widget, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(widget->objectName() + QStringLiteral("Window"));
    sub->setWindowIcon(windowIcon());
    sub->adjustSize();
    if (centre) {
        QSize client = m_area->viewport()->size();
        sub->move(std::max(0, (client.width() - sub->width()) / 2),
                  std::max(0, (client.height() - sub->height()) / 2));
    }
    return sub;
}

void MDIForm1::ShowOnly(const std::string& formName) {
    auto wanted = std::find_if(m_screens.begin(), m_screens.end(),
                               [&formName](const MainScreen& entry) { return entry.name == formName; });
    if (wanted == m_screens.end())
        throw std::logic_error("no main screen named " + formName);
    for (const MainScreen& entry : m_screens) {
        QPointer<QMdiSubWindow>& sub = m_open[entry.name];
        // A closed window waits for deletion; it is gone already.
        if (!sub.isNull() && sub->isHidden())
            sub = nullptr;
        if (&entry == &*wanted) {
            if (sub.isNull())
                sub = addChild(entry.make(m_services, *this, nullptr), true);
            sub->show();
            sub->raise();
            m_area->setActiveSubWindow(sub);
        } else if (!sub.isNull()) {
            sub->close();
            sub = nullptr;
        }
    }
}

QWidget* MDIForm1::ShowBeside(const std::string& formName) {
    auto wanted = std::find_if(m_screens.begin(), m_screens.end(),
                               [&formName](const MainScreen& entry) { return entry.name == formName; });
    if (wanted == m_screens.end())
        throw std::logic_error("no main screen named " + formName);
    QPointer<QMdiSubWindow>& sub = m_open[wanted->name];
    if (!sub.isNull() && sub->isHidden())
        sub = nullptr;
    if (sub.isNull())
        sub = addChild(wanted->make(m_services, *this, nullptr), true);
    sub->show();
    sub->raise();
    m_area->setActiveSubWindow(sub);
    return sub->widget();
}

void MDIForm1::showShortcuts(bool removeMode) {
    if (m_shortcutWindow.isNull()) {
        auto* screen = new frmShortcut(m_services);
        m_shortcutWindow = addChild(screen, false);
        m_shortcutWindow->move(24, 24);
    }
    auto* screen = qobject_cast<frmShortcut*>(m_shortcutWindow->widget());
    screen->setRemoveMode(removeMode);
    m_shortcutWindow->show();
    m_shortcutWindow->raise();
    m_area->setActiveSubWindow(m_shortcutWindow);
}

void MDIForm1::showHelp() {
    if (m_help.isNull()) {
        auto* browser = new QTextBrowser(this);
        browser->setWindowFlag(Qt::Window);
        browser->setObjectName(QStringLiteral("frmhelp"));
        browser->setWindowTitle(QStringLiteral("Ostrel Help"));
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setOpenExternalLinks(true);
        browser->setSource(QUrl(QStringLiteral("qrc:/ostrel/help/index.html")));
        browser->resize(640, 560);
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), browser), &QShortcut::activated, browser,
                &QWidget::close);
        m_help = browser;
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // The program lives on in the tray; the screens and their state go.
    m_area->closeAllSubWindows();
    m_loaded = false;
    event->accept();
    emit closedByUser();
}

} // namespace ostrel
