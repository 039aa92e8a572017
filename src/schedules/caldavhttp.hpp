// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The few HTTP requests a calendar server is sent, behind an interface so that
// the publisher can be driven without a network and the HTTP library stays in
// a part of its own.
namespace ostrel {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method; // "PROPFIND", "REPORT", "PUT", "GET", "DELETE"
    std::string url;
    HttpHeaders headers;
    std::string body;
};

struct HttpResponse {
    // Set when no answer came (no connection, a certificate refused, a
    // timeout): what went wrong, for the status line; status is then 0.
    std::string error;
    int status = 0;
    HttpHeaders headers; // names in lower case
    std::string body;

    bool answered() const { return error.empty(); }
    // The first header of that (lower-case) name, or empty.
    std::string header(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (key == name)
                return value;
        return {};
    }
};

// Sends one request with the account's user name and password and waits for
// its answer. A failure to get one is an answer too (HttpResponse::error).
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse send(const HttpRequest& request, const std::string& user,
                              const std::string& password) = 0;
};

// Whether an address may be used: https to any host, http only to this
// machine (localhost, 127.0.0.0/8, ::1), and no user or password inside it.
// Nothing when it may, otherwise why not.
std::optional<std::string> HttpAddressProblem(const std::string& url);

} // namespace ostrel
