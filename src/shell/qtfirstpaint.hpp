// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ostrel {

// Ends the event loop once the widget has painted for the first time, so that
// the time from starting a program to its first window on screen can be
// measured from outside. Owned by the widget.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* widget) : QObject(widget), m_widget(widget) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_done && watched == m_widget && event->type() == QEvent::Paint) {
            m_done = true;
            // Queued, so the paint and the flush of the window come first; exit
            // rather than quit, which a window that stays open on close refuses.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    bool m_done = false;
};

} // namespace ostrel
