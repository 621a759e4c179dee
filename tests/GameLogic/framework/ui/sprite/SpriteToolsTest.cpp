// The image looks (grey and circle), the frame lists of frame-animated characters, the tile-sheet player and the
// map sprite mask.

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/ui/sprite/AnimatedTextureUV.h"
#include "GameLogic/framework/ui/sprite/FrameSpritePool.h"
#include "GameLogic/framework/ui/sprite/MapSpriteMask.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {
namespace {

// The region covers the whole texture, so texture coordinates run from 0 to 1 and the expected
// values below follow from the size alone.
engine::SpritePtr MakeSprite(const std::string& name, int w = 64, int h = 64) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = std::make_shared<engine::Texture>(w, h, name);
  sprite->region = {0, 0, w, h};
  return sprite;
}

class SpriteToolsTest : public engine::testing::EngineTest {
 protected:
  // The 100 by 100 size matters to the circle test, where the inscribed disc must have a radius of
  // 50.
  engine::ui::Image& MakeImage() {
    engine::Node& node = world.CreateNode("icon");
    engine::ui::RectTransform::Of(node).SetSizeDelta({100, 100});
    auto& image = node.AddComponent<engine::ui::Image>();
    image.SetSprite(MakeSprite("head"));
    return image;
  }
};

TEST_F(SpriteToolsTest, LooksAreSharedByTheirFlagsAndThePlainOneIsNone) {
  // Key 0 stands for no look at all, which is why GetMat gives null for it below.
  EXPECT_EQ(UIImageEffect::GetMatKey(false, false), 0);
  EXPECT_EQ(UIImageEffect::GetMatKey(true, true), 11);
  EXPECT_EQ(UIImageEffect::GetMat(false, false), nullptr);
  ASSERT_NE(UIImageEffect::GetMat(true, true), nullptr);
  EXPECT_TRUE(UIImageEffect::GetMat(true, true)->circle);
  // The same pointer comes back for the same flags, so images with one look share a single
  // material.
  EXPECT_EQ(UIImageEffect::GetMat(true, false), UIImageEffect::GetMat(true, false));
  EXPECT_FALSE(UIImageEffect::GetMat(false, true)->gray);
}

TEST_F(SpriteToolsTest, GreyTakesHoldInTheLateUpdateAndUngreyingNeedsAnEffect) {
  auto& image = MakeImage();
  UISpriteHelper::SetGray(image, false);  // nothing to undo: no effect is added
  EXPECT_EQ(image.GetNode().GetComponent<UIImageEffect>(), nullptr);
  UISpriteHelper::SetGray(image, true);
  // SetGray records the wish; the image itself changes in the step that follows.
  EXPECT_FALSE(image.Grey());
  world.Step();
  EXPECT_TRUE(image.Grey());
  // The effect added by the greying is still there, so this call goes through it and again waits
  // for the step.
  UISpriteHelper::SetGray(image, false);
  world.Step();
  EXPECT_FALSE(image.Grey());
}

TEST_F(SpriteToolsTest, ACircleCutMakesADiscInsideTheImageWithItsTextureInProportion) {
  auto& image = MakeImage();
  UISpriteHelper::SetCircle(image, true);
  world.Step();
  const auto& mesh = image.Mesh();
  // One vertex for the centre, which comes first, and one on the rim for each segment.
  ASSERT_EQ(mesh.vertices.size(), 1u + UIImageEffect::kCircleSegments);
  const engine::Vec2 centre = mesh.vertices[0].position;
  // The sprite fills its texture, so the middle of the disc shows the middle of the texture.
  EXPECT_NEAR(mesh.vertices[0].uv.x, 0.5f, 1e-4);
  for (size_t i = 1; i < mesh.vertices.size(); ++i) {
    // Half of the 100 pixel side. The loop starts at 1 because vertex 0 is the centre itself.
    EXPECT_NEAR(glm::length(mesh.vertices[i].position - centre), 50, 1e-3);
  }
  UISpriteHelper::SetCircle(image, false);
  world.Step();
  // Without the cut the mesh is the plain rectangle again, with its four corners.
  EXPECT_EQ(image.Mesh().vertices.size(), 4u);
}

TEST_F(SpriteToolsTest, TheGreyOnlyComponentSwapsItsLookOnChange) {
  auto& image = MakeImage();
  auto& gray = image.GetNode().AddComponent<UIImageGray>();
  gray.SetGray(true);
  world.Step();
  EXPECT_TRUE(image.Grey());
  // The mark set by the change must be cleared once the look has been swapped.
  EXPECT_FALSE(gray.Dirty());
}

