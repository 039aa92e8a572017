// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/message.hpp"

#include <exception>
#include <optional>
#include <string>

namespace ostrel {

enum class PromptIcon { None, Information, Warning, Error, Critical };

// An expected outcome for the user (a refused input, a conflict, a write that
// was rolled back), as the core hands it to a screen. `focus` names the field
// that takes the focus afterwards: each screen's core module has a small enum
// of its fields, 0 always meaning "leave the focus where it is". `text` is
// the English; `message` the same text in parts a screen can translate, when
// it has parts the whole text cannot be looked up by.
struct Notice {
    std::string text;
    PromptIcon icon = PromptIcon::None;
    std::string title = "Ostrel";
    int focus = 0;
    Message message = {};

    template <class Field> Field focusField() const { return static_cast<Field>(focus); }
    // What the screen translates: the message while it still reads as the
    // text, else the text as a whole.
    Message shown() const { return !message.empty() && message.english() == text ? message : Say(text); }
    // Two notices are the same when they tell the same.
    bool operator==(const Notice& other) const {
        return text == other.text && icon == other.icon && title == other.title && focus == other.focus;
    }
};

// A notice of a message with parts.
inline Notice Tell(Message message, PromptIcon icon, std::string title = "Ostrel") {
    std::string text = message.english();
    return Notice{std::move(text), icon, std::move(title), 0, std::move(message)};
}

// A notice that moves the focus to one of the screen's fields afterwards.
template <class Field>
Notice NoticeFor(Field field, std::string text, PromptIcon icon, std::string title = "Ostrel") {
    return Notice{std::move(text), icon, std::move(title), static_cast<int>(field)};
}
template <class Field>
Notice NoticeFor(Field field, Message message, PromptIcon icon, std::string title = "Ostrel") {
    Notice notice = Tell(std::move(message), icon, std::move(title));
    notice.focus = static_cast<int>(field);
    return notice;
}

// Gathers the notices of one action into one message, a line each, so the
// user is told once; `all` keeps the icon and focus of the first.
inline void AppendNotice(std::optional<Notice>& all, const std::optional<Notice>& one) {
    if (!one)
        return;
    if (!all) {
        all = one;
        return;
    }
    all->message = Say("%1\n%2", {all->shown(), one->shown()});
    all->text += "\n" + one->text;
}

// What the user is told when the engine refused a write that rolled back whole:
// `summary` says what did not happen ("Nothing was deleted."), then the
// engine's own message.
inline Notice NothingChanged(const std::string& summary, const std::exception& error) {
    return Tell(Say("%1\n%2", {Say(summary), MessageOf(error)}), PromptIcon::Error);
}

} // namespace ostrel
