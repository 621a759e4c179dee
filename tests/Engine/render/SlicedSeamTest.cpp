#include "Engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

// The nine cells of a sliced sprite share their edges; wherever they land between pixels, no background shows
// through between them.
TEST_F(RenderTest, SlicedSpritesHaveNoSeamsAtFractionalPlaces) {
  for (int k = 0; k < 20; ++k) {
    auto& r = AddSprite("sliced", kRed, {0.37f * k, 0.21f * k}, {20, 20});
    auto sprite = std::make_shared<Sprite>(*r.GetSprite());
    sprite->border = {6.1f + 0.13f * k, 6, 6, 6};
    r.SetSprite(sprite);
    r.SetDrawMode(SpriteDrawMode::Sliced);
    r.SetSize({40.3f + k * 0.17f, 30.7f});
    std::shared_ptr<Texture> frame = Frame();
    int holes = 0;
    for (int y = -10; y < 10; ++y) {
      for (int x = -15; x < 15; ++x) {
        holes += At(*frame, x, y) == kBlack;
      }
    }
    EXPECT_EQ(holes, 0) << "case " << k;
    world.DestroyImmediate(r.GetNode());
  }
}

}  // namespace
}  // namespace engine::testing
