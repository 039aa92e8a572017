// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtcontrols.hpp"

#include "shell/qtfit.hpp"
#include "shell/qttheme.hpp"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>
#include <QVariant>

#include <algorithm>

namespace ostrel {

namespace {

const char* const LabelProperty = "ostrelLabel";
// 4.5:1 (WCAG AA) with room for the rounding of a colour to the screen's 8 bits.
constexpr double DrawnTextContrast = 4.6;

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// Keeps one colour of a control readable on its background, theme after theme.
class ReadableColour : public QObject {
public:
    ReadableColour(QWidget* control, QPalette::ColorRole role, const QColor& wanted,
                   QPalette::ColorRole behind)
        : QObject(control), m_role(role), m_behind(behind), m_wanted(wanted) {
        control->installEventFilter(this);
        apply(control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ParentChange:
        case QEvent::Polish:
            apply(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply(QWidget* control) const {
        const QColor shown = readableOn(m_wanted, control->palette().color(m_behind), DrawnTextContrast);
        // Setting the same colour again would only send another change.
        if (control->palette().color(m_role) == shown)
            return;
        QPalette palette = control->palette();
        palette.setColor(m_role, shown);
        control->setPalette(palette);
    }

    QPalette::ColorRole m_role;
    QPalette::ColorRole m_behind;
    QColor m_wanted;
};

} // namespace

void keepReadable(QWidget* control, QPalette::ColorRole role, const QColor& wanted,
                  QPalette::ColorRole behind) {
    new ReadableColour(control, role, wanted, behind);
}

namespace detail {

void setCaption(QWidget* control, const QString& caption) {
    if (caption.isEmpty())
        return;
    if (auto* link = qobject_cast<LinkLabel*>(control))
        link->setCaption(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption); // as plain text: makeControl made it so
    else
        control->setWindowTitle(caption);
}

void applyControlText(QWidget* control, const ControlText& text) {
    // A label may come to show a stored name or a setting: never as markup.
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setTextFormat(Qt::PlainText);
    if (!text.tip.isEmpty()) {
        control->setToolTip(PlainToolTip(text.tip)); // a setting may be the tip
        // Item views do not pass their tool tip on to screen readers by themselves.
        control->setAccessibleDescription(text.tip);
    }
    if (!text.accessible.isEmpty())
        control->setAccessibleName(text.accessible);
    if (!text.label.isEmpty()) {
        auto* label = new QLabel(text.label, control->parentWidget());
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(control->objectName() + QStringLiteral("Label"));
        label->setBuddy(control);
        control->setProperty(LabelProperty, QVariant::fromValue(static_cast<QObject*>(label)));
    }
}

} // namespace detail

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

QLabel* labelOf(const QWidget* control) {
    return qobject_cast<QLabel*>(control->property(LabelProperty).value<QObject*>());
}

void onEnter(QWidget* control, std::function<void()> action) {
    control->installEventFilter(new EnterFilter(control, std::move(action)));
}

QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption, const QColor& colour) {
    auto* heading = makeControl<QLabel>(parent, name, {.caption = caption});
    QFont font = heading->font();
    font.setPointSize(12);
    font.setBold(true);
    heading->setFont(font);
    if (colour.isValid())
        keepReadable(heading, QPalette::WindowText, colour, QPalette::Window);
    return heading;
}

void layOutSettingsWindow(QWidget* window, QLabel* heading, QLayout* fields,
                          std::initializer_list<QWidget*> notes, std::initializer_list<QWidget*> left,
                          std::initializer_list<QWidget*> right) {
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : left)
        buttons->addWidget(button);
    buttons->addStretch(1);
    for (QWidget* button : right)
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addLayout(fields);
    for (QWidget* note : notes)
        layout->addWidget(note);
    layout->addLayout(buttons);
}

QLabel* makeStar(QWidget* parent, const char* name) {
    auto* star = makeControl<QLabel>(parent, name, {.caption = QStringLiteral("*")});
    // Bold, so that its thin strokes show the whole of its colour.
    QFont font = star->font();
    font.setBold(true);
    star->setFont(font);
    keepReadable(star, QPalette::WindowText, QColor(255, 0, 0), QPalette::Window);
    star->setAlignment(Qt::AlignTop);
    return star;
}

QLineEdit* makeReadOnly(QWidget* parent, const char* name, int width) {
    auto* box = makeControl<QLineEdit>(parent, name);
    box->setReadOnly(true);
    box->setFixedWidth(width);
    // Wider in a larger font, for the text it is given.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, width](const QString& text) {
        box->setFixedWidth(std::max({width, box->width(), lineEditWidthFor(box, text)}));
    });
    return box;
}

LinkLabel::LinkLabel(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Repainted when the mouse comes and goes, for the underline.
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, &LinkLabel::activated);
}

void LinkLabel::setCaption(const QString& caption) {
    setText(caption);
    setShortcut(QKeySequence());
    setAccessibleName(caption);
}

void LinkLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

namespace {

const QMargins LinkPadding(2, 1, 2, 1);

} // namespace

QSize LinkLabel::sizeHint() const {
    return fontMetrics().size(Qt::TextSingleLine, text()).grownBy(LinkPadding);
}

QSize LinkLabel::minimumSizeHint() const {
    return sizeHint();
}

void LinkLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QFont font = this->font();
    font.setUnderline(underMouse() || hasFocus());
    painter.setFont(font);
    // Drawn in the link colour itself, which no toolbar or style changes,
    // made readable where a theme's link colour is too faint on its window.
    painter.setPen(
        readableOn(palette().color(QPalette::Link), palette().color(QPalette::Window), DrawnTextContrast));
    painter.drawText(rect().marginsRemoved(LinkPadding), static_cast<int>(m_alignment | Qt::TextSingleLine),
                     text());
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // Space is a button's own key; Enter opens a link too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace ostrel
