#pragma once

#include <ostream>
#include <string_view>

namespace kestrow {

// Where the game's lines go. Warnings are always written, debug lines only when asked for.
class Console {
public:
    Console(std::ostream& out, bool debugging) : out(&out), debugging(debugging) {}

    void debug(std::string_view line) const {
        if (debugging)
            *out << line << '\n';
    }
    void warn(std::string_view line) const { *out << "kestrow: " << line << '\n'; }

private:
    std::ostream* out;
    bool debugging;
};

} // namespace kestrow
