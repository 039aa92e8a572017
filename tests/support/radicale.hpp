// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/tempdir.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ostrel::test {

// A Radicale CalDAV server of the test's own: its collections and settings in
// a temporary folder, one user in an htpasswd file, listening on 127.0.0.1.
// With `tls` it speaks https with a certificate of an authority made for it
// (caFile() names the authority's certificate). Stopped and started again by
// its process id; it keeps its collections between the two.
class Radicale {
public:
    // Goes unquoted into the shell command of client() and into the path of principal(), so it
    // must keep to characters that are plain in both.
    static constexpr char User[] = "planner";
    static constexpr char Password[] = "s3cret-Pa55";

    // The port comes first because the settings name it, and the certificates are made before
    // start() because the server loads them as it comes up.
    explicit Radicale(bool tls = false) : m_tls(tls) {
        m_port = freePort();
        {
            // The inner block closes the stream, so the line is on disk before the server reads
            // the file.
            std::ofstream users(m_dir / "users");
            users << User << ":" << Password << "\n";
        }
        if (m_tls)
            makeCertificates();
        std::ofstream config(m_dir / "config");
        config << "[server]\nhosts = 127.0.0.1:" << m_port << "\n";
        // Written before the [auth] heading, so that these keys still belong to the [server]
        // section.
        if (m_tls)
            config << "ssl = True\ncertificate = " << (m_dir / "server.pem").string()
                   << "\nkey = " << (m_dir / "server.key").string() << "\n";
        // The plain encryption setting has to match the users file, which holds the password as it
        // is. With owner_only the user reaches only the collections under its own name.
        config << "[auth]\ntype = htpasswd\nhtpasswd_filename = " << (m_dir / "users").string()
               << "\nhtpasswd_encryption = plain\ndelay = 0\n"
               << "[rights]\ntype = owner_only\n"
               << "[storage]\nfilesystem_folder = " << (m_dir / "collections").string() << "\n"
               << "[logging]\nlevel = warning\nmask_passwords = True\n";
        // Closed by hand because start() launches the reader while this stream is still in scope;
        // unflushed settings would be missing.
        config.close();
        start();
    }
    ~Radicale() { stop(); }
    Radicale(const Radicale&) = delete;
    Radicale& operator=(const Radicale&) = delete;

    std::string origin() const {
        return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port);
    }
    // The user's principal, as a client would be given it.
    std::string principal() const { return origin() + "/" + User + "/"; }
    // The path is returned without TLS too, though the file is made only with it.
    std::string caFile() const { return (m_dir / "ca.pem").string(); }

    // Runs tests/schedules/caldav_reads.py (python3-caldav, another client)
    // as the server's user and returns its lines, with its exit status.
    struct Output {
        // Holds what pclose returns, a wait status and not the bare exit code: 0 is success, and
        // an exit code of 2 shows on Linux as 512.
        int status = 0;
        std::vector<std::string> lines;
    };
    // The url, password and further arguments are quoted for the shell, but command is inserted as
    // it is.
    Output client(const std::string& command, const std::string& url,
                  const std::vector<std::string>& more = {}, const std::string& password = Password) const {
        // Found from this header's own path: tests/support/radicale.hpp leads up to tests and down
        // to schedules/caldav_reads.py. The source tree must therefore be present when the test
        // runs.
        const std::filesystem::path script =
            std::filesystem::path(__FILE__).parent_path().parent_path() / "schedules" / "caldav_reads.py";
        std::string line = "OSTREL_CA=" + quoted(caFile()) + " /usr/bin/python3 " + quoted(script.string()) +
                           " " + command + " " + quoted(url) + " " + User + " " + quoted(password);
        for (const std::string& argument : more)
            line += " " + quoted(argument);
        // Error output is merged in, so a Python traceback ends up among the returned lines.
        FILE* pipe = ::popen((line + " 2>&1").c_str(), "r");
        std::string text;
        char buffer[4096];
        // Reads to the end of the output before pclose waits, so the script cannot block on a full
        // pipe.
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, got);
        Output output;
        output.status = ::pclose(pipe);
        std::istringstream in(text);
        for (std::string one; std::getline(in, one);)
            output.lines.push_back(one);
        return output;
    }
    const std::filesystem::path& folder() const { return m_dir.path(); }

    // Does nothing while a server is held, and can be called again after stop(): the port,
    // settings and collections are unchanged, so origin() stays valid.
    void start() {
        if (m_pid > 0)
            return;
        m_pid = ::fork();
        if (m_pid < 0)
            throw std::runtime_error("cannot start radicale");
        if (m_pid == 0) {
            const std::string config = (m_dir / "config").string();
            const std::string log = (m_dir / "log").string();
            // Appending keeps the messages of earlier runs across a restart.
            if (std::freopen(log.c_str(), "a", stderr) == nullptr ||
                std::freopen(log.c_str(), "a", stdout) == nullptr)
                ::_exit(126);
            ::execlp("/usr/bin/python3", "python3", "-m", "radicale", "--config", config.c_str(),
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Ready once it takes connections.
        for (int i = 0; i < 1000; ++i) {
            if (accepts())
                return;
            int status = 0;
            // Notices a server that ended early, such as one with bad settings, without waiting
            // out the 1000 rounds of 20 ms. The process is reaped here, so its id is dropped at
            // once: the system may reuse it, and stop() must not signal it.
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                throw std::runtime_error("radicale ended at start; see " + (m_dir / "log").string());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error("radicale did not answer");
    }

    // Harmless when nothing runs, so the destructor may follow an explicit stop().
    void stop() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        // Allows about 5 seconds (500 times 10 ms) for an orderly end before SIGKILL. WNOHANG
        // keeps each check from blocking.
        for (int i = 0; i < 500; ++i) {
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    // Single quotes stop the shell from expanding anything, but cannot contain a quote themselves,
    // so each one closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    static std::string quoted(const std::string& text) {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    // The port in the address is left 0, which makes the system pick an unused one; getsockname
    // then tells which. The socket is closed so that the server can bind that port.
    static int freePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no free port");
        ::close(s);
        return ntohs(address.sin_port);
    }

    // A bare TCP connection with no TLS handshake or request, so the same check serves both http
    // and https.
    bool accepts() const {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(m_port));
        const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(s);
        return ok;
    }

    // An authority of the test's own and a certificate it signed for 127.0.0.1.
    void makeCertificates() {
        const std::string d = m_dir.path().string();
        // The steps are joined with &&, so the first failure fails the whole command, and the cd
        // affects only that shell. The address goes into subjectAltName because clients check an
        // IP address there; it is supplied at signing, since openssl x509 does not by default copy
        // extensions from the request.
        const std::string commands =
            "cd '" + d +
            "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 "
            "-subj '/CN=Ostrel test authority' 2>/dev/null && "
            "openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj '/CN=127.0.0.1' "
            "2>/dev/null && "
            "printf 'subjectAltName=IP:127.0.0.1\\n' > san && "
            "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days "
            "2 "
            "-extfile san 2>/dev/null";
        if (std::system(commands.c_str()) != 0)
            throw std::runtime_error("openssl could not make the test's certificates");
    }

    TempDir m_dir;
    bool m_tls;
    int m_port = 0;
    // Above 0 while a server is held; start() and stop() both rely on it to decide whether there
    // is anything to do.
    pid_t m_pid = -1;
};

} // namespace ostrel::test
