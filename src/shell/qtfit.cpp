// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtfit.hpp"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

#include <algorithm>

namespace ostrel {

namespace {

// What QLineEdit keeps between its frame and its text, on each side.
constexpr int LineEditMargin = 2;
// Room for the cursor after the last character.
constexpr int CursorRoom = 1;

// Describes the box to its style much as QLineEdit does when it sizes itself, so that the style
// adds the same frame in lineEditWidthFor. A box without a frame gets a line width of 0.
QStyleOptionFrame lineEditOption(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

// The space a cell keeps around its text.
int cellMargin(const QWidget* view) {
    // The style's focus margin plus one pixel on both sides, and two more: a style margin of 2
    // gives 2 * (2 + 1) + 2 = 8.
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
}

} // namespace

// Adds up the text, the inner margins and the cursor, then lets the style add its frame: a sample
// 40 pixels wide without text margins asks the style for 40 + 4 + 1 = 45.
int lineEditWidthFor(const QLineEdit* box, const QString& sample) {
    const QMargins text = box->textMargins();
    const int inner = box->fontMetrics().horizontalAdvance(sample) + 2 * LineEditMargin + CursorRoom +
                      text.left() + text.right();
    const QSize content(inner, box->fontMetrics().height());
    const QStyleOptionFrame option = lineEditOption(box);
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, box).width();
}

// The documented width is a floor: a small font keeps it, a larger one widens the box.
void fitLineEdit(QLineEdit* box, int documented, const QString& sample) {
    box->setFixedWidth(std::max(documented, lineEditWidthFor(box, sample)));
}

// Measured in the weight the cell is drawn in, as bold text usually runs wider.
int columnWidthFor(const QWidget* view, int documented, const QString& sample, bool bold) {
    QFont font = view->font();
    font.setBold(bold);
    return std::max(documented, QFontMetrics(font).horizontalAdvance(sample) + cellMargin(view));
}

// A font 15 pixels high needs 21, so a documented 18 becomes 21 while 24 stays.
int rowHeightFor(const QWidget* view, int documented) {
    return std::max(documented, view->fontMetrics().height() + 6);
}

int headerWidthFor(const QHeaderView* header, const QString& caption) {
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(caption) + 4 * margin;
}

namespace {

// The longest text a box shows: its text, the full text of its input mask,
// its placeholder, or as many digits as it takes.
QString widestEntry(const QLineEdit* box) {
    QString widest = box->text();
    const auto take = [&widest, box](const QString& text) {
        if (box->fontMetrics().horizontalAdvance(text) > box->fontMetrics().horizontalAdvance(widest))
            widest = text;
    };
    // Builds the widest text the mask allows: a "W" per letter place, an "8" per digit place. The
    // mask ">AA-00;_" becomes "WW-88": the part from ";" on and the ">" are not shown, the "-" is.
    if (!box->inputMask().isEmpty()) {
        QString filled;
        bool escaped = false;
        for (const QChar c : box->inputMask().section(QLatin1Char(';'), 0, 0)) {
            if (escaped) {
                filled += c;
                escaped = false;
            } else if (c == QLatin1Char('\\')) {
                // The character after a backslash is shown as it stands, even if it is a mask
                // letter.
                escaped = true;
            } else if (QStringLiteral("AaNnXx").contains(c)) {
                filled += QLatin1Char('W');
            } else if (QStringLiteral("9D0dHhBb#").contains(c)) {
                filled += QLatin1Char('8');
            } else if (!QStringLiteral("><!{}[]").contains(c)) {
                filled += c;
            }
        }
        take(filled);
    }
    take(box->placeholderText());
    // Only short limits count as a width; QLineEdit's default limit of 32767 would give an absurd
    // one.
    if (box->maxLength() <= 4)
        take(QString(box->maxLength(), QLatin1Char('8')));
    return widest;
}

// Boxes of a fixed width widen to the text they show in the current font.
void widenBoxes(QWidget* screen) {
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        // Equal minimum and maximum mark a fixed width; other boxes are left to their layout. A
        // password box is skipped, as it does not draw the characters text() returns.
        if (box->minimumWidth() != box->maximumWidth() || box->echoMode() != QLineEdit::Normal)
            continue;
        const int needed = lineEditWidthFor(box, widestEntry(box));
        if (needed > box->width() && needed > box->minimumWidth())
            box->setFixedWidth(needed);
    }
    for (QAbstractSpinBox* box : screen->findChildren<QAbstractSpinBox*>()) {
        if (box->minimumWidth() != box->maximumWidth())
            continue;
        const int needed = box->sizeHint().width();
        if (needed > box->minimumWidth())
            box->setFixedWidth(needed);
    }
}

} // namespace

