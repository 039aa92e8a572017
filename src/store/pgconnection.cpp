// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/pgconnection.hpp"

#include <cctype>
#include <charconv>
#include <cstring>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <strings.h>
#include <utility>

namespace ostrel {

namespace {

// Type numbers of the server's catalogue that the wrapper needs.
constexpr Oid BoolType = 16;
// Given to integers so that the server reads them as 64-bit numbers instead of inferring a type
// from the place where they stand.
constexpr Oid Int8Type = 20;
// The server infers the type of such a parameter from where it stands, as
// SQLite's column affinity does for a text compared with a number column.
constexpr Oid UnknownType = 0;

// SQLSTATE codes of class 08, raised here by the wrapper itself. Both count as connection failures
// for isConnectionFailure(), but KindOf tells them apart.
constexpr const char* ConnectionFailure = "08006";
constexpr const char* ResolutionUnknown = "08007";

DbError::Kind KindOf(const std::string& state) {
    if (state == "40001" || state == "40P01")
        return DbError::Kind::Serialization;
    // Must stand before the test for the prefix 08: 08007 begins with it too and would otherwise
    // be reported as ConnectionLost, which hides that the commit may have been stored.
    if (state == ResolutionUnknown)
        return DbError::Kind::CommitUnknown;
    // Also a server shutting down or starting up: both pass.
    if (state.rfind("08", 0) == 0 || state == "57P01" || state == "57P02" || state == "57P03")
        return DbError::Kind::ConnectionLost;
    // No privilege on the table, or a server that only reads (a standby).
    if (state == "42501" || state == "25006")
        return DbError::Kind::Permission;
    return DbError::Kind::Other;
}

// Exact codes are tested before the class that contains them: 23505 gives
// SQLITE_CONSTRAINT_UNIQUE, while another code of class 23, such as 23503, falls through to the
// plain SQLITE_CONSTRAINT. An empty or unlisted state ends as SQLITE_ERROR.
int SqliteCode(const std::string& state) {
    if (state == "40001" || state == "40P01" || state == "55P03" || state == "57014")
        return SQLITE_BUSY;
    if (state.rfind("53", 0) == 0)
        return SQLITE_FULL;
    if (state == "23505")
        return SQLITE_CONSTRAINT_UNIQUE;
    if (state.rfind("23", 0) == 0)
        return SQLITE_CONSTRAINT;
    if (state.rfind("08", 0) == 0)
        return SQLITE_CANTOPEN;
    if (state.rfind("28", 0) == 0)
        return SQLITE_AUTH;
    if (state == "42501" || state == "25006")
        return SQLITE_READONLY;
    return SQLITE_ERROR;
}

std::string trimmedMessage(const char* text) {
    std::string message = text != nullptr ? text : "";
    // libpq ends its messages with a line break, which would split the sentences they are put
    // into. The cast is needed because isspace is undefined for negative char values.
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back())))
        message.pop_back();
    return message;
}

// Every occurrence of the password replaced, should a message ever quote it.
std::string withoutPassword(std::string message, const std::string& password) {
    if (password.empty())
        return message;
    // The search goes on behind the three stars just written. With the password "*", the text
    // "a*b" becomes "a***b" and the search resumes at index 4; starting again at the same place
    // would never end.
    for (std::size_t at = message.find(password); at != std::string::npos;
         at = message.find(password, at + 3))
        message.replace(at, password.size(), "***");
    return message;
}

std::string describeServer(PGconn* conn) {
    auto text = [](const char* value) { return std::string(value != nullptr ? value : ""); };
    return text(PQuser(conn)) + "@" + text(PQhost(conn)) + ":" + text(PQport(conn)) + "/" + text(PQdb(conn));
}

