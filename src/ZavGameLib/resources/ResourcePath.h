#pragma once

#include <string>
#include <string_view>

namespace ZavGame {

// Backslashes become slashes; a path holding "Resources/" loses everything up to it and its last extension.
std::string NormalResourcePath(std::string_view path);

}  // namespace ZavGame
