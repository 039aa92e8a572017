// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// What the user home lists: projects (with dates and tasks) or activities.
enum class EntryKind { Project, Activity };

// The letter the session value SelKind and a frame owner carry for the kind.
constexpr char KindLetter(EntryKind kind) {
    return kind == EntryKind::Project ? 'P' : 'A';
}

// The kind a SelKind text ("P" or "A") names; nothing for any other text.
constexpr std::optional<EntryKind> KindFromSelKind(std::string_view selKind) {
    if (selKind == "P")
        return EntryKind::Project;
    if (selKind == "A")
        return EntryKind::Activity;
    return std::nullopt;
}

} // namespace ostrel
