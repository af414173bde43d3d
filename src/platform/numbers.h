#pragma once

#include <string>

namespace kestrow {

// Rounds to the nearest whole number, halves upward: -2.5 becomes -2.
int roundHalfUp(double value);

// The shortest decimal text that reads back as the value: "12", "9.7".
std::string decimal(double value);

} // namespace kestrow
