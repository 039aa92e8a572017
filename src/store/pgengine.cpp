// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/pgengine.hpp"

#include "store/schema.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>
#include <optional>
#include <utility>
#include <vector>

namespace ostrel {

namespace {

// Type numbers of the server's catalogue that the wrapper needs.
constexpr Oid BoolType = 16;
constexpr Oid Int8Type = 20;
// The server infers the type of such a parameter from where it stands, as
// SQLite's column affinity does for a text compared with a number column.
constexpr Oid UnknownType = 0;

constexpr const char* ConnectionFailure = "08006";

// The transaction's number comes along with its BEGIN, so that the fate of a
// commit whose answer was lost can be asked afterwards. A server that only
// reads gives none, and needs none: there is nothing to store.
// What the server keeps prepared for a connection: statements of a few
// parameters, up to a number that a session of any length stays within.
constexpr int KeptParameters = 64;
constexpr std::size_t KeptStatements = 512;

constexpr const char* BeginSql = "BEGIN ISOLATION LEVEL SERIALIZABLE";
constexpr const char* XidSql = "SELECT CASE WHEN current_setting('transaction_read_only') = 'on' THEN NULL "
                               "ELSE pg_current_xact_id()::text END";
constexpr const char* ResolutionUnknown = "08007";

std::string trimmedMessage(const char* text) {
    std::string message = text != nullptr ? text : "";
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back())))
        message.pop_back();
    return message;
}

// Every occurrence of the password replaced, should a message ever quote it.
std::string withoutPassword(std::string message, const std::string& password) {
    if (password.empty())
        return message;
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
    if (options == nullptr)
        return std::nullopt;
    std::string password;
    for (PQconninfoOption* option = options; option->keyword != nullptr; ++option)
        if (std::strcmp(option->keyword, "password") == 0 && option->val != nullptr)
            password = option->val;
    PQconninfoFree(options);
    return password;
}

bool changesRows(PGresult* result) {
    const char* status = PQcmdStatus(result);
    for (const char* command : {"INSERT", "UPDATE", "DELETE"})
        if (std::strncmp(status, command, std::strlen(command)) == 0)
            return true;
    return false;
}

} // namespace

DbError::Kind ServerKind(const std::string& state) {
    const auto in = [&state](const char* group) { return state.rfind(group, 0) == 0; };
    if (state == "40001" || state == "40P01")
        return DbError::Kind::Serialization;
    if (state == ResolutionUnknown)
        return DbError::Kind::CommitUnknown;
    // Also a server shutting down or starting up: both pass.
    if (in("08") || state == "57P01" || state == "57P02" || state == "57P03")
        return DbError::Kind::ConnectionLost;
    // No privilege on the table, or a server that only reads (a standby).
    if (state == "42501" || state == "25006")
        return DbError::Kind::Permission;
    if (state == "23505")
        return DbError::Kind::DuplicateKey;
    // A lock not granted at once, a statement cancelled by its time limit.
    if (state == "55P03" || state == "57014")
        return DbError::Kind::Busy;
    // Out of disk, memory or connections.
    if (in("53"))
        return DbError::Kind::Full;
    if (state == "XX001" || state == "XX002")
        return DbError::Kind::Damaged;
    return DbError::Kind::Other;
}

// ---- parameters ----

