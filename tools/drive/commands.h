#pragma once

#include "drive/driver.h"

namespace kestrow {

// Runs one line of the driver's language and gives its answer, one line of JSON. A bad command is answered
// with {"error": "..."} and changes nothing.
std::string runCommand(Driver& driver, const std::string& line);

} // namespace kestrow
