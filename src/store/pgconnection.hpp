// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace ostrel {

// An error reported by a PostgreSQL server or met on the way to it. code()
// follows the SQLite numbering, so that isTemporary() and every caller that
// knows one engine read it alike; sqlState() is the server's own code.
class PgError : public DbError {
public:
    PgError(const std::string& message, std::string sqlState);

    const std::string& sqlState() const { return m_sqlState; }
    // A row with the same key is already there (perhaps taken meanwhile by another machine).
    bool isUniqueViolation() const;
    // The server cannot be reached, or the connection to it broke.
    bool isConnectionFailure() const;

private:
    std::string m_sqlState;
};

// Turns the `?` parameters of a statement into the server's `$1`, `$2` ...,
// leaving quoted text, quoted names and comments alone. Counts them in `count`.
std::string NumberParameters(std::string_view sql, int& count);

class PgConnection;

// One statement for the server, run when it is first stepped; its rows are
// then read from memory. Parameters are 1-based, columns 0-based, as in Statement.
class PgStatement {
public:
    PgStatement(PgStatement&& other) noexcept;
    PgStatement& operator=(PgStatement&& other) noexcept;
    PgStatement(const PgStatement&) = delete;
    PgStatement& operator=(const PgStatement&) = delete;
    ~PgStatement();

    PgStatement& bind(int index, std::int64_t value);
    PgStatement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    PgStatement& bind(int index, const std::string& value);
    PgStatement& bind(int index, const char* value) { return bind(index, std::string(value)); }
    PgStatement& bind(int index, std::nullptr_t);
    template <class... Args> PgStatement& bindAll(const Args&... args) {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    // Advances to the next row; false when there is none.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Makes the statement ready to run again; the parameters go back to null.
    void reset();
    // Whether the statement has been sent to the server since it was made or reset.
    bool hasRun() const { return m_ran; }

    // The columns are known once the statement has run (after the first step).
    int columnCount() const;
    int columnIndex(std::string_view name) const; // case-insensitive, throws DbError if absent
    bool isNull(int column) const;
    // Whole numbers as SQLite reads them: a text's leading number, else 0; true is 1.
    std::int64_t getInt(int column) const;
    std::string getText(int column) const;
    bool isNull(std::string_view name) const { return isNull(columnIndex(name)); }
    std::int64_t getInt(std::string_view name) const { return getInt(columnIndex(name)); }
    std::string getText(std::string_view name) const { return getText(columnIndex(name)); }

private:
    friend class PgConnection;
    PgStatement(PgConnection& connection, std::string sql, int parameterCount);
    void execute();
    const char* value(int column) const;

    PgConnection* m_connection;
    std::string m_sql;
    std::vector<std::optional<std::string>> m_values;
    std::vector<unsigned int> m_types;
    pg_result* m_result = nullptr;
    int m_row = -1;
    bool m_ran = false;
};

// Rolls back in its destructor unless committed. The outermost one is a
// SERIALIZABLE transaction, inner ones are savepoints.
class PgTransaction {
public:
    PgTransaction(PgTransaction&& other) noexcept;
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;
    PgTransaction& operator=(PgTransaction&&) = delete;
    ~PgTransaction();

    void commit();

private:
    friend class PgConnection;
    explicit PgTransaction(PgConnection& connection);

    PgConnection* m_connection;
    int m_depth;
    bool m_done = false;
};

// One connection to a PostgreSQL server through libpq.
class PgConnection {
public:
    // Takes a libpq connection string ("host=... dbname=..." or
    // "postgresql://user@host:5432/db"); the password, if any, comes from
    // the usual places (~/.pgpass, PGPASSWORD). Refuses servers before 15.
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Where the connection goes, for messages: host, port, database and
    // user, never the password.
    const std::string& server() const { return m_server; }

    // Whether the connection broke (the server restarted, the network
    // dropped); found out by the statement that met it.
    bool isBroken() const;
    // Connects again, between transactions, and runs the session's own SQL
    // again; a PgError (a lost connection) while the server cannot be reached.
    void reconnect();
    // SQL that every new connection runs, as the first one did (scratch tables).
    void setSessionSql(std::string sql) { m_sessionSql = std::move(sql); }

    // Runs SQL without parameters; several statements may be separated by ";".
    void exec(const std::string& sql);

    PgStatement prepare(const std::string& sql);
    template <class... Args> PgStatement prepare(const std::string& sql, const Args&... args) {
        PgStatement statement = prepare(sql);
        statement.bindAll(args...);
        return statement;
    }
    template <class... Args> int run(const std::string& sql, const Args&... args) {
        PgStatement statement = prepare(sql, args...);
        statement.run();
        return changes();
    }
    template <class... Args>
    std::optional<std::int64_t> queryInt(const std::string& sql, const Args&... args) {
        PgStatement statement = prepare(sql, args...);
        if (!statement.step() || statement.isNull(0))
            return std::nullopt;
        return statement.getInt(0);
    }

    PgTransaction transaction();
    bool inTransaction() const { return m_depth > 0; }

    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const { return m_changes; }
    // Requests sent to the server so far: each one waits for the answer.
    std::uint64_t roundTrips() const { return m_roundTrips; }

private:
    friend class PgStatement;
    friend class PgTransaction;
    // Takes a result of the server: throws PgError unless it reports success.
    pg_result* checked(pg_result* result);
    void execQuiet(const char* sql) noexcept;
    void begin();
    // After the connection broke during COMMIT: returns when the server
    // stored the transaction, else throws (lost, or not known).
    void settleLostCommit();

    pg_conn* m_conn = nullptr;
    std::string m_server;
    std::string m_password; // kept only to keep it out of messages
    std::string m_sessionSql;
    std::string m_xid; // the open transaction's number, as the server writes it
    int m_depth = 0;
    int m_changes = 0;
    std::uint64_t m_roundTrips = 0;
};

} // namespace ostrel
