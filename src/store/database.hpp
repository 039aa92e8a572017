// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/key.hpp"
#include "store/message.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel {

class Engine;
class EngineStatement;

// An error of the database engine (or of opening the file), carrying the
// engine's own message and what kind of failure it was, the same on both
// stores. Expected outcomes are never reported this way.
class DbError : public MessageError {
public:
    enum class Kind {
        Other,
        Busy,           // another connection holds a lock, or a statement was cancelled
        Full,           // the disk is full, or the server ran out of room
        ConnectionLost, // the server cannot be reached, or the connection broke
        Serialization,  // another connection's transaction got in the way
        DuplicateKey,   // a row with the same key is already stored
        Permission,     // the server refused the write: the role may not, or the server is read-only
        Damaged,        // the database's pages are damaged, or it is no database
        CommitUnknown,  // the connection broke during a commit that may have been stored
    };

    explicit DbError(const std::string& message, Kind kind = Kind::Other)
        : MessageError(message), m_kind(kind) {}
    explicit DbError(Message message, Kind kind = Kind::Other)
        : MessageError(std::move(message)), m_kind(kind) {}

    Kind kind() const { return m_kind; }
    // A condition that passes (disk full, database busy or locked by another
    // connection, another machine's transaction, the server away for a
    // moment): the statement's transaction rolled back whole, and the
    // database can still be trusted.
    bool isTemporary() const {
        return m_kind == Kind::Busy || m_kind == Kind::Full || m_kind == Kind::ConnectionLost ||
               m_kind == Kind::Serialization;
    }
    // Another connection's transaction got in the way of this one's; running
    // the whole transaction again may succeed.
    bool isSerializationFailure() const { return m_kind == Kind::Serialization; }
    // The server could not be reached or the connection broke; the server
    // rolled back the transaction in flight, and the next action connects again.
    bool isConnectionLost() const { return m_kind == Kind::ConnectionLost; }
    // The connection broke while the commit was on its way and the server
    // could not be asked since: the change may or may not be stored.
    bool isCommitUnknown() const { return m_kind == Kind::CommitUnknown; }
    // The server refused the change (permission denied, a read-only server);
    // nothing was written.
    bool isPermissionDenied() const { return m_kind == Kind::Permission; }
    // A row with the same key is already stored.
    bool isDuplicateKey() const { return m_kind == Kind::DuplicateKey; }

private:
    Kind m_kind;
};

// Why a database file cannot be worked on. The message names the file, says
// that it was not changed and what the user can do.
class OpenError : public DbError {
public:
    enum class Problem {
        WrongPassword, // locked with another password
        Damaged,       // not a database, cut short, damaged pages, or another program's file
        NotWritable,   // the file or its folder is read-only
        Newer,         // written by a newer Ostrel
    };
    OpenError(Problem problem, const std::string& message)
        : DbError(message, problem == Problem::Damaged ? Kind::Damaged : Kind::Other), m_problem(problem) {}
    OpenError(Problem problem, Message message)
        : DbError(std::move(message), problem == Problem::Damaged ? Kind::Damaged : Kind::Other),
          m_problem(problem) {}
    Problem problem() const { return m_problem; }

private:
    Problem m_problem;
};

class Database;

namespace detail {
void pauseBeforeRetry(Database& db, int attempt, bool connectionLost);
} // namespace detail

// Makes statements fail on purpose, so that a test can prove that a write
// which fails at any statement leaves nothing behind: asked before each
// statement starts (transaction statements too), a kind fails the statement
// instead of running it, with an error of that kind worded and treated as
// either engine's own (Other stands for a failing disk); no kind lets it run.
using Fault = std::optional<DbError::Kind>;
using FaultHook = std::function<Fault()>;

// One prepared statement. Parameters are 1-based, columns 0-based.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, const std::string& value);
    Statement& bind(int index, const char* value) { return bind(index, std::string(value)); }
    Statement& bind(int index, std::nullptr_t);
    template <class... Args> Statement& bindAll(const Args&... args) {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    // Advances to the next row; false when there is none.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    // On the server the columns are known once the statement has run (after the first step).
    int columnCount() const;
    int columnIndex(std::string_view name) const; // case-insensitive, throws DbError if absent
    bool isNull(int column) const;
    std::int64_t getInt(int column) const;
    std::string getText(int column) const;
    bool isNull(std::string_view name) const { return isNull(columnIndex(name)); }
    std::int64_t getInt(std::string_view name) const { return getInt(columnIndex(name)); }
    std::string getText(std::string_view name) const { return getText(columnIndex(name)); }

private:
    friend class Database;
    Statement(std::unique_ptr<EngineStatement> statement, Database* db, std::string writes);

    std::unique_ptr<EngineStatement> m_statement;
    Database* m_db = nullptr;
    // The table an INSERT, UPDATE or DELETE writes; empty for a read.
    std::string m_writes;
};

