// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/tempdir.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ostrel::test {

// A desktop secret store of the test's own: a D-Bus session bus in a
// temporary folder with gnome-keyring-daemon's Secret Service on it, its
// login keyring made and unlocked with a password given on its input. This
// process's session bus is set to it before anything has used one. Both are
// stopped by their process ids.
class Keyring {
public:
    Keyring() {
        const std::string home = m_dir.path().string();
        for (const char* sub : {"/run", "/data", "/config"})
            std::filesystem::create_directories(home + sub);
        // A runtime directory is expected to be open to its owner alone, and the folder was
        // created with the default modes.
        std::filesystem::permissions(home + "/run", std::filesystem::perms::owner_all);
        // This is the whole environment of both daemons, since spawn passes it in place of the
        // inherited one. That keeps them away from the real home and its keyrings.
        m_env = {"HOME=" + home, "XDG_RUNTIME_DIR=" + home + "/run", "XDG_DATA_HOME=" + home + "/data",
                 "XDG_CONFIG_HOME=" + home + "/config", "PATH=/usr/bin:/bin"};
        const std::string address = "unix:path=" + home + "/run/bus";
        m_bus = spawn({"dbus-daemon", "--session", "--nofork", "--address=" + address}, {});
        // Added after the bus was started and before the keyring is, because spawn uses the list
        // as it stands at the fork: only the keyring daemon needs to be told where the bus is.
        m_env.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
        // The keyring daemon connects to the bus when it starts, so the socket has to be there
        // first.
        waitFor([&] { return std::filesystem::exists(home + "/run/bus"); }, "dbus-daemon did not start");
        m_keyring =
            spawn({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, "unlock-me");
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        waitFor(
            [&] {
                // The shell returns the status of grep, so a dbus-send that fails counts as not
                // ready yet and is tried again.
                return std::system(("DBUS_SESSION_BUS_ADDRESS='" + address +
                                    "' dbus-send --session --print-reply --dest=org.freedesktop.DBus "
                                    "/org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "
                                    "string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'")
                                       .c_str()) == 0;
            },
            "gnome-keyring-daemon did not come on the bus");
    }
    ~Keyring() {
        // The keyring goes before the bus it is connected to. The test for a positive id matters:
        // kill with -1 would signal every process this user may signal.
        for (pid_t pid : {m_keyring, m_bus})
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                int status = 0;
                ::waitpid(pid, &status, 0);
            }
    }
    // A copy would stop the same two processes a second time.
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

private:
    // Starts the program with the keyring's environment; `input` goes to its standard input.
    pid_t spawn(const std::vector<std::string>& args, const std::string& input) {
        // The child reads its input from end 0 and the parent writes to end 1. With empty input
        // the parent just closes its end, and the child reads end of file.
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            throw std::runtime_error("no pipe");
        const pid_t pid = ::fork();
        if (pid < 0)
            throw std::runtime_error("cannot start " + args[0]);
        // The child leaves this branch only through exec or _exit, so it does not run the parent's
        // destructors or exit handlers.
        if (pid == 0) {
            ::dup2(pipeFds[0], 0);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            // Both streams open the same file separately, so they append; otherwise they would
            // overwrite each other.
            const std::string log = (m_dir.path() / (args[0] + ".log")).string();
            if (std::freopen(log.c_str(), "a", stdout) == nullptr ||
                std::freopen(log.c_str(), "a", stderr) == nullptr)
                ::_exit(126);
            // These hold pointers into args and m_env, which stay alive until exec replaces the
            // process. Both lists must end with a null pointer.
            std::vector<char*> argv, envp;
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            for (const std::string& e : m_env)
                envp.push_back(const_cast<char*>(e.c_str()));
            envp.push_back(nullptr);
            ::execvpe(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(pipeFds[0]);
        if (!input.empty() && ::write(pipeFds[1], input.data(), input.size()) < 0)
            throw std::runtime_error("cannot write to " + args[0]);
        ::close(pipeFds[1]);
        return pid;
    }

    // Tests first and sleeps after, so a condition that already holds costs no delay. The pauses
    // add up to 500 times 20 ms, about 10 seconds, before it throws.
    template <class Ready> static void waitFor(Ready ready, const char* failure) {
        for (int i = 0; i < 500; ++i) {
            if (ready())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error(failure);
    }

    TempDir m_dir;
    std::vector<std::string> m_env;
    // Stays -1 until the process is started, which the destructor takes as nothing to stop.
    pid_t m_bus = -1;
    pid_t m_keyring = -1;
};

} // namespace ostrel::test