TEST_F(SpriteToolsTest, FramesSortByTheirLastNumberAndListsGoByAnimation) {
  auto& pool = world.CreateNode("hero").AddComponent<FrameSpritePool>();
  // Added in falling order, with 10 and 9 among them: sorted as text, "10" would come before "9".
  pool.AddSprite("run", MakeSprite("hero_run_10"));
  pool.AddSprite("run", MakeSprite("hero_run_9"));
  pool.AddSprite("run", MakeSprite("hero_run_1"));
  pool.AddSprite("fly", MakeSprite("hero_fly_1"));  // no such list
  pool.SortAll();
  ASSERT_EQ(pool.Run.size(), 3u);
  EXPECT_EQ(pool.Run[0]->name, "hero_run_1");
  EXPECT_EQ(pool.Run[1]->name, "hero_run_9");
  // An unknown animation gives null, so its sprite was dropped without making a list.
  EXPECT_EQ(pool.GetSpriteList("fly"), nullptr);
  EXPECT_TRUE(FrameSpritePool::IsLoop("idle"));
  EXPECT_FALSE(FrameSpritePool::IsLoop("skill1"));

  // A frame without a number goes first instead of breaking the order.
  pool.AddSprite("idle", MakeSprite("hero_idle_2"));
  pool.AddSprite("idle", MakeSprite("hero_idle_x"));
  pool.AddSprite("idle", MakeSprite("hero_idle_1"));
  FrameSpritePool::SortFrame(pool.Idle);
  // The order is x, 1, 2. A frame that compared inconsistently with the others would break the
  // strict ordering a sort needs.
  EXPECT_EQ(pool.Idle[0]->name, "hero_idle_x");
  EXPECT_EQ(pool.Idle[1]->name, "hero_idle_1");
}

TEST_F(SpriteToolsTest, ATileSheetShowsItsFrameFromTheTopLeft) {
  engine::Node& node = world.CreateNode("fx");
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(MakeSprite("sheet", 256, 128));
  auto& sheet = node.AddComponent<AnimatedTextureUV>();
  // Adding the component cuts the sprite at once. A scale of 1/8 by 1/4 on a 256 by 128 sheet
  // makes tiles of 32 by 32, in 8 columns and 4 rows.
  EXPECT_EQ(renderer.GetSprite()->region, (engine::RectI{0, 0, 32, 32}));
  // 9 is 1 * 8 + 1, so column 1 of row 1, both counted from 0 at the top left.
  sheet.SetIndex(9);
  EXPECT_NEAR(sheet.Offset().x, 0.125f, 1e-6);
  // The offset is measured from the bottom: 1 - 0.25 for the row above - 0.25 for the tile itself
  // leaves 0.5. The region below is measured from the top, where the same tile starts at y 32.
  EXPECT_NEAR(sheet.Offset().y, 0.5f, 1e-6);
  EXPECT_EQ(sheet.Scale(), glm::vec2(0.125f, 0.25f));
  EXPECT_EQ(renderer.GetSprite()->region, (engine::RectI{32, 32, 32, 32}));
  EXPECT_EQ(renderer.GetSprite()->texture,
            sheet.GetNode().GetComponent<engine::SpriteRenderer>()->GetSprite()->texture);
}

// The mask feeds only the map-sprite shader: the whole texture and white without a mask sprite, the sprites' own
// rectangles once they are there, and a sprite change is pushed in the same frame.
TEST_F(SpriteToolsTest, AMapSpriteMaskFeedsTheMapSpriteShaderOnly) {
  engine::Node& node = world.CreateNode("ground");
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(MakeSprite("grass"));
  auto other = std::make_shared<engine::Material>("Sprites/Default");
  renderer.SetSharedMaterial(other);
  auto& mask = node.AddComponent<MapSpriteMask>();
  world.Step();
  // The material has another shader, so the step must not write the mask's values into it.
  EXPECT_FALSE(other->GetVector("_SpriteUVAndWH"));

  auto shared = std::make_shared<engine::Material>(MapSpriteMask::kShaderName);
  renderer.SetSharedMaterial(shared);
  // Called directly, so the values are there without waiting for a step.
  mask.RefreshMask();
  EXPECT_FALSE(shared->GetVector("_MaskUVAndWH")) << "the renderer's own copy changes, not the shared material";
  // This reference is read again after the sprites change, so the renderer has to go on using the
  // same copy.
  const engine::Material& own = *renderer.SharedMaterial();
  EXPECT_EQ(own.GetVector("_SpriteUVAndWH"), engine::Vec4(0, 0, 1, 1));
  EXPECT_EQ(own.GetVector("_MaskUVAndWH"), engine::Vec4(0, 0, 1, 1));
  EXPECT_EQ(own.GetTexture("_MaskTex"), engine::Texture::White());

  auto sheet = std::make_shared<engine::Texture>(200, 100, "sheet");
  // Both sprites are cut from one 200 by 100 sheet, which makes their rectangles parts of the
  // texture instead of the whole.
  auto cut = [&](int x, int y, int w, int h) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = sheet;
    sprite->region = {x, y, w, h};
    return engine::SpritePtr(sprite);
  };
  mask.MaskSprite = cut(100, 50, 100, 50);
  renderer.SetSprite(cut(0, 0, 50, 25));
  world.Step();
  // 50 / 200 and 25 / 100 both give 0.25.
  EXPECT_EQ(own.GetVector("_SpriteUVAndWH"), engine::Vec4(0, 0, 0.25f, 0.25f));
  // 100 / 200 and 50 / 100 give 0.5 for position and size alike. The y is taken over unflipped;
  // measured from the other edge it would be 0.
  EXPECT_EQ(own.GetVector("_MaskUVAndWH"), engine::Vec4(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(own.GetTexture("_MaskTex"), sheet);
}

}  // namespace
}  // namespace LumoGame
