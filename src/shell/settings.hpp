// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/message.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace ostrel {

// What the settings file holds; read by the application at start.
struct Settings {
    std::string databasePassword; // empty: the database is not locked
    // The new password of a password change cut short (Database/PendingPassword):
    // the next open keeps whichever of the two the database's lock holds.
    std::optional<std::string> pendingPassword;
    std::string server; // a PostgreSQL connection string; empty: the file in the data folder
    std::string homePageUrl;
    std::string savingTimeUrl;
    std::string productivityUrl;
    std::string linkCaption;
    std::string slogan;
    std::filesystem::path dataFolder;     // empty when the setting was refused
    std::optional<Message> folderProblem; // why the setting Data/Folder was refused
    std::string file;                     // the settings file itself
    std::string language;                 // General/Language: "en", "de", "fr", "es"; empty: the desktop's
};

} // namespace ostrel
