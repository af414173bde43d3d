/*
 * Finds a character's picture by a name made of its lower-case letters and digits plus the view:
 * "HeadGuard" facing Left, which is 3, takes Views[2] and gives "cast/headguard#left".
 */
#include "common/cast.h"

#include "platform/assets.h"

#include <array>
#include <cctype>

namespace kestrow {

const Picture& figureOf(const Assets& assets, std::string_view character, Facing facing) {
    static constexpr std::array Views{"#right", "#down", "#left", "#up"};
    std::string name = "cast/";
    for (const unsigned char letter : character)
        if (std::isalnum(letter))
            name += static_cast<char>(std::tolower(letter));
    return assets.picture(name + Views.at(static_cast<std::size_t>(facing) - 1));
}

} // namespace kestrow
