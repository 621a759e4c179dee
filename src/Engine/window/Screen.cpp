/*
 * Keeps the output size at least 1x1 and the density positive.
 */
#include "Engine/window/Screen.h"

namespace engine {

void Screen::Set(glm::ivec2 size, float dpi) {
  size_ = glm::max(size, glm::ivec2(1, 1));
  dpi_ = dpi > 0 ? dpi : 96;
}

}  // namespace engine
