#pragma once

// Uses std::vector above the line that includes it.

#include <string>

namespace fix {
struct VectorAbove {
  std::vector<std::string> names;
};
}  // namespace fix

#include <vector>
