#pragma once

// Makes syncs of folders fail with EIO while a FailingFolderSyncs lives, as on a failing disk. It stands in
// for the system's fsync() in the whole test program, so only one file of each program may include it.

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>

namespace kestrow {

class FailingFolderSyncs {
public:
    FailingFolderSyncs() { on = true; }
    FailingFolderSyncs(const FailingFolderSyncs&) = delete;
    FailingFolderSyncs& operator=(const FailingFolderSyncs&) = delete;
    ~FailingFolderSyncs() { on = false; }

    static inline bool on = false;
};

} // namespace kestrow

extern "C" int fsync(int file) {
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (kestrow::FailingFolderSyncs::on && fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return real(file);
}
