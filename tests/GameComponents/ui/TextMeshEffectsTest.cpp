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

// One glyph quad as a triangle stream: bottom-left, top-left, top-right, then top-right, bottom-right,
// bottom-left; its texture runs 0.5..0.6 across and 0.4..0.2 upwards (v counts down, as in the glyph atlas).
template <class Vertex>
std::vector<Vertex> GlyphStream(Vec2 lo, Vec2 hi) {
  std::vector<Vertex> stream;
  for (Vec2 p : {lo, Vec2(lo.x, hi.y), hi, hi, Vec2(hi.x, lo.y), lo}) {
    Vertex v{};
    v.position = p;
    v.uv = {p.x == lo.x ? 0.5f : 0.6f, p.y == lo.y ? 0.4f : 0.2f};
    stream.push_back(v);
  }
  return stream;
}

TEST_F(TextMeshEffectsTest, AnOutlineGrowsEachGlyphAndCarriesItsUnexpandedTextureRectangle) {
  auto& outline = node.AddComponent<ZavTextOutline>();
  outline.SetOutlineWidth(2);
  ZavTextOutline::VertexList() = GlyphStream<ZavTextVertex>({0, 0}, {10, 20});
  outline.ProcessVertices();
  // 2 pixels are 2/10 of the glyph's texture width across and 2/20 of its height up and down.
  const float du = 0.1f * 2 / 10, dv = 0.2f * 2 / 20;
  struct Want {
    Vec2 pos, uv;
  } want[] = {{{-2, -2}, {0.5f - du, 0.4f + dv}}, {{-2, 22}, {0.5f - du, 0.2f - dv}},
              {{12, 22}, {0.6f + du, 0.2f - dv}}, {{12, 22}, {0.6f + du, 0.2f - dv}},
              {{12, -2}, {0.6f + du, 0.4f + dv}}, {{-2, -2}, {0.5f - du, 0.4f + dv}}};
  const auto& list = ZavTextOutline::VertexList();
  ASSERT_EQ(list.size(), 6u);
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_NEAR(list[i].position.x, want[i].pos.x, 1e-4) << i;
    EXPECT_NEAR(list[i].position.y, want[i].pos.y, 1e-4) << i;
    EXPECT_NEAR(list[i].uv.x, want[i].uv.x, 1e-5) << i;
    EXPECT_NEAR(list[i].uv.y, want[i].uv.y, 1e-5) << i;
    EXPECT_NEAR(list[i].uv1.x, 0.5f, 1e-6);
    EXPECT_NEAR(list[i].uv1.y, 0.2f, 1e-6);
    EXPECT_NEAR(list[i].uv2.x, 0.6f, 1e-6);
    EXPECT_NEAR(list[i].uv2.y, 0.4f, 1e-6);
  }
}

TEST_F(TextMeshEffectsTest, AnOutlinedGlyphDrawsEightCopiesInTheOutlineColourUnderItself) {
  auto& outline = node.AddComponent<ZavTextOutline>();
  outline.SetOutLineColor(kRed);
  outline.SetOutlineWidth(2);
  engine::ui::UiMesh mesh = Glyph();
  const engine::ui::UiMesh plain = mesh;
  outline.ModifyMesh(mesh);
  // Nine passes of the glyph's two triangles; the texture runs stay one.
  ASSERT_EQ(mesh.vertices.size(), 9u * 6u);
  ASSERT_EQ(mesh.sections.size(), 1u);
  EXPECT_EQ(mesh.sections[0].indexCount, 9u * 6u);
  for (size_t i = 0; i < 8 * 6; ++i) {
    EXPECT_EQ(mesh.vertices[i].color, (engine::Color32{255, 0, 0, 255})) << i;
    EXPECT_TRUE(mesh.vertices[i].ownColor);
  }
  // The first pass lies 2 pixels to the left; the last is the glyph itself, texture and all.
  const engine::ui::UiVertex& first = plain.vertices[plain.indices[0]];
  EXPECT_NEAR(mesh.vertices[0].position.x, first.position.x - 2, 1e-4);
  EXPECT_NEAR(mesh.vertices[8 * 6].position.x, first.position.x, 1e-4);
  EXPECT_NEAR(mesh.vertices[8 * 6].position.y, first.position.y, 1e-4);
  EXPECT_NEAR(mesh.vertices[8 * 6].uv.x, first.uv.x, 1e-5);
  EXPECT_NEAR(mesh.vertices[8 * 6].uv.y, first.uv.y, 1e-5);
}

TEST_F(TextMeshEffectsTest, AGradientColoursTopAndBottomAndItsOffsetIsClamped) {
  auto& gradient = node.AddComponent<GradientColor>();
  gradient.SetColors(kRed, kBlue, engine::colors::White, engine::colors::White);
  engine::ui::UiMesh mesh = Glyph();
  gradient.ModifyMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 6u);
  for (const auto& v : mesh.vertices) {
    engine::Color32 want = v.position.y > 10 ? engine::Color32{255, 0, 0, 255} : engine::Color32{0, 0, 255, 255};
    EXPECT_EQ(v.color, want);
  }
  gradient.SetGradientOffsetVertical(3);
  EXPECT_EQ(gradient.GradientOffsetVertical(), 1);
  engine::ui::UiMesh red = Glyph();
  gradient.ModifyMesh(red);
  for (const auto& v : red.vertices) EXPECT_EQ(v.color, (engine::Color32{255, 0, 0, 255}));
}

TEST_F(TextMeshEffectsTest, ASplitGradientGivesEachCharacterTheWholeGradientInItsOwnBox) {
  auto& gradient = node.AddComponent<GradientColor>();
  gradient.SetColorLeft(engine::colors::Black);
  auto whole = GlyphStream<engine::ui::UiVertex>({0, 0}, {10, 20});
  auto second = GlyphStream<engine::ui::UiVertex>({20, 0}, {30, 20});
  whole.insert(whole.end(), second.begin(), second.end());
  auto split = whole;
  gradient.ModifyVertices(whole);
  gradient.SetSplitTextGradient(true);
  gradient.ModifyVertices(split);
  // Over the whole text the first glyph's right edge (x 10 of 0..30) is a third of the way; split, it is white,
  // and the second glyph starts black again.
  EXPECT_EQ(whole[2].color.r, 85);
  EXPECT_EQ(split[2].color.r, 255);
  EXPECT_EQ(split[6].color.r, 0);
  // One character looks the same either way.
  auto one = GlyphStream<engine::ui::UiVertex>({0, 0}, {10, 20}), oneSplit = one;
  gradient.ModifyVertices(oneSplit);
  gradient.SetSplitTextGradient(false);
  gradient.ModifyVertices(one);
  for (size_t i = 0; i < one.size(); ++i) EXPECT_EQ(one[i].color, oneSplit[i].color);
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
