// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/caldavhttp.hpp"

#include <filesystem>
#include <memory>

namespace ostrel {

struct CurlOptions {
    // Certificates are checked against the system's store; a test that runs a
    // server with its own authority names that authority's file here.
    std::filesystem::path caFile;
    long timeoutSeconds = 30;
};

// HTTP through libcurl: https to any host, http to this machine only, the
// server's certificate and name always checked. libcurl lives in the module
// ostrel-curl, loaded at the first call; without the module every request
// comes back unanswered, saying why.
std::unique_ptr<HttpClient> MakeCurlHttp(const CurlOptions& options = {});

// The module's entry point (the caller owns the client).
using MakeCurlHttpFn = HttpClient*(const char* caFile, long timeoutSeconds);
inline constexpr const char* CurlModuleName = "ostrel-curl";
inline constexpr const char* MakeCurlHttpSymbol = "ostrel_curl_http";

} // namespace ostrel
