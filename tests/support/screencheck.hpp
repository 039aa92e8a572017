// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableWidget>

#include "shell/qttheme.hpp"

#include <algorithm>

// Checks of a screen as a person meets it: every control can be brought into
// view, and no text is cut by the box that shows it.
namespace ostrel::test {

inline QString shownCaption(QString text) {
    // "&&" shows one "&"; a single "&" marks the shortcut letter and takes no room.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

inline int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline QString describe(const QWidget* widget) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       widget->objectName());
}

// Inside an item view's viewport (an editor over a cell): placed by the view.
inline bool insideItemView(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
        if (auto* view = qobject_cast<const QAbstractItemView*>(up); view != nullptr && view != widget)
            return true;
    return false;
}

// A part of another control (the edit line of a date box or a list box).
inline bool partOfControl(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
           qobject_cast<const QComboBox*>(parent) != nullptr;
}

inline bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QGroupBox*>(widget) != nullptr ||
           (qobject_cast<const QLabel*>(widget) != nullptr &&
            !static_cast<const QLabel*>(widget)->text().isEmpty());
}

// The controls of a screen a person can see (not hidden), but for the parts of other controls.
inline QList<QWidget*> shownControls(QWidget* root) {
    QList<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->isWindow() || !isControl(widget) ||
            insideItemView(widget) || partOfControl(widget) ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        controls << widget;
    }
    return controls;
}

// Moves the scroll bars of `area` so that `point` (in the viewport's
// coordinates) comes into view, and returns where it is then.
inline QPoint scrollToPoint(QAbstractScrollArea* area, const QWidget* widget, QPoint inWidget) {
    QWidget* viewport = area->viewport();
    for (int pass = 0; pass < 2; ++pass) {
        const QPoint at = widget->mapTo(viewport, inWidget);
        const auto move = [](QScrollBar* bar, int position, int extent) {
            // Only a bar that shows is one a person can move.
            if (!bar->isVisible())
                return;
            if (position < 0)
                bar->setValue(bar->value() + position);
            else if (position >= extent)
                bar->setValue(bar->value() + position - extent + 1);
        };
        move(area->horizontalScrollBar(), at.x(), viewport->width());
        move(area->verticalScrollBar(), at.y(), viewport->height());
    }
    return widget->mapTo(viewport, inWidget);
}

// The controls of `root` that cannot be seen whole: cut off by a box they
// are in, or out of the viewport of `area` (the scrolling part of the
// window, or null) wherever its scroll bars are put.
inline QStringList unreachable(QWidget* root, QAbstractScrollArea* area) {
    QStringList found;
    // Up to the window, or to the viewport that scrolls (checked by scrolling).
    const QWidget* stop = area != nullptr ? area->viewport() : root->window()->parentWidget();
    for (QWidget* control : shownControls(root)) {
        // Not cut by the boxes it is in.
        for (const QWidget* up = control->parentWidget(); up != nullptr && up != stop;
             up = up->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(up->parentWidget()) != nullptr &&
                static_cast<const QAbstractScrollArea*>(up->parentWidget())->viewport() == up)
                continue; // a scrolling page of its own, checked below
            const QRect inside(control->mapTo(up, QPoint(0, 0)), control->size());
            if (!up->rect().contains(inside)) {
                found << describe(control) + QStringLiteral(" is cut by ") + describe(up);
                break;
            }
        }
        if (area == nullptr)
            continue;
        const QRect viewport = area->viewport()->rect();
        const QPoint first = scrollToPoint(area, control, QPoint(0, 0));
        const bool firstSeen = viewport.contains(first);
        const QPoint last = scrollToPoint(area, control, QPoint(control->width() - 1, control->height() - 1));
        if (!firstSeen || !viewport.contains(last))
            found << describe(control) + QStringLiteral(" cannot be scrolled into view");
    }
    return found;
}

inline int buttonTextRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle* style = button->style();
    if (qobject_cast<const QRadioButton*>(button) != nullptr)
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
    if (qobject_cast<const QCheckBox*>(button) != nullptr)
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
    // Any other kind (a tool button, a link) asks for what its text needs.
    if (qobject_cast<const QPushButton*>(button) == nullptr)
        return button->width() - (button->sizeHint().width() -
                                  button->fontMetrics().horizontalAdvance(shownCaption(button->text())));
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    int room = button->width() - 2 * frame - margin;
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

