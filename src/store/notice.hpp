// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace ostrel {

enum class PromptIcon { None, Information, Warning, Error, Critical };

// An expected outcome for the user (a refused input, a conflict, a write that
// was rolled back), as the core hands it to a screen. `focus` names the field
// that takes the focus afterwards: each screen's core module has a small enum
// of its fields, 0 always meaning "leave the focus where it is".
struct Notice {
    std::string text;
    PromptIcon icon = PromptIcon::None;
    std::string title = "Ostrel";
    int focus = 0;

    template <class Field> Field focusField() const { return static_cast<Field>(focus); }
    bool operator==(const Notice&) const = default;
};

// A notice that moves the focus to one of the screen's fields afterwards.
template <class Field>
Notice NoticeFor(Field field, std::string text, PromptIcon icon, std::string title = "Ostrel") {
    return Notice{std::move(text), icon, std::move(title), static_cast<int>(field)};
}

// Gathers the notices of one action into one message, a line each, so the
// user is told once; `all` keeps the icon and focus of the first.
inline void AppendNotice(std::optional<Notice>& all, const std::optional<Notice>& one) {
    if (!one)
        return;
    if (!all)
        all = one;
    else
        all->text += "\n" + one->text;
}

// What the user is told when the engine refused a write that rolled back whole:
// `summary` says what did not happen ("Nothing was deleted."), then the
// engine's own message.
inline Notice NothingChanged(const std::string& summary, const std::exception& error) {
    return Notice{summary + "\n" + error.what(), PromptIcon::Error};
}

} // namespace ostrel
