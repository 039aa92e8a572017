// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.hpp"
#include "store/notice.hpp"

#include <filesystem>
#include <functional>
#include <optional>

namespace ostrel {

// The one way of the PRINT buttons. Writes a report page into the folder of the database (`write` is handed
// that folder and answers a notice when the page could not be written), with
// the wait pointer up meanwhile, then opens the page through the launcher.
// A page that was not written is told and not opened; one that nothing could
// open is told with where it lies. `tell` shows a notice (the screen may move
// the focus as well).
void PrintAndOpen(Services& services,
                  const std::function<std::optional<Notice>(const std::filesystem::path& folder)>& write,
                  const std::function<void(const Notice&)>& tell);

// The same, each notice shown by the services' prompt.
void PrintAndOpen(Services& services,
                  const std::function<std::optional<Notice>(const std::filesystem::path& folder)>& write);

} // namespace ostrel
