#include "store/database.hpp"

#include "store/pgconnection.hpp"
#include "store/schema.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
        throw DbError("cannot create the database file " + file.string() + ": " + std::strerror(errno));
    }
    ::close(fd);
    return true;
}

} // namespace

bool DbError::isTemporary() const {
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
    return error.isSerializationFailure() || error.isDuplicateKey();
}

void pauseBeforeRetry(int attempt) {
    thread_local std::minstd_rand random{std::random_device{}()};
    std::uniform_int_distribution<int> milliseconds(5, 25 * attempt);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
}

} // namespace detail

// ---- Statement ----

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}

Statement::Statement(PgStatement statement) : m_server(std::make_unique<PgStatement>(std::move(statement))) {}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_server(std::move(other.m_server)) {
    other.m_stmt = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = other.m_stmt;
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
    if (m_server)
        return m_server->step();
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
        openServer(location.server, password);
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
        if (created)
            createSchema(password);
        else
            checkVersionAndPassword(password);
    } catch (...) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

Database::~Database() {
    sqlite3_close_v2(m_db);
}

std::string Database::location() const {
    return m_server ? m_server->server() : m_file.string();
}

void Database::exec(const std::string& sql) {
    if (m_server) {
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
    if (m_server)
        return Statement(m_server->prepare(sql));
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(engineMessage(m_db, rc), rc);
    return Statement(m_db, stmt);
}

Transaction Database::transaction() {
    return Transaction(*this);
}

int Database::nextKey(std::string_view table, std::string_view column) {
    if (m_depth == 0)
        throw DbError("a key number must be read inside a write transaction");
    // Names come from the program, never from input; refuse anything else.
    if (!isIdentifier(table) || !isIdentifier(column))
        throw DbError("invalid table or column name");
    std::string sql = "SELECT MAX(" + std::string(column) + ") FROM " + std::string(table);
    std::optional<std::int64_t> highest = queryInt(sql);
    return highest ? static_cast<int>(*highest + 1) : 1;
}

int Database::changes() const {
    if (m_server)
        return m_server->changes();
    return sqlite3_changes(m_db);
}

void Database::createSchema(const std::string& password) {
    Transaction tx = transaction();
    exec(SchemaSql());
    lockWith(password);
    exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
    tx.commit();
}

void Database::lockWith(const std::string& password) {
    if (password.empty())
        return;
    if (sodium_init() < 0)
        throw DbError("the password library could not start");
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw DbError("out of memory while locking the database");
    run("INSERT INTO dbaccess (passwordhash) VALUES (?)", std::string(hash));
}

void Database::checkPassword(const std::string& password) {
    Statement lock = prepare("SELECT passwordhash FROM dbaccess");
    if (lock.step()) {
        std::string hash = lock.getText(0);
        if (sodium_init() < 0)
            throw DbError("the password library could not start");
        if (crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) != 0)
            throw DbError("wrong database password for " + location());
    }
}

namespace {

// The server keeps the schema version as the comment of one of its tables.
const std::string ServerVersionMark = "Ostrel schema ";

} // namespace

void Database::openServer(const std::string& conninfo, const std::string& password) {
    m_server = std::make_unique<PgConnection>(conninfo);
    const std::string where = m_server->server();
    Statement mark = prepare("SELECT obj_description(to_regclass('dbaccess'), 'pg_class')");
    std::string version = mark.step() ? mark.getText(0) : std::string();
    mark = prepare("SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema()");
    const bool empty = mark.step() && mark.getInt(0) == 0;
    if (empty) {
        try {
            Transaction tx = transaction();
            exec(ServerSchemaSql());
            lockWith(password);
            exec("COMMENT ON TABLE dbaccess IS '" + ServerVersionMark + std::to_string(SchemaVersion) + "'");
            tx.commit();
        } catch (const DbError& error) {
            throw DbError("the database server " + where +
                              " holds no Ostrel tables and they could not be made (" + error.what() +
                              "); ask its administrator to let this user create tables",
                          error.code());
        }
    } else if (version.rfind(ServerVersionMark, 0) != 0) {
        throw DbError("the database " + where +
                      " on the server is not an Ostrel database: give an empty "
                      "database or one Ostrel made");
    } else if (const int found = std::atoi(version.c_str() + ServerVersionMark.size());
               found > SchemaVersion) {
        throw DbError("the database " + where + " was written by a newer version of Ostrel (" +
                      std::to_string(found) + "); this version reads up to " + std::to_string(SchemaVersion));
    } else {
        checkPassword(password);
    }
    // One screen's rows stay with this connection: these shadow the shared tables.
    exec(ServerScratchSql());
}

void Database::checkVersionAndPassword(const std::string& password) {
    // Only reads here: a refused open must leave the file exactly as it was.
    std::int64_t version = queryInt("PRAGMA user_version").value_or(0);
    if (version > SchemaVersion)
        throw DbError("the database " + m_file.string() + " was written by a newer version of Ostrel (" +
                      std::to_string(version) + "); this version reads up to " +
                      std::to_string(SchemaVersion));
    if (version == 0) {
        // An empty file left by an interrupted first start.
        if (queryInt("SELECT COUNT(*) FROM sqlite_master").value_or(0) == 0) {
            createSchema(password);
            return;
        }
        throw DbError("the file " + m_file.string() + " is not an Ostrel database");
    }
    checkPassword(password);
    if (version < SchemaVersion) {
        Transaction tx = transaction();
        MigrateSchema(*this, static_cast<int>(version));
        exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
        tx.commit();
    }
}

} // namespace ostrel
