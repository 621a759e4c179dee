// Any bytes either decode to an image or give an error; nothing else may happen.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto result = engine::DecodeImage(std::span<const uint8_t>(data, size));
  if (auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&result)) {
    const auto& t = **texture;
    if (t.Pixels().size() != static_cast<size_t>(t.Width()) * t.Height()) {
      __builtin_trap();
    }
  }
  return 0;
}
