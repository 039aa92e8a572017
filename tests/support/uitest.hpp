// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>

// Helpers every screen test uses: controls by objectName, and answers to the
// windows a screen opens over itself.
namespace ostrel::test {

// Thrown (after the failure is recorded) when a control is missing, so that
// no test goes on with a null pointer.
struct MissingControl : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The child of that type and objectName; fails the running test when there is none.
template <class T>
T* child(const QObject* parent, const char* objectName,
         std::source_location where = std::source_location::current()) {
    T* found = parent == nullptr ? nullptr : parent->findChild<T*>(QString::fromLatin1(objectName));
    if (found == nullptr) {
        const std::string message =
            std::string("no ") + T::staticMetaObject.className() + " named " + objectName;
        QTest::qFail(message.c_str(), where.file_name(), static_cast<int>(where.line()));
        throw MissingControl(message);
    }
    return found;
}
template <class T>
T* child(const QObject& parent, const char* objectName,
         std::source_location where = std::source_location::current()) {
    return child<T>(&parent, objectName, where);
}

// Waits for the window of that objectName and type, calls `answer` on it, and
// closes it if it is still open (so a modal loop cannot hang the test). The
// test fails when the window does not appear before this object ends.
template <class T> class ModalAnswer {
public:
    ModalAnswer(QString objectName, std::function<void(T&)> answer, std::source_location where)
        : m_state(std::make_shared<State>()), m_where(where) {
        m_timer.setInterval(5);
        QObject::connect(
            &m_timer, &QTimer::timeout,
            [state = m_state, name = std::move(objectName), answer = std::move(answer), timer = &m_timer] {
                T* window = find(name);
                if (window == nullptr)
                    return;
                timer->stop();
                state->answered = true;
                try {
                    answer(*window);
                } catch (const MissingControl&) {
                    // Already recorded as the test's failure.
                }
                if (window->isVisible())
                    window->close();
            });
        m_timer.start();
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;
    ~ModalAnswer() {
        if (!m_state->answered)
            QTest::qFail("the window to answer did not appear", m_where.file_name(),
                         static_cast<int>(m_where.line()));
    }

    bool answered() const { return m_state->answered; }

private:
    struct State {
        bool answered = false;
    };
    static T* find(const QString& name) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->objectName() == name)
                return qobject_cast<T*>(window);
        return nullptr;
    }

    std::shared_ptr<State> m_state;
    QTimer m_timer;
    std::source_location m_where;
};

// answerModal<frmcolorpicker>("frmcolorpicker", [](frmcolorpicker& w) { ... });
// Keep the result until the screen has opened the window.
template <class T>
[[nodiscard]] std::unique_ptr<ModalAnswer<T>>
answerModal(const QString& objectName, std::function<void(T&)> answer,
            std::source_location where = std::source_location::current()) {
    return std::make_unique<ModalAnswer<T>>(objectName, std::move(answer), where);
}

} // namespace ostrel::test
