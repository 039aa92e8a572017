// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/database.hpp"
#include "store/engine.hpp"

#include <filesystem>
#include <string>

struct sqlite3;

namespace ostrel {

// What kind of failure a SQLite result code (extended or not) is.
DbError::Kind SqliteKind(int code);
// The engine's failure for a SQLite result code, with SQLite's own words for it.
DbError SqliteError(int code);

// One connection to a SQLite file.
class SqliteEngine : public Engine {
public:
    enum class Mode {
        Working,   // the plan's own file: made (mode 0600) when missing, refused when read-only
        ReadWrite, // an existing file other than the working one (a copy being made)
        ReadOnly,  // a file that is only read (a backup, the source of a copy)
    };

    SqliteEngine(const std::filesystem::path& file, Mode mode);
    ~SqliteEngine() override;
    SqliteEngine(const SqliteEngine&) = delete;
    SqliteEngine& operator=(const SqliteEngine&) = delete;

    const std::filesystem::path& file() const { return m_file; }
    // For the file's maintenance (copies through the engine's backup).
    sqlite3* handle() const { return m_db; }
    // The first column of every row, one line each.
    std::string lines(const std::string& sql);

    bool isServer() const override { return false; }
    std::string location() const override { return m_file.string(); }
    void exec(const std::string& sql) override;
    void execQuietly(const std::string& sql) noexcept override;
    std::unique_ptr<EngineStatement> prepare(const std::string& sql) override;
    void begin() override;
    void commit() override;
    void rollback() noexcept override;
    int changes() const override;
    const std::string& schemaSql() const override;
    bool holdsNoTables() override;
    std::optional<int> schemaVersion() override;
    void setSchemaVersion(int version) override;
    void traceStatements(std::function<void(const std::string&)> onStatement) override;

private:
    void refuseReadOnly() const;
    [[noreturn]] void fail(int code) const;

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    std::function<void(const std::string&)> m_trace;
};

} // namespace ostrel