// The password written into the connection string, if any.
std::optional<std::string> passwordIn(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    // No value means that the text could not be parsed, whereas an empty string means that it
    // parsed but names no password. The constructor refuses the first and accepts the second.
    if (options == nullptr)
        return std::nullopt;
    std::string password;
    for (PQconninfoOption* option = options; option->keyword != nullptr; ++option)
        if (std::strcmp(option->keyword, "password") == 0 && option->val != nullptr)
            password = option->val;
    PQconninfoFree(options);
    return password;
}

// Looks at the command tag, such as "UPDATE 5" or "INSERT 0 3". A SELECT has a row count in its
// tag as well, and must not overwrite m_changes.
bool changesRows(PGresult* result) {
    const char* status = PQcmdStatus(result);
    for (const char* command : {"INSERT", "UPDATE", "DELETE"})
        if (std::strncmp(status, command, std::strlen(command)) == 0)
            return true;
    return false;
}

} // namespace

// ---- PgError ----

PgError::PgError(const std::string& message, std::string sqlState)
    : DbError(message, SqliteCode(sqlState), KindOf(sqlState)), m_sqlState(std::move(sqlState)) {}

bool PgError::isUniqueViolation() const {
    return m_sqlState == "23505";
}

bool PgError::isConnectionFailure() const {
    return m_sqlState.rfind("08", 0) == 0;
}

// ---- parameters ----

std::string NumberParameters(std::string_view sql, int& count) {
    std::string out;
    out.reserve(sql.size() + 16);
    count = 0;
    std::size_t i = 0;
    // Copies the text from i up to end unchanged and moves i there, so a question mark inside that
    // stretch never reaches the branch that numbers parameters.
    auto copyUntil = [&](std::size_t end) {
        out.append(sql.substr(i, end - i));
        i = end;
    };
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // A doubled quote stays inside; an unclosed one runs to the end.
            std::size_t end = i + 1;
            // Finds the closing quote. In "a = ? AND b = 'it''s ?'" the doubled quote is stepped
            // over as a pair, the literal is copied whole, and the result is "a = $1 AND b =
            // 'it''s ?'" with count 1.
            while (end < sql.size()) {
                if (sql[end] == c) {
                    if (end + 1 < sql.size() && sql[end + 1] == c) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // Without a closing quote end is already sql.size(), so end + 1 has to be cut back to
            // the length of the text.
            copyUntil(std::min(end + 1, sql.size()));
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            // The line break is not part of the copied stretch; the next turn of the loop copies
            // it as an ordinary character.
            const std::size_t end = sql.find('\n', i);
            copyUntil(end == std::string_view::npos ? sql.size() : end);
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            const std::size_t end = sql.find("*/", i + 2);
            copyUntil(end == std::string_view::npos ? sql.size() : end + 2);
        } else if (c == '?') {
            if (i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])))
                throw DbError("numbered parameters (?NNN) are not supported: write ? for each");
            out += '$';
            out += std::to_string(++count);
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// ---- PgStatement ----

PgStatement::PgStatement(PgConnection& connection, std::string sql, int parameterCount)
    : m_connection(&connection), m_sql(std::move(sql)), m_values(static_cast<std::size_t>(parameterCount)),
      m_types(static_cast<std::size_t>(parameterCount), UnknownType) {}

// The result has one owner, which clears it in its destructor. The source is therefore left
// without it, or it would be freed twice.
PgStatement::PgStatement(PgStatement&& other) noexcept
    : m_connection(other.m_connection), m_sql(std::move(other.m_sql)), m_values(std::move(other.m_values)),
      m_types(std::move(other.m_types)), m_result(other.m_result), m_row(other.m_row), m_ran(other.m_ran) {
    other.m_result = nullptr;
}

PgStatement& PgStatement::operator=(PgStatement&& other) noexcept {
    // Assigning a statement to itself would otherwise clear the very result it is about to keep.
    if (this != &other) {
        PQclear(m_result);
        m_connection = other.m_connection;
        m_sql = std::move(other.m_sql);
        m_values = std::move(other.m_values);
        m_types = std::move(other.m_types);
        m_result = other.m_result;
        m_row = other.m_row;
        m_ran = other.m_ran;
        other.m_result = nullptr;
    }
    return *this;
}

