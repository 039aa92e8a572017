// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/delayproxy.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <list>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace ostrel::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Reads errno, so it must be called straight after the failed system call, before anything else
// can change it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("delay proxy: " + what + ": " + std::strerror(errno));
}

void NonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// What one side sent, to be passed on once its time has come.
struct Chunk {
    // When the chunk may leave: its arrival time plus the one-way delay in force then.
    Clock::time_point due;
    std::string data;
    // Bytes of data already written; a partial send resumes from here.
    std::size_t sent = 0;
};

// One direction of a connection.
struct Direction {
    // The sockets are shared with the opposite direction, where from and to are swapped, so each
    // must be closed only once per link.
    int from = -1, to = -1;
    std::deque<Chunk> waiting;
    bool ended = false;  // `from` will send no more
    bool passed = false; // the end was passed on
};

// One client connection and its partner at the server. A half-closed link lives on until the other
// direction has ended too, unless an error breaks it.
struct Link {
    Direction up, down; // client to server, server to client
    bool broken = false;
    bool finished() const { return broken || (up.passed && down.passed); }
};

// Splits on whitespace, then at the first '=', so a value may contain '=' but not a space. Order
// and duplicates are kept.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& conninfo) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream words(conninfo);
    std::string word;
    while (words >> word) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("a connection string of key=value pairs is needed: " + conninfo);
        pairs.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return pairs;
}

} // namespace

std::string ThroughProxy(const std::string& conninfo, int port) {
    std::string out = "host=127.0.0.1 port=" + std::to_string(port);
    for (const auto& [key, value] : Pairs(conninfo))
        if (key != "host" && key != "port" && key != "hostaddr")
            out += " " + key + "=" + value;
    return out;
}

std::string ProxyTarget(const std::string& conninfo) {
    // Defaults for keys the string leaves out; a repeated key takes its last value.
    std::string host = "localhost", port = "5432";
    for (const auto& [key, value] : Pairs(conninfo)) {
        if (key == "host")
            host = value;
        else if (key == "port")
            port = value;
    }
    // PostgreSQL names its socket file after the port: "/run/postgresql" with port 5433 gives
    // "/run/postgresql/.s.PGSQL.5433".
    return host.starts_with('/') ? host + "/.s.PGSQL." + port : host + ":" + port;
}

DelayProxy::DelayProxy(std::string target, std::chrono::microseconds roundTrip)
    : m_target(std::move(target)), m_oneWay(roundTrip.count() / 2) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        Fail("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname reads back which one it was.
    address.sin_port = 0;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0)
        Fail("listen on 127.0.0.1");
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // The accept loop in run() stops when accept4 would block, which needs a non-blocking
    // listener.
    NonBlocking(m_listener);
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        Fail("pipe");
    // Started last, because run() uses the listener and the pipe at once.
    m_thread = std::thread([this] { run(); });
}

DelayProxy::~DelayProxy() {
    const char stop = 's';
    if (::write(m_wake[1], &stop, 1) < 0) {
        // The thread then runs until the program ends; nothing else can be done.
    }
    // Joins before closing, so the thread never polls a descriptor that has been closed and
    // perhaps reused.
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

// Returns a connected non-blocking socket that the caller must close, or -1. It connects while the
// socket still blocks, so success or failure is known on return; the proxy's other traffic waits
// meanwhile.
int DelayProxy::connectTarget() const {
    int fd = -1;
    if (m_target.starts_with('/')) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_target.c_str(), sizeof address.sun_path - 1);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
    } else {
        const std::size_t colon = m_target.rfind(':');
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(std::stoi(m_target.substr(colon + 1))));
        const std::string host = m_target.substr(0, colon);
        // inet_pton takes numeric IPv4 addresses only, so "localhost" is translated by hand and
        // other host names give -1.
        if (::inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &address.sin_addr) != 1)
            return -1;
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        // Without this, small packets could be held back by the kernel and add to the delay being
        // simulated.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    NonBlocking(fd);
    return fd;
}

