// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/notice.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ostrel {

// Every message box of the program goes through this seam.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void message(const std::string& text, PromptIcon icon, const std::string& title = "Ostrel") = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(const std::string& text, const std::string& title) = 0;

    // Asks where to save a file, offering `suggested` (folder and name) and
    // files of `filter` ("PDF files (*.pdf)"); no value when the user cancels.
    // A prompt that cannot ask takes the suggestion.
    virtual std::optional<std::filesystem::path> saveFileName(const std::string& title,
                                                              const std::filesystem::path& suggested,
                                                              const std::string& filter) {
        (void)title;
        (void)filter;
        return suggested;
    }

    // A message in parts, as a screen translates it; in English by default.
    virtual void say(const Message& text, PromptIcon icon, const std::string& title) {
        message(text.english(), icon, title);
    }
    virtual bool confirm(const Message& text, const std::string& title) {
        return question(text.english(), title);
    }

    void show(const Notice& notice) { say(notice.shown(), notice.icon, notice.title); }
    // A notice as a Yes/No question; true for Yes.
    bool ask(const Notice& notice) { return confirm(notice.shown(), notice.title); }
};

} // namespace ostrel
