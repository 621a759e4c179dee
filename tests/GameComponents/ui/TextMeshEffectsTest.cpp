#include "GameComponents/ui/TextMeshEffects.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "GameComponents/ui/UIButtonSound.h"
#include "GameComponents/ui/UIUtilImp.h"

namespace LumoGame {
namespace {

using engine::Vec2;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};

class TextMeshEffectsTest : public engine::testing::EngineTest {
 protected:
  // One glyph quad from (0, 0) to (10, 20) with texture coordinates 0.5..0.6 across and 0.2..0.4 down.
  static engine::ui::UiMesh Glyph() {
    engine::ui::UiMesh mesh;
    mesh.AddQuad({0, 0}, {10, 20}, {0.5f, 0.2f, 0.6f, 0.4f}, engine::Color32{255, 255, 255, 255});
    return mesh;
  }
  engine::Node& node = world.CreateNode("text");
};

TEST_F(TextMeshEffectsTest, AnOutlineGrowsEachGlyphQuadAndItsTextureInProportion) {
  auto& outline = node.AddComponent<ZavTextOutline>();
  outline.SetOutlineWidth(2);
  engine::ui::UiMesh mesh = Glyph();
  outline.ModifyMesh(mesh);
  Vec2 lo = mesh.vertices[0].position, hi = lo, uvLo = mesh.vertices[0].uv, uvHi = uvLo;
  for (const auto& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    uvLo = glm::min(uvLo, v.uv);
    uvHi = glm::max(uvHi, v.uv);
  }
  EXPECT_EQ(lo, Vec2(-2, -2));
  EXPECT_EQ(hi, Vec2(12, 22));
  EXPECT_NEAR(uvLo.x, 0.5f - 0.1f * 2 / 10, 1e-5);
  EXPECT_NEAR(uvHi.x, 0.6f + 0.1f * 2 / 10, 1e-5);
  EXPECT_NEAR(uvLo.y, 0.2f - 0.2f * 2 / 20, 1e-5);
  EXPECT_NEAR(uvHi.y, 0.4f + 0.2f * 2 / 20, 1e-5);
}

TEST_F(TextMeshEffectsTest, AGradientColoursTopAndBottomAndItsOffsetIsClamped) {
  auto& gradient = node.AddComponent<GradientColor>();
  gradient.SetColors(kRed, kBlue, engine::colors::White, engine::colors::White);
  engine::ui::UiMesh mesh = Glyph();
  gradient.ModifyMesh(mesh);
  for (const auto& v : mesh.vertices) {
    engine::Color32 want = v.position.y > 10 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 255, 255};
    EXPECT_EQ(v.color.r, want.r);
    EXPECT_EQ(v.color.b, want.b);
  }
  gradient.SetGradientOffsetVertical(3);
  EXPECT_EQ(gradient.GradientOffsetVertical(), 1);
  engine::ui::UiMesh red = Glyph();
  gradient.SetSplitTextGradient(true);
  gradient.ModifyMesh(red);
  for (const auto& v : red.vertices) EXPECT_EQ(v.color.b, 0);
}

TEST_F(TextMeshEffectsTest, TheUtilityFacadeReachesTheEffectsAndTheClickSound) {
  UIUtilImp util;
  util.SetGradientColor(&node, kRed, kBlue, engine::colors::White, engine::colors::White, false, 0, 0);
  ASSERT_NE(node.GetComponent<GradientColor>(), nullptr);
  util.DisableGradientColor(&node);
  EXPECT_FALSE(node.GetComponent<GradientColor>()->Enabled());

  std::vector<int32_t> played;
  UIButtonSound::ClearPlaySoundActions();
  util.RegUIClickSound([&played](int32_t type) { played.push_back(type); });
  engine::ui::PointerEventData data;
  node.AddComponent<UIButtonSound>().OnPointerClick(data);
  UIButtonSound::ClearPlaySoundActions();
  EXPECT_EQ(played, (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace LumoGame