// Rolls back in its destructor unless committed. Nested transactions become
// savepoints, so a core routine may open one whatever its caller did.
class Transaction {
public:
    Transaction(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    void commit();

private:
    friend class Database;
    explicit Transaction(Database& db);

    Database* m_db;
    int m_depth;
    bool m_done = false;
};

// Where the database lives: the SQLite file of the data folder, or a
// PostgreSQL server named by a libpq connection string.
struct StoreLocation {
    std::filesystem::path file;
    std::string server;
    // Opened only to be read (the source of a copy): a server role that may
    // only read is accepted then.
    bool readOnly = false;

    static StoreLocation File(std::filesystem::path file) { return {std::move(file), {}, false}; }
    static StoreLocation Server(std::string conninfo) { return {{}, std::move(conninfo), false}; }
    bool isServer() const { return !server.empty(); }
};

// What another connection committed to a shared store, as it announced it.
struct CommittedChange {
    Key userNo = 0;               // the user working there; 0 when it did not say
    std::set<std::string> tables; // the tables written, in lower case; none: anything may have changed
    bool operator==(const CommittedChange&) const = default;
};

// The announcement of a commit, and the change read back from one: the user
// number, a space and the tables separated by commas ("3 task,keymark").
std::string ChangePayload(Key userNo, const std::set<std::string>& tables);
CommittedChange ParseChangePayload(const std::string& payload);

class Database {
public:
    static constexpr int SchemaVersion = 5;

    // Opens the database file, creating it (mode 0600) with the whole schema
    // when it does not exist, and bringing an older one up to this version.
    // With a non-empty password a new file is locked with it, and a locked
    // file opens only with the same password. A file that cannot be worked on
    // (see OpenError) is refused unchanged.
    explicit Database(const std::filesystem::path& file, const std::string& password = "");
    // Opens the file or connects to the server; an empty server database
    // gets the whole schema, as a new file does.
    explicit Database(const StoreLocation& location, const std::string& password = "");
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The file; empty on a server.
    const std::filesystem::path& file() const { return m_file; }
    bool isServer() const;
    // The file, or the server's user, host, port and database (never its
    // password), for messages.
    std::string location() const;

    // Runs SQL without parameters (schema set-up, tests).
    void exec(const std::string& sql);

    Statement prepare(const std::string& sql);
    template <class... Args> Statement prepare(const std::string& sql, const Args&... args) {
        Statement statement = prepare(sql);
        statement.bindAll(args...);
        return statement;
    }
    // Runs one statement with its parameters and returns the count of changed rows.
    template <class... Args> int run(const std::string& sql, const Args&... args) {
        Statement statement = prepare(sql, args...);
        statement.run();
        return changes();
    }
    // The first column of the first row, or nothing when there is no row or it is null.
    template <class... Args>
    std::optional<std::int64_t> queryInt(const std::string& sql, const Args&... args) {
        Statement statement = prepare(sql, args...);
        if (!statement.step() || statement.isNull(0))
            return std::nullopt;
        return statement.getInt(0);
    }

    // Starts statements that do not depend on each other's rows, so that a
    // server answers them all in one request; their rows are then read as
    // usual. A file runs each as it is stepped. Already started ones are left alone.
    void runTogether(std::initializer_list<Statement*> statements);
    void runTogether(const std::vector<Statement*>& statements);

    Transaction transaction();
    bool inTransaction() const { return m_depth > 0; }

    // The highest number in table.column plus 1, or 1 for an empty table, but
    // never a number the table has given before (the table's mark in
    // keymark, moved on here). Must be called inside a transaction, so that
    // the number is used before anyone else can take it.
    Key nextKey(std::string_view table, std::string_view column);

    int changes() const;