std::string NumberParameters(std::string_view sql, int& count) {
    std::string out;
    out.reserve(sql.size() + 16);
    count = 0;
    std::size_t i = 0;
    auto copyUntil = [&](std::size_t end) {
        out.append(sql.substr(i, end - i));
        i = end;
    };
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // A doubled quote stays inside; an unclosed one runs to the end.
            std::size_t end = i + 1;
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
            copyUntil(std::min(end + 1, sql.size()));
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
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

// ---- statements ----

namespace {

class PgStatement : public EngineStatement {
public:
    PgStatement(PgEngine& engine, std::string sql, int parameterCount)
        : m_engine(&engine), m_sql(std::move(sql)), m_values(static_cast<std::size_t>(parameterCount)),
          m_types(static_cast<std::size_t>(parameterCount), UnknownType) {}
    ~PgStatement() override { PQclear(m_result); }
    PgStatement(const PgStatement&) = delete;
    PgStatement& operator=(const PgStatement&) = delete;

    void bindInt(int index, std::int64_t value) override {
        bindText(index, std::to_string(value));
        m_types[static_cast<std::size_t>(index - 1)] = Int8Type;
    }
    void bindText(int index, const std::string& value) override {
        if (m_ran)
            throw DbError("a statement that has run must be reset before it is bound again");
        if (index < 1 || index > static_cast<int>(m_values.size()))
            throw DbError("column index out of range");
        m_values[static_cast<std::size_t>(index - 1)] = value;
        m_types[static_cast<std::size_t>(index - 1)] = UnknownType;
    }
    void bindNull(int index) override {
        bindText(index, std::string());
        m_values[static_cast<std::size_t>(index - 1)].reset();
    }
    bool started() const override { return m_ran; }
    bool step() override {
        if (!m_ran)
            execute();
        if (m_result == nullptr || m_row + 1 >= PQntuples(m_result)) {
            m_row = m_result != nullptr ? PQntuples(m_result) : 0;
            return false;
        }
        ++m_row;
        return true;
    }
    void reset() override {
        PQclear(m_result);
        m_result = nullptr;
        m_ran = false;
        m_row = -1;
        for (auto& v : m_values)
            v.reset();
        std::fill(m_types.begin(), m_types.end(), UnknownType);
    }
    int columnCount() const override { return m_result != nullptr ? PQnfields(m_result) : 0; }
    std::string_view columnName(int column) const override {
        const char* name = column < columnCount() ? PQfname(m_result, column) : nullptr;
        return name != nullptr ? name : "";
    }
    bool isNull(int column) const override { return value(column) == nullptr; }
    std::int64_t getInt(int column) const override {
        const char* text = value(column);
        if (text == nullptr)
            return 0;
        if (PQftype(m_result, column) == BoolType)
            return text[0] == 't' ? 1 : 0;
        while (std::isspace(static_cast<unsigned char>(*text)))
            ++text;
        if (*text == '+')
            ++text;
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text, text + std::strlen(text), number);
        (void)end;
        return error == std::errc() ? number : 0;
    }
    std::string getText(int column) const override {
        const char* text = value(column);
        if (text == nullptr)
            return {};
        return std::string(text, static_cast<std::size_t>(PQgetlength(m_result, m_row, column)));
    }

public:
    // What the engine sends for it.
    PgEngine::Query query() const {
        PgEngine::Query q;
        q.sql = &m_sql;
        q.types = &m_types;
        q.values.reserve(m_values.size());
        for (const auto& v : m_values)
            q.values.push_back(v ? v->c_str() : nullptr);
        return q;
    }
    // Its result has come (nullptr when it was not run).
    void ran(pg_result* result) {
        PQclear(m_result);
        m_result = result;
        m_ran = true;
        m_row = -1;
    }

private:
    void execute() {
        PQclear(m_result);
        m_result = nullptr;
        m_ran = true;
        m_row = -1;
        std::vector<PgEngine::Query> queries{query()};
        m_engine->runQueries(queries);
        m_result = queries.front().result;
    }
    const char* value(int column) const {
        if (m_result == nullptr || m_row < 0 || m_row >= PQntuples(m_result) || column < 0 ||
            column >= PQnfields(m_result) || PQgetisnull(m_result, m_row, column))
            return nullptr;
        return PQgetvalue(m_result, m_row, column);
    }

    PgEngine* m_engine;
    std::string m_sql;
    std::vector<std::optional<std::string>> m_values;
    std::vector<unsigned int> m_types;
    pg_result* m_result = nullptr;
    int m_row = -1;
    bool m_ran = false;
};

// The server keeps the schema version as the comment of one of its tables.
const std::string VersionMark = "Ostrel schema ";

// The channel on which every connection tells the others what it committed.
constexpr const char* ChangeChannel = "ostrel";
constexpr const char* ListenSql = "LISTEN ostrel";
constexpr const char* NotifySql = "SELECT pg_notify($1, $2)";

} // namespace

// ---- PgEngine ----

PgEngine::PgEngine(const std::string& conninfo) {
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
    const char* values[] = {"10", conninfo.c_str(), "ostrel", "UTF8", nullptr};
    m_conn = PQconnectdbParams(keys, values, 1);
    if (m_conn == nullptr)
        throw PgError("out of memory while connecting to the database server", ConnectionFailure);
    m_server = describeServer(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK) {
        std::string message = withoutPassword(trimmedMessage(PQerrorMessage(m_conn)), m_password);
        PQfinish(m_conn);
        m_conn = nullptr;
        throw PgError(Say(OSTREL_TEXT("ostrel::core", "cannot connect to the database server %1: %2"),
                          {m_server, message}),
                      ConnectionFailure);
    }
    if (const char* used = PQpass(m_conn); used != nullptr && m_password.empty())
        m_password = used;
    PQsetNoticeProcessor(
        m_conn, [](void*, const char*) {}, nullptr);
    if (const int version = PQserverVersion(m_conn); version < 150000) {
        PQfinish(m_conn);
        m_conn = nullptr;
        throw PgError(
            Say(OSTREL_TEXT("ostrel::core",
                            "the database server %1 runs PostgreSQL %2; Ostrel needs version 15 or later"),
                {m_server, std::to_string(version / 10000)}),
            "0A000");
    }
}

