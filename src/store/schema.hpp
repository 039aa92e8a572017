#pragma once

#include <string>

namespace ostrel {

// The statements that make an empty database of the current schema version.
const std::string& SchemaSql();

} // namespace ostrel
