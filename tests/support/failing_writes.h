#pragma once

// Makes SQLite's writes to files, or its opening of files for writing, fail with an error while a
// FailingWrites lives, as a full disk or a read-only folder would.

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>

namespace kestrow {

class FailingWrites {
public:
    enum class Call { Write, OpenForWriting };

    FailingWrites(Call call, int error) : name(call == Call::Write ? "pwrite64" : "open") {
        code = error;
        real = unix->xGetSystemCall(unix, name);
        unix->xSetSystemCall(unix, name,
                             call == Call::Write ? reinterpret_cast<sqlite3_syscall_ptr>(&failWrite)
                                                 : reinterpret_cast<sqlite3_syscall_ptr>(&failOpen));
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    ~FailingWrites() { unix->xSetSystemCall(unix, name, nullptr); }

private:
    static ssize_t failWrite(int, const void*, std::size_t, off_t) {
        errno = code;
        return -1;
    }
    static int failOpen(const char* path, int flags, int mode) {
        if ((flags & O_ACCMODE) != O_RDONLY) {
            errno = code;
            return -1;
        }
        return reinterpret_cast<int (*)(const char*, int, int)>(real)(path, flags, mode);
    }

    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    const char* name;
    static inline sqlite3_syscall_ptr real = nullptr;
    static inline int code = 0;
};

} // namespace kestrow
