// SPDX-License-Identifier: GPL-3.0-or-later
// The server engine as the core gets it, from the module ostrel-pg: it works, and its errors arrive
// as the core's DbError and as the module's PgError alike.
#include "store/database.hpp"
#include "store/pgengine.hpp"
#include "store/serverengine.hpp"
#include "support/tempserver.hpp"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(ServerModule, MakesAWorkingEngine) {
    test::TempServerDatabase server;
    const std::unique_ptr<Engine> engine = OpenServerEngine(server.conninfo());
    EXPECT_TRUE(engine->isServer());
    EXPECT_NE(dynamic_cast<PgEngine*>(engine.get()), nullptr);
    EXPECT_TRUE(engine->holdsNoTables());
    engine->exec("CREATE TABLE item (itemno BIGINT PRIMARY KEY, name TEXT)");
    engine->begin();
    auto insert = engine->prepare("INSERT INTO item (itemno, name) VALUES (?, ?)");
    insert->bindInt(1, 7);
    insert->bindText(2, "seven");
    EXPECT_FALSE(insert->step());
    EXPECT_EQ(engine->changes(), 1);
    engine->commit();
    auto read = engine->prepare("SELECT name FROM item WHERE itemno = ?");
    read->bindInt(1, 7);
    ASSERT_TRUE(read->step());
    EXPECT_EQ(read->getText(0), "seven");
    EXPECT_GT(engine->roundTrips(), 0U);
}

TEST(ServerModule, ItsErrorsAreCaughtAsTheCoresAndAsItsOwn) {
    test::TempServerDatabase server;
    const std::unique_ptr<Engine> engine = OpenServerEngine(server.conninfo());
    engine->exec("CREATE TABLE item (itemno BIGINT PRIMARY KEY)");
    engine->exec("INSERT INTO item VALUES (1)");
    try {
        engine->exec("INSERT INTO item VALUES (1)");
        FAIL() << "a duplicate key was stored";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.isDuplicateKey()) << error.what();
        const auto* own = dynamic_cast<const PgError*>(&error);
        ASSERT_NE(own, nullptr) << typeid(error).name();
        EXPECT_EQ(own->sqlState(), "23505");
    }
    // Thrown from the module's constructor: a server that is not there.
    try {
        (void)OpenServerEngine("host=/nonexistent-ostrel-folder dbname=plan");
        FAIL() << "connected to nothing";
    } catch (const PgError& error) {
        EXPECT_TRUE(error.isConnectionLost()) << error.what();
        EXPECT_NE(std::string(error.what()).find("cannot connect to the database server"), std::string::npos)
            << error.what();
    }
    // Through the store, where the program meets them.
    test::TempServerDatabase plan;
    Database db(StoreLocation::Server(plan.conninfo()));
    EXPECT_TRUE(db.isServer());
    try {
        db.run("INSERT INTO userinfo (userno) VALUES (NULL)");
        FAIL() << "a user without a number was stored";
    } catch (const DbError& error) {
        EXPECT_NE(dynamic_cast<const PgError*>(&error), nullptr) << error.what();
    }
}

} // namespace
} // namespace ostrel
