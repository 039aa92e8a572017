// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.hpp"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace uninstall {

namespace {

// Encloses a path in double quotes; a quote or backslash inside it gets a backslash in front, so that
// splitting gives back exactly the path.
std::string quoted(const std::string& path) {
    std::string out = "\"";
    for (char c : path) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

std::string RemoverCommand(const std::string& systemFolder, const std::string& programFolder) {
    std::string remover = systemFolder + "/ST6UNST.EXE";
    // An unquoted program name ends before a quote: a name that holds one is quoted itself.
    if (remover.find('"') != std::string::npos)
        remover = quoted(remover);
    return remover + " -n " + quoted(programFolder + "/ST6UNST.LOG");
}

namespace {

// Reads the arguments after the program: blanks separate them, quotes group, and inside quotes a
// backslash makes the quote or backslash after it plain text.
void splitArguments(const std::string& text, std::size_t from, std::vector<std::string>& out) {
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (quoted && c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            current += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument)
                out.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        out.push_back(current);
}

} // namespace

std::vector<std::string> SplitCommand(const std::string& command,
                                      const std::function<bool(const std::string&)>& isProgram) {
    std::vector<std::string> out;
    std::size_t start = command.find_first_not_of(" \t");
    if (start == std::string::npos)
        return out;
    if (command[start] == '"') {
        splitArguments(command, start, out);
        return out;
    }
    // The program name ends at a blank, before any quote; try the longest candidate first.
    std::size_t quote = command.find('"', start);
    std::size_t limit = quote == std::string::npos ? command.size() : quote;
    std::vector<std::size_t> ends;
    for (std::size_t i = start; i < limit; ++i) {
        if ((command[i] == ' ' || command[i] == '\t') && command[i - 1] != ' ' && command[i - 1] != '\t')
            ends.push_back(i);
    }
    if (limit == command.size())
        ends.push_back(limit);
    std::size_t end = ends.empty() ? limit : ends.front();
    for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
        if (isProgram(command.substr(start, *it - start))) {
            end = *it;
            break;
        }
    }
    out.push_back(command.substr(start, end - start));
    splitArguments(command, end, out);
    return out;
}

bool IsProgramFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string OwnFolder() {
    char buffer[PATH_MAX + 1];
    ssize_t length = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    if (length <= 0)
        return {};
    std::string program(buffer, static_cast<std::size_t>(length));
    std::size_t slash = program.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : program.substr(0, slash);
}

bool StartDetached(const std::vector<std::string>& argv) {
    if (argv.empty())
        return false;
    // Everything the child needs is made before fork: after it, only async-signal-safe calls.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The middle child starts the remover in a new session and ends at once, so the remover is
        // adopted by init and outlives this program without ever becoming a zombie of it.
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            int devnull = ::open("/dev/null", O_RDONLY);
            if (devnull >= 0) {
                ::dup2(devnull, STDIN_FILENO);
                if (devnull != STDIN_FILENO)
                    ::close(devnull);
            }
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

} // namespace uninstall
