#include "removal.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <ostream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace remover {

namespace {

using Identity = std::pair<dev_t, ino_t>;

Identity identityOf(const struct stat& st) {
    return {st.st_dev, st.st_ino};
}

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string stripQuotes(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// The value of `key` in `section` of a simple INI-style file, "" when absent.
std::string iniValue(const std::string& file, const std::string& section, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            current = line;
            continue;
        }
        if ((section.empty() || current == section) && line.rfind(key + "=", 0) == 0)
            return stripQuotes(line.substr(key.size() + 1));
    }
    return {};
}

std::vector<std::string> splitPath(const std::string& relative) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = relative.find('/', start);
        parts.push_back(relative.substr(start, slash - start));
        if (slash == std::string::npos)
            return parts;
        start = slash + 1;
    }
}

struct Line {
    std::string text;
    std::vector<std::string> parts; // below the installation folder
};

struct Place {
    enum Kind { Gone, Refused, Found } kind = Gone;
    Fd folder; // the folder holding the entry
    struct stat st {};
};

class Remover {
public:
    Remover(const std::vector<std::string>& userFolders, std::ostream& problems) : m_problems(problems) {
        for (const std::string& folder : userFolders) {
            struct stat st {};
            if (!folder.empty() && ::stat(folder.c_str(), &st) == 0)
                m_userFolders.insert(identityOf(st));
        }
    }

