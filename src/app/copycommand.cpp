// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copycommand.hpp"

#include "shell/qtseams.hpp"
#include "store/copystore.hpp"

#include <iostream>
#include <unistd.h>

namespace ostrel {

namespace {

const char* const Usage = "usage: ostrel --copy-to CONNECTION\n"
                          "       ostrel --copy-from CONNECTION FILE\n";

} // namespace

bool IsCopyCommand(const std::vector<std::string>& arguments) {
    return !arguments.empty() && (arguments[0] == "--copy-to" || arguments[0] == "--copy-from");
}

int RunCopyCommand(const std::vector<std::string>& arguments, const QString& settingsFile, std::ostream& out,
                   std::ostream& err) {
    // A line that counts up only for a person watching; a pipe or a log gets the result alone.
    const bool terminal = &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    return RunCopyCommand(arguments, settingsFile, out, err, terminal ? &err : nullptr);
}

int RunCopyCommand(const std::vector<std::string>& arguments, const QString& settingsFile, std::ostream& out,
                   std::ostream& err, std::ostream* progress) {
    const bool toServer = !arguments.empty() && arguments[0] == "--copy-to";
    if (arguments.size() != (toServer ? 2U : 3U) || arguments[1].empty()) {
        err << Usage;
        return 1;
    }
    const Settings settings = LoadSettings(settingsFile);
    bool shown = false;
    CopyProgressFn tell;
    if (progress != nullptr)
        tell = [&](const CopyProgress& at) {
            // One line, written over in place.
            *progress << "\r\x1b[KCopying table " << at.table << " of " << at.tables << ": " << at.rows
                      << " rows" << std::flush;
            shown = true;
        };
    auto endLine = [&] {
        if (shown)
            *progress << "\r\x1b[K" << std::flush;
    };
    try {
        CopyCount count;
        if (toServer) {
            if (settings.folderProblem) {
                err << *settings.folderProblem << "\n";
                return 1;
            }
            count = CopyPlan(StoreLocation::File(settings.dataFolder / "kelvane.mdb"),
                             StoreLocation::Server(arguments[1]), settings.databasePassword, tell);
        } else {
            count = CopyPlan(StoreLocation::Server(arguments[1]), StoreLocation::File(arguments[2]),
                             settings.databasePassword, tell);
        }
        endLine();
        out << "Copied " << count.rows << " rows in " << count.tables << " tables to " << count.target
            << ".\n";
        return 0;
    } catch (const std::exception& error) {
        endLine();
        err << error.what() << "\n";
        return 1;
    }
}

} // namespace ostrel
