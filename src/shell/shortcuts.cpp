#include "shell/shortcuts.hpp"

#include "store/database.hpp"

#include <fstream>
#include <stdexcept>

namespace ostrel {

namespace {

// Quotes a path for the Exec key of a desktop entry.
std::string execArgument(const std::string& path) {
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // The desktop entry format escapes backslashes once more in string values.
    std::string escaped;
    for (char c : quoted) {
        if (c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

std::filesystem::path ShortcutPath(const DesktopPaths& paths, int folder) {
    const std::filesystem::path& base =
        folder == StartupShortcutFolder ? paths.autostartFolder : paths.desktopFolder;
    return base / "Ostrel.desktop";
}

bool FileExist(const std::filesystem::path& file) {
    std::ifstream in(file);
    return in.good();
}

std::string DesktopEntryText(const std::filesystem::path& program) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Ostrel\n"
           "Comment=Plan projects, time frames and reminders\n"
           "Exec=" +
           execArgument(program.string()) +
           "\n"
           "Icon=ostrel\n"
           "Terminal=false\n"
           "Categories=Office;ProjectManagement;\n";
}

void CreateShortcut(const DesktopPaths& paths, int folder) {
    std::filesystem::path file = ShortcutPath(paths, folder);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << DesktopEntryText(paths.programFile);
    out.close();
    if (!out)
        throw std::runtime_error("cannot write the shortcut " + file.string());
    // Desktops start only entries marked executable from the desktop folder.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
}

void RemoveShortcut(const DesktopPaths& paths, int folder) {
    std::filesystem::path file = ShortcutPath(paths, folder);
    if (FileExist(file))
        std::filesystem::remove(file);
}

bool MakeFirstRunShortcuts(Database& db, const DesktopPaths& paths) {
    Transaction tx = db.transaction();
    if (db.queryInt("SELECT COUNT(*) FROM SC").value_or(0) > 0)
        return false;
    db.run("INSERT INTO SC (scno, scflag) VALUES (?, ?)", 1, 1);
    CreateShortcut(paths, DesktopShortcutFolder);
    CreateShortcut(paths, StartupShortcutFolder);
    tx.commit();
    return true;
}

} // namespace ostrel
