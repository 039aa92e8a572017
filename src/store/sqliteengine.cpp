// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqliteengine.hpp"

#include "store/schema.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace ostrel {

namespace {

// The reason goes into the middle of the sentence as %2, so it must be a fragment without a full
// stop, such as "the file is read-only".
Message notWritableText(const std::filesystem::path& file, const Message& why) {
    return Say(OSTREL_TEXT("ostrel::core",
                           "Ostrel cannot write to the database %1: %2.\nOstrel has not started "
                           "working on it. Make the file and its folder writable for you."),
               {file.string(), why});
}

// Makes the empty file ourselves so that it is private from the first byte;
// SQLite would create it with the umask's usual 0644.
void createPrivateFile(const std::filesystem::path& file) {
    // O_EXCL makes the check and the creation one step: a file that is already there is neither
    // emptied nor given another mode.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        // The usual case after the first start: the file exists and is left for SQLite to open.
        if (errno == EEXIST)
            return;
        if (errno == EACCES || errno == EROFS || errno == EPERM)
            throw OpenError(
                OpenError::Problem::NotWritable,
                Say(OSTREL_TEXT("ostrel::core", "Ostrel cannot make the database %1: its folder %2 is "
                                                "read-only.\nMake the folder writable for you."),
                    {file.string(), file.parent_path().string()}));
        throw DbError(Say(OSTREL_TEXT("ostrel::core", "cannot create the database file %1: %2"),
                          {file.string(), std::string(std::strerror(errno))}));
    }
    ::close(fd);
}

// Owns the prepared statement and finalizes it; copying is off because two owners would finalize
// it twice. The connection is borrowed, for the error texts.
class SqliteStatement : public EngineStatement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    ~SqliteStatement() override { sqlite3_finalize(m_stmt); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1. SQLite refuses to bind while a statement is part-way through its
    // rows, so reset() comes before new values.
    void bindInt(int index, std::int64_t value) override { check(sqlite3_bind_int64(m_stmt, index, value)); }
    void bindText(int index, const std::string& value) override {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may be gone by
        // the time of step(). The length is passed, so a zero byte does not end the text.
        check(
            sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    }
    void bindNull(int index) override { check(sqlite3_bind_null(m_stmt, index)); }
    // True between the first row and the end of the rows or a reset, not merely once step() has
    // been called.
    bool started() const override { return sqlite3_stmt_busy(m_stmt) != 0; }
    bool step() override {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw DbError(sqlite3_errmsg(m_db), SqliteKind(rc));
    }
    void reset() override {
        // The result is ignored because it repeats the failure of the last step, which step() has
        // already thrown. Resetting keeps the bound values, hence the second call: a parameter
        // left unbound next time is NULL, not the old value.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    int columnCount() const override { return sqlite3_column_count(m_stmt); }
    std::string_view columnName(int column) const override {
        const char* name = sqlite3_column_name(m_stmt, column);
        // A string_view must not be made from a null pointer. The view points into SQLite's memory
        // and does not outlive the statement.
        return name != nullptr ? name : "";
    }
    // Ask this before reading the value: getInt gives 0 and getText an empty string for NULL, and
    // reading may convert the column, after which its type is no longer defined.
    bool isNull(int column) const override { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    std::int64_t getInt(int column) const override { return sqlite3_column_int64(m_stmt, column); }
    std::string getText(int column) const override {
        const unsigned char* text = sqlite3_column_text(m_stmt, column);
        if (text == nullptr)
            return {};
        // The byte count is asked after the text, since sqlite3_column_text may convert the value
        // and the count must be that of the converted form.
        return std::string(reinterpret_cast<const char*>(text),
                           static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
    }

private:
    void check(int rc) const {
        if (rc != SQLITE_OK)
            throw DbError(sqlite3_errmsg(m_db), SqliteKind(rc));
    }

    sqlite3* m_db;
    sqlite3_stmt* m_stmt;
};

} // namespace

DbError::Kind SqliteKind(int code) {
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xff gives 19, SQLITE_CONSTRAINT.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::Kind::Busy;
    case SQLITE_FULL:
        return DbError::Kind::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DbError::Kind::Damaged;
    case SQLITE_CONSTRAINT:
        // Here the whole code is needed: a NOT NULL failure has the same low byte but is no
        // duplicate key.
        return code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY
                   ? DbError::Kind::DuplicateKey
                   : DbError::Kind::Other;
    default:
        return DbError::Kind::Other;
    }
}

// For a code that comes without a connection to ask; the text is SQLite's general one for the
// code, without the details sqlite3_errmsg would add.
DbError SqliteError(int code) {
    return DbError(sqlite3_errstr(code), SqliteKind(code));
}

SqliteEngine::SqliteEngine(const std::filesystem::path& file, Mode mode) : m_file(file) {
    if (mode == Mode::Working)
        createPrivateFile(file);
    // No mode passes SQLITE_OPEN_CREATE: the working file has just been made if it was missing,
    // and in the other modes a missing file is an error. FULLMUTEX lets threads share the working
    // connection.
    const int flags = mode == Mode::ReadOnly  ? SQLITE_OPEN_READONLY
                      : mode == Mode::Working ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX
                                              : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite mostly hands out a connection even when opening fails. Its message must be copied
        // before the close, and the close is needed to free it.
        const std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        sqlite3_close(m_db);
        throw DbError(message, SqliteKind(rc));
    }
    // Without this a duplicate key would arrive as a bare SQLITE_CONSTRAINT and SqliteKind would
    // call it Other.
    sqlite3_extended_result_codes(m_db, 1);
    if (mode != Mode::Working)
        return;
    try {
        // Waits up to two seconds for another connection's lock before the call fails as Busy.
        sqlite3_busy_timeout(m_db, 2000);
        refuseReadOnly();
        // Room for a large plan's pages and sorts in memory (taken as used).
        exec("PRAGMA cache_size = -16384");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the connection is
        // closed here.
        sqlite3_close(m_db);
        throw;
    }
}

SqliteEngine::~SqliteEngine() {
    // Statements are handed out to callers and may still exist. The v2 close then waits for the
    // last of them to be finalized, where sqlite3_close would refuse.
    sqlite3_close_v2(m_db);
}

void SqliteEngine::refuseReadOnly() const {
    // Found out now rather than at the first write, which may be no more
    // than the scratch rows of a day the user only looks at.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        throw OpenError(OpenError::Problem::NotWritable,
                        notWritableText(m_file, Say(OSTREL_TEXT("ostrel::core", "the file is read-only"))));
    // A bare file name such as "plan.db" has no parent path; it lies in the current folder.
    std::filesystem::path folder = m_file.parent_path();
    if (folder.empty())
        folder = ".";
    // The engine writes its journal beside the file.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        throw OpenError(OpenError::Problem::NotWritable,
                        notWritableText(m_file, Say(OSTREL_TEXT("ostrel::core", "its folder %1 is read-only"),
                                                    {folder.string()})));
}

