// The system's write(), read() and rename() for this whole program, which fail as a FailingFileCalls tells.

#include "support/failing_file_calls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstddef>

namespace {

// The link in /proc names the file behind a descriptor. readlink() adds no closing zero, so the
// size it returns bounds the string, and a failure gives an empty path.
std::string pathOf(int file) {
    std::array<char, 4096> path{};
    const ssize_t size =
        readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path.data(), path.size() - 1);
    return size > 0 ? std::string(path.data(), static_cast<std::size_t>(size)) : std::string();
}

} // namespace

bool kestrow::FailingFileCalls::on = false;

// The system's headers name the parameters with names reserved to themselves.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t write(int file, const void* data, std::size_t size) {
    using Write = ssize_t (*)(int, const void*, std::size_t);
    // RTLD_NEXT finds the definition that follows this one, the system's own. Calling write() by
    // name would come straight back here.
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    using kestrow::FailingFileCalls;
    // The flag is tested first, to spare ordinary writes the path lookup. A match uses up one of
    // the counted failures, so ask only once per call.
    if (FailingFileCalls::on && FailingFileCalls::fails(FailingFileCalls::Call::Write, pathOf(file)))
        return -1;
    return real(file, data, size);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t read(int file, void* data, std::size_t size) {
    using Read = ssize_t (*)(int, void*, std::size_t);
    static const auto real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    using kestrow::FailingFileCalls;
    // Failing before the real call leaves the file's position alone, so a retry reads the same
    // bytes.
    if (FailingFileCalls::on && FailingFileCalls::fails(FailingFileCalls::Call::Read, pathOf(file)))
        return -1;
    return real(file, data, size);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    // The new name is matched, not the old one. It needs no lookup, so the flag is left for
    // fails() to test.
    if (kestrow::FailingFileCalls::fails(kestrow::FailingFileCalls::Call::Rename, to))
        return -1;
    return real(from, to);
}