void growToContent(QWidget* screen) {
    // Boxes first: the layout's minimum below is computed from their new widths.
    widenBoxes(screen);
    QLayout* layout = screen->layout();
    if (layout == nullptr)
        return;
    layout->activate();
    const QSize need = layout->totalMinimumSize();
    // Each way on its own: a screen may be fixed in width only.
    if (screen->minimumWidth() == screen->maximumWidth())
        screen->setFixedWidth(std::max(screen->minimumWidth(), need.width()));
    else
        screen->setMinimumWidth(std::max(screen->minimumWidth(), need.width()));
    if (screen->minimumHeight() == screen->maximumHeight())
        screen->setFixedHeight(std::max(screen->minimumHeight(), need.height()));
    else
        screen->setMinimumHeight(std::max(screen->minimumHeight(), need.height()));
}

// A window with a parent is measured on its parent's screen. An available area of 1920 x 1040
// leaves 1904 x 992; with no screen at all the room is unlimited, so fitToScreen changes nothing
// further.
QSize roomOnScreen(const QWidget* window) {
    const QWidget* over = window->parentWidget() != nullptr ? window->parentWidget()->window() : window;
    const QScreen* screen = over->screen() != nullptr ? over->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // The desktop draws a title bar and a border around the window.
    const QSize frame(16, 48);
    return screen->availableGeometry().size() - frame;
}

void fitToScreen(QWidget* window, const QSize& room) {
    growToContent(window);
    const bool fixed = window->minimumSize() == window->maximumSize();
    // The size hint counts only for a window that can be resized to it.
    const QSize wanted = fixed ? window->minimumSize() : window->minimumSize().expandedTo(window->sizeHint());
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
        return;
    // The controls move onto a page of the window's own size, which scrolls.
    auto* page = new QWidget;
    page->setObjectName(window->objectName() + QStringLiteral("Page"));
    // Listed before the layout moves, which gives the controls in it to the page; the loop then
    // moves the ones placed by hand.
    const QList<QWidget*> children = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (QLayout* layout = window->layout())
        page->setLayout(layout); // takes the layout and the controls in it
    for (QWidget* child : children) {
        if (child->isWindow() || child->parentWidget() != window)
            continue;
        // A control not shown yet also counts as hidden, so only an explicit hide is kept. Both
        // this and the geometry are read first, because setParent hides the control and moves it
        // to the corner.
        const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect place = child->geometry();
        child->setParent(page);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    // Fixed, so that a small window scrolls the page instead of squeezing it.
    page->setFixedSize(wanted);
    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(window->objectName() + QStringLiteral("Scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(page);
    // Possible only because the old layout now belongs to the page: a widget takes one layout.
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    // Room for a scroll bar each way, cut to the screen: 900 x 1100 with bars of 16 in a room of
    // 1904 x 992 gives 916 x 992.
    const QSize shown = (wanted + QSize(bar, bar)).boundedTo(room);
    // The old limits go before the resize, which they would otherwise hold at the size that did
    // not fit.
    window->setMinimumSize(QSize(std::min(shown.width(), 200), std::min(shown.height(), 150)));
    window->setMaximumSize(room);
    window->resize(shown);
}

} // namespace ostrel
