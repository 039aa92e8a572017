// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

// A disk that fails when told to: while an object of this class lives, every
// database connection opened afterwards writes through it. It counts what
// would change the disk (writes, truncations, syncs, deleted files) and makes
// the Nth of them, and with `persist` every later one too, fail with an I/O
// error or a full disk, as a failing or full disk does.
namespace ostrel::test {

class FaultyDisk {
public:
    FaultyDisk() {
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        if (real == nullptr)
            throw std::runtime_error("no default database file system");
        state() = State{};
        state().real = real;
        m_vfs = *real;
        m_vfs.zName = "ostrel-faulty-disk";
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        m_vfs.pAppData = nullptr;
        m_vfs.xOpen = &open;
        m_vfs.xDelete = &remove;
        if (sqlite3_vfs_register(&m_vfs, 1) != SQLITE_OK)
            throw std::runtime_error("cannot register the faulty disk");
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(state().real, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // The nth change from now (1 = the next) fails with `code` (SQLITE_IOERR_WRITE,
    // SQLITE_FULL ...); with `persist` so does every one after it.
    void failAt(int nth, int code, bool persist) {
        state().changes = 0;
        state().failAt = nth;
        state().code = code;
        state().persist = persist;
        state().failed = 0;
    }
    // Every change from now fails: the disk is full (or gone).
    void failAll(int code) { failAt(1, code, true); }
    // The disk works again.
    void heal() { state().failAt = 0; }

    int changes() const { return state().changes; }
    int failed() const { return state().failed; }

private:
    struct State {
        sqlite3_vfs* real = nullptr;
        int changes = 0;
        int failAt = 0; // 0: nothing fails
        int code = SQLITE_IOERR;
        bool persist = false;
        int failed = 0;
    };
    // One disk at a time: SQLite's file system list is global too.
    static State& state() {
        static State s;
        return s;
    }

    // The result of the next change to the disk.
    static int change(int ioCode) {
        State& s = state();
        ++s.changes;
        if (s.failAt == 0 || s.changes < s.failAt || (s.changes > s.failAt && !s.persist))
            return SQLITE_OK;
        ++s.failed;
        return s.code == SQLITE_FULL ? SQLITE_FULL : ioCode;
    }

    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int close(sqlite3_file* f) {
        sqlite3_file* r = real(f);
        return r->pMethods != nullptr ? r->pMethods->xClose(r) : SQLITE_OK;
    }
    static int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
        return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
    }
    static int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
        if (int rc = change(SQLITE_IOERR_WRITE); rc != SQLITE_OK)
            return rc;
        return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (int rc = change(SQLITE_IOERR_TRUNCATE); rc != SQLITE_OK)
            return rc;
        return real(f)->pMethods->xTruncate(real(f), size);
    }
    static int sync(sqlite3_file* f, int flags) {
        if (int rc = change(SQLITE_IOERR_FSYNC); rc != SQLITE_OK)
            return rc;
        return real(f)->pMethods->xSync(real(f), flags);
    }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) {
        return real(f)->pMethods->xFileSize(real(f), size);
    }
    static int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
    static int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
    static int checkReservedLock(sqlite3_file* f, int* out) {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
    }
    static int fileControl(sqlite3_file* f, int op, void* arg) {
        return real(f)->pMethods->xFileControl(real(f), op, arg);
    }
    static int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int deviceCharacteristics(sqlite3_file* f) {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
    }

    // Version 1 of the file methods: no shared memory and no memory mapping,
    // which the rollback journal Ostrel uses does not need.
    static const sqlite3_io_methods* methods() {
        static const sqlite3_io_methods m = {1,
                                             &close,
                                             &read,
                                             &write,
                                             &truncate,
                                             &sync,
                                             &fileSize,
                                             &lock,
                                             &unlock,
                                             &checkReservedLock,
                                             &fileControl,
                                             &sectorSize,
                                             &deviceCharacteristics,
                                             nullptr,
                                             nullptr,
                                             nullptr,
                                             nullptr,
                                             nullptr,
                                             nullptr};
        return &m;
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapped = reinterpret_cast<File*>(file);
        wrapped->base.pMethods = nullptr;
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        std::memset(wrapped->real, 0, static_cast<std::size_t>(state().real->szOsFile));
        int rc = state().real->xOpen(state().real, name, wrapped->real, flags, outFlags);
        if (rc == SQLITE_OK && wrapped->real->pMethods != nullptr)
            wrapped->base.pMethods = methods();
        return rc;
    }
    static int remove(sqlite3_vfs*, const char* name, int syncDir) {
        if (int rc = change(SQLITE_IOERR_DELETE); rc != SQLITE_OK)
            return rc;
        return state().real->xDelete(state().real, name, syncDir);
    }

    sqlite3_vfs m_vfs{};
};

} // namespace ostrel::test