PgEngine::~PgEngine() {
    PQfinish(m_conn);
}

pg_result* PgEngine::checked(pg_result* result) {
    ++m_roundTrips;
    return check(result);
}

pg_result* PgEngine::check(pg_result* result) {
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
    if (message.empty())
        message = trimmedMessage(PQerrorMessage(m_conn));
    PQclear(result);
    message = withoutPassword(message, m_password);
    if (PQstatus(m_conn) == CONNECTION_BAD) {
        // Whatever the server said last (shutting down, say): the transaction is gone with it.
        if (state.rfind("08", 0) != 0)
            state = ConnectionFailure;
        throw PgError(Say(OSTREL_TEXT("ostrel::core", "The connection to the database server %1 broke: %2"),
                          {m_server, message}),
                      state);
    }
    throw PgError(message, state);
}

void PgEngine::execQuietly(const std::string& sql) noexcept {
    if (std::exchange(m_beginPending, false) && sql == "ROLLBACK")
        return; // the server never heard of the transaction
    ++m_roundTrips;
    PQclear(PQexec(m_conn, sql.c_str()));
}

bool PgEngine::isBroken() const {
    return PQstatus(m_conn) == CONNECTION_BAD;
}

void PgEngine::reconnectIfLost() {
    if (isBroken())
        reconnect();
}

