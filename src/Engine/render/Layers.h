#pragma once

// Named node layers (0 to 31), which cameras and casts select by mask. "Default" is layer 0; a project names
// the others at start.

#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  // Names a layer; an empty name frees it. Ids outside 0..31 are ignored.
  static void SetName(int id, std::string name);
  // The id of the layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  // The layer's name, or empty.
  static const std::string& LayerToName(int id);
};

}  // namespace engine
