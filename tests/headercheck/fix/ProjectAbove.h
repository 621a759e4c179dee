#pragma once

// Uses fix::Names above the line that includes it.

#include <string>
#include <vector>

namespace fix {
struct ProjectAbove {
  Names names;
};
}  // namespace fix

#include "fix/Names.h"
