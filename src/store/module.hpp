// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Parts of Ostrel that need large libraries (the server store's libpq, which
// brings OpenSSL, Kerberos and LDAP along) are built as modules and loaded
// the first time they are needed, so that a start that never needs them
// never loads or relocates those libraries.
//
// A module is built with ostrel_add_module() (CMakeLists.txt) as
// modules/<name>.so beside the programs of the build tree and installed into
// the program folder's modules/. It exports plain C functions; whatever it
// uses of the core (DbError, the schema) it takes from the program that loads
// it, which exports the core's symbols for that, so that an exception thrown
// in a module is the same type as the core's and is caught as such.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrel {

// A module that is missing or does not fit this program.
class ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the module `name` is looked for, in order: the folder modules/ beside
// the running program (the build tree, and an installed program wherever it
// was installed), then the folder the build was configured to install into.
std::vector<std::filesystem::path> ModuleCandidates(const std::string& name);

// One loaded module. Its code stays mapped after the last handle is closed:
// objects it made (an engine, an exception on its way up) may outlive the
// handle, and their virtual functions live in the module.
class LoadedModule {
public:
    // Loads the first of ModuleCandidates(name) that exists, resolving all
    // its symbols at once; ModuleError names every place looked at, or says
    // why the file found would not load.
    explicit LoadedModule(const std::string& name);
    // Loads exactly this file.
    static LoadedModule FromFile(const std::filesystem::path& file);
    ~LoadedModule();
    LoadedModule(LoadedModule&& other) noexcept;
    LoadedModule& operator=(LoadedModule&& other) noexcept;
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    const std::filesystem::path& file() const { return m_file; }

    // The exported function `symbol`, of the type the caller names; ModuleError
    // when the module does not export it.
    template <class Function> Function* function(const char* symbol) const {
        return reinterpret_cast<Function*>(address(symbol));
    }

private:
    LoadedModule() = default;
    void* address(const char* symbol) const;
    void open(const std::filesystem::path& file, const std::string& name);

    void* m_handle = nullptr;
    std::filesystem::path m_file;
};

} // namespace ostrel
