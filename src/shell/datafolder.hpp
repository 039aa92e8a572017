// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/message.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ostrel {

// The data folder as the setting Data/Folder names it.
struct DataFolderSetting {
    std::filesystem::path folder;   // empty when refused
    std::optional<Message> problem; // what to tell the user when refused
};

// A setting that starts with "~" is taken from the home folder; one that is
// empty or relative is refused, with a message that names the setting and
// the settings file, since a folder relative to wherever Ostrel was started
// from would put the data somewhere else each time.
DataFolderSetting ResolveDataFolder(const std::string& setting, const std::string& home,
                                    const std::string& settingsFile);

} // namespace ostrel
