// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/database.hpp"

#include "store/backups.hpp"
#include "store/pgconnection.hpp"
#include "store/schema.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <random>
#include <sodium.h>
#include <sqlite3.h>
#include <strings.h>
#include <thread>
#include <unistd.h>

namespace ostrel {

namespace {

std::string engineMessage(sqlite3* db, int rc) {
    if (db != nullptr)
        return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

bool isIdentifier(std::string_view name) {
    if (name.empty())
        return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

// Makes the empty file ourselves so that it is private from the first byte;
// SQLite would create it with the umask's usual 0644.
bool createPrivateFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        if (errno == EACCES || errno == EROFS || errno == EPERM)
            throw OpenError(OpenError::Problem::NotWritable,
                            "Ostrel cannot make the database " + file.string() + ": its folder " +
                                file.parent_path().string() +
                                " is read-only.\nMake the folder writable for you.");
        throw DbError("cannot create the database file " + file.string() + ": " + std::strerror(errno));
    }
    ::close(fd);
    return true;
}

std::string damagedText(const std::filesystem::path& file, const std::string& detail) {
    return "Ostrel cannot use the database " + file.string() +
           ": it is damaged or it is not an Ostrel database (" + detail +
           ").\nOstrel has not changed it. Restore a backup of it: Ostrel keeps a copy of each day's "
           "database in " +
           BackupFolder(file).string() + ".";
}

std::string notWritableText(const std::filesystem::path& file, const std::string& why) {
    return "Ostrel cannot write to the database " + file.string() + ": " + why +
           ".\nOstrel has not started working on it. Make the file and its folder writable for you.";
}

std::string newerText(const std::filesystem::path& file, std::int64_t version) {
    return "The database " + file.string() + " was written by a newer version of Ostrel (" +
           std::to_string(version) + "); this version reads up to " +
           std::to_string(Database::SchemaVersion) +
           ".\nOstrel has not changed it. Use the newer Ostrel, or restore a backup made before.";
}

bool isDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

std::string hashPassword(const std::string& password) {
    if (sodium_init() < 0)
        throw DbError("the password library could not start");
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw DbError("out of memory while locking the database");
    return hash;
}

bool hashMatches(const std::string& hash, const std::string& password) {
    if (sodium_init() < 0)
        throw DbError("the password library could not start");
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// A connection of its own on a file other than the working one (a copy, a
// backup), closed at the end of the scope.
class RawConnection {
public:
    RawConnection(const std::filesystem::path& file, int flags) {
        int rc = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK) {
            std::string message = engineMessage(m_db, rc);
            sqlite3_close(m_db);
            m_db = nullptr;
            throw DbError(message, rc);
        }
        sqlite3_extended_result_codes(m_db, 1);
    }
    ~RawConnection() { sqlite3_close(m_db); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    sqlite3* get() const { return m_db; }
    void exec(const std::string& sql) {
        char* error = nullptr;
        int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) {
            std::string message = error != nullptr ? error : engineMessage(m_db, rc);
            sqlite3_free(error);
            throw DbError(message, rc);
        }
    }
    // The first column of every row, one line each.
    std::string lines(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
        std::string all;
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                all +=
                    (all.empty() ? "" : "\n") + std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_OK)
            throw DbError(engineMessage(m_db, rc), rc);
        return all;
    }

private:
    sqlite3* m_db = nullptr;
};

// A write that failed because the disk is full is told as one, whatever
// step of the engine met it (a write, a sync, a truncation).
[[noreturn]] void throwCopyError(sqlite3* db, int rc) {
    const int system = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (system == ENOSPC || system == EDQUOT || (rc & 0xff) == SQLITE_FULL)
        throw DbError(sqlite3_errstr(SQLITE_FULL), SQLITE_FULL);
    throw DbError(db != nullptr ? engineMessage(db, rc) : sqlite3_errstr(rc), rc);
}

void removeWithJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::path journal = file;
    journal += "-journal";
    std::filesystem::remove(journal, ignored);
}

