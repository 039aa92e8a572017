// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/module.hpp"

#include <dlfcn.h>
#include <system_error>
#include <utility>

#ifndef OSTREL_MODULE_DIR
#error "OSTREL_MODULE_DIR names the folder modules are installed into"
#endif

namespace ostrel {

namespace {

// dlerror() clears the error it reports, so it is called once and its result kept; it may be null,
// which a std::string cannot be built from.
std::string lastLoadError() {
    const char* text = dlerror();
    return text != nullptr ? text : "unknown error";
}

} // namespace

std::vector<std::filesystem::path> ModuleCandidates(const std::string& name) {
    const std::string file = name + ".so";
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    // The link leads to the running program's own file, whatever the working folder is. If it
    // cannot be read, only the configured folder remains.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        candidates.push_back(program.parent_path() / "modules" / file);
    const std::filesystem::path installed = std::filesystem::path(OSTREL_MODULE_DIR) / file;
    // A program installed where the build was configured to go gives the same path twice; it is
    // listed once, so the error text does not repeat it.
    if (candidates.empty() || candidates.front() != installed)
        candidates.push_back(installed);
    return candidates;
}

LoadedModule::LoadedModule(const std::string& name) {
    std::string looked;
    for (const std::filesystem::path& candidate : ModuleCandidates(name)) {
        std::error_code error;
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        // The first file found settles the search: if it fails to load, the ModuleError goes to
        // the caller and later candidates are not tried.
        if (std::filesystem::is_regular_file(candidate, error)) {
            open(candidate, name);
            return;
        }
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw ModuleError("Ostrel's module " + name + " is missing: it was looked for as " + looked +
                      ". Install Ostrel again.");
}

LoadedModule LoadedModule::FromFile(const std::filesystem::path& file) {
    LoadedModule module;
    module.open(file, file.stem().string());
    return module;
}

void LoadedModule::open(const std::filesystem::path& file, const std::string& name) {
    // All at once, so that a module that does not fit fails here and not
    // halfway through its work; its own libraries stay out of the program's
    // namespace, and its code stays (see the header).
    m_handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (m_handle == nullptr)
        throw ModuleError("Ostrel's module " + name + " (" + file.string() +
                          ") cannot be loaded: " + lastLoadError());
    // Set only after a successful load, so a file name always comes with a handle that was opened.
    m_file = file;
}

LoadedModule::~LoadedModule() {
    if (m_handle != nullptr)
        dlclose(m_handle);
}

// The handle is taken out of the other object, whose destructor then finds null and closes
// nothing; each handle is thus closed once.
LoadedModule::LoadedModule(LoadedModule&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_file(std::move(other.m_file)) {}

LoadedModule& LoadedModule::operator=(LoadedModule&& other) noexcept {
    // Without this test, moving an object onto itself would close the handle and then keep it.
    if (this != &other) {
        if (m_handle != nullptr)
            dlclose(m_handle);
        m_handle = std::exchange(other.m_handle, nullptr);
        m_file = std::move(other.m_file);
    }
    return *this;
}

void* LoadedModule::address(const char* symbol) const {
    // A moved-from object has no handle. On Linux dlsym() takes null as a search through the whole
    // program, which could find a symbol of the same name elsewhere.
    if (m_handle == nullptr)
        throw ModuleError(std::string("no module is loaded to look up ") + symbol + " in");
    // Clears any earlier error, so that the text read after a failed lookup belongs to this
    // symbol.
    dlerror();
    void* found = dlsym(m_handle, symbol);
    if (found == nullptr)
        throw ModuleError("Ostrel's module " + m_file.string() + " does not export " + symbol + ": " +
                          lastLoadError() +
                          ". It belongs to another version of Ostrel; install Ostrel again.");
    return found;
}

} // namespace ostrel
