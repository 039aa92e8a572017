// SPDX-License-Identifier: GPL-3.0-or-later
// libcurl and libsecret, with what they pull in (OpenSSL, Kerberos, LDAP,
// GIO), are loaded only when a calendar is first published to.
#include "schedules/curlhttp.hpp"
#include "schedules/secretservice.hpp"
#include "store/module.hpp"

namespace ostrel {

namespace {

// Lets callers use two libraries that are loaded while the program runs, whether or not loading
// succeeds. MakeCurlHttp loads its module at once and turns a ModuleError into a client that
// answers each send with the reason. MakeSecretService loads nothing yet: the object it returns
// does so on its first lookup, store or clear, and after a failed load it finds nothing, stores
// nothing and clears nothing.
class UnreachableHttp : public HttpClient {
public:
    explicit UnreachableHttp(std::string why) : m_why(std::move(why)) {}
    HttpResponse send(const HttpRequest&, const std::string&, const std::string&) override {
        HttpResponse response;
        response.error = m_why;
        return response;
    }

private:
    std::string m_why;
};

class LazySecretStore : public SecretStore {
public:
    std::optional<std::string> lookup(const std::string& address, const std::string& user) override {
        SecretStore* desktop = loaded();
        return desktop != nullptr ? desktop->lookup(address, user) : std::nullopt;
    }
    // False also stands for a module that failed to load; the && stops before the null pointer is
    // used.
    bool store(const std::string& address, const std::string& user, const std::string& password) override {
        SecretStore* desktop = loaded();
        return desktop != nullptr && desktop->store(address, user, password);
    }
    void clear(const std::string& address, const std::string& user) override {
        if (SecretStore* desktop = loaded())
            desktop->clear(address, user);
    }

private:
    SecretStore* loaded() {
        if (!m_tried) {
            // Set before the attempt, so a failed load is final for this object: later calls
            // return null without trying again.
            m_tried = true;
            try {
                const LoadedModule module(SecretModuleName);
                m_store.reset(module.function<MakeSecretServiceFn>(MakeSecretServiceSymbol)());
            } catch (const ModuleError&) {
                // No desktop store then: the passwords are kept for the session.
            }
        }
        return m_store.get();
    }

    bool m_tried = false;
    std::unique_ptr<SecretStore> m_store;
};

} // namespace

std::unique_ptr<HttpClient> MakeCurlHttp(const CurlOptions& options) {
    try {
        const LoadedModule module(CurlModuleName);
        auto* make = module.function<MakeCurlHttpFn>(MakeCurlHttpSymbol);
        // The entry point returns a raw pointer that the caller owns, so it goes straight into a
        // unique_ptr.
        return std::unique_ptr<HttpClient>(make(options.caFile.c_str(), options.timeoutSeconds));
    } catch (const ModuleError& error) {
        return std::make_unique<UnreachableHttp>(std::string("Ostrel cannot reach calendar servers. ") +
                                                 error.what());
    }
}

std::unique_ptr<SecretStore> MakeSecretService() {
    return std::make_unique<LazySecretStore>();
}

} // namespace ostrel
