#pragma once

// Makes the system's write() to a file, read() from one, or rename() of a file to a name, fail with an error
// while a FailingFileCalls lives, as a full or failing disk would: every time, or only the first few times,
// as an error that passes. The file is told by the end of its name. A program that uses it gets stand-ins for
// these calls, for the whole program: they are defined beside the flag, so that the linker takes them from
// the support library together.

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

namespace kestrow {

class FailingFileCalls {
public:
    enum class Call { Write, Read, Rename };
    static constexpr int Always = -1;

    FailingFileCalls(Call call, std::string nameEnd, int error, int times = Always) {
        failing = call;
        end = std::move(nameEnd);
        code = error;
        left = times;
        on = true;
    }
    FailingFileCalls(const FailingFileCalls&) = delete;
    FailingFileCalls& operator=(const FailingFileCalls&) = delete;
    ~FailingFileCalls() { on = false; }

    // Tells whether the call on that path fails, and sets errno if so.
    static bool fails(Call call, std::string_view path) {
        if (!on || call != failing || !path.ends_with(end) || left == 0)
            return false;
        if (left > 0)
            --left;
        errno = code;
        return true;
    }

    static bool on;

private:
    static inline Call failing = Call::Write;
    static inline std::string end;
    static inline int code = 0;
    static inline int left = Always; // The failures still to come.
};

} // namespace kestrow
