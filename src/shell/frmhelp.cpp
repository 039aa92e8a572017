// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmhelp.hpp"

#include "shell/qtcontrols.hpp"

#include <QAccessible>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace ostrel {

namespace {

// The desktop's own keys for a command, with the one everybody knows first.
QList<QKeySequence> keysFor(const QKeySequence& known, QKeySequence::StandardKey standard) {
    // The known key has to stay first, because the tool tip of an action shows the first key of
    // its list. A platform that names the same key as its standard does not get it twice.
    QList<QKeySequence> keys{known};
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

} // namespace

// m_page is set before the body because buildControls already loads it. The three steps must keep
// their order: the layout and the connections use the widgets that buildControls makes.
frmhelp::frmhelp(QWidget* parent, const QString& language)
    : QMainWindow(parent), m_page(GuidePage(language)) {
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(tr("Ostrel Help"));
    // Closing the window deletes it, so it must be created with new, and a pointer kept elsewhere
    // dangles afterwards unless it is a guarded one such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    layoutControls();
    connectSignals();
    resize(840, 700);
}

void frmhelp::buildControls() {
    tbHelp = new QToolBar(tr("Guide toolbar"), this);
    tbHelp->setObjectName(QStringLiteral("tbHelp"));
    tbHelp->setAccessibleName(tr("Guide toolbar"));
    tbHelp->setMovable(false);
    tbHelp->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The list of keys must not be empty, since the tool tip reads its first entry.
    auto action = [this](const char* name, const QString& caption, const QList<QKeySequence>& keys) {
        auto* act = new QAction(caption, this);
        act->setObjectName(QString::fromLatin1(name));
        act->setShortcuts(keys);
        act->setToolTip(act->text() + QStringLiteral(" (") + keys.first().toString(QKeySequence::NativeText) +
                        QLatin1Char(')'));
        return act;
    };
    actBack =
        action("actBack", tr("Back"), keysFor(QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence::Back));
    actForward = action("actForward", tr("Forward"),
                        keysFor(QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence::Forward));
    actContents = action("actContents", tr("Contents"), {QKeySequence(Qt::ALT | Qt::Key_Home)});
    actFind = action("actFind", tr("Find"), keysFor(QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence::Find));
    actFindNext =
        action("actFindNext", tr("Find next"), keysFor(QKeySequence(Qt::Key_F3), QKeySequence::FindNext));
    actFindPrevious = action("actFindPrevious", tr("Find previous"),
                             keysFor(QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence::FindPrevious));
    // There is no history yet at the start; from then on the availability signals tied in
    // connectSignals switch the two actions.
    actBack->setEnabled(false);
    actForward->setEnabled(false);

    txtHelp = makeControl<QTextBrowser>(this, "txtHelp", {.accessible = tr("Help text")});
    // Links to outside addresses go to the desktop's handler instead of replacing the guide in
    // this view.
    txtHelp->setOpenExternalLinks(true);
    txtHelp->document()->setDocumentMargin(12);
    // The first page loaded is also the one that home(), and with it Contents, returns to.
    txtHelp->setSource(m_page);

    fraFind = new QWidget(this);
    fraFind->setObjectName(QStringLiteral("fraFind"));
    txtFind = makeControl<QLineEdit>(
        fraFind, "txtFind",
        {.tip = tr("Enter or F3: the next place; Shift+Enter or Shift+F3: the one before."),
         .label = tr("F&ind:")});
    txtFind->setClearButtonEnabled(true);
    cmdPrevious = makeControl<QPushButton>(fraFind, "cmdPrevious", {.caption = tr("&Previous")});
    cmdNext = makeControl<QPushButton>(fraFind, "cmdNext", {.caption = tr("&Next")});
    cmdCloseFind =
        makeControl<QPushButton>(fraFind, "cmdCloseFind", {.caption = tr("Close"), .tip = tr("Esc")});
    // Named by what it says, so that a screen reader reads "Not found" itself.
    lblFindStatus = makeControl<QLabel>(fraFind, "lblFindStatus");
    for (QPushButton* button : {cmdPrevious, cmdNext, cmdCloseFind})
        button->setAutoDefault(false);
}

void frmhelp::layoutControls() {
    addToolBar(tbHelp);
    tbHelp->addActions({actBack, actForward, actContents});
    tbHelp->addSeparator();
    tbHelp->addAction(actFind);
    // Reached by their keys; the find bar has buttons for them.
    addActions({actFindNext, actFindPrevious});

    auto* bar = new QHBoxLayout(fraFind);
    bar->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(labelOf(txtFind));
    bar->addWidget(txtFind, 1);
    bar->addWidget(cmdPrevious);
    bar->addWidget(cmdNext);
    bar->addWidget(lblFindStatus, 1);
    bar->addWidget(cmdCloseFind);
    // Hidden until openFind shows it; find calls that itself when a search key is pressed while
    // the bar is away.
    fraFind->hide();

    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(txtHelp, 1);
    column->addWidget(fraFind);
    setCentralWidget(centre);
}

void frmhelp::connectSignals() {
    // The shortcut belongs to the window, so Esc works from the guide as well as from the find
    // bar.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &frmhelp::escapePressed);
    connect(actBack, &QAction::triggered, txtHelp, &QTextBrowser::backward);
    connect(actForward, &QAction::triggered, txtHelp, &QTextBrowser::forward);
    connect(actContents, &QAction::triggered, txtHelp, &QTextBrowser::home);
    connect(txtHelp, &QTextBrowser::backwardAvailable, actBack, &QAction::setEnabled);
    connect(txtHelp, &QTextBrowser::forwardAvailable, actForward, &QAction::setEnabled);
    connect(actFind, &QAction::triggered, this, &frmhelp::openFind);
    connect(actFindNext, &QAction::triggered, this, &frmhelp::findNext);
    connect(actFindPrevious, &QAction::triggered, this, &frmhelp::findPrevious);
    connect(cmdNext, &QPushButton::clicked, this, &frmhelp::findNext);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmhelp::findPrevious);
    connect(cmdCloseFind, &QPushButton::clicked, this, &frmhelp::closeFind);
    // Found while typing: the place grows with the word instead of moving on.
    connect(txtFind, &QLineEdit::textEdited, this, [this] { find(false, true); });
    // Enter is taken in eventFilter because returnPressed does not tell whether Shift was held,
    // which decides the direction.
    txtFind->installEventFilter(this);
}