// Makes a rename in the folder last through a power cut; a failure only
// weakens that, so it is not told.
void syncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The engine's quick check of a copy's pages: "ok" or what is wrong.
std::string checkPages(RawConnection& copy) {
    try {
        return copy.lines("PRAGMA quick_check");
    } catch (const DbError& error) {
        return error.what();
    }
}

// Copies the whole database of `from` into the new file `target` (mode
// 0600), through the engine, so that the copy is consistent; removes what
// was made when it fails.
void copyDatabase(sqlite3* from, const std::filesystem::path& target) {
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == ENOSPC || errno == EDQUOT)
            throw DbError(sqlite3_errstr(SQLITE_FULL), SQLITE_FULL);
        throw DbError("cannot create " + target.string() + ": " + std::strerror(errno));
    }
    ::close(fd);
    try {
        RawConnection to(target, SQLITE_OPEN_READWRITE);
        sqlite3_backup* copy = sqlite3_backup_init(to.get(), "main", from, "main");
        if (copy == nullptr)
            throwCopyError(to.get(), sqlite3_errcode(to.get()));
        int rc = sqlite3_backup_step(copy, -1);
        int finished = sqlite3_backup_finish(copy);
        if (rc != SQLITE_DONE)
            throwCopyError(to.get(), rc);
        if (finished != SQLITE_OK)
            throwCopyError(to.get(), finished);
    } catch (...) {
        removeWithJournal(target);
        throw;
    }
}

} // namespace

bool DbError::isTemporary() const {
    if (m_kind == Kind::ConnectionLost)
        return true;
    switch (m_code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return true;
    default:
        return false;
    }
}

bool DbError::isDuplicateKey() const {
    return m_code == SQLITE_CONSTRAINT_UNIQUE || m_code == SQLITE_CONSTRAINT_PRIMARYKEY;
}

namespace detail {

bool mayRetry(const Database& db, const DbError& error, int attempt) {
    // SQLite lets one writer in at a time, so a conflict cannot pass there;
    // inside a caller's transaction only the caller can start again.
    if (!db.isServer() || db.inTransaction() || attempt >= WriteAttempts)
        return false;
    // A broken connection took the transaction with it; the next try connects again.
    return error.isSerializationFailure() || error.isDuplicateKey() || error.isConnectionLost();
}

void pauseBeforeRetry(Database& db, int attempt, bool connectionLost) {
    ++db.m_retries;
    thread_local std::minstd_rand random{std::random_device{}()};
    // A server that restarts is back within a few seconds: the pauses after a
    // lost connection add up to about that.
    std::uniform_int_distribution<int> milliseconds(connectionLost ? 100 * attempt : 5,
                                                    connectionLost ? 150 * attempt : 25 * attempt);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
}

} // namespace detail

// ---- Statement ----

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, const FaultHook* fault)
    : m_db(db), m_stmt(stmt), m_fault(fault) {}

