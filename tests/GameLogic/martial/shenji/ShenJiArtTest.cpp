// The war machines' battle bodies: each ShenJi that has a body of its own reads apart from the golem and from the
// others by its outline, not by its colours alone, part by part (the bronze golem is the golem's frame by design).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/sprite/SpritePixels.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame::testing {
namespace {

using ShenJiArtTest = UITest;

// The part's outline: which pixels it covers, whatever their colour.
std::vector<bool> OutlineOf(engine::ui::Image& image, const std::string& sprite) {
  std::vector<bool> covered;
  if (!UICommonCfg::SetSprite(image, sprite) || image.GetSprite() == nullptr) {
    ADD_FAILURE() << "no sprite " << sprite;
    return covered;
  }
  for (const uint32_t pixel : PictureOf(*image.GetSprite())) covered.push_back((pixel & 0xffu) > 0x80u);
  return covered;
}

TEST_F(ShenJiArtTest, TheThunderAndJadeFramesHaveOutlinesOfTheirOwn) {
  engine::ui::Image& image = world.CreateNode("part").AddComponent<engine::ui::Image>();
  const std::string root = "battle/art/actors/";
  for (const char* part : {"torso", "head", "arm", "fist", "leg"}) {
    const std::vector<bool> golem = OutlineOf(image, root + "boss_" + part);
    const std::vector<bool> thunder = OutlineOf(image, root + "thunder_frame_" + part);
    const std::vector<bool> jade = OutlineOf(image, root + "jade_frame_" + part);
    EXPECT_NE(thunder, golem) << "the thunder frame's " << part << " is the golem's";
    EXPECT_NE(jade, golem) << "the jade frame's " << part << " is the golem's";
    EXPECT_NE(jade, thunder) << "the two frames share their " << part;
  }
}

}  // namespace
}  // namespace LumoGame::testing
