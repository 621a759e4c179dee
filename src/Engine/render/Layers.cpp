#include "Engine/render/Layers.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> all;
    all[0] = "Default";
    return all;
  }();
  return names;
}

}  // namespace

void Layers::SetName(int id, std::string name) {
  if (id < 0 || id >= kCount) return;
  Names()[static_cast<size_t>(id)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int id = 0; id < kCount; ++id) {
    if (names[static_cast<size_t>(id)] == name) return id;
  }
  return -1;
}

const std::string& Layers::LayerToName(int id) {
  static const std::string none;
  return id >= 0 && id < kCount ? Names()[static_cast<size_t>(id)] : none;
}

}  // namespace engine
