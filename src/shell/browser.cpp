// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/browser.hpp"

#include <algorithm>
#include <cctype>

namespace ostrel {

bool IsWebAddress(const std::string& address) {
    // Only this copy is lowered; the launcher gets the address as written.
    std::string lower = address;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string scheme : {"http://", "https://"}) {
        if (lower.rfind(scheme, 0) == 0 && lower.size() > scheme.size())
            return std::none_of(address.begin(), address.end(),
                                [](unsigned char c) { return std::iscntrl(c) || std::isspace(c); });
    }
    return false;
}

bool OpenInBrowser(Launcher& launcher, const std::string& address) {
    return IsWebAddress(address) && launcher.openUrl(address);
}

} // namespace ostrel
