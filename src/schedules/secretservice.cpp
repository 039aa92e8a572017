// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/secretservice.hpp"

#include <libsecret/secret.h>
#include <type_traits>

namespace ostrel {

namespace {

// Keeps calendar passwords in the desktop's secret store through libsecret's synchronous calls. An
// entry is identified by one static schema and two text attributes, address and user; lookup,
// store and clear all pass the same pair, so what one stores the others find or remove. Each call
// frees the error it may get and passes no reason on to the caller. The exported C function at the
// end makes the store for whoever loads the module.
const SecretSchema* Schema() {
    // The schema name takes part in matching, so a changed name or attribute would leave earlier
    // passwords unfound. The nullptr entry ends the attribute list.
    static const SecretSchema schema = {"org.ostrel.Ostrel.CalDAV",
                                        SECRET_SCHEMA_NONE,
                                        {{"address", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, {}}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

class SecretService : public SecretStore {
public:
    // A missing entry and a failed call look the same to the caller: both give no value.
    std::optional<std::string> lookup(const std::string& address, const std::string& user) override {
        GError* error = nullptr;
        // The attributes are variadic name and value pairs; the last nullptr ends them.
        gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "address", address.c_str(),
                                                   "user", user.c_str(), nullptr);
        if (error != nullptr)
            g_error_free(error);
        if (found == nullptr)
            return std::nullopt;
        // Copied before the free, which also wipes libsecret's buffer.
        std::string password = found;
        secret_password_free(found);
        return password;
    }

    bool store(const std::string& address, const std::string& user, const std::string& password) override {
        GError* error = nullptr;
        // The label is only for people who browse their keyring; lookup goes by the attributes.
        const std::string label = "Ostrel calendar " + user + " at " + address;
        // An entry with the same attributes is replaced, so a changed password leaves no second
        // one behind.
        const gboolean kept = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                         password.c_str(), nullptr, &error, "address",
                                                         address.c_str(), "user", user.c_str(), nullptr);
        if (error != nullptr)
            g_error_free(error);
        return kept != FALSE;
    }

    void clear(const std::string& address, const std::string& user) override {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "address", address.c_str(), "user",
                                   user.c_str(), nullptr);
        if (error != nullptr)
            g_error_free(error);
    }
};

} // namespace

} // namespace ostrel

// The entry point of the module ostrel-secret (see schedules/secretservice.hpp).
extern "C" [[gnu::visibility("default")]] ostrel::SecretStore* ostrel_secret_service() {
    return new ostrel::SecretService();
}
// A symbol looked up by name carries no type, so a changed signature has to be caught here.
static_assert(std::is_same_v<decltype(ostrel_secret_service), ostrel::MakeSecretServiceFn>);