void PgEngine::reconnect() {
    ++m_roundTrips;
    PQreset(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw PgError(Say(OSTREL_TEXT("ostrel::core", "Ostrel cannot reach the database server %1: %2"),
                          {m_server, withoutPassword(trimmedMessage(PQerrorMessage(m_conn)), m_password)}),
                      ConnectionFailure);
    m_xid.clear();
    m_beginPending = false;
    // The transaction it would have told of went with the old session.
    m_inTransaction = false;
    m_notice.reset();
    // A new session holds no prepared statements.
    m_prepared.clear();
    if (m_session)
        exec(ServerScratchSql());
    if (m_listening) {
        exec(ListenSql);
        m_missed = true;
    }
}

void PgEngine::begin() {
    // Sent with the first statement: one request fewer, and none for a
    // transaction that turns out to run nothing.
    m_xid.clear();
    m_beginPending = true;
    m_inTransaction = true;
    m_notice.reset();
}

void PgEngine::sendPendingBegin() {
    if (!m_beginPending)
        return;
    std::vector<Query> none;
    runQueries(none);
}

void PgEngine::commit() {
    const std::optional<std::string> notice = std::exchange(m_notice, std::nullopt);
    m_inTransaction = false;
    if (std::exchange(m_beginPending, false))
        return;
    ++m_roundTrips;
    bool lost = false;
    PGresult* raw = notice ? commitTelling(*notice, lost) : PQexec(m_conn, "COMMIT");
    if (lost || isBroken()) {
        // The commit may have been stored before the connection broke.
        PQclear(raw);
        settleLostCommit();
        return;
    }
    // A transaction that met an error ends with COMMIT as well, but the
    // server rolls it back and says so only in the command's status.
    PGresult* result = check(raw);
    const bool committed = std::strcmp(PQcmdStatus(result), "COMMIT") == 0;
    PQclear(result);
    if (!committed)
        throw PgError("the transaction failed and was rolled back", "25P02");
}

PGresult* PgEngine::commitTelling(const std::string& notice, bool& lost) {
    const char* values[] = {ChangeChannel, notice.c_str()};
    bool sent = PQenterPipelineMode(m_conn) == 1;
    sent = sent && PQsendQueryParams(m_conn, NotifySql, 2, nullptr, values, nullptr, nullptr, 0) == 1 &&
           PQsendQueryParams(m_conn, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
           PQpipelineSync(m_conn) == 1;
    // A request cut short may still have reached the server whole: only it can say.
    lost = !sent;
    PGresult* answer = nullptr;
    for (int command = 0; command < 2 && !lost; ++command) {
        PGresult* result = PQgetResult(m_conn);
        if (result == nullptr) {
            lost = true;
            break;
        }
        while (PGresult* more = PQgetResult(m_conn))
            PQclear(more);
        const ExecStatusType status = PQresultStatus(result);
        // The notice's failure, else the COMMIT's answer.
        if (answer == nullptr && (command == 1 || (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)))
            answer = result;
        else
            PQclear(result);
    }
    lost = endPipeline(lost);
    return answer;
}

void PgEngine::rollback() noexcept {
    m_notice.reset();
    m_inTransaction = false;
    if (std::exchange(m_beginPending, false))
        return;
    // Should the rollback fail, the connection is gone, and the server has
    // dropped the transaction with it.
    execQuietly("ROLLBACK");
}

void PgEngine::settleLostCommit() {
    const std::string xid = std::exchange(m_xid, std::string());
    std::string status;
    try {
        reconnect();
        if (!xid.empty()) {
            auto ask = prepare("SELECT pg_xact_status(?::xid8)");
            ask->bindText(1, xid);
            if (ask->step())
                status = ask->getText(0);
        }
    } catch (const PgError&) {
        status.clear();
    }
    if (status == "committed")
        return;
    if (status == "aborted")
        throw PgError(
            Say(OSTREL_TEXT("ostrel::core", "The connection to the database server %1 broke while a "
                                            "change was being stored; the server did not store it"),
                {m_server}),
            ConnectionFailure);
    throw PgError(
        Say(OSTREL_TEXT("ostrel::core",
                        "The connection to the database server %1 broke while a change was being "
                        "stored, and Ostrel cannot tell whether the server stored it: look before you "
                        "make the change again"),
            {m_server}),
        ResolutionUnknown);
}

void PgEngine::exec(const std::string& sql) {
    std::size_t first = 0;
    while (first < sql.size() && std::isspace(static_cast<unsigned char>(sql[first])))
        ++first;
    const auto startsWith = [&](std::string_view word) {
        return sql.size() - first >= word.size() &&
               std::equal(word.begin(), word.end(), sql.begin() + static_cast<std::ptrdiff_t>(first),
                          [](char a, char b) { return std::toupper(static_cast<unsigned char>(b)) == a; });
    };
    // A table changed or dropped under a prepared statement can leave it
    // reading columns that are no more: they are prepared again.
    // Several statements may follow each other: they cannot go in a pipeline.
    sendPendingBegin();
    if ((startsWith("ALTER") || startsWith("DROP")) && !m_prepared.empty()) {
        // On its own: some statements (DROP DATABASE) run only alone.
        PQclear(checked(PQexec(m_conn, "DEALLOCATE ALL")));
        forgetPrepared();
    }
    if (!m_inTransaction && m_notice) {
        // Statements in one text go by themselves: the notice follows them.
        std::optional<std::string> notice = std::exchange(m_notice, std::nullopt);
        PQclear(checked(PQexec(m_conn, sql.c_str())));
        m_notice = std::move(notice);
        std::vector<Query> none;
        runQueries(none);
        return;
    }
    PQclear(checked(PQexec(m_conn, sql.c_str())));
}

void PgEngine::forgetPrepared() {
    m_prepared.clear();
}

bool PgEngine::endPipeline(bool lost) {
    if (!lost) {
        PGresult* sync = PQgetResult(m_conn);
        lost = sync == nullptr || PQresultStatus(sync) != PGRES_PIPELINE_SYNC;
        PQclear(sync);
    }
    if (PQexitPipelineMode(m_conn) != 1 && !isBroken()) {
        // Whatever is left unread goes, so that the connection can be used again.
        while (PGresult* rest = PQgetResult(m_conn))
            PQclear(rest);
        PQexitPipelineMode(m_conn);
    }
    return lost;
}

void PgEngine::runTogether(const std::vector<EngineStatement*>& statements) {
    std::vector<PgStatement*> waiting;
    std::vector<Query> queries;
    for (EngineStatement* statement : statements) {
        auto* pg = dynamic_cast<PgStatement*>(statement);
        if (pg == nullptr || pg->started())
            continue;
        waiting.push_back(pg);
        queries.push_back(pg->query());
    }
    if (queries.empty())
        return;
    try {
        runQueries(queries);
    } catch (...) {
        for (PgStatement* statement : waiting)
            statement->ran(nullptr);
        throw;
    }
    for (std::size_t i = 0; i < waiting.size(); ++i)
        waiting[i]->ran(queries[i].result);
}

void PgEngine::runQueries(std::vector<Query>& queries) {
    enum class Kind { Begin, Xid, Prepare, Execute, Notice };
    struct Expected {
        Kind kind;
        std::size_t query = 0;
        std::string key, name;
    };
    std::vector<Expected> expected;
    ++m_roundTrips;
    bool sent = PQenterPipelineMode(m_conn) == 1;
    if (sent && std::exchange(m_beginPending, false)) {
        sent = PQsendQueryParams(m_conn, BeginSql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
               PQsendQueryParams(m_conn, XidSql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
        expected.push_back({Kind::Begin, 0, {}, {}});
        expected.push_back({Kind::Xid, 0, {}, {}});
    }
    // Prepared once per connection, in the same request as the first use.
    std::unordered_map<std::string, std::string> preparing;
    for (std::size_t i = 0; sent && i < queries.size(); ++i) {
        const Query& query = queries[i];
        const int count = static_cast<int>(query.types->size());
        std::string key;
        for (unsigned int type : *query.types)
            key += std::to_string(type) + ",";
        key += "\n" + *query.sql;
        std::string name;
        if (const auto found = m_prepared.find(key); found != m_prepared.end()) {
            name = found->second;
        } else if (const auto soon = preparing.find(key); soon != preparing.end()) {
            name = soon->second;
        } else if (count > KeptParameters || m_prepared.size() + preparing.size() >= KeptStatements) {
            // A statement of many rows (its text differs with their number)
            // is not kept: the server would hold each size for the session.
            sent = PQsendQueryParams(m_conn, query.sql->c_str(), count, query.types->data(),
                                     query.values.data(), nullptr, nullptr, 0) == 1;
            expected.push_back({Kind::Execute, i, {}, {}});
            continue;
        } else {
            name = "ostrel_" + std::to_string(++m_nextPrepared);
            sent = PQsendPrepare(m_conn, name.c_str(), query.sql->c_str(), count, query.types->data()) == 1;
            expected.push_back({Kind::Prepare, i, key, name});
            preparing.emplace(key, name);
        }
        sent = sent && PQsendQueryPrepared(m_conn, name.c_str(), count, query.values.data(), nullptr, nullptr,
                                           0) == 1;
        expected.push_back({Kind::Execute, i, {}, {}});
    }
    // Outside a transaction the request is one of its own: the notice of its
    // write goes in it, and the write is stored only if the notice is sent.
    const std::optional<std::string> notice =
        m_inTransaction ? std::nullopt : std::exchange(m_notice, std::nullopt);
    if (sent && notice) {
        const char* values[] = {ChangeChannel, notice->c_str()};
        sent = PQsendQueryParams(m_conn, NotifySql, 2, nullptr, values, nullptr, nullptr, 0) == 1;
        expected.push_back({Kind::Notice, 0, {}, {}});
    }
    sent = sent && PQpipelineSync(m_conn) == 1;
    if (!sent && !isBroken()) {
        // Half a request may wait in libpq's buffer: a new session is the
        // only sure way back, and the transaction went with the old one.
        const std::string message = withoutPassword(trimmedMessage(PQerrorMessage(m_conn)), m_password);
        try {
            reconnect();
        } catch (const PgError&) {
            // The next action finds the connection broken and tries again.
        }
        throw PgError(
            Say(OSTREL_TEXT("ostrel::core", "Ostrel could not send a request to the database server %1: %2"),
                {m_server, message}),
            ConnectionFailure);
    }

    PGresult* failure = nullptr;
    bool lost = !sent;
    for (const Expected& step : expected) {
        if (lost)
            break;
        PGresult* result = PQgetResult(m_conn);
        if (result == nullptr) {
            lost = true;
            break;
        }
        // Each command's results end with a null.
        while (PGresult* more = PQgetResult(m_conn))
            PQclear(more);
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_PIPELINE_ABORTED) {
            PQclear(result);
            continue;
        }
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY) {
            if (failure == nullptr)
                failure = result;
            else
                PQclear(result);
            continue;
        }
        switch (step.kind) {
        case Kind::Begin:
            m_xid.clear();
            PQclear(result);
            break;
        case Kind::Xid:
            m_xid = PQntuples(result) == 1 && !PQgetisnull(result, 0, 0) ? PQgetvalue(result, 0, 0) : "";
            PQclear(result);
            break;
        case Kind::Prepare:
            m_prepared.emplace(step.key, step.name);
            PQclear(result);
            break;
        case Kind::Notice:
            PQclear(result);
            break;
        case Kind::Execute:
            if (changesRows(result))
                m_changes = std::atoi(PQcmdTuples(result));
            queries[step.query].result = result;
            break;
        }
    }
    lost = endPipeline(lost);
    if (failure == nullptr && !lost)
        return;
    for (Query& query : queries) {
        PQclear(query.result);
        query.result = nullptr;
    }
    // The server's error, or a pipeline cut short without one: a lost connection.
    check(failure);
}

std::unique_ptr<EngineStatement> PgEngine::prepare(const std::string& sql) {
    int count = 0;
    std::string numbered = NumberParameters(sql, count);
    return std::make_unique<PgStatement>(*this, std::move(numbered), count);
}

std::optional<std::int64_t> PgEngine::queryInt(const std::string& sql) {
    auto row = prepare(sql);
    if (!row->step() || row->isNull(0))
        return std::nullopt;
    return row->getInt(0);
}

const std::string& PgEngine::schemaSql() const {
    return ServerSchemaSql();
}

bool PgEngine::holdsNoTables() {
    return queryInt("SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema()").value_or(0) == 0;
}

std::optional<int> PgEngine::schemaVersion() {
    auto mark = prepare("SELECT obj_description(to_regclass('dbaccess'), 'pg_class')");
    const std::string version = mark->step() ? mark->getText(0) : std::string();
    if (version.rfind(VersionMark, 0) != 0)
        return std::nullopt;
    return std::atoi(version.c_str() + VersionMark.size());
}

void PgEngine::setSchemaVersion(int version) {
    exec("COMMENT ON TABLE dbaccess IS '" + VersionMark + std::to_string(version) + "'");
}

void PgEngine::checkWritable() {
    // As a read-only file is refused at open: found out now rather than at
    // the first write, which may be no more than a done tick.
    auto rights = prepare(
        "SELECT current_setting('transaction_read_only'), (SELECT string_agg(tablename, ', ' ORDER BY "
        "tablename) FROM pg_tables WHERE schemaname = current_schema() AND NOT ("
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'SELECT') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'INSERT') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'UPDATE') AND "
        "has_table_privilege(format('%I.%I', schemaname, tablename), 'DELETE')))");
    if (!rights->step())
        return;
    if (rights->getText(0) == "on")
        throw OpenError(
            OpenError::Problem::NotWritable,
            Say(OSTREL_TEXT("ostrel::core",
                            "Ostrel cannot write to the database %1: the server only reads (a "
                            "standby, or read-only by its settings).\nOstrel has not started working "
                            "on it. Connect to the server that takes changes."),
                {m_server}));
    if (!rights->isNull(1))
        throw OpenError(OpenError::Problem::NotWritable,
                        Say(OSTREL_TEXT("ostrel::core",
                                        "Ostrel cannot write to the database %1: the role %2 may not change "
                                        "the tables %3.\nOstrel has not started working on it. Ask the "
                                        "server's administrator to grant the role SELECT, INSERT, UPDATE and "
                                        "DELETE on them."),
                            {m_server, m_server.substr(0, m_server.find('@')), rights->getText(1)}));
}