Statement::Statement(PgStatement statement, const FaultHook* fault)
    : m_fault(fault), m_server(std::make_unique<PgStatement>(std::move(statement))) {}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_fault(other.m_fault), m_server(std::move(other.m_server)) {
    other.m_stmt = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        m_fault = other.m_fault;
        m_server = std::move(other.m_server);
        other.m_stmt = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::check(int rc) const {
    if (rc != SQLITE_OK)
        throw DbError(engineMessage(m_db, rc), rc);
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (m_server) {
        m_server->bind(index, value);
        return *this;
    }
    check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

Statement& Statement::bind(int index, const std::string& value) {
    if (m_server) {
        m_server->bind(index, value);
        return *this;
    }
    check(sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(int index, std::nullptr_t) {
    if (m_server) {
        m_server->bind(index, nullptr);
        return *this;
    }
    check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

bool Statement::step() {
    if (m_server) {
        // The server runs the whole statement at the first step.
        if (m_fault != nullptr && *m_fault && !m_server->hasRun()) {
            if (int rc = (*m_fault)(); rc != SQLITE_OK)
                throw DbError(sqlite3_errstr(rc), rc);
        }
        return m_server->step();
    }
    if (m_fault != nullptr && *m_fault && !sqlite3_stmt_busy(m_stmt)) {
        if (int rc = (*m_fault)(); rc != SQLITE_OK)
            throw DbError(sqlite3_errstr(rc), rc);
    }
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw DbError(engineMessage(m_db, rc), rc);
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    if (m_server) {
        m_server->reset();
        return;
    }
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const {
    if (m_server)
        return m_server->columnCount();
    return sqlite3_column_count(m_stmt);
}

int Statement::columnIndex(std::string_view name) const {
    if (m_server)
        return m_server->columnIndex(name);
    int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        const char* column = sqlite3_column_name(m_stmt, i);
        if (column != nullptr && std::strlen(column) == name.size() &&
            ::strncasecmp(column, name.data(), name.size()) == 0)
            return i;
    }
    throw DbError("no column named " + std::string(name));
}

bool Statement::isNull(int column) const {
    if (m_server)
        return m_server->isNull(column);
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::getInt(int column) const {
    if (m_server)
        return m_server->getInt(column);
    return sqlite3_column_int64(m_stmt, column);
}

std::string Statement::getText(int column) const {
    if (m_server)
        return m_server->getText(column);
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    if (text == nullptr)
        return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
}

// ---- Transaction ----

Transaction::Transaction(Database& db) : m_db(&db), m_depth(db.m_depth + 1) {
    db.reconnectIfLost();
    if (db.m_server)
        m_server = std::make_unique<PgTransaction>(db.m_server->transaction());
    else if (m_depth == 1)
        db.exec("BEGIN IMMEDIATE");
    else
        db.exec("SAVEPOINT ostrel_" + std::to_string(m_depth));
    db.m_depth = m_depth;
}

Transaction::Transaction(Transaction&& other) noexcept
    : m_db(other.m_db), m_depth(other.m_depth), m_done(other.m_done), m_server(std::move(other.m_server)) {
    other.m_done = true;
}

Transaction::~Transaction() {
    if (m_done)
        return;
    if (m_server) {
        m_server.reset(); // rolls back, never throws
        m_db->m_depth = m_depth - 1;
        return;
    }
    // Never throws from here: a failed rollback leaves SQLite's own state,
    // which closes the transaction anyway.
    if (m_depth == 1) {
        sqlite3_exec(m_db->m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        std::string name = "ostrel_" + std::to_string(m_depth);
        std::string sql = "ROLLBACK TO " + name + "; RELEASE " + name;
        sqlite3_exec(m_db->m_db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    m_db->m_depth = m_depth - 1;
}

void Transaction::commit() {
    if (m_done)
        throw DbError("transaction already ended");
    if (m_db->m_depth != m_depth)
        throw DbError("an inner transaction is still open");
    if (m_server)
        m_server->commit();
    else if (m_depth == 1)
        m_db->exec("COMMIT");
    else
        m_db->exec("RELEASE ostrel_" + std::to_string(m_depth));
    m_done = true;
    m_db->m_depth = m_depth - 1;
}

// ---- Database ----

Database::Database(const std::filesystem::path& file, const std::string& password)
    : Database(StoreLocation::File(file), password) {}

Database::Database(const StoreLocation& location, const std::string& password) : m_file(location.file) {
    if (location.isServer())
        openServer(location.server, password, location.readOnly);
    else
        openFile(password);
}

void Database::openFile(const std::string& password) {
    const std::filesystem::path& file = m_file;
    bool created = createPrivateFile(file);
    int rc = sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = engineMessage(m_db, rc);
        sqlite3_close(m_db);
        throw DbError(message, rc);
    }
    try {
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, 2000);
        checkWritable();
        // Room for a large plan's pages and sorts in memory (taken as used).
        exec("PRAGMA cache_size = -16384");
        if (created)
            createSchema(password);
        else
            checkVersionAndPassword(password);
    } catch (const OpenError&) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    } catch (const DbError& error) {
        sqlite3_close(m_db);
        m_db = nullptr;
        if (isDamage(error.code()))
            throw OpenError(OpenError::Problem::Damaged, damagedText(m_file, error.what()), error.code());
        throw;
    } catch (...) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

void Database::checkWritable() {
    // Found out now rather than at the first write, which may be no more
    // than the scratch rows of a day the user only looks at.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        throw OpenError(OpenError::Problem::NotWritable, notWritableText(m_file, "the file is read-only"));
    std::filesystem::path folder = m_file.parent_path();
    if (folder.empty())
        folder = ".";
    // The engine writes its journal beside the file.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        throw OpenError(OpenError::Problem::NotWritable,
                        notWritableText(m_file, "its folder " + folder.string() + " is read-only"));
}

Database::~Database() {
    sqlite3_close_v2(m_db);
}

std::string Database::location() const {
    return m_server ? m_server->server() : m_file.string();
}

void Database::exec(const std::string& sql) {
    if (m_fault) {
        if (int rc = m_fault(); rc != SQLITE_OK)
            throw DbError(sqlite3_errstr(rc), rc);
    }
    if (m_server) {
        reconnectIfLost();
        m_server->exec(sql);
        return;
    }
    char* error = nullptr;
    int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error != nullptr ? error : engineMessage(m_db, rc);
        sqlite3_free(error);
        throw DbError(message, rc);
    }
}

Statement Database::prepare(const std::string& sql) {
    if (m_server) {
        reconnectIfLost();
        return Statement(m_server->prepare(sql), &m_fault);
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(engineMessage(m_db, rc), rc);
    return Statement(m_db, stmt, &m_fault);
}

Transaction Database::transaction() {
    return Transaction(*this);
}

Key Database::nextKey(std::string_view table, std::string_view column) {
    if (m_depth == 0)
        throw DbError("a key number must be read inside a write transaction");
    // Names come from the program, never from input; refuse anything else.
    if (!isIdentifier(table) || !isIdentifier(column))
        throw DbError("invalid table or column name");
    const std::string name(table);
    std::optional<std::int64_t> highest = queryInt("SELECT MAX(" + std::string(column) + ") FROM " + name);
    // A number freed by a delete is never given again: another machine may
    // still show the deleted row under it, and a write naming that number
    // must not reach a new row. The mark is read and moved in the caller's
    // transaction, so two writers cannot both take it.
    const std::optional<std::int64_t> mark =
        queryInt("SELECT highest FROM keymark WHERE tablename = ?", name);
    if (mark && (!highest || *mark > *highest))
        highest = mark;
    // Never wrap to a number that is taken: the insert is refused instead, as
    // when the disk is full, and the caller's transaction rolls back.
    if (highest && *highest >= std::numeric_limits<Key>::max())
        throw DbError("The table " + name + " has used up its key numbers: no row can be added.",
                      SQLITE_FULL);
    const Key next = highest ? *highest + 1 : 1;
    if (mark)
        run("UPDATE keymark SET highest = ? WHERE tablename = ?", next, name);
    else
        run("INSERT INTO keymark (tablename, highest) VALUES (?, ?)", name, next);
    return next;
}

std::uint64_t Database::roundTrips() const {
    return m_server ? m_server->roundTrips() : 0;
}

int Database::changes() const {
    if (m_server)
        return m_server->changes();
    return sqlite3_changes(m_db);
}

void Database::traceStatements(std::function<void(const std::string&)> onStatement) {
    if (m_server)
        throw DbError("statements are traced on a database file only");
    m_trace = std::move(onStatement);
    if (!m_trace) {
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
        return;
    }
    const auto started = [](unsigned, void* context, void* statement, void*) -> int {
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql != nullptr) {
            static_cast<Database*>(context)->m_trace(sql);
            sqlite3_free(sql);
        }
        return 0;
    };
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, started, this);
}

void Database::createSchema(const std::string& password) {
    Transaction tx = transaction();
    exec(SchemaSql());
    if (!password.empty())
        run("INSERT INTO dbaccess (passwordhash) VALUES (?)", hashPassword(password));
    exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
    tx.commit();
}

void Database::checkVersionAndPassword(const std::string& password) {
    // Only reads here: a refused open must leave the file exactly as it was.
    std::int64_t version = queryInt("PRAGMA user_version").value_or(0);
    if (version > SchemaVersion)
        throw OpenError(OpenError::Problem::Newer, newerText(m_file, version));
    if (version == 0) {
        // An empty file left by an interrupted first start.
        if (queryInt("SELECT COUNT(*) FROM sqlite_master").value_or(0) == 0) {
            createSchema(password);
            return;
        }
        throw OpenError(OpenError::Problem::Damaged,
                        damagedText(m_file, "it holds another program's tables"));
    }
    if (!passwordOpens(password))
        throw OpenError(OpenError::Problem::WrongPassword,
                        "Ostrel cannot open the database " + m_file.string() +
                            ": wrong database password.\nOstrel has not changed it.");
    if (version < SchemaVersion) {
        Transaction tx = transaction();
        MigrateSchema(*this, static_cast<int>(version));
        exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
        tx.commit();
    }
}

namespace {

// The server keeps the schema version as the comment of one of its tables.
const std::string ServerVersionMark = "Ostrel schema ";

} // namespace

void Database::openServer(const std::string& conninfo, const std::string& password, bool readOnly) {
    m_server = std::make_unique<PgConnection>(conninfo);
    const std::string where = m_server->server();
    Statement mark = prepare("SELECT obj_description(to_regclass('dbaccess'), 'pg_class')");
    const std::string version = mark.step() ? mark.getText(0) : std::string();
    mark = prepare("SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema()");
    const bool empty = mark.step() && mark.getInt(0) == 0;
    if (empty) {
        try {
            Transaction tx = transaction();
            exec(ServerSchemaSql());
            if (!password.empty())
                run("INSERT INTO dbaccess (passwordhash) VALUES (?)", hashPassword(password));
            exec("COMMENT ON TABLE dbaccess IS '" + ServerVersionMark + std::to_string(SchemaVersion) + "'");
            tx.commit();
        } catch (const DbError& error) {
            throw DbError("the database server " + where +
                              " holds no Ostrel tables and they could not be made (" + error.what() +
                              "); ask its administrator to let this user create tables",
                          error.code());
        }
    } else if (version.rfind(ServerVersionMark, 0) != 0) {
        throw OpenError(OpenError::Problem::Damaged, "the database " + where +
                                                         " on the server is not an Ostrel database: give an "
                                                         "empty database or one Ostrel made");
    } else if (const int found = std::atoi(version.c_str() + ServerVersionMark.size());
               found > SchemaVersion) {
        throw OpenError(OpenError::Problem::Newer,
                        "the database " + where + " was written by a newer version of Ostrel (" +
                            std::to_string(found) + "); this version reads up to " +
                            std::to_string(SchemaVersion));
    } else if (!passwordOpens(password)) {
        throw OpenError(OpenError::Problem::WrongPassword,
                        "Ostrel cannot open the database " + where +
                            ": wrong database password.\nOstrel has not changed it.");
    } else if (found < SchemaVersion) {
        migrateServer(found);
    }
    if (!readOnly)
        checkServerWritable();
    // One screen's rows stay with this connection: these hide the shared tables.
    exec(ServerScratchSql());
    m_server->setSessionSql(ServerScratchSql());
}

void Database::checkServerWritable() {
    // As a read-only file is refused at open: found out now rather than at
    // the first write, which may be no more than a done tick.
    Statement rights = prepare(
        "SELECT current_setting('transaction_read_only'), (SELECT string_agg(tablename, ', ' ORDER BY "
        "tablename) FROM pg_tables WHERE schemaname = current_schema() AND NOT ("
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'SELECT') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'INSERT') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'UPDATE') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'DELETE')))");
    if (!rights.step())
        return;
    const std::string where = location();
    if (rights.getText(0) == "on")
        throw OpenError(OpenError::Problem::NotWritable,
                        "Ostrel cannot write to the database " + where +
                            ": the server only reads (a standby, or read-only by its settings).\nOstrel has "
                            "not started working on it. Connect to the server that takes changes.");
    if (!rights.isNull(1))
        throw OpenError(
            OpenError::Problem::NotWritable,
            "Ostrel cannot write to the database " + where + ": the role " +
                where.substr(0, where.find('@')) + " may not change the tables " + rights.getText(1) +
                ".\nOstrel has not started working on it. Ask the server's administrator to grant "
                "the role SELECT, INSERT, UPDATE and DELETE on them.");
}

