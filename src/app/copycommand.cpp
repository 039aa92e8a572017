// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copycommand.hpp"

#include "shell/qtlanguage.hpp"
#include "shell/qtseams.hpp"
#include "shell/qttext.hpp"
#include "store/copystore.hpp"

#include <QCoreApplication>

#include <iostream>
#include <unistd.h>

namespace ostrel {

namespace {

// Copies a plan between the data folder's file and a server, in either direction, and reports the
// outcome as text and an exit status. The shorter RunCopyCommand only decides whether a progress
// line may be shown; the longer one checks the arguments, loads the settings, copies and reports.
// Texts are translated at the moment they are written, so the language must be set up before the
// call. Success goes to `out` with 0, every reported problem to `err` with 1.
const char* const Usage =
    QT_TRANSLATE_NOOP("ostrel::commandline", "usage: ostrel --copy-to CONNECTION\n"
                                             "       ostrel --copy-from CONNECTION FILE\n");

std::string text(const char* source) {
    return toStd(QCoreApplication::translate("ostrel::commandline", source));
}

} // namespace

// ParseCommandLine asks this about a line its parser could not read. A lone "--copy-to" therefore
// gets the copy's usage and status 1, not the general refusal with 2.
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
    // The count is tested first, so arguments[1] is read only when it exists. An empty connection
    // text is refused like a missing one.
    if (arguments.size() != (toServer ? 2U : 3U) || arguments[1].empty()) {
        err << text(Usage);
        return 1;
    }
    const Settings settings = LoadSettings(settingsFile);
    bool shown = false;
    // Stays unassigned when there is no progress stream. The lambda captures local variables by
    // reference, so it must not be kept beyond this call.
    CopyProgressFn tell;
    if (progress != nullptr)
        tell = [&](const CopyProgress& at) {
            // One line, written over in place.
            *progress << "\r\x1b[K"
                      << FillIn(
                             QCoreApplication::translate("ostrel::commandline",
                                                         "Copying table %1 of %2: %3 rows"),
                             {std::to_string(at.table), std::to_string(at.tables), std::to_string(at.rows)})
                      << std::flush;
            shown = true;
        };
    auto endLine = [&] {
        if (shown)
            *progress << "\r\x1b[K" << std::flush;
    };
    try {
        CopyCount count;
        if (toServer) {
            // Only this direction reads the data folder, so a problem with the folder does not
            // stop --copy-from.
            if (settings.folderProblem) {
                err << toStd(Translated(*settings.folderProblem)) << "\n";
                return 1;
            }
            count = CopyPlan(StoreLocation::File(settings.dataFolder / "kelvane.mdb"),
                             StoreLocation::Server(arguments[1]), settings.databasePassword, tell);
        } else {
            count = CopyPlan(StoreLocation::Server(arguments[1]), StoreLocation::File(arguments[2]),
                             settings.databasePassword, tell);
        }
        endLine();
        out << FillIn(
                   QCoreApplication::translate("ostrel::commandline", "Copied %1 rows in %2 tables to %3."),
                   {std::to_string(count.rows), std::to_string(count.tables), count.target})
            << "\n";
        return 0;
    } catch (const std::exception& error) {
        // The copy can fail with a progress line still on screen; wiping it first lets the message
        // start on an empty line.
        endLine();
        err << toStd(Translated(MessageOf(error))) << "\n";
        return 1;
    }
}

} // namespace ostrel