inline int lineEditRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 4; // QLineEdit's own margin of 2 a side
}

// The longest text a box with an input mask shows: every place filled.
inline QString maskFilled(const QLineEdit* box) {
    QString shown = box->displayText();
    if (box->inputMask().isEmpty())
        return shown;
    QString mask = box->inputMask().section(QLatin1Char(';'), 0, 0);
    QString filled;
    bool escaped = false;
    for (QChar c : mask) {
        if (escaped) {
            filled += c;
            escaped = false;
        } else if (c == QLatin1Char('\\')) {
            escaped = true;
        } else if (QStringLiteral("AaNnXx9D0dHhBb#").contains(c)) {
            filled += c.isLetter() && c != QLatin1Char('D') && c != QLatin1Char('d') &&
                              c != QLatin1Char('H') && c != QLatin1Char('h') && c != QLatin1Char('B') &&
                              c != QLatin1Char('b')
                          ? QLatin1Char('W')
                          : QLatin1Char('8');
        } else if (!QStringLiteral("><!{}[]").contains(c)) {
            filled += c;
        }
    }
    return box->fontMetrics().horizontalAdvance(filled) > box->fontMetrics().horizontalAdvance(shown) ? filled
                                                                                                      : shown;
}

// Texts of `root` that their boxes cut: labels, buttons, options, text
// boxes (the full text of a mask), list boxes, table headers and cells.
inline QStringList cutTexts(QWidget* root) {
    QStringList found;
    const auto report = [&found](const QWidget* widget, const QString& text, int needed, int room) {
        found << QStringLiteral("%1 cuts \"%2\" (needs %3 px, has %4)")
                     .arg(describe(widget), text)
                     .arg(needed)
                     .arg(room);
    };
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* widget : all) {
        if (!widget->isVisibleTo(root) && widget != root)
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                continue;
            const QString text = label->buddy() != nullptr ? shownCaption(label->text()) : label->text();
            const QRect room = label->contentsRect().marginsRemoved(
                QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    report(label, text, needed, label->height());
            } else if (widestLine(metrics, text) > room.width()) {
                report(label, text, widestLine(metrics, text), room.width());
            } else if (metrics.height() > room.height() + 2) {
                report(label, text, metrics.height(), room.height());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QString text = shownCaption(button->text());
            if (!text.isEmpty() && metrics.horizontalAdvance(text) > buttonTextRoom(button))
                report(button, text, metrics.horizontalAdvance(text), buttonTextRoom(button));
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            QString text = maskFilled(box);
            if (text.isEmpty())
                text = box->placeholderText();
            if (box->echoMode() == QLineEdit::Normal && metrics.horizontalAdvance(text) > lineEditRoom(box))
                report(box, text, metrics.horizontalAdvance(text), lineEditRoom(box));
            if (metrics.height() > box->contentsRect().height())
                report(box, text, metrics.height(), box->contentsRect().height());
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            if (list->isEditable())
                continue; // its line edit is checked
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.currentText = list->currentIndex() < 0 ? list->placeholderText() : list->currentText();
            const int room =
                list->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                    .width();
            if (metrics.horizontalAdvance(option.currentText) > room)
                report(list, option.currentText, metrics.horizontalAdvance(option.currentText), room);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            if (header->model() == nullptr)
                continue;
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                const int room = header->orientation() == Qt::Horizontal
                                     ? header->sectionSize(section) - 2 * margin
                                     : header->width() - 2 * margin;
                if (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
                    report(header, text, metrics.horizontalAdvance(text), room);
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            const int margin =
                2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem* item = table->item(row, column);
                    if (item == nullptr || item->text().isEmpty() || table->isColumnHidden(column) ||
                        table->isRowHidden(row) || table->columnSpan(row, column) > 1)
                        continue;
                    const QVariant font = item->data(Qt::FontRole);
                    const QFontMetrics cell(font.isValid() ? font.value<QFont>() : table->font());
                    const int room = table->columnWidth(column) - margin;
                    // A cell that wraps its words needs their lines' height; one that does not, the width.
                    const int flags = table->wordWrap() ? Qt::TextWordWrap : 0;
                    const QRect needed = cell.boundingRect(QRect(0, 0, room, 10000), flags, item->text());
                    if (needed.width() > room)
                        report(table, item->text(), needed.width(), room);
                    else if (needed.height() > table->rowHeight(row))
                        report(table, item->text(), needed.height(), table->rowHeight(row));
                }
            }
        }
    }
    return found;
}

