#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kestrow {

// What the save and the game service's own file share in keeping a file whole on a disk that may fail.

// Why a write failed, as far as the player can do something about it: make room, or let the game write there.
enum class WriteFailure { Other, DiskFull, ReadOnly };
WriteFailure failureOf(const std::error_code& error);

// A read that fails may pass: it is looked at this many times in all, with a longer wait before each.
inline constexpr int Looks = 4;
// Waits before the look of that number, counting from 0, which does not wait.
void waitBeforeLook(int look);

// The system's error of the call that just failed.
std::error_code lastError();

// The first name beside the file for a copy of it as found: FILE.damaged-1, then -2 and on. A name that a
// link holds, even a link to nothing, is taken.
std::filesystem::path damagedCopyName(const std::filesystem::path& file);

// Makes durable what was written to the file or folder at the path, which is opened for it with the further
// flags (O_NOFOLLOW, O_DIRECTORY). Tells what went wrong, if anything.
std::error_code syncPath(const std::filesystem::path& path, int openFlags);

// Makes a file at a name that nothing holds, never through a link, writes the bytes to it and makes them
// durable. A file that it could not write whole it removes again. Tells what went wrong, if anything.
std::error_code writeNewFile(const std::filesystem::path& file, std::string_view bytes);

// Reads the whole file into `bytes`, without waiting on a pipe, opened with the further flags (O_NOFOLLOW).
// Tells what went wrong, if anything.
std::error_code readFile(const std::filesystem::path& file, std::string& bytes, int openFlags = 0);

// A copy of a damaged file as it was found, beside it.
struct KeptCopy {
    std::filesystem::path copy; // Where it lies; empty if it could not be kept.
    bool made = false;          // Made now, rather than found from an earlier launch.
    std::error_code error;
};
// Keeps these bytes, the file as found, beside it. A launch that found the same damage before and kept it is
// not kept twice: where the newest copy holds the same bytes, that is the copy. Otherwise the copy takes the
// first free name only once it is whole and on disk, so that a kill never leaves one cut short. The folder is
// the caller's to sync.
KeptCopy keepCopy(const std::filesystem::path& file, std::string_view bytes);

} // namespace kestrow
