// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.hpp"

// Removes an installation of Ostrel: starts the remover on the log that the installation left in this
// program's folder and ends without waiting for it. Every failure ends the program silently.
int main() {
    // On Linux the remover's folder, which stands for the system folder, is this program's own
    // folder: both live in <prefix>/lib/ostrel.
    std::string programFolder = uninstall::OwnFolder();
    if (programFolder.empty())
        return 0;
    const std::string& systemFolder = programFolder;
    std::vector<std::string> argv = uninstall::SplitCommand(
        uninstall::RemoverCommand(systemFolder, programFolder), uninstall::IsProgramFile);
    if (argv.empty() || !uninstall::IsProgramFile(argv[0]))
        return 0;
    uninstall::StartDetached(argv);
    return 0;
}
