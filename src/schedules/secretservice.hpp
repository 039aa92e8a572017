// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/caldavsecret.hpp"

#include <memory>

namespace ostrel {

// The desktop's secret store through the Secret Service API (libsecret): a
// password per calendar address and user name, in the default collection.
// libsecret lives in the module ostrel-secret, loaded at the first use of the
// store, not when it is made; without the module no password is found or kept
// there (they are kept for the session instead).
std::unique_ptr<SecretStore> MakeSecretService();

// The module's entry point (the caller owns the store).
using MakeSecretServiceFn = SecretStore*();
inline constexpr const char* SecretModuleName = "ostrel-secret";
inline constexpr const char* MakeSecretServiceSymbol = "ostrel_secret_service";

} // namespace ostrel