void Database::reconnectIfLost() {
    // Inside a transaction the caller starts again from the top (retryWrite).
    if (m_server && m_depth == 0 && m_server->isBroken())
        m_server->reconnect();
}

void Database::migrateServer(int found) {
    // Every machine that opens the old database tries; the first one's
    // change is taken and the others, meeting it, find the new version.
    retryWrite(*this, [&] {
        Transaction tx = transaction();
        Statement mark = prepare("SELECT obj_description(to_regclass('dbaccess'), 'pg_class')");
        const std::string version = mark.step() ? mark.getText(0) : std::string();
        const int now = version.rfind(ServerVersionMark, 0) == 0
                            ? std::atoi(version.c_str() + ServerVersionMark.size())
                            : found;
        if (now >= SchemaVersion)
            return;
        MigrateSchema(*this, now);
        exec("COMMENT ON TABLE dbaccess IS '" + ServerVersionMark + std::to_string(SchemaVersion) + "'");
        tx.commit();
    });
}

std::string Database::quickCheck() {
    if (m_server)
        return "ok"; // the server checks its own pages
    std::string result;
    Statement rows = prepare("PRAGMA quick_check");
    while (rows.step())
        result += (result.empty() ? "" : "\n") + rows.getText(0);
    return result;
}

void Database::checkIntact() {
    std::string check;
    try {
        check = quickCheck();
    } catch (const DbError& error) {
        if (!isDamage(error.code()))
            throw;
        check = error.what();
    }
    if (check != "ok")
        throw OpenError(OpenError::Problem::Damaged, damagedText(m_file, check.substr(0, check.find('\n'))));
}

