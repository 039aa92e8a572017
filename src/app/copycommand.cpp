// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copycommand.hpp"

#include "shell/qtseams.hpp"
#include "store/copystore.hpp"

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
    const bool toServer = !arguments.empty() && arguments[0] == "--copy-to";
    if (arguments.size() != (toServer ? 2U : 3U) || arguments[1].empty()) {
        err << Usage;
        return 1;
    }
    const Settings settings = LoadSettings(settingsFile);
    try {
        CopyCount count;
        if (toServer) {
            if (settings.folderProblem) {
                err << *settings.folderProblem << "\n";
                return 1;
            }
            count = CopyPlan(StoreLocation::File(settings.dataFolder / "kelvane.mdb"),
                             StoreLocation::Server(arguments[1]), settings.databasePassword);
        } else {
            count = CopyPlan(StoreLocation::Server(arguments[1]), StoreLocation::File(arguments[2]),
                             settings.databasePassword);
        }
        out << "Copied " << count.rows << " rows in " << count.tables << " tables to " << count.target
            << ".\n";
        return 0;
    } catch (const std::exception& error) {
        err << error.what() << "\n";
        return 1;
    }
}

} // namespace ostrel
