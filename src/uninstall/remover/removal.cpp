// SPDX-License-Identifier: GPL-3.0-or-later
#include "removal.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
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

// Reads a file line by line through a fixed buffer. A line longer than any path is reported as such
// and only its beginning kept, so neither a huge log nor one endless line takes much memory.
class LineReader {
public:
    enum Result { Line, TooLong, End, Failed };

    explicit LineReader(int fd) : m_fd(fd) {}

    Result next(std::string& line) {
        line.clear();
        bool tooLong = false;
        bool any = false;
        while (true) {
            if (m_at == m_size) {
                ssize_t got = ::read(m_fd, m_buffer, sizeof m_buffer);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    return Failed;
                if (got == 0) {
                    if (!any)
                        return End;
                    break;
                }
                m_at = 0;
                m_size = static_cast<std::size_t>(got);
            }
            any = true;
            const char* begin = m_buffer + m_at;
            const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', m_size - m_at));
            std::size_t length =
                newline != nullptr ? static_cast<std::size_t>(newline - begin) : m_size - m_at;
            std::size_t room = MaxLine - line.size();
            line.append(begin, std::min(length, room));
            tooLong = tooLong || length > room;
            m_at += length + (newline != nullptr ? 1 : 0);
            if (newline != nullptr)
                break;
        }
        if (tooLong)
            return TooLong;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return Line;
    }

private:
    static constexpr std::size_t MaxLine = PATH_MAX;
    int m_fd;
    char m_buffer[65536];
    std::size_t m_at = 0;
    std::size_t m_size = 0;
};

// The log writes a backslash, a line end and a carriage return in a path as \\, \n and \r, so that
// every path is one line. False for any other escape.
bool unescapeLine(std::string& text) {
    if (text.find('\\') == std::string::npos)
        return true;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        const char next = ++i < text.size() ? text[i] : '\0';
        if (next == '\\')
            plain += '\\';
        else if (next == 'n')
            plain += '\n';
        else if (next == 'r')
            plain += '\r';
        else
            return false;
    }
    text = std::move(plain);
    return true;
}

// A log line below the installation folder, split into its parts. The parts are kept between lines
// so that reading the next one allocates nothing new.
struct Line {
    std::string text;
    std::vector<std::string> parts;
    std::size_t count = 0; // parts in use

    void set(const std::string& path, std::size_t below) {
        text = path;
        count = 0;
        std::size_t start = below;
        while (true) {
            std::size_t slash = path.find('/', start);
            std::size_t end = slash == std::string::npos ? path.size() : slash;
            if (count == parts.size())
                parts.emplace_back();
            parts[count++].assign(path, start, end - start);
            if (slash == std::string::npos)
                return;
            start = slash + 1;
        }
    }
    const std::string& last() const { return parts[count - 1]; }
    bool plain() const {
        return std::none_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(count),
                            [](const std::string& p) { return p.empty() || p == "." || p == ".."; });
    }
};

