#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kestrow {

// What the save and the game service's own file share in keeping a file whole on a disk that may fail.

// Why a write failed, as far as the player can do something about it: make room, or let the game write there.
enum class WriteFailure { Other, DiskFull, ReadOnly };
WriteFailure failureOf(const std::error_code& error);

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

} // namespace kestrow
