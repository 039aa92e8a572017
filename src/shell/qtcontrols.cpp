#include "shell/qtcontrols.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>

namespace ostrel {

namespace {

const char* const LabelProperty = "ostrelLabel";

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

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    setPalette(palette);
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
