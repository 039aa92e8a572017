// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/clock.hpp"
#include "shell/launcher.hpp"
#include "shell/prompt.hpp"
#include "timeframes/weeks.hpp"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::test {

// Records every message and answers questions from a script (No when it runs out).
// Tools that run the program unattended use it too, with `echo` on.
class FakePrompt : public Prompt {
public:
    struct Shown {
        std::string text;
        PromptIcon icon;
        std::string title;
        bool question;
    };

    void message(const std::string& text, PromptIcon icon, const std::string& title) override {
        shown.push_back({text, icon, title, false});
        if (echo)
            std::fprintf(stderr, "message: %s\n", text.c_str());
    }
    bool question(const std::string& text, const std::string& title) override {
        shown.push_back({text, PromptIcon::None, title, true});
        if (answers.empty())
            return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Records the suggestion and answers from `files` (the suggestion when it runs out).
    std::optional<std::filesystem::path>
    saveFileName(const std::string&, const std::filesystem::path& suggested, const std::string&) override {
        suggestions.push_back(suggested);
        if (files.empty())
            return suggested;
        std::optional<std::filesystem::path> answer = files.front();
        files.pop_front();
        return answer;
    }
    std::string lastText() const { return shown.empty() ? std::string() : shown.back().text; }

    std::vector<Shown> shown;
    std::deque<bool> answers;
    std::vector<std::filesystem::path> suggestions;
    std::deque<std::optional<std::filesystem::path>> files; // no value: the user cancels
    bool echo = false;                                      // messages also go to the standard error
};

class FakeLauncher : public Launcher {
public:
    bool openUrl(const std::string& address) override {
        urls.push_back(address);
        return succeed;
    }
    bool openFile(const std::filesystem::path& file) override {
        files.push_back(file);
        return succeed;
    }
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override {
        programs.push_back(program);
        programArguments.push_back(arguments);
        return succeed;
    }

    bool succeed = true;
    std::vector<std::string> urls;
    std::vector<std::filesystem::path> files;
    std::vector<std::string> programs;
    std::vector<std::vector<std::string>> programArguments;
};

class FakeClock : public Clock {
public:
    Moment moment() const override {
        Moment reading{date, time};
        if (step > 0)
            advance(step);
        return reading;
    }

    mutable std::string date = "2026/12/15";
    mutable ClockTime time{9, 30, 0};
    // Seconds the clock moves on after every reading, so that a routine that
    // reads it twice sees two moments; 0 keeps it still.
    int step = 0;

private:
    void advance(int seconds) const {
        int at = time.hour * 3600 + time.minute * 60 + time.second + seconds;
        if (at >= 24 * 3600) {
            at -= 24 * 3600;
            if (const auto day = ParseDate(date))
                date = FormatDate(CivilFromDays(DaysFromCivil(*day) + 1));
        }
        time = ClockTime{at / 3600, at / 60 % 60, at % 60};
    }
};

} // namespace ostrel::test

#include "shell/navigator.hpp"

namespace ostrel::test {

// Records what a screen asked of the main window.
class FakeNavigator : public Navigator {
public:
    void ShowOnly(const std::string& formName) override { shown.push_back(formName); }
    void setUserChosen(bool chosen) override { userChosen.push_back(chosen); }

    std::vector<std::string> shown;
    std::vector<bool> userChosen;
};

} // namespace ostrel::test
