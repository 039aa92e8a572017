#pragma once

#include <string>

namespace ostrel {

// The statements that make an empty database of the current schema version.
const std::string& SchemaSql();

// The statements that bring a database of schema `version` to `version` + 1.
std::string UpgradeSql(int version);

} // namespace ostrel
