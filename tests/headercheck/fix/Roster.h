#pragma once

// Complete: reaches <vector> and <string> through Names.h before its own first declaration.

#include "fix/Names.h"

namespace fix {
struct Roster {
  Names names;
  std::vector<int> ids;
};
}  // namespace fix
