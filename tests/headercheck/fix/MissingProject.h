#pragma once

// Uses fix::Names and includes only the standard headers that Names.h includes.

#include <string>
#include <vector>

namespace fix {
struct MissingProject {
  Names names;
};
}  // namespace fix
