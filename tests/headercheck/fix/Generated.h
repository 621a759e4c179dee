#pragma once

// Includes a header that the build makes, and that the plan is told of, before the standard headers: the count goes
// on after it.

#include "fix/NotMadeYet.h"

#include <string>
#include <vector>

namespace fix {
inline std::vector<std::string> Generated() { return {}; }
}  // namespace fix
