// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QTextBrowser;

namespace ostrel {

// The help pages, in a window of their own beside the main window (a main
// window, so that screen readers announce it as a window).
class frmhelp : public QMainWindow {
    Q_OBJECT
public:
    explicit frmhelp(QWidget* parent = nullptr);

private:
    void buildControls();
    void connectSignals();

    QTextBrowser* txtHelp;
};

} // namespace ostrel
