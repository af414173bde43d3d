#pragma once

// Makes the system's write() to a file, or rename() of a file to a name, fail with an error while a
// FailingFileCalls lives, as a full or failing disk would; the file is told by the end of its name. A program
// that uses it gets stand-ins for both calls, for the whole program: they are defined beside the flag, so
// that the linker takes them from the support library together.

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

namespace kestrow {

class FailingFileCalls {
public:
    enum class Call { Write, Rename };

    FailingFileCalls(Call call, std::string nameEnd, int error) {
        failing = call;
        end = std::move(nameEnd);
        code = error;
        on = true;
    }
    FailingFileCalls(const FailingFileCalls&) = delete;
    FailingFileCalls& operator=(const FailingFileCalls&) = delete;
    ~FailingFileCalls() { on = false; }

    // Tells whether the call on that path fails, and sets errno if so.
    static bool fails(Call call, std::string_view path) {
        if (!on || call != failing || !path.ends_with(end))
            return false;
        errno = code;
        return true;
    }

    static bool on;

private:
    static inline Call failing = Call::Write;
    static inline std::string end;
    static inline int code = 0;
};

} // namespace kestrow
