/*
 * Stands in for the system's fsync(): while the flag is on, a folder's sync fails with EIO, and
 * other syncs go to the real call.
 */
#include "support/failing_syncs.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>

namespace kestrow {

bool FailingFolderSyncs::on = false;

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