struct Place {
    enum Kind { Gone, Refused, Found } kind = Gone;
    int folder = -1; // the folder holding the entry; valid until the next lookup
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
        Fd log(::open(logPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat logStat {};
        if (log.get() < 0 || ::fstat(log.get(), &logStat) != 0 || !S_ISREG(logStat.st_mode))
            return fail("cannot read the log " + logPath);
        m_log = identityOf(logStat);

        // The log's first line names the log itself: that tells which installation folder it was
        // written for before anything is removed, and the rest is read once, line by line.
        LineReader reader(log.get());
        std::string text;
        const std::string tail = LogInPrefix;
        struct stat st {};
        if (reader.next(text) != LineReader::Line || !unescapeLine(text) || text.size() < tail.size() ||
            text.front() != '/' || text.compare(text.size() - tail.size(), tail.size(), tail) != 0 ||
            ::stat(text.c_str(), &st) != 0 || identityOf(st) != m_log)
            return fail("the log " + logPath + " does not begin with its own path; nothing was removed");
        m_prefix = text.substr(0, text.size() - tail.size());
        m_prefixFd =
            Fd(::open(m_prefix.empty() ? "/" : m_prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (m_prefixFd.get() < 0)
            return fail("cannot open the installation folder " + m_prefix);

        // The log must be reachable from that folder without symbolic links.
        Line self;
        self.set(text, m_prefix.size() + 1);
        Place logPlace = locate(self);
        if (logPlace.kind != Place::Found || identityOf(logPlace.st) != m_log)
            return fail("the log " + logPath + " is not inside the folder it names; nothing was removed");

        // Files and links go at once; folders wait until the files in them are gone.
        std::vector<Line> folders;
        std::set<Identity> folderIds;
        bool prefixListed = false;
        Line line;
        while (true) {
            LineReader::Result result = reader.next(text);
            if (result == LineReader::End)
                break;
            if (result == LineReader::Failed)
                return fail("cannot read the rest of the log " + logPath + ": " + std::strerror(errno));
            if (result == LineReader::TooLong) {
                skip(text.substr(0, 60) + "...", "longer than any path");
                continue;
            }
            if (text.empty())
                continue;
            if (!unescapeLine(text)) {
                skip(text, "an escape other than \\\\, \\n or \\r");
                continue;
            }
            // The installation folder itself: the install made it, and it goes when it is empty.
            if (text == m_prefix) {
                prefixListed = true;
                continue;
            }
            if (text.size() <= m_prefix.size() + 1 || text.compare(0, m_prefix.size(), m_prefix) != 0 ||
                text[m_prefix.size()] != '/') {
                skip(text, "outside the installation folder " + (m_prefix.empty() ? "/" : m_prefix));
                continue;
            }
            line.set(text, m_prefix.size() + 1);
            if (!line.plain()) {
                skip(text, "not a plain path (an empty, \".\" or \"..\" part)");
                continue;
            }
            Place place = locate(line);
            if (place.kind != Place::Found || identityOf(place.st) == m_log)
                continue;
            if (S_ISDIR(place.st.st_mode)) {
                if (folderIds.insert(identityOf(place.st)).second)
                    folders.push_back(line);
                continue;
            }
            if (::unlinkat(place.folder, line.last().c_str(), 0) != 0 && errno != ENOENT)
                skip(text, std::strerror(errno));
        }
        // The log goes last of the files: until then a second run can finish what this one began.
        Place last = locate(self);
        if (last.kind == Place::Found && ::unlinkat(last.folder, self.last().c_str(), 0) != 0)
            skip(self.text, std::strerror(errno));
        std::stable_sort(folders.begin(), folders.end(),
                         [](const Line& a, const Line& b) { return a.count > b.count; });
        for (const Line& folder : folders) {
            Place place = locate(folder);
            if (place.kind != Place::Found || !S_ISDIR(place.st.st_mode))
                continue;
            // A folder that still holds something that is not ours stays.
            if (::unlinkat(place.folder, folder.last().c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT &&
                errno != ENOTEMPTY && errno != EEXIST)
                skip(folder.text, std::strerror(errno));
        }
        if (prefixListed)
            removePrefix();
        return m_skipped;
    }

private:
    bool isUsers(int fd) const {
        struct stat st {};
        return ::fstat(fd, &st) == 0 && m_userFolders.count(identityOf(st)) > 0;
    }

    // Walks down from the installation folder one part at a time, never through a symbolic link, and
    // reports what the last part is. Reported lines that are refused count as skipped. The folder of
    // the last walk is kept open: the log lists the files of one folder together.
    Place locate(const Line& line) {
        Place place;
        const std::size_t depth = line.count - 1;
        bool same = m_walked.get() >= 0 && m_walkedParts.size() == depth &&
                    std::equal(m_walkedParts.begin(), m_walkedParts.end(), line.parts.begin());
        if (!same) {
            m_walked = Fd();
            Fd folder(::dup(m_prefixFd.get()));
            for (std::size_t i = 0; i < depth; ++i) {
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
            m_walked = std::move(folder);
            m_walkedParts.assign(line.parts.begin(), line.parts.begin() + static_cast<std::ptrdiff_t>(depth));
        }
        if (::fstatat(m_walked.get(), line.last().c_str(), &place.st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                return place;
            return refuse(line, std::strerror(errno));
        }
        if (m_userFolders.count(identityOf(place.st)) > 0)
            return refuse(line, "one of the user's own folders");
        place.kind = Place::Found;
        place.folder = m_walked.get();
        return place;
    }

    // Takes the installation folder away when it is empty and still the folder the log was read for.
    void removePrefix() {
        std::size_t slash = m_prefix.rfind('/');
        if (slash == std::string::npos)
            return;
        std::string name = m_prefix.substr(slash + 1);
        if (name.empty() || name == "." || name == "..")
            return;
        Fd parent(
            ::open(slash == 0 ? "/" : m_prefix.substr(0, slash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat st {};
        struct stat own {};
        if (parent.get() < 0 || ::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            ::fstat(m_prefixFd.get(), &own) != 0 || identityOf(st) != identityOf(own) ||
            m_userFolders.count(identityOf(st)) > 0)
            return;
        if (::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT &&
            errno != ENOTEMPTY && errno != EEXIST)
            skip(m_prefix, std::strerror(errno));
    }

    Place refuse(const Line& line, const std::string& reason) {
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
    Identity m_log{};
    std::string m_prefix;
    Fd m_prefixFd;
    Fd m_walked; // the folder of the last walk, and its parts below the installation folder
    std::vector<std::string> m_walkedParts;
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