PgStatement::~PgStatement() {
    PQclear(m_result);
}

// The value travels as decimal text like the others. Its type is set after the text overload has
// run, since that one checks the index and puts the type back to UnknownType.
PgStatement& PgStatement::bind(int index, std::int64_t value) {
    bind(index, std::to_string(value));
    m_types[static_cast<std::size_t>(index - 1)] = Int8Type;
    return *this;
}

PgStatement& PgStatement::bind(int index, const std::string& value) {
    // Values changed after the run would not match the rows already held, so reset() has to come
    // first; it also clears the earlier values.
    if (m_ran)
        throw DbError("a statement that has run must be reset before it is bound again", SQLITE_MISUSE);
    if (index < 1 || index > static_cast<int>(m_values.size()))
        throw DbError("column index out of range", SQLITE_RANGE);
    m_values[static_cast<std::size_t>(index - 1)] = value;
    m_types[static_cast<std::size_t>(index - 1)] = UnknownType;
    return *this;
}

// Goes through the text overload for its checks, then empties the slot. execute() passes an empty
// slot as a null pointer, which libpq sends as SQL NULL, distinct from an empty string.
PgStatement& PgStatement::bind(int index, std::nullptr_t) {
    bind(index, std::string());
    m_values[static_cast<std::size_t>(index - 1)].reset();
    return *this;
}

void PgStatement::execute() {
    // These pointers lead into m_values and stay valid because PQexecParams returns before the
    // values can change.
    std::vector<const char*> values;
    values.reserve(m_values.size());
    for (const auto& v : m_values)
        values.push_back(v ? v->c_str() : nullptr);
    PQclear(m_result);
    m_result = nullptr;
    // Set before the request, so a statement that failed counts as run: checked() throws, m_result
    // stays null, and a further step() returns false instead of sending it again. Only reset()
    // allows another run.
    m_ran = true;
    m_result = m_connection->checked(PQexecParams(m_connection->m_conn, m_sql.c_str(),
                                                  static_cast<int>(values.size()), m_types.data(),
                                                  values.data(), nullptr, nullptr, 0));
    m_row = -1;
}

// m_row starts at -1, before the first row. With two rows the calls move it to 0 and 1; the third
// sets it to 2 and returns false, as do later ones, and value() then finds no current row.
bool PgStatement::step() {
    if (!m_ran)
        execute();
    if (m_result == nullptr || m_row + 1 >= PQntuples(m_result)) {
        m_row = m_result != nullptr ? PQntuples(m_result) : 0;
        return false;
    }
    ++m_row;
    return true;
}

// Rows that come back all the same are stepped over and ignored.
void PgStatement::run() {
    while (step()) {
    }
}

void PgStatement::reset() {
    PQclear(m_result);
    m_result = nullptr;
    m_ran = false;
    m_row = -1;
    for (auto& v : m_values)
        v.reset();
    std::fill(m_types.begin(), m_types.end(), UnknownType);
}

int PgStatement::columnCount() const {
    return m_result != nullptr ? PQnfields(m_result) : 0;
}

int PgStatement::columnIndex(std::string_view name) const {
    const int count = columnCount();
    for (int i = 0; i < count; ++i) {
        const char* column = PQfname(m_result, i);
        // The lengths are compared first because a string_view need not end with a null character,
        // and so that a mere prefix does not match. Of several columns with the same name the
        // first is taken.
        if (column != nullptr && std::strlen(column) == name.size() &&
            ::strncasecmp(column, name.data(), name.size()) == 0)
            return i;
    }
    throw DbError("no column named " + std::string(name));
}