// How a piece of text reads on a picture: the colour most of the box has
// (its background) against the pixel that stands out from it most (the
// core of a letter), by WCAG's measure; 0 when no letter shows at all.
inline double textContrast(const QImage& picture, const QRect& box) {
    const QRect inside = box.intersected(picture.rect());
    if (inside.isEmpty())
        return 0;
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000U];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 0;
    int letters = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(QColor(it.key()), QColor(background));
        best = std::max(best, ratio);
        if (ratio > 1.5)
            letters += it.value();
    }
    return letters >= 3 ? best : 0;
}

// Where a widget shows its text, in the coordinates of `root`; empty for a
// widget without text or one that is disabled (not held to the contrast).
inline QRect textBox(const QWidget* widget, const QWidget* root) {
    if (!widget->isEnabled())
        return {};
    const QFontMetrics metrics = widget->fontMetrics();
    const QStyle* style = widget->style();
    QRect box;
    QString text;
    Qt::Alignment alignment = Qt::AlignCenter;
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->buddy() != nullptr ? shownCaption(label->text()) : label->text();
        box = label->contentsRect();
        alignment = label->alignment();
        if (label->wordWrap())
            return text.isEmpty() ? QRect() : QRect(label->mapTo(root, box.topLeft()), box.size());
    } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = shownCaption(button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        box = button->rect();
        if (qobject_cast<const QRadioButton*>(button) != nullptr) {
            box = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<const QCheckBox*>(button) != nullptr) {
            box = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
    } else if (auto* line = qobject_cast<const QLineEdit*>(widget)) {
        text = line->displayText();
        box = line->contentsRect().adjusted(4, 3, -4, -3);
        alignment = line->alignment();
    } else if (auto* list = qobject_cast<const QComboBox*>(widget)) {
        if (list->isEditable())
            return {};
        text = list->currentText();
        QStyleOptionComboBox option;
        option.initFrom(list);
        box = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        text = group->title();
        box = QRect(0, 0, group->width(), metrics.height() + 2);
        alignment = Qt::AlignLeft | Qt::AlignTop;
        text = shownCaption(text);
        box.adjust(6, 0, 0, 0);
    }
    if (text.trimmed().isEmpty() || box.isEmpty())
        return {};
    const QSize size(
        std::min(widestLine(metrics, text), box.width()),
        std::min(metrics.height() * static_cast<int>(text.count(QLatin1Char('\n')) + 1), box.height()));
    const QRect aligned = QStyle::alignedRect(widget->layoutDirection(), alignment, size, box);
    return QRect(widget->mapTo(root, aligned.topLeft()), aligned.size());
}

// Texts of `root`, drawn as `picture` (its grab), that read with less than
// 4.5:1 against what is behind them: labels, buttons, boxes, list boxes,
// group titles, table cells and headers.
inline QStringList faintTexts(QWidget* root, const QImage& picture, double scale) {
    QStringList found;
    const auto measure = [&](const QString& what, const QRect& logical) {
        if (logical.isEmpty())
            return;
        const QRect box(QPoint(qFloor(logical.left() * scale), qFloor(logical.top() * scale)),
                        QSize(qFloor(logical.width() * scale), qFloor(logical.height() * scale)));
        const double contrast = textContrast(picture, box);
        if (contrast < 4.5)
            found << QStringLiteral("%1 reads at %2:1").arg(what).arg(contrast, 0, 'f', 2);
    };
    QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* widget : all) {
        if (!widget->isVisibleTo(root) || widget->isWindow() || partOfControl(widget))
            continue;
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem* item = table->item(row, column);
                    if (item == nullptr || item->text().trimmed().isEmpty() ||
                        table->isColumnHidden(column) || table->isRowHidden(row) ||
                        table->columnWidth(column) == 0)
                        continue;
                    const QRect cell = table->visualItemRect(item).adjusted(2, 1, -2, -1);
                    if (!table->viewport()->rect().contains(cell))
                        continue;
                    measure(describe(table) + QStringLiteral(" cell \"%1\"").arg(item->text()),
                            QRect(table->viewport()->mapTo(root, cell.topLeft()), cell.size()));
                }
            continue;
        }
        const QRect box = textBox(widget, root);
        if (!box.isEmpty())
            measure(describe(widget), box);
    }
    return found;
}

} // namespace ostrel::test
