// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/message.hpp"

namespace ostrel {

std::string FillPlaces(const std::string& text, const std::vector<std::string>& parts) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One pass over the template: text put in from a part is not scanned again, so a "%1"
        // inside it stays. Only one digit is read, so "%10" is place 1 followed by "0".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t place = static_cast<std::size_t>(text[i + 1] - '1');
            // With two parts, "%3" falls through and is copied as it stands.
            if (place < parts.size()) {
                filled += parts[place];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

std::string Message::english() const {
    if (value || parts.empty())
        return text;
    std::vector<std::string> filled;
    filled.reserve(parts.size());
    // Parts that are templates fill their own places first, then go in as finished text.
    for (const Message& part : parts)
        filled.push_back(part.english());
    return FillPlaces(text, filled);
}

Message Say(std::string text, std::vector<Message> parts) {
    Message message;
    message.text = std::move(text);
    message.parts = std::move(parts);
    return message;
}

Message Joined(std::vector<Message> parts) {
    std::string places;
    // Three parts give "%1%2%3". A tenth would be read as the first part and a "0", hence the
    // limit of nine.
    for (std::size_t i = 0; i < parts.size(); ++i)
        places += "%" + std::to_string(i + 1);
    return Say(std::move(places), std::move(parts));
}

Message MessageOf(const std::exception& error) {
    if (const auto* told = dynamic_cast<const MessageError*>(&error))
        return told->message();
    return Say(error.what());
}

} // namespace ostrel