    // Statements fail as the hook says from now on; an empty hook ends that.
    void setFaultHook(FaultHook hook) { m_fault = std::move(hook); }

    // The password lock: whether the file has one, whether a password opens
    // it, and a new lock (an empty password removes it), written in one step.
    bool hasPassword();
    bool passwordOpens(const std::string& password);
    void setPassword(const std::string& password);

    // Calls onStatement with the text of every statement as it starts to run,
    // its parameters written in as literals; an empty function stops it. For
    // finding out which statements a routine runs (the benchmarks replay them).
    void traceStatements(std::function<void(const std::string&)> onStatement);

    // Calls watcher after each commit that wrote rows (and after each write
    // run outside a transaction) with the tables written, in lower case;
    // the scratch tables are left out. Returns a number for unwatchCommits.
    using CommitWatcher = std::function<void(const std::set<std::string>& tables)>;
    int watchCommits(CommitWatcher watcher);
    void unwatchCommits(int id);

    // On a server each commit that wrote rows tells the other connections
    // which tables it wrote and for which user: the user number comes from
    // userNo, asked at each commit (the user chosen on this machine).
    void setAnnouncer(std::function<Key()> userNo) { m_announcer = std::move(userNo); }
    // Listens for what the other connections commit and returns the socket
    // their announcements arrive on, connecting again first when the
    // connection broke; -1 on a file, or while the server cannot be reached.
    int listenSocket();
    // What other connections committed since the last call (never this
    // one's own commits). With readSocket what waits on the socket is read
    // first; without, only what came along with this connection's own requests.
    std::vector<CommittedChange> takeChanges(bool readSocket = true);

    // Requests sent to the server so far (0 on a file): each waits for its answer.
    std::uint64_t roundTrips() const;

    // The transactions retryWrite has run again on this connection so far.
    std::uint64_t retries() const { return m_retries; }

    // The engine underneath, for the store's own parts (the file's maintenance).
    Engine& engine() { return *m_engine; }

private:
    friend class Statement;
    friend class Transaction;
    friend void detail::pauseBeforeRetry(Database& db, int attempt, bool connectionLost);
    void open(const std::string& password, bool readOnly);
    void createSchema(const std::string& password);
    void migrate(int found);
    // Fails the next statement as the fault hook says, if it says so.
    void fault() const;
    // On a server whose connection broke: connects again before the next action.
    void reconnectIfLost();
    // The plan's table a statement writes, or empty.
    static std::string writtenTable(const std::string& sql);
    void noteWrite(const std::string& table);
    void announceCommit();
    // Tells the other connections what the transaction about to commit wrote.
    void announceToOthers();

    std::filesystem::path m_file;
    std::unique_ptr<Engine> m_engine;
    int m_depth = 0;
    FaultHook m_fault;
    std::uint64_t m_retries = 0;
    std::set<std::string> m_written;
    std::vector<std::pair<int, CommitWatcher>> m_watchers;
    int m_nextWatcher = 1;
    std::function<Key()> m_announcer;
};

namespace detail {
constexpr int WriteAttempts = 8;
bool mayRetry(const Database& db, const DbError& error, int attempt);
// The password lock's hash, and whether a password opens it.
std::string hashPassword(const std::string& password);
bool hashMatches(const std::string& hash, const std::string& password);
// What the user is told about a file that cannot be used, or that a newer Ostrel wrote.
Message damagedText(const std::filesystem::path& file, const Message& detail);
Message newerText(const std::string& where, std::int64_t version);
// The detail of a file that holds other tables than Ostrel's.
Message otherTablesText();
} // namespace detail

// Runs one write operation, fn(), which opens its own transaction. On the
// server, a transaction that met another machine's (a serialisation failure,
// or a key number taken meanwhile) or lost its connection (a server restart,
// a network drop) is run again whole after a short random pause, a few times,
// connecting again first; whatever still fails is thrown as it came.
template <class Fn> auto retryWrite(Database& db, Fn&& fn) -> decltype(fn()) {
    for (int attempt = 1;; ++attempt) {
        bool connectionLost = false;
        try {
            return fn();
        } catch (const DbError& error) {
            if (!detail::mayRetry(db, error, attempt))
                throw;
            connectionLost = error.isConnectionLost();
        }
        detail::pauseBeforeRetry(db, attempt, connectionLost);
    }
}

} // namespace ostrel
