// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/engine.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace ostrel {

// What kind of failure a server's SQLSTATE is.
DbError::Kind ServerKind(const std::string& sqlState);

// An error reported by a PostgreSQL server or met on the way to it, with the
// server's own code besides the kind.
class PgError : public DbError {
public:
    PgError(const std::string& message, std::string sqlState)
        : DbError(message, ServerKind(sqlState)), m_sqlState(std::move(sqlState)) {}
    PgError(Message message, std::string sqlState)
        : DbError(std::move(message), ServerKind(sqlState)), m_sqlState(std::move(sqlState)) {}

    const std::string& sqlState() const { return m_sqlState; }

private:
    std::string m_sqlState;
};

// Turns the `?` parameters of a statement into the server's `$1`, `$2` ...,
// leaving quoted text, quoted names and comments alone. Counts them in `count`.
std::string NumberParameters(std::string_view sql, int& count);

// One connection to a PostgreSQL server through libpq. A statement runs
// whole when it is first stepped; its rows are then read from memory. The
// outermost transaction is SERIALIZABLE.
//
// Every request waits for the server, so as few go as can: the server keeps
// each statement prepared once per connection, a BEGIN travels with the
// transaction's first statement (a transaction that runs none costs nothing),
// and statements started together go in one pipeline.
class PgEngine : public Engine {
public:
    // Takes a libpq connection string ("host=... dbname=..." or
    // "postgresql://user@host:5432/db"); the password, if any, comes from
    // the usual places (~/.pgpass, PGPASSWORD). Refuses servers before 15.
    explicit PgEngine(const std::string& conninfo);
    ~PgEngine() override;
    PgEngine(const PgEngine&) = delete;
    PgEngine& operator=(const PgEngine&) = delete;

    bool isServer() const override { return true; }
    std::string location() const override { return m_server; }
    void exec(const std::string& sql) override;
    void execQuietly(const std::string& sql) noexcept override;
    std::unique_ptr<EngineStatement> prepare(const std::string& sql) override;
    void runTogether(const std::vector<EngineStatement*>& statements) override;
    void begin() override;
    // After the connection broke during COMMIT, the server is asked whether
    // it stored the transaction, so that a retry never stores it twice.
    void commit() override;
    void rollback() noexcept override;
    int changes() const override { return m_changes; }
    std::uint64_t roundTrips() const override { return m_roundTrips; }
    void reconnectIfLost() override;
    const std::string& schemaSql() const override;
    bool holdsNoTables() override;
    std::optional<int> schemaVersion() override;
    void setSchemaVersion(int version) override;
    // Refuses a role or a server that may not change the plan.
    void checkWritable() override;
    // One screen's rows stay with this connection: temporary tables hide the shared ones.
    void startSession() override;
    void traceStatements(std::function<void(const std::string&)> onStatement) override;
    // NOTIFY and LISTEN on one channel; this connection's own notices are left out.
    // A notice goes in the same request as the transaction's COMMIT; outside a
    // transaction it is given before the write it tells of and goes with it.
    void announce(const std::string& payload) override;
    int listen() override;
    std::vector<std::string> takeAnnouncements(bool readSocket) override;

    // The first column of the first row, or nothing (administration, tests).
    std::optional<std::int64_t> queryInt(const std::string& sql);

    // Whether the connection broke (the server restarted, the network
    // dropped); found out by the statement that met it.
    bool isBroken() const;
    // Connects again and sets the session up again; a PgError (a lost
    // connection) while the server cannot be reached.
    void reconnect();

    // For the statements: takes a result of the server, throws PgError
    // unless it reports success.
    pg_result* checked(pg_result* result);
    pg_conn* connection() const { return m_conn; }

    // One statement to run: its SQL with the server's $n parameters, their
    // types and values; its result once run.
    struct Query {
        const std::string* sql = nullptr;
        const std::vector<unsigned int>* types = nullptr;
        std::vector<const char*> values;
        pg_result* result = nullptr;
    };
    // Runs the queries in one request, the pending BEGIN first. When one
    // fails, the rest are not run, none keeps a result and PgError is thrown.
    // Reads the pipeline's end and leaves pipeline mode; whether the connection was lost.
    bool endPipeline(bool lost);
    void runQueries(std::vector<Query>& queries);
    // Statements the server keeps prepared for this connection.
    std::size_t preparedCount() const { return m_prepared.size(); }

private:
    void settleLostCommit();
    // Sends the notice and the COMMIT in one request; returns the notice's
    // failure or else the COMMIT's answer. lost: the answer did not come.
    pg_result* commitTelling(const std::string& notice, bool& lost);
    // Sends what begin() left to send, if anything, with nothing else.
    void sendPendingBegin();
    // A result taken without counting a request; throws PgError unless it reports success.
    pg_result* check(pg_result* result);
    void forgetPrepared();

    pg_conn* m_conn = nullptr;
    std::string m_server;
    std::string m_password; // kept only to keep it out of messages
    std::string m_xid;      // the open transaction's number, as the server writes it
    bool m_session = false;
    bool m_beginPending = false; // begin() was called and nothing has been sent since
    bool m_inTransaction = false;
    std::optional<std::string> m_notice; // the announcement waiting for the COMMIT or the write
    // The server's name of each prepared statement, by parameter types and SQL.
    std::unordered_map<std::string, std::string> m_prepared;
    std::uint64_t m_nextPrepared = 0;
    int m_changes = 0;
    std::uint64_t m_roundTrips = 0;
    bool m_listening = false;
    bool m_missed = false; // a reconnect may have lost announcements
};

} // namespace ostrel
