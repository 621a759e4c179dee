#pragma once

// Includes <vector> under a condition only: that include reaches nothing.

#include <string>

#if defined(FIX_NEVER)
#include <vector>
#endif

namespace fix {
inline std::string Conditional() { return {}; }
}  // namespace fix
