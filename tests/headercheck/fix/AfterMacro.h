#pragma once

// Reaches the standard headers only after MacroFirst.h's macro: no prefix either.

#include "fix/MacroFirst.h"

namespace fix {
inline std::vector<std::string> AfterMacro() { return MacroFirst(); }
}  // namespace fix
