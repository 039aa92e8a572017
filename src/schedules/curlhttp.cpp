// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/curlhttp.hpp"

#include <curl/curl.h>
#include <type_traits>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace ostrel {

namespace {

// Sends one HTTP request through libcurl and gathers the answer. send checks the address, sets up
// a fresh handle and blocks until the transfer ends; meanwhile libcurl calls KeepBody and
// KeepHeader, which append to the response that send returns. A failed transfer leaves only an
// error text, a completed one a status, headers and body. The client holds nothing but its options
// between calls.
struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// May run many times for one body, so it appends. A return value other than the byte count
// received makes libcurl abort the transfer.
size_t KeepBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Gets one header line per call. "ETag: "a1"\r\n" is kept as the name "etag" and the value "a1"
// with its quotes; lower case lets names be compared directly. Lines without a colon, such as the
// blank one ending the headers, are skipped.
size_t KeepHeader(char* data, size_t size, size_t count, void* target) {
    auto& headers = *static_cast<HttpHeaders*>(target);
    std::string line(data, size * count);
    // A new status line (after a 100 Continue) starts the headers anew.
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return size * count;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return size * count;
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string value = line.substr(colon + 1);
    const std::size_t first = value.find_first_not_of(" \t");
    const std::size_t last = value.find_last_not_of(" \t\r\n");
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    headers.emplace_back(std::move(name), std::move(value));
    return size * count;
}

class CurlHttp : public HttpClient {
public:
    explicit CurlHttp(CurlOptions options) : m_options(std::move(options)) {
        static std::once_flag started;
        // libcurl's global setup has to precede the first handle; the flag is shared by all
        // clients, so a second client does not run it again.
        std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    HttpResponse send(const HttpRequest& request, const std::string& user,
                      const std::string& password) override {
        HttpResponse response;
        if (const std::optional<std::string> problem = HttpAddressProblem(request.url)) {
            response.error = *problem;
            return response;
        }
        std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
        if (!curl) {
            response.error = "the HTTP library could not be started";
            return response;
        }
        std::unique_ptr<curl_slist, ListFree> headers;
        for (const auto& [name, value] : request.headers)
            headers.reset(curl_slist_append(headers.release(), (name + ": " + value).c_str()));
        // No "Expect: 100-continue" pause before a body.
        headers.reset(curl_slist_append(headers.release(), "Expect:"));
        char error[CURL_ERROR_SIZE] = {};
        CURL* c = curl.get();
        curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
        // A redirect comes back to the caller as a plain 3xx answer. Following it here would lead
        // to an address HttpAddressProblem has not checked.
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!m_options.caFile.empty())
            curl_easy_setopt(c, CURLOPT_CAINFO, m_options.caFile.c_str());
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method == "GET")
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        else if (!request.body.empty() || request.method == "PUT") {
            // libcurl does not copy this data, so request.body must stay unchanged until the
            // transfer ends. The option alone would mean POST; CURLOPT_CUSTOMREQUEST keeps the
            // method's own name. The explicit size lets a body contain zero bytes and lets a PUT
            // be empty.
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        // With two schemes allowed, libcurl first learns what the server offers and prefers
        // Digest. The refused first answer's headers are dropped by KeepHeader when the next
        // status line arrives.
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
        curl_easy_setopt(c, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
        curl_easy_setopt(c, CURLOPT_USERAGENT, "Ostrel");
        // Connecting gets at most 15 seconds of the whole limit: 15 of 30, but all of 10.
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::min(m_options.timeoutSeconds, 15L));
        curl_easy_setopt(c, CURLOPT_TIMEOUT, m_options.timeoutSeconds);
        // Keeps libcurl from using signals for timeouts, which would be unsafe in a program with
        // several threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, KeepBody);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, KeepHeader);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.headers);
        const CURLcode code = curl_easy_perform(c);
        // An HTTP status such as 404 still counts as CURLE_OK and is reported below as a status.
        // Only a failed transfer ends here, and its partial headers and body are cleared so they
        // cannot pass for an answer.
        if (code != CURLE_OK) {
            response.error = error[0] != '\0' ? error : curl_easy_strerror(code);
            response.headers.clear();
            response.body.clear();
            return response;
        }
        long status = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return response;
    }

private:
    CurlOptions m_options;
};

} // namespace

} // namespace ostrel

// The entry point of the module ostrel-curl (see schedules/curlhttp.hpp).
extern "C" [[gnu::visibility("default")]] ostrel::HttpClient* ostrel_curl_http(const char* caFile,
                                                                               long timeoutSeconds) {
    // caFile must not be null, since a path is built from it; an empty string leaves libcurl's
    // default certificates in use.
    return new ostrel::CurlHttp(ostrel::CurlOptions{caFile, timeoutSeconds});
}
// The loader finds the function by name only, so a changed signature would go unnoticed without
// this check.
static_assert(std::is_same_v<decltype(ostrel_curl_http), ostrel::MakeCurlHttpFn>);
