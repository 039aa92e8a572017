// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

// Marks an English text of the core for the translation files: lupdate reads
// it as QT_TRANSLATE_NOOP (it is told so with -tr-function-alias), the
// compiler as the text alone, so the core needs no Qt. The screens translate
// the core's texts in the context "ostrel::core", which every use names.
#define OSTREL_TEXT(context, text) text

namespace ostrel {

// A text for the user as the core gives it: an English template whose places
// %1 .. %9 are filled with `parts`, each a value shown as it is (a name, a
// path, a number, an engine's own words) or a text of its own. A screen
// translates the templates and fills the places by plain replacement;
// english() is the same text in English. A value is never translated and
// never read as a template, so a stored name with "%1" in it stays "%1".
struct Message {
    std::string text;
    std::vector<Message> parts;
    bool value = false;

    Message() = default;
    // A value. A literal is not one: it is marked with OSTREL_TEXT and said with Say.
    Message(std::string shown) : text(std::move(shown)), value(true) {}

    std::string english() const;
    bool empty() const { return text.empty() && parts.empty(); }
    bool operator==(const Message&) const = default;
};

// A template (a marked literal, or a whole fixed text of the core) with what
// fills its places.
Message Say(std::string text, std::vector<Message> parts = {});

// The parts one after the other (at most nine), each translated on its own.
Message Joined(std::vector<Message> parts);

// Fills the places %1 .. %9 of `text` with `parts`, each put in as it is; a
// place without a part stays as it is. The rule the screens fill translated
// templates by.
std::string FillPlaces(const std::string& text, const std::vector<std::string>& parts);

// An error whose text a screen can translate; what() is the English text.
class MessageError : public std::runtime_error {
public:
    explicit MessageError(const std::string& text) : std::runtime_error(text), m_message(Say(text)) {}
    explicit MessageError(Message message)
        : std::runtime_error(message.english()), m_message(std::move(message)) {}

    const Message& message() const { return m_message; }

private:
    Message m_message;
};

// What an error says: its message when it has one, else its text as a
// whole, looked up like any fixed text of the core.
Message MessageOf(const std::exception& error);

} // namespace ostrel
