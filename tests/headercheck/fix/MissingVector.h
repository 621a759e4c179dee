#pragma once

// Uses std::vector and includes only <string>.

#include <string>

namespace fix {
struct MissingVector {
  std::string name;
  std::vector<int> ids;
};
}  // namespace fix