// One thread serves all links. Each round sends what is due, builds the poll list, drops finished
// links, sleeps until a socket is ready or a chunk falls due, then accepts and reads.
void DelayProxy::run() {
    std::list<Link> links;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const Clock::time_point now = Clock::now();
        // Pass on what is due; note when the next chunk is.
        std::optional<Clock::time_point> next;
        std::vector<pollfd> polled{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        // Runs parallel to polled, entry for entry, with the first two slots for the wake pipe and
        // the listener. A null direction means there is nothing to read for that entry.
        std::vector<std::pair<Link*, Direction*>> owners{{nullptr, nullptr}, {nullptr, nullptr}};
        for (Link& link : links) {
            for (Direction* d : {&link.up, &link.down}) {
                // Only the front chunk is looked at, so bytes keep their order even if a shortened
                // round trip gives a later chunk an earlier due time.
                while (!link.broken && !d->waiting.empty() && d->waiting.front().due <= now) {
                    Chunk& chunk = d->waiting.front();
                    const ssize_t wrote = ::send(d->to, chunk.data.data() + chunk.sent,
                                                 chunk.data.size() - chunk.sent, MSG_NOSIGNAL);
                    // The receiver's buffer is full; the chunk stays at the front and POLLOUT
                    // below wakes the loop when there is room.
                    if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                        break;
                    if (wrote < 0) {
                        link.broken = true;
                        break;
                    }
                    chunk.sent += static_cast<std::size_t>(wrote);
                    if (chunk.sent < chunk.data.size())
                        break;
                    d->waiting.pop_front();
                }
                // The end of the stream is passed on only after the delayed data has left, and
                // with SHUT_WR so that answers can still come back.
                if (d->ended && d->waiting.empty() && !d->passed) {
                    ::shutdown(d->to, SHUT_WR);
                    d->passed = true;
                }
                if (!d->waiting.empty()) {
                    const Clock::time_point due = d->waiting.front().due;
                    // An overdue chunk waits for a writable socket, a future one for the clock.
                    // Polling for POLLOUT before the due time would make the loop spin.
                    if (due <= now)
                        polled.push_back({d->to, POLLOUT, 0});
                    else if (!next || due < *next)
                        next = due;
                    if (due <= now)
                        owners.emplace_back(&link, nullptr);
                }
                if (!d->ended) {
                    polled.push_back({d->from, POLLIN, 0});
                    owners.emplace_back(&link, d);
                }
            }
        }
        for (auto it = links.begin(); it != links.end();) {
            if (it->finished()) {
                ::close(it->up.from);
                ::close(it->up.to);
                it = links.erase(it);
                // The pointers above may name it: start the round again.
                polled.clear();
            } else {
                ++it;
            }
        }
        if (polled.empty())
            continue;
        timespec wait{};
        timespec* timeout = nullptr;
        if (next) {
            // Never negative: a chunk may have fallen due while the list was built, and ppoll
            // rejects a negative timeout. With nothing waiting, the timeout stays null and ppoll
            // sleeps until an event.
            const auto left = std::max(std::chrono::nanoseconds(0), *next - Clock::now());
            wait.tv_sec = static_cast<time_t>(left.count() / 1'000'000'000);
            wait.tv_nsec = static_cast<long>(left.count() % 1'000'000'000);
            timeout = &wait;
        }
        if (::ppoll(polled.data(), polled.size(), timeout, nullptr) < 0 && errno != EINTR)
            return;
        if ((polled[0].revents & POLLIN) != 0) {
            for (Link& link : links) {
                ::close(link.up.from);
                ::close(link.up.to);
            }
            return;
        }
        if ((polled[1].revents & POLLIN) != 0) {
            for (;;) {
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (client < 0)
                    break;
                const int on = 1;
                ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                const int server = connectTarget();
                if (server < 0) {
                    ::close(client);
                    continue;
                }
                // std::list keeps a Link at its address while others are added or erased, which
                // the pointers in owners rely on.
                Link& link = links.emplace_back();
                link.up.from = link.down.to = client;
                link.up.to = link.down.from = server;
            }
        }
        const Clock::time_point arrived = Clock::now();
        const auto delay = std::chrono::microseconds(m_oneWay.load());
        // Links accepted just now are not in polled yet; they are first read in the next round.
        for (std::size_t i = 2; i < polled.size(); ++i) {
            auto [link, d] = owners[i];
            // Hang-up and error also lead to recv, which reports the end of the stream or the
            // error that breaks the link.
            if (d == nullptr || (polled[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            const ssize_t got = ::recv(d->from, buffer.data(), buffer.size(), 0);
            if (got > 0)
                d->waiting.push_back(
                    {arrived + delay, std::string(buffer.data(), static_cast<std::size_t>(got))});
            else if (got == 0)
                d->ended = true;
            else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                link->broken = true;
        }
    }
}

} // namespace ostrel::bench
