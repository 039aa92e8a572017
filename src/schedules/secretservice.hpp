// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedules/caldavsecret.hpp"

#include <memory>

namespace ostrel {

// The desktop's secret store through the Secret Service API (libsecret): a
// password per calendar address and user name, in the default collection.
std::unique_ptr<SecretStore> MakeSecretService();

} // namespace ostrel
