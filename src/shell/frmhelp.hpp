// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/qtlanguage.hpp"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolBar;

namespace ostrel {

// The user guide, in a window of its own beside the main window (a main
// window, so that screen readers announce it as a window). Ctrl+F opens a
// find bar under the text; Enter and F3 find the next place, Shift with them
// the one before; Esc closes the bar, and then the window.
class frmhelp : public QMainWindow {
    Q_OBJECT
public:
    // Shows the guide in `language` ("en", "de", "fr", "es"), the English one
    // when there is none in it.
    explicit frmhelp(QWidget* parent = nullptr, const QString& language = ShownLanguage());

    // Looks for the find bar's text after (or before) the place found last,
    // going round the guide's end; false, and "Not found" in the bar, when it
    // is nowhere.
    bool findNext();
    bool findPrevious();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void connectSignals();
    void openFind();
    void closeFind();
    void escapePressed();
    bool find(bool backward, bool fromMatchStart);
    void setStatus(const QString& text);

    const QUrl m_page;
    QToolBar* tbHelp;
    QAction* actBack;
    QAction* actForward;
    QAction* actContents;
    QAction* actFind;
    QAction* actFindNext;
    QAction* actFindPrevious;
    QTextBrowser* txtHelp;
    QWidget* fraFind;
    QLineEdit* txtFind;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdCloseFind;
    QLabel* lblFindStatus;
};

} // namespace ostrel
