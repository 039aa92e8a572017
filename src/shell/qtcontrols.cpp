#include "shell/qtcontrols.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>

namespace ostrel {

namespace {

const char* const LabelProperty = "ostrelLabel";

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

} // namespace

namespace detail {

void setCaption(QWidget* control, const QString& caption) {
    if (caption.isEmpty())
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else
        control->setWindowTitle(caption);
}

void applyControlText(QWidget* control, const ControlText& text) {
    if (!text.tip.isEmpty()) {
        control->setToolTip(text.tip);
        // Item views do not pass their tool tip on to screen readers by themselves.
        control->setAccessibleDescription(text.tip);
    }
    if (!text.accessible.isEmpty())
        control->setAccessibleName(text.accessible);
    if (!text.label.isEmpty()) {
        auto* label = new QLabel(text.label, control->parentWidget());
        label->setObjectName(control->objectName() + QStringLiteral("Label"));
        label->setBuddy(control);
        control->setProperty(LabelProperty, QVariant::fromValue(static_cast<QObject*>(label)));
    }
}

} // namespace detail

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
    if (colour.isValid()) {
        QPalette palette = heading->palette();
        palette.setColor(QPalette::WindowText, colour);
        heading->setPalette(palette);
    }
    return heading;
}

QLabel* makeStar(QWidget* parent, const char* name) {
    auto* star = makeControl<QLabel>(parent, name, {.caption = QStringLiteral("*")});
    QPalette red = star->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    star->setPalette(red);
    star->setAlignment(Qt::AlignTop);
    return star;
}

QLineEdit* makeReadOnly(QWidget* parent, const char* name, int width) {
    auto* box = makeControl<QLineEdit>(parent, name);
    box->setReadOnly(true);
    box->setFixedWidth(width);
    return box;
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // A style sheet, not the palette: the colour must hold in a toolbar too.
    setStyleSheet(QStringLiteral("color: palette(link);"));
    setUnderlined(false);
}

void LinkLabel::setUnderlined(bool underlined) {
    QFont font = this->font();
    font.setUnderline(underlined);
    setFont(font);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    setUnderlined(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    setUnderlined(hasFocus());
    QLabel::leaveEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    setUnderlined(true);
    QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    setUnderlined(underMouse());
    QLabel::focusOutEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace ostrel
