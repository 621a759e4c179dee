#pragma once

// Headless frames for pixel checks: a 64 x 64 software target and an orthographic camera on which one world
// unit is one pixel, with the origin at the centre of the frame.

#include <memory>

#include "Engine/EngineTest.h"
#include "Engine/render/Camera.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/render/SpriteRenderer.h"

namespace engine::testing {

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};

inline std::shared_ptr<Texture> Solid(int w, int h, Color32 c) {
  return std::make_shared<Texture>(w, h, std::vector<Color32>(static_cast<size_t>(w) * h, c));
}

inline SpritePtr SpriteOf(std::shared_ptr<Texture> texture, glm::vec4 border = {0, 0, 0, 0}) {
  auto s = std::make_shared<Sprite>();
  s->region = {0, 0, texture->Width(), texture->Height()};
  s->texture = std::move(texture);
  s->border = border;
  s->pixelsPerUnit = 1;
  return s;
}

class RenderTest : public EngineTest {
 protected:
  static constexpr int kSize = 64;

  RenderTest() {
    SortingLayers::Set({"MapBackground", "Shadow", "Actor", "Default"});
    Node& node = world.CreateNode("camera");
    node.GetTransform().SetPosition({0, 0, -10});
    camera = &node.AddComponent<Camera>();
    camera->SetOrthographicSize(kSize / 2.0f);
    camera->SetBackgroundColor(colors::Black);
  }

  // A sprite of `w` x `h` pixels centred at (x, y) in frame pixels from the centre, y up.
  SpriteRenderer& AddSprite(const std::string& name, Color32 c, glm::vec2 at, glm::ivec2 size = {16, 16},
                            Transform* parent = nullptr) {
    Node& node = world.CreateNode(name, parent);
    node.GetTransform().SetPosition({at, 0});
    auto& r = node.AddComponent<SpriteRenderer>();
    r.SetSprite(SpriteOf(Solid(size.x, size.y, c)));
    return r;
  }

  // Runs a frame and returns it.
  std::shared_ptr<Texture> Frame() {
    render.RequestCapture();
    world.Step();
    return render.TakeCapture();
  }

  // The frame's pixel at (x, y) from the centre, y up.
  static Color32 At(const Texture& frame, int x, int y) { return frame.Pixel(kSize / 2 + x, kSize / 2 - 1 - y); }

  std::unique_ptr<RenderDevice> device = RenderDevice::Offscreen(kSize, kSize);
  RenderSystem render{world, *device};
  Camera* camera = nullptr;
};

}  // namespace engine::testing

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
  return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
