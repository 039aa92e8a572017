// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/copystore.hpp"

#include "store/filemaintenance.hpp"
#include "store/schema.hpp"
#include "store/serverengine.hpp"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>
#include <vector>

namespace ostrel {

namespace {

// The password lock: the copy takes the source's, whatever lock opening the
// target gave it.
const std::string LockTable = "dbaccess";

// Column names in the order of the schema. copyTable puts this one list into both the SELECT and
// the INSERT, so that result column i and parameter i of a row stand for the same column.
std::string columnList(const TableDef& table) {
    std::string columns;
    for (const ColumnDef& column : table.columns)
        columns += (columns.empty() ? "" : ", ") + column.name;
    return columns;
}

// The table's key, or all its columns when it has none: the same order on both engines.
std::string keyOrder(const TableDef& table) {
    // The first unique index listed for the table decides, and its column text goes into ORDER BY
    // as it stands.
    for (const IndexDef& index : SchemaIndexes())
        if (index.unique && index.table == table.name)
            return index.columns;
    return columnList(table);
}

// The table name is joined into the SQL as text, so it has to come from the schema tables, not
// from input.
std::int64_t rowCount(Database& db, const std::string& table) {
    return db.queryInt("SELECT COUNT(*) FROM " + table).value_or(0);
}

// SQLite keeps whatever a column is given. A number column holding text or a
// fraction could only be carried over changed, so such a file is refused.
void checkWholeNumbers(Database& source, const TableDef& table, const std::string& target) {
    // PostgreSQL holds a column to its declared type and has no typeof(), so only a file needs the
    // question.
    if (source.isServer())
        return;
    for (const ColumnDef& column : table.columns) {
        if (column.type != ColumnType::Integer)
            continue;
        // typeof() looks at the stored value, not at the declared column. A column holding 3,
        // NULL, 2.5 and 'x' counts 2 here and is refused; NULL passes, because copyTable carries
        // it over as NULL.
        if (source
                .queryInt("SELECT COUNT(*) FROM " + table.name + " WHERE typeof(" + column.name +
                          ") NOT IN ('integer', 'null')")
                .value_or(0) > 0)
            throw DbError(Say(OSTREL_TEXT("ostrel::core",
                                          "Ostrel cannot copy the plan from %1 into %2: the column %3 of the "
                                          "table %4 holds a value that is not a whole number.\nNothing was "
                                          "copied."),
                              {source.location(), target, column.name, table.name}));
    }
}

// Rows go across many to a statement: one round trip for each batch rather
// than each row. Both engines take tens of thousands of parameters.
constexpr std::size_t MaxParameters = 30000;
constexpr std::size_t MaxBatchRows = 1000;

// Reads the source row by row and gathers the cells until a batch is full, which flush then writes
// as one INSERT. Returns the number of rows written. It neither begins nor commits: the caller's
// transaction on the target decides whether the rows stay.
std::int64_t copyTable(Database& source, Database& target, const TableDef& table,
                       const std::function<void(std::int64_t)>& batchDone) {
    const std::string columns = columnList(table);
    const std::size_t width = table.columns.size();
    // With 4 columns 30000 / 4 gives 7500 rows, cut to 1000; with 40 columns it gives 750, which
    // stands. The lower bound of 1 keeps a very wide table from getting a batch of no rows.
    const std::size_t batch = std::clamp<std::size_t>(MaxParameters / width, 1, MaxBatchRows);
    // The placeholders of one row: 3 columns give "(?, ?, ?)".
    std::string row = "(";
    for (std::size_t i = 0; i < width; ++i)
        row += i == 0 ? "?" : ", ?";
    row += ")";
    // Prepares an INSERT for that many rows: two rows of two columns end in "VALUES (?, ?), (?,
    // ?)". The 2 in the reserve is the ", " between the groups.
    auto insertOf = [&](std::size_t rows) {
        std::string sql = "INSERT INTO " + table.name + " (" + columns + ") VALUES ";
        sql.reserve(sql.size() + rows * (row.size() + 2));
        for (std::size_t i = 0; i < rows; ++i)
            sql += (i == 0 ? "" : ", ") + row;
        return target.prepare(sql);
    };
    // Prepared when the first whole batch is ready and used again for the later ones, so a table
    // smaller than a batch does without it.
    std::optional<Statement> full;
    // One entry for each cell in both vectors, at the same position. At most one of the two is
    // set, and when both are empty the cell is NULL.
    std::vector<std::optional<std::string>> texts;
    std::vector<std::optional<std::int64_t>> numbers;
    texts.reserve(batch * width);
    numbers.reserve(batch * width);
    std::int64_t copied = 0;
    auto flush = [&] {
        const std::size_t rows = texts.size() / width;
        // Happens for an empty table and when the rows ended exactly with a batch. An INSERT
        // without a row of values would be an SQL error.
        if (rows == 0)
            return;
        std::optional<Statement> partial;
        if (rows == batch && !full)
            full.emplace(insertOf(batch));
        // 2500 rows in batches of 1000 run the full statement twice and then a partial one made
        // for 500 rows.
        Statement& insert = rows == batch ? *full : partial.emplace(insertOf(rows));
        for (std::size_t at = 0; at < texts.size(); ++at) {
            // Parameters count from 1 and run on through the rows: with 3 columns the first cell
            // of the second row is at 3 and binds parameter 4.
            const int index = static_cast<int>(at) + 1;
            if (numbers[at])
                insert.bind(index, *numbers[at]);
            else if (texts[at])
                insert.bind(index, *texts[at]);
            else
                insert.bind(index, nullptr);
        }
        insert.run();
        // The full statement has to be reset before it can be bound and run again. No old value
        // stays in it, since each run binds all its parameters.
        insert.reset();
        texts.clear();
        numbers.clear();
        copied += static_cast<std::int64_t>(rows);
        if (batchDone)
            batchDone(copied);
    };
    // This statement stays open on the source while flush writes to the target, so the table need
    // not fit in memory.
    Statement rows =
        source.prepare("SELECT " + columns + " FROM " + table.name + " ORDER BY " + keyOrder(table));
    while (rows.step()) {
        for (std::size_t i = 0; i < width; ++i) {
            const int column = static_cast<int>(i);
            if (rows.isNull(column)) {
                texts.emplace_back();
                numbers.emplace_back();
            } else if (table.columns[i].type == ColumnType::Integer) {
                texts.emplace_back();
                numbers.emplace_back(rows.getInt(column));
            } else {
                texts.emplace_back(rows.getText(column));
                numbers.emplace_back();
            }
        }
        // The vectors grow by a whole row at a time, so their size meets this product exactly and
        // flush never sees half a row.
        if (texts.size() == batch * width)
            flush();
    }
    // Writes the last rows, those short of a whole batch.
    flush();
    return copied;
}

// Throws at the first table that has rows. The lock table is passed over because opening a new
// target with a password has already stored a hash there, and scratch tables hold no plan.
void refuseAPlan(Database& target, const std::string& where) {
    for (const TableDef& table : SchemaTables()) {
        if (table.scratch || table.name == LockTable || rowCount(target, table.name) == 0)
            continue;
        throw DbError(
            Say(OSTREL_TEXT("ostrel::core", "Ostrel copies a plan only into an empty database, and %1 "
                                            "already holds one (the table %2 has rows).\nNothing was "
                                            "changed."),
                {where, table.name}));
    }
}

// For "plan.mdb.part" the journal is "plan.mdb.part-journal". It must go too: SQLite would take a
// journal left there for that of a new file with the same name and play it back. Failures are
// passed over, as this also runs while another error is on its way out.
void removeFileAndJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::path journal = file;
    journal += "-journal";
    std::filesystem::remove(journal, ignored);
}

// Makes the renamed file's name last through a crash.
void syncFolder(const std::filesystem::path& folder) {
    // A file given without a folder has an empty parent path, which stands for the current one. By
    // now the rename is done, so a folder that cannot be opened is no reason to fail the copy.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Asks through a bare engine, because a Database opened on an empty server database would make the
// tables being counted. Tables of other programs in the current schema count as well.
std::int64_t serverTables(const std::string& conninfo) {
    const std::unique_ptr<Engine> probe = OpenServerEngine(conninfo);
    auto count = probe->prepare("SELECT COUNT(*) FROM pg_tables WHERE schemaname = current_schema()");
    return count->step() ? count->getInt(0) : 0;
}

// What opening an empty server database made, dropped again: everything
// there is Ostrel's, since the database held no table before.
void dropMadeTables(const std::string& conninfo) {
    try {
        const std::unique_ptr<Engine> server = OpenServerEngine(conninfo);
        server->begin();
        // The names are joined into a DROP below, so quote_ident puts quotes around those that
        // need them, such as names with capitals or blanks.
        auto tables = server->prepare(
            "SELECT quote_ident(tablename) FROM pg_tables WHERE schemaname = current_schema()");
        std::string names;
        while (tables->step())
            names += (names.empty() ? "" : ", ") + tables->getText(0);
        // One statement names all the tables, so their order does not matter, and CASCADE takes
        // along what depends on them.
        if (!names.empty())
            server->exec("DROP TABLE " + names + " CASCADE");
        server->commit();
    } catch (const DbError&) {
        // The server went away with the copy: what it rolled back was all there was.
    }
}

} // namespace

// Refusals come before the first write, the comparison of counts before the commit. An exception
// at any point leaves `writing` uncommitted, and its destructor rolls the target back.
CopyCount CopyStore(Database& source, Database& target, const CopyProgressFn& progress) {
    const std::string from = source.location();
    CopyCount count;
    count.target = target.location();
    // Read in one transaction, so that a plan in use is copied as it was at one moment.
    Transaction reading = source.transaction();
    Transaction writing = target.transaction();
    refuseAPlan(target, count.target);
    // Checks the values of all tables before a row is written, and counts the tables for the total
    // that progress reports.
    int stored = 0;
    for (const TableDef& table : SchemaTables()) {
        if (table.scratch)
            continue;
        checkWholeNumbers(source, table, count.target);
        ++stored;
    }
    try {
        // The source's lock rows arrive with the other tables below. A hash left here from opening
        // the target would stand beside them, and passwordOpens wants the password to match each
        // row.
        target.run("DELETE FROM " + LockTable);
        for (const TableDef& table : SchemaTables()) {
            if (table.scratch)
                continue;
            // copyTable counts from 0 for each table, so the rows of the earlier tables are added:
            // 120 before and 80 in this one are reported as 200.
            const std::int64_t before = count.rows;
            const CopyProgress at{count.tables + 1, stored, before};
            if (progress)
                progress(at);
            count.rows += copyTable(source, target, table, [&](std::int64_t copied) {
                if (progress)
                    progress({at.table, stored, before + copied});
            });
            ++count.tables;
        }
    } catch (const DbError& error) {
        // The kind is handed on, so that a caller can still tell a full disk from a lost
        // connection behind the new words.
        throw DbError(
            Say(OSTREL_TEXT("ostrel::core",
                            "Ostrel could not copy the plan from %1 into %2: %3\nNothing was copied."),
                {from, count.target, error.message()}),
            error.kind());
    }
    // Both counts are taken inside the two open transactions, so the target's count includes rows
    // that are not committed yet and can still be undone.
    for (const TableDef& table : SchemaTables()) {
        if (table.scratch)
            continue;
        const std::int64_t there = rowCount(source, table.name);
        const std::int64_t copied = rowCount(target, table.name);
        if (there != copied)
            throw DbError(
                Say(OSTREL_TEXT("ostrel::core", "The copy into %1 was undone: the table %2 has %3 rows "
                                                "in %4 but %5 in the copy.\nNothing was copied."),
                    {count.target, table.name, std::to_string(there), from, std::to_string(copied)}));
    }
    // `reading` is left to its destructor: it wrote nothing, so rolling it back loses nothing.
    writing.commit();
    return count;
}

// The added ending keeps the part file in the folder of the final one, so the rename stays within
// one file system.
std::filesystem::path CopyPartFile(const std::filesystem::path& file) {
    std::filesystem::path part = file;
    part += ".part";
    return part;
}

namespace {

CopyCount copyToServer(Database& source, const std::string& conninfo, const std::string& password,
                       const CopyProgressFn& progress) {
    // Has to be asked before the target is opened: opening an empty database makes the tables and
    // commits them, which rolling back the copy does not undo.
    const bool wasEmpty = serverTables(conninfo) == 0;
    try {
        Database target(StoreLocation::Server(conninfo), password);
        return CopyStore(source, target, progress);
    } catch (...) {
        // Tables that were there before are left alone. The target Database is already destroyed
        // when this handler runs, and dropMadeTables connects anew.
        if (wasEmpty)
            dropMadeTables(conninfo);
        throw;
    }
}

CopyCount copyToFile(Database& source, const std::filesystem::path& file, const std::string& password,
                     const CopyProgressFn& progress) {
    if (std::filesystem::exists(file)) {
        // Opened only to see that it holds no plan; it is replaced whole.
        Database existing(file, password);
        refuseAPlan(existing, file.string());
    }
    // What a copy that was cut short left under this name is no one's.
    const std::filesystem::path part = CopyPartFile(file);
    removeFileAndJournal(part);
    CopyCount count;
    try {
        {
            // The inner block closes the part file before it is opened again for the check and
            // then renamed.
            Database target(part, password);
            count = CopyStore(source, target, progress);
            // CopyStore filled in the name of the part file; messages are to show the final one.
            count.target = file.string();
        }
        // Opening it again with the password also tries the lock that came over from the source.
        Database written(part, password);
        CheckIntact(written);
    } catch (...) {
        removeFileAndJournal(part);
        throw;
    }
    std::error_code error;
    // On a POSIX system the rename replaces an existing file in one step, so the name leads to the
    // old file or to the whole copy, not to something between.
    std::filesystem::rename(part, file, error);
    if (error) {
        removeFileAndJournal(part);
        throw DbError(
            Say(OSTREL_TEXT("ostrel::core", "Ostrel cannot name the copy %1: %2.\nNothing was copied."),
                {file.string(), error.message()}));
    }
    syncFolder(file.parent_path());
    return count;
}

} // namespace

CopyCount CopyPlan(const StoreLocation& from, const StoreLocation& to, const std::string& password,
                   const CopyProgressFn& progress) {
    // Opening an empty store would make its tables: the source is only read.
    if (from.isServer()) {
        if (serverTables(from.server) == 0)
            throw DbError(
                Say(OSTREL_TEXT("ostrel::core", "There is no plan to copy: the database %1 holds no "
                                                "Ostrel tables.\nNothing was changed."),
                    {OpenServerEngine(from.server)->location()}));
    } else if (!std::filesystem::exists(from.file)) {
        throw DbError(Say(OSTREL_TEXT("ostrel::core", "There is no plan to copy: %1 does not exist."),
                          {from.file.string()}));
    }
    StoreLocation reading = from;
    // Makes Database::open leave out its test that the store can be written.
    reading.readOnly = true;
    Database source(reading, password);
    // A damaged page would end the copy half-way with the engine's word for it.
    CheckIntact(source);
    if (to.isServer())
        return copyToServer(source, to.server, password, progress);
    return copyToFile(source, to.file, password, progress);
}

} // namespace ostrel
