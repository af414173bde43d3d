#pragma once

#include "state/context.h"

namespace kestrow {

inline constexpr std::array<int, TierCount> TierPayout{1, 1, 2, 2, 3};

// Marks and pays every tier that a counter has newly reached. Tells whether there was one.
bool AwardCheck(Context& context);

} // namespace kestrow
