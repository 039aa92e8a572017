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
// server's certificate and name always checked.
std::unique_ptr<HttpClient> MakeCurlHttp(const CurlOptions& options = {});

} // namespace ostrel