void SqliteEngine::fail(int code) const {
    throw DbError(sqlite3_errmsg(m_db), SqliteKind(code));
}

void SqliteEngine::exec(const std::string& sql) {
    // SQLite allocates this text, so it is copied and freed before the throw. Statements ahead of
    // the failing one have taken effect unless a transaction is rolled back.
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error != nullptr ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        throw DbError(message, SqliteKind(rc));
    }
}

void SqliteEngine::execQuietly(const std::string& sql) noexcept {
    sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
}

std::string SqliteEngine::lines(const std::string& sql) {
    auto rows = prepare(sql);
    std::string all;
    // The newline goes before each row but the first, so "a" and "b" give "a\nb" with none at the
    // end. No rows give an empty string.
    for (bool first = true; rows->step(); first = false)
        all += (first ? "" : "\n") + rows->getText(0);
    return all;
}

std::unique_ptr<EngineStatement> SqliteEngine::prepare(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    // The null last argument drops the position where parsing stopped: just the first statement in
    // the text is compiled. Scripts go through exec().
    const int rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    return std::make_unique<SqliteStatement>(m_db, stmt);
}

void SqliteEngine::begin() {
    // The write lock at once: a conflict is met here, not half-way.
    exec("BEGIN IMMEDIATE");
}

void SqliteEngine::commit() {
    exec("COMMIT");
}

void SqliteEngine::rollback() noexcept {
    // A failed rollback leaves SQLite's own state, which closes the
    // transaction anyway.
    execQuietly("ROLLBACK");
}

int SqliteEngine::changes() const {
    return sqlite3_changes(m_db);
}

const std::string& SqliteEngine::schemaSql() const {
    return SchemaSql();
}

bool SqliteEngine::holdsNoTables() {
    // sqlite_master lists indexes, views and triggers as well, so one of those also makes the
    // answer false.
    return lines("SELECT COUNT(*) FROM sqlite_master") == "0";
}

std::optional<int> SqliteEngine::schemaVersion() {
    const int version = std::stoi(lines("PRAGMA user_version"));
    if (version <= 0)
        return std::nullopt;
    return version;
}

void SqliteEngine::setSchemaVersion(int version) {
    exec("PRAGMA user_version = " + std::to_string(version));
}

void SqliteEngine::traceStatements(std::function<void(const std::string&)> onStatement) {
    // Stored before the callback is registered, because the callback calls it through the engine's
    // pointer. An empty function switches tracing off instead, as calling it would throw.
    m_trace = std::move(onStatement);
    if (!m_trace) {
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
        return;
    }
    const auto started = [](unsigned, void* context, void* statement, void*) -> int {
        // The text has the bound values filled in, so the listener sees stored data. It may be
        // null when memory runs out, and it must be freed with sqlite3_free.
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql != nullptr) {
            static_cast<SqliteEngine*>(context)->m_trace(sql);
            sqlite3_free(sql);
        }
        return 0;
    };
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, started, this);
}

} // namespace ostrel
