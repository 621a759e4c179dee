#pragma once

// Defines a macro before it includes the standard headers, which could change what they mean: no prefix.

#define FIX_MACRO_FIRST 1

#include <string>
#include <vector>

namespace fix {
inline std::vector<std::string> MacroFirst() { return {}; }
}  // namespace fix
