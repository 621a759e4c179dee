#pragma once

// Includes a header that the build makes, but that the plan is not told of, before the standard headers: the count
// ends there.

#include "fix/NotListed.h"

#include <string>
#include <vector>

namespace fix {
inline std::vector<std::string> Unlisted() { return {}; }
}  // namespace fix
