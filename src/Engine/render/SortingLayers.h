#pragma once

// Named sorting layers, back to front. The project's layers are registered at start; "Default" always exists.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Replaces the list, back to front. "Default" is added at the end when missing.
  static void Set(std::vector<std::string> backToFront);
  // The layer's id, or the id of "Default" for an unknown name. Ids are stable for a name.
  static int IdOf(std::string_view name);
  // Back-to-front rank of a layer id; unknown ids rank as "Default".
  static int Rank(int id);
  static const std::string& NameOf(int id);
  static int DefaultId();
};

}  // namespace engine
