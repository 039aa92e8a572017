// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ostrel::test {

// A worker program started with its output on a pipe, killed at the end.
class WorkerProcess {
public:
    WorkerProcess(const char* program, const std::vector<std::string>& arguments) {
        int out[2];
        if (::pipe(out) != 0)
            throw std::runtime_error("no pipe");
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execv(program, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        m_out = out[0];
    }
    ~WorkerProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_out);
    }
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;

    // True once the worker said it has the database open.
    bool ready() {
        pollfd wait{m_out, POLLIN, 0};
        if (::poll(&wait, 1, 10000) != 1)
            return false;
        char line[16] = {};
        return ::read(m_out, line, sizeof line - 1) > 0 && std::string(line) == "ready\n";
    }

    // Kills the worker; its status when it had ended by itself meanwhile.
    std::optional<int> kill() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            return std::nullopt;
        return status;
    }

private:
    pid_t m_pid = 0;
    int m_out = -1;
};

} // namespace ostrel::test