void PgEngine::startSession() {
    exec(ServerScratchSql());
    m_session = true;
}

void PgEngine::traceStatements(std::function<void(const std::string&)>) {
    throw DbError("statements are traced on a database file only");
}

// ---- announcements ----

void PgEngine::announce(const std::string& payload) {
    // Sent with the COMMIT, or outside a transaction with the write's own request.
    m_notice = payload;
}

int PgEngine::listen() {
    if (!m_listening) {
        exec(ListenSql);
        m_listening = true;
    }
    return PQsocket(m_conn);
}

std::vector<std::string> PgEngine::takeAnnouncements(bool readSocket) {
    std::vector<std::string> told;
    if (std::exchange(m_missed, false))
        told.emplace_back();
    // A broken connection is found by the next statement, which connects again.
    if (readSocket && PQsocket(m_conn) >= 0)
        static_cast<void>(PQconsumeInput(m_conn));
    const int self = PQbackendPID(m_conn);
    while (PGnotify* notice = PQnotifies(m_conn)) {
        if (notice->be_pid != self && std::strcmp(notice->relname, ChangeChannel) == 0 &&
            notice->extra != nullptr && *notice->extra != '\0')
            told.emplace_back(notice->extra);
        PQfreemem(notice);
    }
    return told;
}

} // namespace ostrel
