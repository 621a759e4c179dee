/*
 * Turns a file path into one relative to its resources folder.
 */
#include "ZavGameLib/resources/ResourcePath.h"

#include <algorithm>

namespace ZavGame {

std::string NormalResourcePath(std::string_view strFileName) {
  std::string path(strFileName);
  std::replace(path.begin(), path.end(), '\\', '/');
  constexpr std::string_view kRoot = "Resources/";
  size_t root = path.find(kRoot);
  if (root == std::string::npos) return path;
  path.erase(0, root + kRoot.size());
  if (size_t dot = path.rfind('.'); dot != std::string::npos) path.erase(dot);
  return path;
}

}  // namespace ZavGame
