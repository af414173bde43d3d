/*
 * Wraps the system's file calls so that each failure comes back as an error code and a partly
 * written file does not stay under its name. writeNewFile() and readFile() do the plain work;
 * keepCopy() joins them with damagedCopyName() to put a damaged file's bytes aside. Errors are
 * taken from errno, which has to be read before another call can change it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace kestrow {

WriteFailure failureOf(const std::error_code& error) {
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT: return WriteFailure::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return WriteFailure::ReadOnly;
    default: return WriteFailure::Other;
    }
}

void waitBeforeLook(int look) {
    constexpr std::chrono::milliseconds FirstWait{50};
    // The waits are 0, 50, 100 and 150 ms for looks 0 to 3, so 300 ms at most over all Looks.
    std::this_thread::sleep_for(FirstWait * look);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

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
    // The error is saved before close(), which may overwrite errno.
    if (handle < 0 || fsync(handle) != 0)
        error.assign(errno, std::generic_category());
    if (handle >= 0)
        close(handle);
    return error;
}

std::error_code writeNewFile(const std::filesystem::path& file, std::string_view bytes) {
    // O_EXCL makes the call fail if the name exists, so nothing is overwritten.
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0)
        return {errno, std::generic_category()};
    std::error_code error;
    for (std::size_t done = 0; !error && done < bytes.size();) {
        // A write may take only part of the bytes, so the next one goes on from done. An
        // interrupted call is simply repeated.
        const ssize_t count = write(out, bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0)
            error = std::make_error_code(std::errc::io_error);
        else if (errno != EINTR)
            error.assign(errno, std::generic_category());
    }
    if (!error && fsync(out) != 0)
        error.assign(errno, std::generic_category());
    // Closes in any case, but its error counts only if nothing failed earlier, so the first cause
    // is the one reported.
    if (close(out) != 0 && !error)
        error.assign(errno, std::generic_category());
    if (error)
        unlink(file.c_str());
    return error;
}

std::error_code readFile(const std::filesystem::path& file, std::string& bytes, int openFlags) {
    bytes.clear();
    const int in = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | openFlags);
    if (in < 0)
        return lastError();
    std::error_code error;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(in, buffer.data(), buffer.size())) != 0;) {
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            error = lastError();
            break;
        }
    }
    close(in);
    return error;
}

KeptCopy keepCopy(const std::filesystem::path& file, std::string_view bytes) {
    KeptCopy kept;
    std::filesystem::path copy = damagedCopyName(file);
    const std::string name = copy.string();
    // The first free number is one past the newest copy in the unbroken row: if 3 is free, the
    // bytes are compared with copy 2. With 1 free there is no copy to compare.
    const std::size_t number = std::stoul(name.substr(name.rfind('-') + 1));
    const std::filesystem::path newest = file.string() + ".damaged-" + std::to_string(number - 1);
    // A newest copy that cannot be read counts as different, and a new one is made.
    if (std::string held; number > 1 && !readFile(newest, held, O_NOFOLLOW) && held == bytes) {
        kept.copy = newest;
        return kept;
    }
    // The draft is the game's own name, so what a kill left there is the game's to clear.
    const std::filesystem::path draft = file.string() + ".damaged.new";
    // A leftover draft would make writeNewFile() fail, since it refuses a name that exists.
    unlink(draft.c_str());
    if ((kept.error = writeNewFile(draft, bytes)))
        return kept;
    // A link fails where the name has been taken meanwhile, rather than write over what took it. A file
    // system without links gets the draft moved to the name, which was free a moment ago.
    while (link(draft.c_str(), copy.c_str()) != 0) {
        if (errno == EEXIST) {
            // Another file took the name, so the search runs again and the same draft is linked to
            // the next free one.
            copy = damagedCopyName(file);
            continue;
        }
        if (rename(draft.c_str(), copy.c_str()) != 0) {
            kept.error = lastError();
            unlink(draft.c_str());
            return kept;
        }
        break;
    }
    // After a link the file has two names, and this removes the draft's. After a rename the draft
    // is already gone and the call does nothing.
    unlink(draft.c_str());
    kept.copy = copy;
    kept.made = true;
    return kept;
}

} // namespace kestrow
