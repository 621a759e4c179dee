#pragma once

// Sprites, text fixtures and a camera for the animation and effect tests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "Engine/animation/AnimationData.h"
#include "Engine/render/Renderer.h"

namespace engine::testing {

MATCHER_P(Near, expected, "") { return glm::all(glm::epsilonEqual(arg, expected, 1e-4f)); }

// One texture per name, so a test can tell which sprite an attachment drew with.
class SpriteBox {
 public:
  SpritePtr Get(std::string_view name) {
    auto& sprite = sprites_[std::string(name)];
    if (!sprite) {
      auto made = std::make_shared<Sprite>();
      made->name = std::string(name);
      made->texture = std::make_shared<Texture>(100, 50, std::string(name));
      made->region = RectI{0, 0, 100, 50};
      sprite = made;
    }
    return sprite;
  }
  SpriteResolver Resolver() {
    return [this](std::string_view name) -> SpritePtr { return name == "missing" ? nullptr : Get(name); };
  }

 private:
  std::map<std::string, SpritePtr> sprites_;
};

inline std::string ReadFixture(const std::string& name) {
  const char* root = std::getenv("LUMO_SOURCE_DIR");
  std::string path = std::string(root != nullptr ? root : ".") + "/tests/Engine/animation/data/" + name;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A camera at z = -10 looking along +z, with camera axes equal to the world's.
struct TestCamera {
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0, 0, -10), glm::ivec2(750, 1334), SortKey()};
};

}  // namespace engine::testing
