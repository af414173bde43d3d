#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kestrow {

std::filesystem::path damagedCopyName(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path copy;
    for (int number = 1;
         copy.empty() || std::filesystem::exists(std::filesystem::symlink_status(copy, error)); ++number)
        copy = file.string() + ".damaged-" + std::to_string(number);
    return copy;
}

std::error_code syncPath(const std::filesystem::path& path, int openFlags) {
    const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC | openFlags);
    std::error_code error;
    if (handle < 0 || fsync(handle) != 0)
        error.assign(errno, std::generic_category());
    if (handle >= 0)
        close(handle);
    return error;
}

} // namespace kestrow
