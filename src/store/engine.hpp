// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a database engine does for the store: run SQL, prepare statements and
// open, commit and roll back its outermost transaction. Everything the two
// stores share (nesting, savepoints, the fault hook, key numbers, retries,
// the password lock, the schema version and its migrations) is written once
// above it, in Database.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// One prepared statement. Parameters are 1-based, columns 0-based. Errors
// are thrown as DbError with the engine's message and a kind of the store's own.
class EngineStatement {
public:
    virtual ~EngineStatement() = default;

    virtual void bindInt(int index, std::int64_t value) = 0;
    virtual void bindText(int index, const std::string& value) = 0;
    virtual void bindNull(int index) = 0;

    // Whether the statement has started to run since it was made or reset.
    virtual bool started() const = 0;
    // Advances to the next row; false when there is none.
    virtual bool step() = 0;
    // Ready to run again, with every parameter null.
    virtual void reset() = 0;

    virtual int columnCount() const = 0;
    virtual std::string_view columnName(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    // Whole numbers as SQLite reads them: a text's leading number, else 0.
    virtual std::int64_t getInt(int column) const = 0;
    virtual std::string getText(int column) const = 0;
};

// One connection to a store.
class Engine {
public:
    virtual ~Engine() = default;

    // A server is shared by several machines: their transactions can meet.
    virtual bool isServer() const = 0;
    // The file, or the server's user, host, port and database (never its
    // password), for messages.
    virtual std::string location() const = 0;

    // Runs SQL without parameters; several statements may be separated by ";".
    virtual void exec(const std::string& sql) = 0;
    // Runs SQL whose failure needs no telling (a rollback): never throws.
    virtual void execQuietly(const std::string& sql) noexcept = 0;
    virtual std::unique_ptr<EngineStatement> prepare(const std::string& sql) = 0;
    // Starts statements that do not depend on each other's rows, none of them
    // started yet, so that their rows are there when they are stepped: a
    // server gets them in one request. A file runs each as it is stepped.
    virtual void runTogether(const std::vector<EngineStatement*>& statements) { (void)statements; }

    // The outermost transaction; inner ones are savepoints, the same SQL on both.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;

    // Rows changed by the last INSERT, UPDATE or DELETE.
    virtual int changes() const = 0;
    // Requests sent so far that each waited for an answer (none on a file).
    virtual std::uint64_t roundTrips() const { return 0; }

    // Between transactions: connects again when the connection broke.
    virtual void reconnectIfLost() {}

    // The schema as this engine writes it, and where it keeps its version.
    virtual const std::string& schemaSql() const = 0;
    virtual bool holdsNoTables() = 0;
    // The version Ostrel wrote, or nothing when the tables are not Ostrel's.
    virtual std::optional<int> schemaVersion() = 0;
    // Inside the transaction that made or migrated the schema.
    virtual void setSchemaVersion(int version) = 0;

    // After the schema is known: refuses (OpenError) a store this
    // connection may not change. A file is checked as it opens.
    virtual void checkWritable() {}
    // After the schema is known: what every connection sets up for itself.
    virtual void startSession() {}

    // Calls onStatement with every statement as it starts, its parameters
    // written in; an empty function stops it.
    virtual void traceStatements(std::function<void(const std::string&)> onStatement) = 0;

    // What a commit changed, told to the other connections of a shared store:
    // sent inside the transaction, so that it goes out with the commit or not
    // at all. Nothing on a file, which one program alone uses.
    virtual void announce(const std::string& payload) { static_cast<void>(payload); }
    // Listens for the other connections' announcements (again after a
    // reconnect) and returns the socket they arrive on; -1 on a file or while
    // the connection is broken.
    virtual int listen() { return -1; }
    // The announcements of other connections received so far, oldest first;
    // with readSocket what waits on the socket is read first (never waiting).
    // An empty one says that some may have been missed (a reconnect).
    virtual std::vector<std::string> takeAnnouncements(bool readSocket) {
        static_cast<void>(readSocket);
        return {};
    }
};

} // namespace ostrel