    int run(const std::string& logArgument) {
        std::string logPath = logArgument;
        if (logPath.empty())
            return fail("no log given");
        if (logPath.front() != '/') {
            char cwd[4096];
            if (::getcwd(cwd, sizeof cwd) == nullptr)
                return fail("cannot tell the current folder");
            logPath = std::string(cwd) + "/" + logPath;
        }
        struct stat logStat {};
        if (::lstat(logPath.c_str(), &logStat) != 0 || !S_ISREG(logStat.st_mode))
            return fail("cannot read the log " + logPath);
        std::vector<std::string> texts = readLines(logPath);

        // The log names itself: that line tells which installation folder it was written for.
        const std::string tail = LogInPrefix;
        std::string prefix;
        bool found = false;
        for (const std::string& text : texts) {
            struct stat st {};
            if (text.size() >= tail.size() && text.front() == '/' &&
                text.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
                ::stat(text.c_str(), &st) == 0 && identityOf(st) == identityOf(logStat)) {
                prefix = text.substr(0, text.size() - tail.size());
                found = true;
                break;
            }
        }
        if (!found)
            return fail("the log " + logPath + " does not list itself; nothing was removed");
        m_prefixFd = Fd(::open(prefix.empty() ? "/" : prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (m_prefixFd.get() < 0)
            return fail("cannot open the installation folder " + prefix);

        // The log must be reachable from that folder without symbolic links.
        Line self{prefix + tail, splitPath(tail.substr(1))};
        Place logPlace = locate(self);
        if (logPlace.kind != Place::Found || identityOf(logPlace.st) != identityOf(logStat))
            return fail("the log " + logPath + " is not inside the folder it names; nothing was removed");

        std::vector<Line> lines;
        std::set<std::string> seen;
        for (const std::string& text : texts) {
            if (text.empty() || !seen.insert(text).second)
                continue;
            if (text.size() <= prefix.size() + 1 || text.compare(0, prefix.size() + 1, prefix + "/") != 0) {
                skip(text, "outside the installation folder " + (prefix.empty() ? "/" : prefix));
                continue;
            }
            Line line{text, splitPath(text.substr(prefix.size() + 1))};
            bool plain = std::none_of(line.parts.begin(), line.parts.end(), [](const std::string& p) {
                return p.empty() || p == "." || p == "..";
            });
            if (!plain) {
                skip(text, "not a plain path (an empty, \".\" or \"..\" part)");
                continue;
            }
            lines.push_back(std::move(line));
        }

        // Files and links first, so that the folders are empty when their turn comes.
        std::vector<Line> folders;
        for (const Line& line : lines) {
            Place place = locate(line);
            if (place.kind != Place::Found)
                continue;
            if (identityOf(place.st) == identityOf(logStat))
                continue;
            if (S_ISDIR(place.st.st_mode)) {
                folders.push_back(line);
                continue;
            }
            if (::unlinkat(place.folder.get(), line.parts.back().c_str(), 0) != 0 && errno != ENOENT)
                skip(line.text, std::strerror(errno));
        }
        // The log goes last of the files: until then a second run can finish what this one began.
        Place last = locate(self);
        if (last.kind == Place::Found && ::unlinkat(last.folder.get(), self.parts.back().c_str(), 0) != 0)
            skip(self.text, std::strerror(errno));
        std::stable_sort(folders.begin(), folders.end(),
                         [](const Line& a, const Line& b) { return a.parts.size() > b.parts.size(); });
        for (const Line& line : folders) {
            Place place = locate(line);
            if (place.kind != Place::Found || !S_ISDIR(place.st.st_mode))
                continue;
            // A folder that still holds something that is not ours stays.
            if (::unlinkat(place.folder.get(), line.parts.back().c_str(), AT_REMOVEDIR) != 0 &&
                errno != ENOENT && errno != ENOTEMPTY && errno != EEXIST)
                skip(line.text, std::strerror(errno));
        }
        return m_skipped;
    }

private:
    static std::vector<std::string> readLines(const std::string& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    bool isUsers(int fd) const {
        struct stat st {};
        return ::fstat(fd, &st) == 0 && m_userFolders.count(identityOf(st)) > 0;
    }

    // Walks down from the installation folder one part at a time, never through a symbolic link, and
    // reports what the last part is. Reported lines that are refused count as skipped.
    Place locate(const Line& line) {
        Place place;
        Fd folder(::dup(m_prefixFd.get()));
        for (std::size_t i = 0; i + 1 < line.parts.size(); ++i) {
            if (isUsers(folder.get()))
                return refuse(line, "inside the user's own files");
            Fd next(::openat(folder.get(), line.parts[i].c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (next.get() < 0) {
                if (errno == ENOENT)
                    return place;
                if (errno == ELOOP || errno == ENOTDIR)
                    return refuse(line, "leads through a symbolic link or a file");
                return refuse(line, std::strerror(errno));
            }
            folder = std::move(next);
        }
        if (isUsers(folder.get()))
            return refuse(line, "inside the user's own files");
        if (::fstatat(folder.get(), line.parts.back().c_str(), &place.st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                return place;
            return refuse(line, std::strerror(errno));
        }
        if (m_userFolders.count(identityOf(place.st)) > 0)
            return refuse(line, "one of the user's own folders");
        place.kind = Place::Found;
        place.folder = std::move(folder);
        return place;
    }

    Place refuse(const Line& line, const std::string& reason) {
        if (m_refused.insert(line.text).second)
            skip(line.text, reason);
        Place place;
        place.kind = Place::Refused;
        return place;
    }

    void skip(const std::string& line, const std::string& reason) {
        ++m_skipped;
        m_problems << "ST6UNST: skipped \"" << line << "\": " << reason << "\n";
    }

    int fail(const std::string& message) {
        m_problems << "ST6UNST: " << message << "\n";
        return ++m_skipped;
    }

    std::ostream& m_problems;
    std::set<Identity> m_userFolders;
    std::set<std::string> m_refused;
    Fd m_prefixFd;
    int m_skipped = 0;
};

} // namespace

std::vector<std::string> UserFolders(const std::function<const char*(const char*)>& environment) {
    auto variable = [&](const char* name) {
        const char* value = environment(name);
        return value == nullptr ? std::string() : std::string(value);
    };
    std::string home = variable("HOME");
    auto base = [&](const char* name, const char* fallback) {
        std::string value = variable(name);
        if (!value.empty() && value.front() == '/')
            return value;
        return home.empty() ? std::string() : home + fallback;
    };
    std::string dataHome = base("XDG_DATA_HOME", "/.local/share");
    std::string configHome = base("XDG_CONFIG_HOME", "/.config");

    std::vector<std::string> folders;
    if (!dataHome.empty())
        folders.push_back(dataHome + "/Ostrel");
    if (!configHome.empty()) {
        folders.push_back(configHome + "/Ostrel");
        folders.push_back(configHome + "/autostart");
        std::string dataFolder = iniValue(configHome + "/Ostrel/Ostrel.conf", "[Data]", "Folder");
        if (!dataFolder.empty())
            folders.push_back(dataFolder);
    }
    std::string desktop =
        configHome.empty() ? std::string() : iniValue(configHome + "/user-dirs.dirs", "", "XDG_DESKTOP_DIR");
    if (desktop.rfind("$HOME", 0) == 0)
        desktop = home + desktop.substr(5);
    if (desktop.empty() && !home.empty())
        desktop = home + "/Desktop";
    if (!desktop.empty())
        folders.push_back(desktop);
    return folders;
}

int RemoveInstallation(const std::string& logPath, const std::vector<std::string>& userFolders,
                       std::ostream& problems) {
    return Remover(userFolders, problems).run(logPath);
}

} // namespace remover
