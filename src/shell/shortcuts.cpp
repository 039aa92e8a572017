// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shortcuts.hpp"

#include "store/database.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace ostrel {

namespace {

// Quotes a path for the Exec key of a desktop entry.
std::string execArgument(const std::string& path) {
    // Two passes, in this order: the first quotes the argument by the rules of Exec, the second
    // escapes the result as a string value. So /a$b becomes "/a\$b" and then "/a\\$b".
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        // A single % starts a field code in Exec, such as %f, so a literal one is doubled.
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // The desktop entry format escapes backslashes once more in string values.
    std::string escaped;
    // Runs over the quoted text, so the backslashes added above are doubled too: one backslash in
    // the path ends up as four.
    for (char c : quoted) {
        if (c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

Notice shortcutNotice(bool making, const std::filesystem::path& file, const std::string& reason) {
    return Tell(Say(making ? OSTREL_TEXT("ostrel::core", "Ostrel cannot make the shortcut %1: %2.")
                           : OSTREL_TEXT("ostrel::core", "Ostrel cannot remove the shortcut %1: %2."),
                    {file.string(), reason}),
                PromptIcon::Warning);
}

} // namespace

std::filesystem::path ShortcutPath(const DesktopPaths& paths, int folder) {
    // Every number other than StartupShortcutFolder gives the desktop folder; there is no check
    // for an unknown one.
    const std::filesystem::path& base =
        folder == StartupShortcutFolder ? paths.autostartFolder : paths.desktopFolder;
    return base / "Ostrel.desktop";
}

bool FileExist(const std::filesystem::path& file) {
    // Opening is the test, so a file that exists but may not be read counts as absent.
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

std::optional<Notice> CreateShortcut(const DesktopPaths& paths, int folder) {
    const std::filesystem::path file = ShortcutPath(paths, folder);
    std::error_code error;
    // A folder that is there already is no error; a missing one is made with its parents, since
    // opening the stream below makes no folders.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return shortcutNotice(true, file, error.message());
    std::ofstream out(file, std::ios::trunc);
    if (!out)
        return shortcutNotice(true, file, std::strerror(errno));
    out << DesktopEntryText(paths.programFile);
    // The text may still sit in the stream's buffer until the close, so a full disk can show only
    // here. The check after it covers both the writing and the flushing.
    out.close();
    if (!out)
        return shortcutNotice(true, file, std::strerror(errno));
    // Desktops start only entries marked executable from the desktop folder.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, error);
    // The entry is written by now and stays in place even when this step fails and a notice is
    // returned.
    if (error)
        return shortcutNotice(true, file, error.message());
    return std::nullopt;
}

std::optional<Notice> RemoveShortcut(const DesktopPaths& paths, int folder) {
    const std::filesystem::path file = ShortcutPath(paths, folder);
    std::error_code error;
    std::filesystem::remove(file, error); // a missing file is no error
    if (error)
        return shortcutNotice(false, file, error.message());
    return std::nullopt;
}

std::optional<Notice> MakeFirstRunShortcuts(Database& db, const DesktopPaths& paths) {
    {
        // The count and the insert share one transaction, and its block ends before any file is
        // touched. The row is thus committed first: if the program stops between the two, the next
        // start finds the row and does not try the shortcuts again.
        Transaction tx = db.transaction();
        // A count that yields no value is taken as 0, that is, as a first run.
        if (db.queryInt("SELECT COUNT(*) FROM SC").value_or(0) > 0)
            return std::nullopt;
        db.run("INSERT INTO SC (scno, scflag) VALUES (?, ?)", 1, 1);
        tx.commit();
    }
    // Failures are gathered rather than returned at once, so a desktop shortcut that cannot be
    // made does not keep the autostart one from being tried.
    std::optional<Notice> failures;
    for (int folder : {DesktopShortcutFolder, StartupShortcutFolder})
        AppendNotice(failures, CreateShortcut(paths, folder));
    return failures;
}

} // namespace ostrel
