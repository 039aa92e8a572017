// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/prompt.hpp"
#include "store/notice.hpp"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace ostrel {

// What a control shows and says about itself; every part may stay empty.
struct ControlText {
    QString caption = {};    // button or box caption, e.g. "&OK"
    QString tip = {};        // tool tip, also the accessible description
    QString label = {};      // text of a label made beside it, with the control as its buddy
    QString accessible = {}; // accessible name, for a control without caption or label
};

namespace detail {
void applyControlText(QWidget* control, const ControlText& text);
void setCaption(QWidget* control, const QString& caption);
} // namespace detail

// Makes a control of type T named `name` (its objectName, the same as the
// member that holds it), with its caption, tool tip and buddy label. Labels
// show plain text, whatever they are given later.
template <class T> T* makeControl(QWidget* parent, const char* name, const ControlText& text = {}) {
    static_assert(std::is_base_of_v<QWidget, T>);
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    detail::setCaption(control, text.caption);
    detail::applyControlText(control, text);
    return control;
}

// A tool tip that shows the text as it is, stored names included: Qt takes a
// tip that looks like markup for markup, so such a tip is escaped, with its
// spaces and line breaks kept.
QString PlainToolTip(const QString& text);

// The label makeControl made for the control, or null when it has none.
QLabel* labelOf(const QWidget* control);

// Shows the control's `role` (its text) in the wanted colour where that reads
// on its `behind` role, and in the same hue made lighter or darker where it
// does not (a dark theme); follows every later change of the theme.
void keepReadable(QWidget* control, QPalette::ColorRole role, const QColor& wanted,
                  QPalette::ColorRole behind);

// A screen's bold title line, in its colour (the palette's text colour when invalid).
QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption, const QColor& colour = {});
// The red "*" that marks a hint.
QLabel* makeStar(QWidget* parent, const char* name);

// The layout of a small settings window: its heading centred over the fields,
// the notes below them, then a row of buttons: `left` (one that removes the
// setting) on the left, `right` (OK, Cancel) on the right.
void layOutSettingsWindow(QWidget* window, QLabel* heading, QLayout* fields,
                          std::initializer_list<QWidget*> notes, std::initializer_list<QWidget*> left,
                          std::initializer_list<QWidget*> right);
// A box that only shows a value, of a fixed width.
QLineEdit* makeReadOnly(QWidget* parent, const char* name, int width);

// Runs the action on Enter (Return or the keypad's Enter) in the control,
// whatever it holds: a line edit with an input mask reports a return only
// once every place of the mask is filled, and a box half typed is still the
// user asking for its button.
void onEnter(QWidget* control, std::function<void()> action);

// A piece of text that works as a web link: drawn in the link colour, underlined under the mouse or
// the focus, reached with Tab, and activated by a click, Enter or Space. Underneath it is a button, so
// that screen readers announce it as something to press, with its caption and tool tip.
class LinkLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // The caption as plain text: an "&" in it is shown and makes no shortcut.
    void setCaption(const QString& caption);
    void setAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// Shows the notice through the prompt, then moves the focus to the widget
// of the field it names; a screen lists its fields' widgets, e.g.
// showNotice<HomeField>(prompt, notice, {{HomeField::txtadd, txtadd}}).
template <class Field>
void showNotice(Prompt& prompt, const Notice& notice,
                std::initializer_list<std::pair<Field, QWidget*>> fields) {
    prompt.show(notice);
    for (const auto& [field, widget] : fields) {
        if (field == notice.focusField<Field>() && widget != nullptr) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace ostrel
