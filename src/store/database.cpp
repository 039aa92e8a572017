// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/database.hpp"

#include "store/backups.hpp"
#include "store/engine.hpp"
#include "store/schema.hpp"
#include "store/serverengine.hpp"
#include "store/sqliteengine.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <random>
#include <sodium.h>
#include <strings.h>
#include <thread>

namespace ostrel {

namespace {

// Puts one interface over a SQLite file or a database server and adds nested transactions, news of
// changed tables, key numbers and a password lock. Opening checks the tables, the version and the
// password in that order before an old schema is changed. The table a statement writes is read
// from its SQL text and gathered in m_written; it goes to other machines with the write itself and
// to local watchers once the write is stored. m_depth counts the open transactions: at 0 each
// write is announced on its own, otherwise the news waits for the outermost commit. Transactions
// have to end innermost first.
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

// One name for each depth, so that an inner transaction undoes only its own part: the second level
// is "ostrel_2". Level 1 is the engine's own transaction and needs no savepoint.
std::string savepointName(int depth) {
    return "ostrel_" + std::to_string(depth);
}

} // namespace

namespace detail {

Message damagedText(const std::filesystem::path& file, const Message& detail) {
    return Say(OSTREL_TEXT("ostrel::core",
                           "Ostrel cannot use the database %1: it is damaged or it is not an "
                           "Ostrel database (%2).\nOstrel has not changed it. Restore a backup "
                           "of it: Ostrel keeps a copy of each day's database in %3."),
               {file.string(), detail, BackupFolder(file).string()});
}

Message newerText(const std::string& where, std::int64_t version) {
    return Say(OSTREL_TEXT("ostrel::core",
                           "The database %1 was written by a newer version of Ostrel (%2); this "
                           "version reads up to %3.\nOstrel has not changed it. Use the newer "
                           "Ostrel, or restore a backup made before."),
               {where, std::to_string(version), std::to_string(Database::SchemaVersion)});
}

// Not a message of its own: open() hands it to damagedText, which puts it in brackets as the
// detail.
Message otherTablesText() {
    return Say(OSTREL_TEXT("ostrel::core", "it holds another program's tables"));
}

// The text returned holds the salt and the cost settings beside the hash. The salt is random, so
// the same password gives another text each time, and a password can only be checked through
// hashMatches, not by comparing two hashes.
std::string hashPassword(const std::string& password) {
    if (sodium_init() < 0)
        throw DbError("the password library could not start");
    // Large enough for the longest result with its closing zero, so the array can be returned as a
    // C string.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw DbError("out of memory while locking the database");
    return hash;
}

// Verifying gives 0 for a match. Any other result counts as a wrong password, also for a stored
// text that is no such hash.
bool hashMatches(const std::string& hash, const std::string& password) {
    if (sodium_init() < 0)
        throw DbError("the password library could not start");
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// Only decides; the waiting is pauseBeforeRetry's. A duplicate key is among the errors that may
// pass, because another writer can have stored the same number first, and a new try in which
// nextKey reads the table again can get the next one.
bool mayRetry(const Database& db, const DbError& error, int attempt) {
    // SQLite lets one writer in at a time, so a conflict cannot pass there;
    // inside a caller's transaction only the caller can start again.
    if (!db.isServer() || db.inTransaction() || attempt >= WriteAttempts)
        return false;
    // A broken connection took the transaction with it; the next try connects again.
    return error.isSerializationFailure() || error.isDuplicateKey() || error.isConnectionLost();
}

// The range grows with the attempt: at attempt 2 it is 200 to 300 ms after a lost connection and 5
// to 50 ms after a conflict. The pause is random so that two machines that met once do not try
// again in step.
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

Statement::Statement(std::unique_ptr<EngineStatement> statement, Database* db, std::string writes)
    : m_statement(std::move(statement)), m_db(db), m_writes(std::move(writes)) {}

// Defaulted here, where the engine's statement type is complete, as the unique_ptr needs to delete
// it. The statement also keeps a bare pointer to its Database, which therefore has to outlive it.
Statement::Statement(Statement&& other) noexcept = default;
Statement& Statement::operator=(Statement&& other) noexcept = default;
Statement::~Statement() = default;

// The bind methods return the statement itself so that calls can be chained. Indexes count from 1.
Statement& Statement::bind(int index, std::int64_t value) {
    m_statement->bindInt(index, value);
    return *this;
}

Statement& Statement::bind(int index, const std::string& value) {
    m_statement->bindText(index, value);
    return *this;
}

Statement& Statement::bind(int index, std::nullptr_t) {
    m_statement->bindNull(index);
    return *this;
}

bool Statement::step() {
    // Read before stepping, because the step itself starts the statement. Faults, announcements
    // and notes belong to the start, so a statement that gives many rows has them once.
    const bool starting = !m_statement->started();
    if (starting) {
        m_db->fault();
        // Outside a transaction the write is stored by the step itself, so the announcement must
        // be handed to the engine first to travel in the same request.
        if (!m_writes.empty() && m_db->m_depth == 0) {
            m_db->m_written = {m_writes};
            m_db->announceToOthers();
        }
    }
    const bool row = m_statement->step();
    // Not reached when the step throws, so the watchers are not told of a write that failed.
    if (starting && !m_writes.empty())
        m_db->noteWrite(m_writes);
    return row;
}

// Rows the statement gives back are read and dropped.
void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    m_statement->reset();
}

int Statement::columnCount() const {
    return m_statement->columnCount();
}

int Statement::columnIndex(std::string_view name) const {
    const int count = m_statement->columnCount();
    for (int i = 0; i < count; ++i) {
        const std::string_view column = m_statement->columnName(i);
        // The lengths are compared first: strncasecmp over the length of "note" alone would take
        // the column "notes" for it. When two columns share a name, the first one is found.
        if (column.size() == name.size() && ::strncasecmp(column.data(), name.data(), name.size()) == 0)
            return i;
    }
    throw DbError("no column named " + std::string(name));
}

bool Statement::isNull(int column) const {
    return m_statement->isNull(column);
}

std::int64_t Statement::getInt(int column) const {
    return m_statement->getInt(column);
}

std::string Statement::getText(int column) const {
    return m_statement->getText(column);
}

// ---- Transaction ----

Transaction::Transaction(Database& db) : m_db(&db), m_depth(db.m_depth + 1) {
    // m_depth is still that of the surroundings here, so this connects again only for an outermost
    // transaction.
    db.reconnectIfLost();
    db.fault();
    if (m_depth == 1) {
        // A write outside a transaction that failed may have left its tables.
        db.m_written.clear();
        db.m_engine->begin();
    } else
        db.m_engine->exec("SAVEPOINT " + savepointName(m_depth));
    // Raised last: when a line above throws, the object was never made and its destructor does not
    // run, so nothing would lower the count again.
    db.m_depth = m_depth;
}

Transaction::Transaction(Transaction&& other) noexcept
    : m_db(other.m_db), m_depth(other.m_depth), m_done(other.m_done) {
    // Marks the emptied object as ended; otherwise both destructors would roll back and set the
    // depth.
    other.m_done = true;
}

// A transaction that was not committed is undone here, which is how an exception or an early
// return in the caller takes its writes back.
Transaction::~Transaction() {
    if (m_done)
        return;
    if (m_depth == 1) {
        // What was written is gone, so the watchers must not hear of it with a later commit.
        m_db->m_written.clear();
        m_db->m_engine->rollback();
    } else {
        const std::string name = savepointName(m_depth);
        // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE has to take it away.
        // m_written stays as it is, since it also holds the tables of the outer transaction.
        m_db->m_engine->execQuietly("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name);
    }
    m_db->m_depth = m_depth - 1;
}

void Transaction::commit() {
    if (m_done)
        throw DbError("transaction already ended");
    // With an inner transaction open the database is at depth 2 while this one holds 1. Committing
    // now would end the savepoint the inner one still counts on.
    if (m_db->m_depth != m_depth)
        throw DbError("an inner transaction is still open");
    // When this, the announcement or the commit throws, m_done is still false, and the destructor
    // rolls back.
    m_db->fault();
    if (m_depth == 1) {
        // In the transaction: the others hear of it exactly when it is stored.
        m_db->announceToOthers();
        m_db->m_engine->commit();
    } else
        m_db->m_engine->exec("RELEASE SAVEPOINT " + savepointName(m_depth));
    // The state is settled before the watchers are told, so a watcher may start a transaction of
    // its own and gets depth 1.
    m_done = true;
    m_db->m_depth = m_depth - 1;
    if (m_depth == 1)
        m_db->announceCommit();
}

// ---- Database ----

Database::Database(const std::filesystem::path& file, const std::string& password)
    : Database(StoreLocation::File(file), password) {}

Database::Database(const StoreLocation& location, const std::string& password) : m_file(location.file) {
    // An OpenError already has its final words and goes on unchanged. Damage that the engine
    // reports for a file is turned into one that names the backup folder; on a server the engine's
    // error is passed on.
    try {
        if (location.isServer())
            m_engine = OpenServerEngine(location.server);
        else
            m_engine = std::make_unique<SqliteEngine>(m_file, SqliteEngine::Mode::Working);
        open(password, location.readOnly);
    } catch (const OpenError&) {
        throw;
    } catch (const DbError& error) {
        if (error.kind() == DbError::Kind::Damaged && !location.isServer())
            throw OpenError(OpenError::Problem::Damaged, detail::damagedText(m_file, error.message()));
        throw;
    }
}

Database::~Database() = default;

void Database::open(const std::string& password, bool readOnly) {
    // Only reads until the checks pass: a refused open must leave the
    // database exactly as it was.
    const std::string where = location();
    // Taken once, for the messages of the refusals below.
    if (m_engine->holdsNoTables()) {
        // A new file, an empty file left by an interrupted first start, or an
        // empty server database.
        try {
            createSchema(password);
        } catch (const DbError& error) {
            // A file's error goes on as it came. On a server the likely cause is a missing right,
            // so the words say whom to ask, while the kind is kept.
            if (!isServer())
                throw;
            throw DbError(
                Say(OSTREL_TEXT("ostrel::core",
                                "the database server %1 holds no Ostrel tables and they could not be "
                                "made (%2); ask its administrator to let this user create tables"),
                    {where, error.message()}),
                error.kind());
        }
    } else {
        // Tables without a version of ours mean that the database belongs to something else, so it
        // is refused before anything is written.
        const std::optional<int> version = m_engine->schemaVersion();
        if (!version)
            throw OpenError(
                OpenError::Problem::Damaged,
                isServer()
                    ? Say(OSTREL_TEXT("ostrel::core", "the database %1 on the server is not an Ostrel "
                                                      "database: give an empty database or one Ostrel made"),
                          {where})
                    : detail::damagedText(m_file, detail::otherTablesText()));
        if (*version > SchemaVersion)
            throw OpenError(OpenError::Problem::Newer, detail::newerText(where, *version));
        // Comes before the migration, so that a wrong password cannot change an old database.
        if (!passwordOpens(password))
            throw OpenError(
                OpenError::Problem::WrongPassword,
                Say(OSTREL_TEXT("ostrel::core", "Ostrel cannot open the database %1: wrong database "
                                                "password.\nOstrel has not changed it."),
                    {where}));
        if (*version < SchemaVersion)
            migrate(*version);
    }
    // readOnly is looked at only here: an empty store has been given its tables by now, which is
    // why CopyPlan looks for them before it opens the source.
    if (!readOnly)
        m_engine->checkWritable();
    m_engine->startSession();
}

// Tables, lock and version are stored in one transaction. A start cut short leaves a database
// without tables, which the next open fills, and not one with tables but no version, which it
// would refuse.
void Database::createSchema(const std::string& password) {
    Transaction tx = transaction();
    exec(m_engine->schemaSql());
    // No row in dbaccess means no lock: passwordOpens then accepts whatever is given.
    if (!password.empty())
        run("INSERT INTO dbaccess (passwordhash) VALUES (?)", detail::hashPassword(password));
    m_engine->setSchemaVersion(SchemaVersion);
    tx.commit();
}

void Database::migrate(int found) {
    // On a server every machine that opens the old database tries; the first
    // one's change is taken and the others, meeting it, find the new version.
    retryWrite(*this, [&] {
        Transaction tx = transaction();
        // `found` was read before this transaction began, so the version is asked again inside it;
        // another machine may have migrated in between.
        const int now = m_engine->schemaVersion().value_or(found);
        // Leaves without a commit: the destructor of tx rolls back a transaction that wrote
        // nothing.
        if (now >= SchemaVersion)
            return;
        MigrateSchema(*this, now);
        m_engine->setSchemaVersion(SchemaVersion);
        tx.commit();
    });
}

bool Database::isServer() const {
    return m_engine->isServer();
}

std::string Database::location() const {
    return m_engine->location();
}

namespace {

// The error a fault of this kind throws, worded as the engines word theirs.
DbError faultError(DbError::Kind kind) {
    using Kind = DbError::Kind;
    switch (kind) {
    case Kind::Busy:
        return DbError("database is locked", kind);
    case Kind::Full:
        return DbError("database or disk is full", kind);
    case Kind::ConnectionLost:
        return DbError("the connection to the database broke", kind);
    case Kind::Serialization:
        return DbError("could not serialize access due to a concurrent transaction", kind);
    case Kind::DuplicateKey:
        return DbError("a row with the same key is already stored", kind);
    case Kind::Permission:
        return DbError("permission denied", kind);
    case Kind::Damaged:
        return DbError("database disk image is malformed", kind);
    case Kind::CommitUnknown:
        return DbError("the connection broke during the commit: it is not known whether it was stored", kind);
    case Kind::Other:
        break;
    }
    return DbError("disk I/O error", Kind::Other);
}

} // namespace

// Asks the hook, if one is set, before the engine is reached. A kind it returns is thrown as if
// the engine had failed, and nothing of the statement has run by then.
void Database::fault() const {
    if (m_fault) {
        if (const Fault kind = m_fault())
            throw faultError(*kind);
    }
}

void Database::reconnectIfLost() {
    // Inside a transaction the caller starts again from the top (retryWrite).
    if (m_depth == 0)
        m_engine->reconnectIfLost();
}

// Works like the first step of a Statement. Only the table of the first statement in sql is noted,
// because writtenTable reads no further.
void Database::exec(const std::string& sql) {
    fault();
    reconnectIfLost();
    const std::string writes = writtenTable(sql);
    if (!writes.empty() && m_depth == 0) {
        m_written = {writes};
        announceToOthers();
    }
    m_engine->exec(sql);
    if (!writes.empty())
        noteWrite(writes);
}

Statement Database::prepare(const std::string& sql) {
    reconnectIfLost();
    // Worked out once and carried by the Statement, so running it again does not read the SQL
    // again. Faults are asked for at its first step, not here.
    std::string writes = writtenTable(sql);
    return Statement(m_engine->prepare(sql), this, std::move(writes));
}

void Database::runTogether(std::initializer_list<Statement*> statements) {
    runTogether(std::vector<Statement*>(statements));
}

// On a server, sends the statements that have not started in one go to save round trips. On a file
// it does nothing, and each statement runs when it is first stepped.
void Database::runTogether(const std::vector<Statement*>& statements) {
    // A file loses nothing by running each as it is stepped.
    if (!isServer())
        return;
    std::vector<EngineStatement*> starting;
    // Asked for each statement while they are being gathered, so a fault stops the whole group
    // before any of it is sent.
    for (Statement* statement : statements)
        if (!statement->m_statement->started()) {
            fault();
            starting.push_back(statement->m_statement.get());
        }
    if (starting.empty())
        return;
    if (m_depth == 0) {
        // Told in the same request as the writes (see noteWrite).
        m_written.clear();
        // The names of all the writes are gathered first, so that a single announcement covers the
        // group.
        for (Statement* statement : statements)
            if (!statement->m_writes.empty() && !statement->m_statement->started())
                m_written.insert(statement->m_writes);
        announceToOthers();
    }
    m_engine->runTogether(starting);
    // Reached only when the engine took the whole group; outside a transaction the writes are
    // stored by now.
    if (m_depth == 0) {
        announceCommit();
        return;
    }
    // Inside a transaction noteWrite only gathers the names for the outermost commit. Naming a
    // table twice does no harm, since m_written is a set.
    for (Statement* statement : statements)
        if (!statement->m_writes.empty())
            noteWrite(statement->m_writes);
}

namespace {

// The next word of sql from pos on (letters, digits, _ and quotes dropped), in lower case.
std::string nextWord(const std::string& sql, std::size_t& pos) {
    // pos is moved past the word, so calls in a row walk through the text: "INSERT INTO Task (id)"
    // gives "insert", "into", "task". A character that fits no word is not passed, and from there
    // on the result is empty.
    while (pos < sql.size() && (std::isspace(static_cast<unsigned char>(sql[pos])) != 0 || sql[pos] == '('))
        ++pos;
    std::string word;
    while (pos < sql.size()) {
        const char c = sql[pos];
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_')
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c != '"')
            break;
        ++pos;
    }
    return word;
}

} // namespace

// Looks only at the head of the text. One that begins with another word, such as SELECT or WITH,
// gives an empty name and is treated as no write.
std::string Database::writtenTable(const std::string& sql) {
    std::size_t pos = 0;
    const std::string word = nextWord(sql, pos);
    if (word != "insert" && word != "update" && word != "delete" && word != "replace")
        return {};
    std::string table = nextWord(sql, pos);
    // For "INSERT OR REPLACE INTO task" the words are "insert", "or", then "replace", which is
    // dropped, then "into", and the test below moves on to "task".
    if (table == "or") { // INSERT OR REPLACE INTO t, UPDATE OR IGNORE t
        nextWord(sql, pos);
        table = nextWord(sql, pos);
    }
    // UPDATE has neither word before its table, so there the name has been read already.
    if (table == "into" || table == "from")
        table = nextWord(sql, pos);
    // The scratch tables (temptime, tempdisplayreminder) hold no plan.
    if (table.starts_with("temp"))
        return {};
    return table;
}

void Database::noteWrite(const std::string& table) {
    m_written.insert(table);
    // Stored already, and the others were told in the same request.
    if (m_depth == 0)
        announceCommit();
}

// Leaves m_written filled, because announceCommit needs the same names for the local watchers. A
// file has no one else to tell.
void Database::announceToOthers() {
    if (m_written.empty() || !m_engine->isServer())
        return;
    // Without an announcer the user number sent is 0.
    m_engine->announce(ChangePayload(m_announcer ? m_announcer() : 0, m_written));
}

// Gives -1 when there is nothing to wait on: for a file, or while the server cannot be reached, so
// that the caller can ask again later. Other errors are passed on.
int Database::listenSocket() {
    if (!isServer())
        return -1;
    try {
        reconnectIfLost();
        return m_engine->listen();
    } catch (const DbError& error) {
        if (!error.isConnectionLost())
            throw;
        return -1;
    }
}

std::vector<CommittedChange> Database::takeChanges(bool readSocket) {
    std::vector<CommittedChange> changes;
    for (const std::string& payload : m_engine->takeAnnouncements(readSocket))
        changes.push_back(ParseChangePayload(payload));
    return changes;
}

// User 7 with the tables task and reminder gives "7 reminder,task": the set is sorted. A blank at
// the end marks that no name has been added yet, so the first one gets no comma.
std::string ChangePayload(Key userNo, const std::set<std::string>& tables) {
    std::string payload = std::to_string(userNo) + " ";
    for (const std::string& table : tables) {
        if (payload.back() != ' ')
            payload += ',';
        payload += table;
    }
    return payload;
}

// The reverse of ChangePayload, made to take any text without throwing: what does not fit is left
// out and the rest is used.
CommittedChange ParseChangePayload(const std::string& payload) {
    CommittedChange change;
    const std::size_t space = payload.find(' ');
    // Without a blank the whole text is taken as the number, and the tables stay empty.
    const std::string number = payload.substr(0, space);
    // At most 18 digits, which fit in 64 bits, so stoll cannot overflow. Anything else leaves the
    // user number at its default.
    if (!number.empty() && number.size() < 19 &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        change.userNo = std::stoll(number);
    if (space == std::string::npos)
        return change;
    // For "7 task,,note" the names begin at 2. "task" ends at the comma at 6, the empty name at 7
    // is skipped, "note" runs to the end at 12, and the next start of 13 ends the loop.
    for (std::size_t at = space + 1; at <= payload.size();) {
        std::size_t comma = payload.find(',', at);
        if (comma == std::string::npos)
            comma = payload.size();
        if (comma > at)
            change.tables.insert(payload.substr(at, comma - at));
        at = comma + 1;
    }
    return change;
}

void Database::announceCommit() {
    if (m_written.empty())
        return;
    // Taken out before anyone is told, so that a watcher that writes gathers its own tables
    // afresh. The clear is needed because a set that was moved from need not be empty.
    const std::set<std::string> tables = std::move(m_written);
    m_written.clear();
    // A watcher may stop watching while it is told.
    const auto watchers = m_watchers;
    for (const auto& [id, watcher] : watchers)
        watcher(tables);
}

// The number returned is the handle for unwatchCommits. Numbers count up and are not handed out
// again when a watcher leaves, so an old one cannot remove someone else's.
int Database::watchCommits(CommitWatcher watcher) {
    const int id = m_nextWatcher++;
    m_watchers.emplace_back(id, std::move(watcher));
    return id;
}

// An unknown number removes nothing. announceCommit goes through a copy of the list, so a watcher
// removed during a round is still called in that round.
void Database::unwatchCommits(int id) {
    std::erase_if(m_watchers, [id](const auto& entry) { return entry.first == id; });
}

Transaction Database::transaction() {
    return Transaction(*this);
}

// Gives one more than the larger of the highest stored number and the mark. With rows up to 5 and
// a mark of 8, left by deleted rows, the result is 9; an empty table without a mark starts at 1.
// The mark moves in the caller's transaction, so a rollback gives the number back.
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
    // The rows can also stand above the mark, when they were stored without this method; then
    // their maximum counts.
    if (mark && (!highest || *mark > *highest))
        highest = mark;
    // Never wrap to a number that is taken: the insert is refused instead, as
    // when the disk is full, and the caller's transaction rolls back.
    if (highest && *highest >= std::numeric_limits<Key>::max())
        throw DbError(
            Say(OSTREL_TEXT("ostrel::core", "The table %1 has used up its key numbers: no row can be "
                                            "added."),
                {name}),
            DbError::Kind::Full);
    const Key next = highest ? *highest + 1 : 1;
    // The first key asked for in a table makes its mark, later ones move it.
    if (mark)
        run("UPDATE keymark SET highest = ? WHERE tablename = ?", next, name);
    else
        run("INSERT INTO keymark (tablename, highest) VALUES (?, ?)", name, next);
    return next;
}

std::uint64_t Database::roundTrips() const {
    return m_engine->roundTrips();
}

int Database::changes() const {
    return m_engine->changes();
}

void Database::traceStatements(std::function<void(const std::string&)> onStatement) {
    m_engine->traceStatements(std::move(onStatement));
}

bool Database::hasPassword() {
    return queryInt("SELECT COUNT(*) FROM dbaccess").value_or(0) > 0;
}

// Each stored hash has to match. Without a lock row the loop does not run, and any password opens
// the database.
bool Database::passwordOpens(const std::string& password) {
    Statement lock = prepare("SELECT passwordhash FROM dbaccess");
    while (lock.step())
        if (!detail::hashMatches(lock.getText(0), password))
            return false;
    return true;
}

void Database::setPassword(const std::string& password) {
    // Hashed before the transaction begins: it is slow on purpose, and no writer should have to
    // wait for it. If it throws, the old lock is untouched.
    const std::string hash = password.empty() ? std::string() : detail::hashPassword(password);
    Transaction tx = transaction();
    // Deleting first leaves one row at most. With an empty password none is added, which takes the
    // lock off.
    run("DELETE FROM dbaccess");
    if (!hash.empty())
        run("INSERT INTO dbaccess (passwordhash) VALUES (?)", hash);
    tx.commit();
}

} // namespace ostrel
