// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/datafolder.hpp"

namespace ostrel {

// Turns the text of a setting into an absolute path or a message that says why not. It works on
// the text alone and does not ask whether the folder exists.
DataFolderSetting ResolveDataFolder(const std::string& setting, const std::string& home,
                                    const std::string& settingsFile) {
    auto refuse = [&](const Message& why) {
        return DataFolderSetting{
            {},
            Say(OSTREL_TEXT("ostrel::core",
                            "The setting Data/Folder in %1 must name the data folder by its full "
                            "path, or by one beginning with ~/; %2.\nPlease correct it and start "
                            "Ostrel again."),
                {settingsFile, why})};
    };
    if (setting.empty())
        return refuse(Say(OSTREL_TEXT("ostrel::core", "it is empty")));
    std::string path = setting;
    // "~name/x" is not expanded and is refused below as relative.
    if (path == "~" || path.rfind("~/", 0) == 0) {
        if (home.empty() || home.front() != '/')
            return refuse(Say(OSTREL_TEXT("ostrel::core", "the home folder is not known")));
        // Dropping only the "~" keeps the slash: "~/data" becomes "/home/user/data".
        path = home + path.substr(1);
    }
    if (path.front() != '/')
        return refuse(Say(OSTREL_TEXT("ostrel::core", "it is \"%1\""), {setting}));
    // Normalised as text, without following links: "/data/x/../y" becomes "/data/y".
    return {std::filesystem::path(path).lexically_normal(), std::nullopt};
}

} // namespace ostrel
