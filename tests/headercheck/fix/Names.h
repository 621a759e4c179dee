#pragma once

// Complete: includes what it uses.

#include <string>
#include <vector>

namespace fix {
struct Names {
  std::vector<std::string> names;
};
}  // namespace fix
