// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/pgengine.hpp"
#include "support/commandline.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace ostrel::test {

// A PostgreSQL server of the test's own, in a fresh temporary folder, which
// the test stops and starts again as an administrator would (the shared test
// server stays up for the other tests). Made with scripts/pgserver.
class OwnServer {
public:
    OwnServer() {
        std::string pattern = "/tmp/ostrel-own-XXXXXX"; // short: a socket path is limited
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        m_dir = pattern;
        if (std::system(
                (quoted(OSTREL_PGSERVER) + " start " + quoted(m_dir.string()) + " >/dev/null").c_str()) != 0)
            throw std::runtime_error("scripts/pgserver could not start a server in " + m_dir.string());
        m_conninfo = contents(m_dir / "conninfo");
        while (!m_conninfo.empty() && m_conninfo.back() == '\n')
            m_conninfo.pop_back();
    }
    ~OwnServer() {
        // A server that will not stop is found by the next start's leftovers check.
        const int status = std::system((quoted(OSTREL_PGSERVER) + " stop " + quoted(m_dir.string())).c_str());
        static_cast<void>(status);
    }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    const std::string& conninfo() const { return m_conninfo; }

    // The server's process id while it runs.
    pid_t pid() const { return std::stoi(contents(m_dir / "data" / "postmaster.pid")); }

    // A fast shutdown, by the server's process id: every connection is cut.
    void stop() {
        const pid_t pid = this->pid();
        ::kill(pid, SIGINT);
        for (int i = 0; i < 3000 && ::kill(pid, 0) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::kill(pid, 0) == 0)
            throw std::runtime_error("the test's own server did not stop");
    }

    // Starts it again as it was started first, and waits until it answers.
    void start() {
        // One that is still shutting down goes first.
        for (int i = 0; i < 3000 && std::filesystem::exists(m_dir / "data" / "postmaster.pid"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string command = contents(m_dir / "data" / "postmaster.opts");
        while (!command.empty() && command.back() == '\n')
            command.pop_back();
        if (::getuid() == 0)
            command = "runuser -u ostrel-test -- " + command;
        command += " >>" + quoted((m_dir / "restart.log").string()) + " 2>&1 &";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("the test's own server did not start again");
        for (int i = 0; i < 3000; ++i) {
            try {
                PgEngine probe(m_conninfo);
                return;
            } catch (const DbError&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        throw std::runtime_error("the test's own server does not answer after a start");
    }

    void restart() {
        stop();
        start();
    }

private:
    std::filesystem::path m_dir;
    std::string m_conninfo;
};

} // namespace ostrel::test
