#pragma once

#include "store/database.hpp"
#include "support/tempdir.hpp"

namespace ostrel::test {

// A fresh database in a temporary folder, for core tests.
struct TempDatabase {
    TempDir dir;
    Database db{dir / "kelvane.mdb"};
};

} // namespace ostrel::test
