// SPDX-License-Identifier: GPL-3.0-or-later
#include "removal.hpp"

#include <cstdlib>
#include <iostream>
#include <string>

// ST6UNST.EXE -n LOG: removes an installation of Ostrel by its install log. Silent on success; what it
// could not or would not remove goes to standard error.
int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "-n") {
        std::cerr << "usage: ST6UNST.EXE -n LOG\n";
        return 2;
    }
    std::vector<std::string> userFolders =
        remover::UserFolders([](const char* name) { return std::getenv(name); });
    return remover::RemoveInstallation(argv[2], userFolders, std::cerr) == 0 ? 0 : 1;
}
