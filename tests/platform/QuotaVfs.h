/*
 * Lets tests run a database out of space without filling a real disk. The constructor copies the
 * system VFS, overrides open and delete, and registers the copy as the default. Opening a file
 * wraps the real handle and installs a method table whose calls go on to that handle, while
 * writes, truncations and deletions also update a table of file sizes by path. The mutex guards
 * that table and the refusal count. Connections must be closed before the object goes, because
 * SQLite and the open files keep pointers into it.
 */
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <string>

// A disk of `quota` bytes for SQLite: while it lives, every connection opened without a VFS of its own
// goes through the system's VFS, except that a write growing the files past the quota fails with
// SQLITE_FULL, as a full disk would. Truncating or deleting a file gives its bytes back. (The shared
// memory index is left out of the count: SQLite maps it and never writes it through xWrite.)
class QuotaVfs {
public:
    explicit QuotaVfs(long long quota) : quota_(quota)
    {
        real_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the system's own functions for whatever is not replaced below.
        vfs_ = *real_;
        vfs_.zName = "quota";
        vfs_.pAppData = this;
        // SQLite allocates szOsFile bytes per open file, so the size must cover the wrapper and
        // the system's handle placed right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = Open;
        vfs_.xDelete = Delete;
        // The second argument makes this the default VFS, which connections that name none will
        // use.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~QuotaVfs()
    {
        sqlite3_vfs_unregister(&vfs_);
        // Registering the system's VFS again makes it the default once more.
        sqlite3_vfs_register(real_, 1);
    }
    QuotaVfs(const QuotaVfs&) = delete;
    QuotaVfs& operator=(const QuotaVfs&) = delete;

    // Takes the mutex, so it must not be called with the mutex already held.
    long long Used() const
    {
        std::lock_guard lock(mutex_);
        long long used = 0;
        for (const auto& [path, size] : sizes_) used += size;
        return used;
    }
    // What a file system would say is free.
    std::optional<std::uint64_t> Free() const
    {
        const long long used = Used();
        // Files that already exceed the quota give 0; a negative difference would turn into a huge
        // unsigned number.
        return static_cast<std::uint64_t>(used < quota_ ? quota_ - used : 0);
    }
    int Refusals() const
    {
        std::lock_guard lock(mutex_);
        return refusals_;
    }

private:
    // base must stay the first member: SQLite passes sqlite3_file pointers, and Of casts them back
    // to File.
    struct File {
        sqlite3_file base;
        QuotaVfs* owner;
        // Not a copy: SQLite keeps the name given to xOpen valid until the file is closed. Null
        // for a temporary file.
        const char* path;
        sqlite3_io_methods methods;
        // this + 1 is the first byte after the wrapper, the room reserved through szOsFile.
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static QuotaVfs& Of(sqlite3_vfs* vfs) { return *static_cast<QuotaVfs*>(vfs->pAppData); }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        QuotaVfs& self = Of(vfs);
        File& wrapped = Of(file);
        wrapped.owner = &self;
        wrapped.path = name;
        sqlite3_file* real = wrapped.Real();
        // The system's function gets its own VFS and not the copy, whose pAppData points at this
        // object.
        const int rc = self.real_->xOpen(self.real_, name, real, flags, outFlags);
        if (rc != SQLITE_OK || real->pMethods == nullptr) {
            // Null methods tell SQLite that there is no open file, so it will not call xClose on
            // it.
            file->pMethods = nullptr;
            return rc;
        }
        // Starts from the real table and replaces the functions below, because the real ones
        // expect the inner handle and not the wrapper. Lambdas without captures convert to C
        // function pointers, so they reach their state through the file argument.
        wrapped.methods = *real->pMethods;
        wrapped.methods.xClose = [](sqlite3_file* f) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xClose(inner);
        };
        wrapped.methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xRead(inner, data, amount, offset);
        };
        wrapped.methods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            File& me = Of(f);
            // offset + amount is where the write ends. The check comes first, so a refused write
            // leaves the real file untouched.
            if (!me.owner->Grow(me, offset + amount)) return SQLITE_FULL;
            sqlite3_file* inner = me.Real();
            return inner->pMethods->xWrite(inner, data, amount, offset);
        };
        wrapped.methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            File& me = Of(f);
            sqlite3_file* inner = me.Real();
            const int result = inner->pMethods->xTruncate(inner, size);
            // A failed truncation must not free any bytes in the count.
            if (result == SQLITE_OK) me.owner->Shrink(me, size);
            return result;
        };
        wrapped.methods.xSync = [](sqlite3_file* f, int syncFlags) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xSync(inner, syncFlags);
        };
        wrapped.methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xFileSize(inner, size);
        };
        wrapped.methods.xLock = [](sqlite3_file* f, int level) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xLock(inner, level);
        };
        wrapped.methods.xUnlock = [](sqlite3_file* f, int level) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xUnlock(inner, level);
        };
        wrapped.methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xCheckReservedLock(inner, out);
        };
        wrapped.methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xFileControl(inner, op, arg);
        };
        wrapped.methods.xSectorSize = [](sqlite3_file* f) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xSectorSize(inner);
        };
        wrapped.methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xDeviceCharacteristics(inner);
        };
        wrapped.methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xShmMap(inner, region, size, extend, out);
        };
        wrapped.methods.xShmLock = [](sqlite3_file* f, int offset, int n, int lockFlags) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xShmLock(inner, offset, n, lockFlags);
        };
        wrapped.methods.xShmBarrier = [](sqlite3_file* f) {
            sqlite3_file* inner = Of(f).Real();
            inner->pMethods->xShmBarrier(inner);
        };
        wrapped.methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            sqlite3_file* inner = Of(f).Real();
            return inner->pMethods->xShmUnmap(inner, deleteFlag);
        };
        // No memory-mapped reads: every byte goes through xRead.
        wrapped.methods.iVersion = 2;
        file->pMethods = &wrapped.methods;
        sqlite3_int64 size = 0;
        // Counts what an existing file already holds, so a database made earlier uses up part of
        // the quota.
        if (real->pMethods->xFileSize(real, &size) == SQLITE_OK && name != nullptr) self.Shrink(wrapped, size, true);
        return SQLITE_OK;
    }

    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir)
    {
        QuotaVfs& self = Of(vfs);
        const int rc = self.real_->xDelete(self.real_, name, syncDir);
        // A file that could not be deleted keeps its bytes in the count.
        if (rc == SQLITE_OK) {
            std::lock_guard lock(self.mutex_);
            self.sizes_.erase(name);
        }
        return rc;
    }

    // Reserves room for a write that ends at the given offset and returns false if it would pass
    // the quota. With a quota of 100 and files of 60 and 30 bytes, extending the first to 70 gives
    // 90 + 10 = 100 and is accepted; extending it to 71 is refused and counted.
    bool Grow(File& file, long long end)
    {
        if (file.path == nullptr) return true; // a temporary file
        std::lock_guard lock(mutex_);
        long long& size = sizes_[file.path];
        // Overwriting bytes within the file takes no new space, so it succeeds even on a full
        // disk.
        if (end <= size) return true;
        // Summed here and not through Used(), which would lock the same non-recursive mutex again.
        long long used = 0;
        for (const auto& [path, bytes] : sizes_) used += bytes;
        if (used + (end - size) > quota_) {
            ++refusals_;
            return false;
        }
        size = end;
        return true;
    }

    // Sets the recorded size outright. When opening, a path already in the table keeps its entry,
    // so a further connection to the same file does not replace the size tracked so far.
    void Shrink(File& file, long long size, bool opening = false)
    {
        if (file.path == nullptr) return;
        std::lock_guard lock(mutex_);
        if (opening && sizes_.count(file.path)) return;
        sizes_[file.path] = size;
    }

    long long quota_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    mutable std::mutex mutex_;
    // Size by path, shared by all connections to a file, so its bytes count once.
    std::map<std::string, long long> sizes_;
    int refusals_ = 0;
};