// A null pointer stands for SQL NULL and also for having no current row or a column out of range;
// the getters turn it into 0 or an empty string. Otherwise the text belongs to m_result and lasts
// until that is cleared.
const char* PgStatement::value(int column) const {
    if (m_result == nullptr || m_row < 0 || m_row >= PQntuples(m_result) || column < 0 ||
        column >= PQnfields(m_result) || PQgetisnull(m_result, m_row, column))
        return nullptr;
    return PQgetvalue(m_result, m_row, column);
}

bool PgStatement::isNull(int column) const {
    return value(column) == nullptr;
}

std::int64_t PgStatement::getInt(int column) const {
    const char* text = value(column);
    if (text == nullptr)
        return 0;
    // The server writes a boolean as "t" or "f", which would not parse as a number.
    if (PQftype(m_result, column) == BoolType)
        return text[0] == 't' ? 1 : 0;
    // from_chars accepts neither leading space nor a plus sign, so both are skipped by hand. "
    // +42abc" gives 42 and "12.7" gives 12; "abc" and a number beyond 64 bits give 0.
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    if (*text == '+')
        ++text;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), number);
    (void)end;
    return error == std::errc() ? number : 0;
}

std::string PgStatement::getText(int column) const {
    const char* text = value(column);
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(PQgetlength(m_result, m_row, column)));
}

// ---- PgTransaction ----

PgTransaction::PgTransaction(PgConnection& connection)
    : m_connection(&connection), m_depth(connection.m_depth + 1) {
    if (m_depth == 1)
        connection.begin();
    else
        connection.exec("SAVEPOINT ostrel_" + std::to_string(m_depth));
    // Raised after the server has accepted the BEGIN or SAVEPOINT. If that throws, no destructor
    // runs for this object, and the connection's depth must still be the old one.
    connection.m_depth = m_depth;
}

// Marks the source as ended, so that its destructor does not roll back the transaction that has
// moved here.
PgTransaction::PgTransaction(PgTransaction&& other) noexcept
    : m_connection(other.m_connection), m_depth(other.m_depth), m_done(other.m_done) {
    other.m_done = true;
}