// The last word stays in the field and is selected, so that typing replaces it while Enter
// searches for it again.
void frmhelp::openFind() {
    fraFind->show();
    txtFind->setFocus(Qt::ShortcutFocusReason);
    txtFind->selectAll();
}

// The word and the mark in the guide are kept, so F3 can go on from there later. The focus goes
// back to the text, where the arrow keys scroll.
void frmhelp::closeFind() {
    fraFind->hide();
    setStatus(QString());
    txtHelp->setFocus(Qt::OtherFocusReason);
}

// With the find bar open it takes two presses to leave: the first closes the bar, the second the
// window.
void frmhelp::escapePressed() {
    if (fraFind->isVisible())
        closeFind();
    else
        close();
}

// Goes on behind the current match, because a forward search starts at the end of the selection.
bool frmhelp::findNext() {
    return find(false, false);
}

bool frmhelp::findPrevious() {
    return find(true, false);
}

// Searches from the text cursor of the guide, then once more from its other end, and reports
// through the status label and the result. That cursor is the only memory between calls: a match
// stays selected in it, and the next search starts there.
bool frmhelp::find(bool backward, bool fromMatchStart) {
    if (!fraFind->isVisible())
        openFind();
    const QString text = txtFind->text();
    // An emptied field is no failed search: the old message goes, and the place in the guide
    // stays.
    if (text.isEmpty()) {
        setStatus(QString());
        return false;
    }
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // A copy of the cursor, kept because the second search moves the real one away and a failure
    // has to lead back here.
    QTextCursor from = txtHelp->textCursor();
    // With "ca" marked, typing the "t" searches from the "c" again and marks "cat" in the same
    // place; from the end of the mark it would jump to a later word.
    if (fromMatchStart) {
        from.setPosition(from.selectionStart());
        txtHelp->setTextCursor(from);
    }
    if (txtHelp->find(text, flags)) {
        setStatus(QString());
        return true;
    }
    // Round the end: once more from the other end of the guide.
    QTextCursor other(txtHelp->document());
    // The second search covers the whole guide, so a word that occurs only once is found again
    // where it was, with the message that the search went round.
    other.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    txtHelp->setTextCursor(other);
    if (txtHelp->find(text, flags)) {
        setStatus(backward ? tr("Went on from the end") : tr("Went on from the top"));
        return true;
    }
    // Nothing stays marked, so that no old place passes for a match.
    from.setPosition(from.selectionStart());
    // Brings the view back to where the search began, since the second try had moved the cursor to
    // an end of the guide.
    txtHelp->setTextCursor(from);
    setStatus(tr("Not found"));
    return false;
}

void frmhelp::setStatus(const QString& text) {
    // The same words are not announced again, as when several letters in a row find nothing.
    if (lblFindStatus->text() == text)
        return;
    lblFindStatus->setText(text);
    // Sent after the text is set, so that a screen reader that asks for the name on this event
    // gets the new words.
    QAccessibleEvent changed(lblFindStatus, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void frmhelp::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Links take the palette's link colour when the page is read: a change of
    // theme reads it again, at the same place.
    if (event->type() == QEvent::PaletteChange) {
        // Read before the reload, which may move the view, and put back once the page is there
        // again.
        const int at = txtHelp->verticalScrollBar()->value();
        txtHelp->reload();
        txtHelp->verticalScrollBar()->setValue(at);
    }
}

bool frmhelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return is the main key and Enter the one on the keypad; both search, backwards with
        // Shift.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find(key->modifiers().testFlag(Qt::ShiftModifier), false);
            // The key counts as handled and does not reach the field; other keys go on to it as
            // usual.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace ostrel
