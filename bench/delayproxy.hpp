// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// A TCP proxy on 127.0.0.1 that stands for a link to a distant server: each
// connection made to it is carried on to the real server, and whatever
// passes is held back half the chosen round trip in each direction, so that
// every request and its answer take that much longer.
namespace ostrel::bench {

class DelayProxy {
public:
    // Carries connections on to `target`: a Unix socket's path (it starts
    // with '/') or "host:port". Listens on a free port of 127.0.0.1.
    DelayProxy(std::string target, std::chrono::microseconds roundTrip);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int port() const { return m_port; }
    // For the connections made from now on and those open, for what passes from now on.
    void setRoundTrip(std::chrono::microseconds roundTrip) { m_oneWay = roundTrip.count() / 2; }

private:
    void run();
    int connectTarget() const;

    std::string m_target;
    std::atomic<long long> m_oneWay; // microseconds
    int m_listener = -1;
    int m_wake[2] = {-1, -1}; // written to on stopping
    int m_port = 0;
    std::thread m_thread;
};

// The connection string with its host and port replaced by the proxy's.
// `conninfo` is written as "key=value key=value ...".
std::string ThroughProxy(const std::string& conninfo, int port);
// Where the connection string leads, as DelayProxy takes it: the Unix
// socket's path for a host that is a folder, otherwise "host:port".
std::string ProxyTarget(const std::string& conninfo);

} // namespace ostrel::bench