bool Database::hasPassword() {
    return queryInt("SELECT COUNT(*) FROM dbaccess").value_or(0) > 0;
}

bool Database::passwordOpens(const std::string& password) {
    Statement lock = prepare("SELECT passwordhash FROM dbaccess");
    while (lock.step())
        if (!hashMatches(lock.getText(0), password))
            return false;
    return true;
}

void Database::setPassword(const std::string& password) {
    const std::string hash = password.empty() ? std::string() : hashPassword(password);
    Transaction tx = transaction();
    run("DELETE FROM dbaccess");
    if (!hash.empty())
        run("INSERT INTO dbaccess (passwordhash) VALUES (?)", hash);
    tx.commit();
}

void Database::backupTo(const std::filesystem::path& target) {
    if (m_server)
        throw DbError("a database on a server is backed up on the server, by its administrator");
    // Made under another name, checked, and renamed, so that a copy cut short
    // by a full disk or a kill never looks like a backup.
    std::filesystem::path part = target;
    part += ".part";
    copyDatabase(m_db, part);
    if (const std::string check = checkCopy(part); check != "ok") {
        removeWithJournal(part);
        throw DbError("the copy " + target.string() + " did not pass its check: " + check, SQLITE_CORRUPT);
    }
    std::error_code error;
    std::filesystem::rename(part, target, error);
    if (error) {
        removeWithJournal(part);
        throw DbError("cannot name the copy " + target.string() + ": " + error.message());
    }
    syncFolder(target);
}

