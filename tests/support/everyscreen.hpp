// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/screentable.hpp"
#include "shell/frmmenu.hpp"
#include "shell/frmselection.hpp"
#include "shell/mdiform1.hpp"
#include "support/program.hpp"
#include "support/sampleplan.hpp"
#include "users/users.hpp"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace ostrel::test {

// One screen as it is shown: its widget and the part of its window that
// scrolls it (the main window's working area, a window's own scroll bars, or
// null when nothing scrolls).
struct ShownScreen {
    QString name;
    QWidget* widget;
    QAbstractScrollArea* scroller;
};

using ScreenVisit = std::function<void(const ShownScreen&)>;

inline void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline QWidget* visibleWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == name)
            return window;
    return nullptr;
}

inline ShownScreen asWindow(QWidget* window) {
    return {window->objectName(), window,
            window->findChild<QScrollArea*>(window->objectName() + QStringLiteral("Scroller"),
                                            Qt::FindDirectChildrenOnly)};
}

// Opens the window through `open` (which may run it modally), visits it once
// it shows and closes it; false when it never showed.
inline bool visitWindow(const QString& name, const std::function<void()>& open, const ScreenVisit& visit) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = visibleWindow(name);
        if (window == nullptr || seen)
            return;
        poll.stop();
        seen = true;
        settle();
        visit(asWindow(window));
        window->close();
    });
    poll.start();
    open();
    return QTest::qWaitFor([&seen] { return seen; }, 5000);
}

// Runs the program on the sample plan in a main window of `size`, and visits
// every screen and window it has: the start-up dialog, the toolbar, each main screen of
// the table, the shortcut screen, each window of the table and the help
// window. Returns the names of those that did not show.
inline QStringList visitEveryScreen(Program& program, const QSize& size, const ScreenVisit& visit) {
    QStringList missing;
    program.clock.date = "2026/03/14";
    if (!program.start())
        return {QStringLiteral("the program")};
    program.services().session.OpenDatabase();
    SeedSamplePlan(program.db());
    program.menu().ShowTraySelection();
    settle();
    visit(asWindow(program.menu().selection()));
    program.choose(Program::Open);
    MDIForm1* main = program.main();
    main->showNormal();
    main->setGeometry(QRect(QPoint(0, 0), size));
    settle();

    // The window's own bar: its buttons and links.
    if (auto* bar = main->findChild<QWidget*>(QStringLiteral("Toolbar1")))
        visit({bar->objectName(), bar, nullptr});
    AppState& state = program.services().state;
    state.CurrentUserNo = *FindUserNo(program.db(), "Ann O'Neil");
    main->setUserChosen(true);
    const Key house =
        *program.db().queryInt("SELECT projectno FROM projects WHERE projectname = ?", std::string("House"));
    const auto chooseHouse = [&] {
        state.SelKind = "P";
        state.SelProjectNo = house;
        state.ScheduleDay = "2026/03/14";
    };
    const ScreenTable table = AppScreens();
    for (const MainScreen& screen : table.screens) {
        chooseHouse();
        main->ShowOnly(screen.name);
        settle();
        QMdiSubWindow* sub = main->area()->activeSubWindow();
        if (sub == nullptr || sub->widget() == nullptr) {
            missing << QString::fromStdString(screen.name);
            continue;
        }
        visit({QString::fromStdString(screen.name), sub->widget(), main->area()});
    }
    main->showShortcuts(false);
    settle();
    if (QMdiSubWindow* sub = main->area()->activeSubWindow())
        visit({sub->widget()->objectName(), sub->widget(), main->area()});
    for (const WindowEntry& window : table.windows) {
        chooseHouse();
        const QString name = QString::fromStdString(window.name);
        if (!visitWindow(
                name, [&] { program.services().windows.open(window.name, main); }, visit))
            missing << name;
    }
    if (!visitWindow(
            QStringLiteral("frmhelp"), [main] { main->showHelp(); }, visit))
        missing << QStringLiteral("frmhelp");
    main->area()->closeAllSubWindows();
    return missing;
}

} // namespace ostrel::test
