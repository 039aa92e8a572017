#pragma once

#include "store/notice.hpp"

#include <string>

namespace ostrel {

// Every message box of the program goes through this seam.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void message(const std::string& text, PromptIcon icon, const std::string& title = "Ostrel") = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(const std::string& text, const std::string& title) = 0;

    void show(const Notice& notice) { message(notice.text, notice.icon, notice.title); }
};

} // namespace ostrel
