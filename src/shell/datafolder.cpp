// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/datafolder.hpp"

namespace ostrel {

DataFolderSetting ResolveDataFolder(const std::string& setting, const std::string& home,
                                    const std::string& settingsFile) {
    auto refuse = [&](const std::string& why) {
        return DataFolderSetting{{},
                                 "The setting Data/Folder in " + settingsFile +
                                     " must name the data folder by its full path, or by one beginning with "
                                     "~/; " +
                                     why + ".\nPlease correct it and start Ostrel again."};
    };
    if (setting.empty())
        return refuse("it is empty");
    std::string path = setting;
    if (path == "~" || path.rfind("~/", 0) == 0) {
        if (home.empty() || home.front() != '/')
            return refuse("the home folder is not known");
        path = home + path.substr(1);
    }
    if (path.front() != '/')
        return refuse("it is \"" + setting + "\"");
    return {std::filesystem::path(path).lexically_normal(), std::nullopt};
}

} // namespace ostrel
