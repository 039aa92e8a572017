// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/qtprint.hpp"

#include "schedules/reports.hpp"
#include "shell/qtwaitcursor.hpp"

namespace ostrel {

// Runs one print job: the page is written into the database's folder, then handed to the launcher.
// A notice from `write` ends the job before anything is opened. The shorter overload only supplies
// the services' prompt as `tell`.
void PrintAndOpen(Services& services,
                  const std::function<std::optional<Notice>(const std::filesystem::path& folder)>& write,
                  const std::function<void(const Notice&)>& tell) {
    const std::filesystem::path folder = services.session.file().parent_path();
    std::optional<Notice> notice;
    {
        // Down again before any message, whatever way the write ends.
        WaitCursor wait;
        notice = write(folder);
    }
    if (notice) {
        tell(*notice);
        return;
    }
    // The path is put together from ReportFileName, so `write` must have stored its page under
    // that same name.
    const std::filesystem::path page = folder / ReportFileName;
    if (!services.launcher.openFile(page))
        tell(ReportNotOpened(page));
}

void PrintAndOpen(Services& services,
                  const std::function<std::optional<Notice>(const std::filesystem::path& folder)>& write) {
    PrintAndOpen(services, write, [&services](const Notice& notice) { services.prompt.show(notice); });
}

} // namespace ostrel