std::string Database::checkCopy(const std::filesystem::path& file) {
    // The engine takes a file shorter than its header, or one cut short at a
    // page it reads as empty, for a sound one: the header is read first.
    unsigned char header[100] = {};
    {
        std::ifstream in(file, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(header), sizeof header))
            return "the file is shorter than a database's header";
    }
    if (std::memcmp(header, "SQLite format 3", 16) != 0)
        return "the file is not a database";
    const auto number = [&header](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    const std::uintmax_t pageSize =
        header[16] == 0 && header[17] == 1 ? 65536 : (header[16] << 8) | header[17];
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || pageSize < 512 || size % pageSize != 0)
        return "the file is cut short";
    // The page count of the header is the engine's when its change counter is.
    if (number(24) == number(92) && size != pageSize * number(28))
        return "the file is cut short";
    try {
        RawConnection copy(file, SQLITE_OPEN_READONLY);
        const std::string check = checkPages(copy);
        if (check != "ok")
            return check;
        if (copy.lines("PRAGMA user_version") == "0" ||
            copy.lines("SELECT name FROM sqlite_master WHERE name = 'dbaccess'").empty())
            return "it holds another program's tables";
        return "ok";
    } catch (const DbError& failure) {
        return failure.what();
    }
}

void Database::copyWithLock(const std::filesystem::path& source, const std::filesystem::path& target,
                            const std::string& password) {
    RawConnection from(source, SQLITE_OPEN_READONLY);
    try {
        const std::string check = from.lines("PRAGMA quick_check");
        if (check != "ok")
            throw OpenError(OpenError::Problem::Damaged,
                            damagedText(source, check.substr(0, check.find('\n'))));
        const std::string version = from.lines("PRAGMA user_version");
        if (std::stoll(version) > SchemaVersion)
            throw OpenError(OpenError::Problem::Newer, newerText(source, std::stoll(version)));
        if (std::stoll(version) < 1 ||
            from.lines("SELECT name FROM sqlite_master WHERE name = 'dbaccess'").empty())
            throw OpenError(OpenError::Problem::Damaged,
                            damagedText(source, "it holds another program's tables"));
        // A copy never opens a lock the password does not open: a file locked
        // with an unknown password stays locked, wherever it is put.
        std::string hashes = from.lines("SELECT passwordhash FROM dbaccess");
        for (std::size_t start = 0; !hashes.empty() && start <= hashes.size();) {
            const std::size_t end = std::min(hashes.find('\n', start), hashes.size());
            if (!hashMatches(hashes.substr(start, end - start), password))
                throw OpenError(OpenError::Problem::WrongPassword,
                                "The file " + source.string() + " is locked with another password.");
            start = end + 1;
        }
    } catch (const OpenError&) {
        throw;
    } catch (const DbError& error) {
        if (isDamage(error.code()))
            throw OpenError(OpenError::Problem::Damaged, damagedText(source, error.what()), error.code());
        throw;
    }
    const std::string hash = password.empty() ? std::string() : hashPassword(password);
    copyDatabase(from.get(), target);
    try {
        RawConnection to(target, SQLITE_OPEN_READWRITE);
        to.exec("BEGIN IMMEDIATE");
        to.exec("DELETE FROM dbaccess");
        if (!hash.empty()) {
            sqlite3_stmt* insert = nullptr;
            int rc = sqlite3_prepare_v2(to.get(), "INSERT INTO dbaccess (passwordhash) VALUES (?)", -1,
                                        &insert, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_bind_text(insert, 1, hash.c_str(), -1, SQLITE_TRANSIENT);
            if (rc == SQLITE_OK)
                rc = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(to.get());
            sqlite3_finalize(insert);
            if (rc != SQLITE_OK)
                throwCopyError(to.get(), rc);
        }
        try {
            to.exec("COMMIT");
        } catch (const DbError& error) {
            throwCopyError(to.get(), error.code());
        }
        if (const std::string check = checkPages(to); check != "ok")
            throw DbError("the copy " + target.string() + " did not pass its check: " + check,
                          SQLITE_CORRUPT);
    } catch (...) {
        removeWithJournal(target);
        throw;
    }
}

} // namespace ostrel
