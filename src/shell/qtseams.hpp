// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/clock.hpp"
#include "shell/launcher.hpp"
#include "shell/prompt.hpp"
#include "shell/settings.hpp"
#include "store/session.hpp"

#include <QString>

class QWidget;

namespace ostrel {

// Message boxes in front of whichever window is active.
class QtPrompt : public Prompt {
public:
    void message(const std::string& text, PromptIcon icon, const std::string& title) override;
    bool question(const std::string& text, const std::string& title) override;
    void say(const Message& text, PromptIcon icon, const std::string& title) override;
    bool confirm(const Message& text, const std::string& title) override;
    std::optional<std::filesystem::path> saveFileName(const std::string& title,
                                                      const std::filesystem::path& suggested,
                                                      const std::string& filter) override;
};

class QtLauncher : public Launcher {
public:
    bool openUrl(const std::string& address) override;
    bool openFile(const std::filesystem::path& file) override;
    bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override;
};

class SystemClock : public Clock {
public:
    Moment moment() const override;
};

// The standard places: ~/.config/Ostrel/Ostrel.conf, ~/.local/share/Ostrel.
QString DefaultSettingsFile();
QString DefaultDataFolder();

// Reads the settings file, writing the defaults of missing keys (the file is
// kept private: it may hold the database password).
Settings LoadSettings(const QString& file);

// Writes the database password into the settings file, and the pending one
// beside it or none, in one write of the whole file; true when it is there.
bool SavePasswordSetting(const QString& file, const KeptPassword& password);

} // namespace ostrel