PgTransaction::~PgTransaction() {
    if (m_done)
        return;
    // Never throws from here: should the rollback fail, the connection is
    // gone, and the server has dropped the transaction with it.
    if (m_depth == 1) {
        m_connection->execQuiet("ROLLBACK");
    } else {
        const std::string name = "ostrel_" + std::to_string(m_depth);
        // Rolling back to a savepoint undoes the work but leaves the savepoint in place, so it is
        // released as well.
        m_connection->execQuiet(("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name).c_str());
    }
    m_connection->m_depth = m_depth - 1;
}

void PgTransaction::commit() {
    if (m_done)
        throw DbError("transaction already ended");
    // Transactions end from the inside out. The throw leaves m_done false, so this one is still
    // rolled back by its destructor unless it is committed later.
    if (m_connection->m_depth != m_depth)
        throw DbError("an inner transaction is still open");
    if (m_depth == 1) {
        // Not passed through checked() yet: that would throw on a broken connection before the
        // fate of the commit could be asked.
        PGresult* raw = PQexec(m_connection->m_conn, "COMMIT");
        // Both are set before anything below can throw. The destructor then sends no ROLLBACK, and
        // settleLostCommit() can reconnect, which is refused while the depth is above 0.
        m_done = true;
        m_connection->m_depth = 0;
        if (m_connection->isBroken()) {
            // The commit may have been stored before the connection broke:
            // the server is asked, so that a retry never stores it twice.
            ++m_connection->m_roundTrips;
            PQclear(raw);
            m_connection->settleLostCommit();
            return;
        }
        // A transaction that met an error ends with COMMIT as well, but the
        // server rolls it back and says so only in the command's status.
        PGresult* result = m_connection->checked(raw);
        const bool committed = std::strcmp(PQcmdStatus(result), "COMMIT") == 0;
        PQclear(result);
        if (!committed)
            throw PgError("the transaction failed and was rolled back", "25P02");
    } else {
        // Should the release fail, m_done is still false and the destructor rolls back to the
        // savepoint.
        m_connection->exec("RELEASE SAVEPOINT ostrel_" + std::to_string(m_depth));
        m_done = true;
        m_connection->m_depth = m_depth - 1;
    }
}

// ---- PgConnection ----

PgConnection::PgConnection(const std::string& conninfo) {
    const std::optional<std::string> written = passwordIn(conninfo);
    if (!written) {
        // libpq's complaint may quote part of the text, password included.
        throw PgError("the database server's connection string cannot be read; write it as "
                      "\"host=... dbname=...\" or \"postgresql://user@host:port/database\"",
                      ConnectionFailure);
    }
    m_password = *written;
    // A server that does not answer is given up after a while (the
    // connection string may say otherwise): the screen waits meanwhile.
    const char* keys[] = {"connect_timeout", "dbname", "fallback_application_name", "client_encoding",
                          nullptr};
    // The last argument lets libpq expand the connection string given as dbname, and a later entry
    // overrides an earlier one. The timeout stands before it and can be overridden by it;
    // client_encoding stands after it, so the text is UTF-8 whatever the string says.
    const char* values[] = {"10", conninfo.c_str(), "ostrel", "UTF8", nullptr};
    m_conn = PQconnectdbParams(keys, values, 1);
    if (m_conn == nullptr)
        throw PgError("out of memory while connecting to the database server", ConnectionFailure);
    m_server = describeServer(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // The message is copied before PQfinish frees the memory it lies in. The connection is
        // closed by hand because a constructor that throws gets no destructor call.
        std::string message = withoutPassword(trimmedMessage(PQerrorMessage(m_conn)), m_password);
        PQfinish(m_conn);
        m_conn = nullptr;
        throw PgError("cannot connect to the database server " + m_server + ": " + message,
                      ConnectionFailure);
    }
    // A password that libpq found elsewhere, in PGPASSWORD for example, is taken over too, so that
    // withoutPassword() can mask it.
    if (const char* used = PQpass(m_conn); used != nullptr && m_password.empty())
        m_password = used;
    // By default libpq prints the server's notices to stderr; this drops them.
    PQsetNoticeProcessor(
        m_conn, [](void*, const char*) {}, nullptr);
    // The number holds the major version times 10000 plus the minor one: 140011 is below 150000
    // and is shown as 14.
    if (const int version = PQserverVersion(m_conn); version < 150000) {
        PQfinish(m_conn);
        m_conn = nullptr;
        throw PgError("the database server " + m_server + " runs PostgreSQL " +
                          std::to_string(version / 10000) + "; Ostrel needs version 15 or later",
                      "0A000");
    }
}

PgConnection::~PgConnection() {
    PQfinish(m_conn);
}

// On success the result goes back to the caller, who must clear it. On failure it is cleared here
// before the throw, so callers have nothing to free.
pg_result* PgConnection::checked(pg_result* result) {
    ++m_roundTrips;
    const ExecStatusType status = result != nullptr ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) {
        if (changesRows(result))
            m_changes = std::atoi(PQcmdTuples(result));
        return result;
    }
    std::string state;
    std::string message;
    if (result != nullptr) {
        auto field = [&](int code) { return trimmedMessage(PQresultErrorField(result, code)); };
        state = field(PG_DIAG_SQLSTATE);
        message = field(PG_DIAG_MESSAGE_PRIMARY);
        if (const std::string detail = field(PG_DIAG_MESSAGE_DETAIL); !detail.empty())
            message += " (" + detail + ")";
    }
    // Without a result, or without a primary message in it, the connection's own error text is the
    // one left to report.
    if (message.empty())
        message = trimmedMessage(PQerrorMessage(m_conn));
    PQclear(result);
    if (PQstatus(m_conn) == CONNECTION_BAD) {
        // Whatever the server said last (shutting down, say): the transaction is gone with it.
        message = "The connection to the database server " + m_server + " broke: " + message;
        // A server shutting down may have answered 57P01; that becomes 08006, so
        // isConnectionFailure() holds for a broken connection. A state of class 08 stays as it is.
        if (state.rfind("08", 0) != 0)
            state = ConnectionFailure;
    }
    throw PgError(withoutPassword(message, m_password), state);
}

// Used by the destructor of PgTransaction, where nothing may throw: the answer is cleared without
// being looked at.
void PgConnection::execQuiet(const char* sql) noexcept {
    ++m_roundTrips;
    PQclear(PQexec(m_conn, sql));
}

bool PgConnection::isBroken() const {
    return PQstatus(m_conn) == CONNECTION_BAD;
}

void PgConnection::reconnect() {
    if (m_depth > 0)
        throw DbError("a connection is made again only between transactions");
    ++m_roundTrips;
    // Opens a new session with the parameters of the first connection. The PGconn pointer stays
    // the same, so statements and transactions that refer to this object need no change.
    PQreset(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw PgError("Ostrel cannot reach the database server " + m_server + ": " +
                          withoutPassword(trimmedMessage(PQerrorMessage(m_conn)), m_password),
                      ConnectionFailure);
    m_xid.clear();
    // Temporary tables end with the session that made them, so they have to be made again before
    // other statements use them.
    if (!m_sessionSql.empty())
        exec(m_sessionSql);
}

void PgConnection::begin() {
    // The transaction's number comes along in the same round trip, so that
    // the fate of a commit whose answer was lost can be asked afterwards.
    // A server that only reads gives none, and needs none: there is nothing to store.
    PGresult* result = checked(PQexec(m_conn, "BEGIN ISOLATION LEVEL SERIALIZABLE; SELECT CASE WHEN "
                                              "current_setting('transaction_read_only') = 'on' THEN NULL "
                                              "ELSE pg_current_xact_id()::text END"));
    // PQexec returns the last result of several statements, here that of the SELECT. A NULL reads
    // as an empty string, which settleLostCommit() takes as having no number to ask about.
    m_xid = PQntuples(result) == 1 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
}

void PgConnection::settleLostCommit() {
    // Taken out first, because reconnect() clears m_xid.
    const std::string xid = std::exchange(m_xid, std::string());
    std::string status;
    try {
        reconnect();
        if (!xid.empty()) {
            PgStatement ask = prepare("SELECT pg_xact_status(?::xid8)", xid);
            if (ask.step())
                status = ask.getText(0);
        }
    } catch (const PgError&) {
        status.clear();
    }
    // An answer other than these two, such as "in progress" or none at all, leads to the last
    // throw, as does a failed reconnect.
    if (status == "committed")
        return;
    if (status == "aborted")
        throw PgError("The connection to the database server " + m_server +
                          " broke while a change was being stored; the server did not store it",
                      ConnectionFailure);
    // Carries 08007, so its kind is CommitUnknown. The "aborted" case above has the kind
    // ConnectionLost, because there the change is known not to be stored.
    throw PgError("The connection to the database server " + m_server +
                      " broke while a change was being stored, and Ostrel cannot tell whether the "
                      "server stored it: look before you make the change again",
                  ResolutionUnknown);
}

void PgConnection::exec(const std::string& sql) {
    // With several statements PQexec stops at the first that fails and returns its error, which
    // checked() throws.
    PQclear(checked(PQexec(m_conn, sql.c_str())));
}

// Sends nothing: an error in the SQL that the server would find appears at the first step().
PgStatement PgConnection::prepare(const std::string& sql) {
    int count = 0;
    std::string numbered = NumberParameters(sql, count);
    return PgStatement(*this, std::move(numbered), count);
}

PgTransaction PgConnection::transaction() {
    return PgTransaction(*this);
}

} // namespace ostrel
