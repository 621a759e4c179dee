#include "GameLogic/framework/ui/text/VerticalText.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"

namespace LumoGame {
namespace {

using engine::TextAnchor;
using engine::Vec2;

class VerticalTextTest : public engine::testing::EngineTest {
 protected:
  // A 200 x 100 text with its pivot at the lower left, so that local space runs from (0, 0) to (200, 100).
  engine::ui::Text& MakeText(const std::string& content, TextAnchor alignment) {
    engine::Node& node = world.CreateNode("vertical");
    auto& rect = engine::ui::RectTransform::Of(node);
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 100});
    auto& text = node.AddComponent<engine::ui::Text>();
    text.SetFontSize(20);
    text.SetAlignment(alignment);
    text.SetText(content);
    vertical = &node.AddComponent<VerticalText>();
    return text;
  }
  // The diagonal midpoint of each drawn quad, in drawing order.
  static std::vector<Vec2> Centres(const engine::ui::UiMesh& mesh) {
    std::vector<Vec2> centres;
    for (size_t v = 0; v + 3 < mesh.vertices.size(); v += 4) {
      centres.push_back((mesh.vertices[v].position + mesh.vertices[v + 2].position) * 0.5f);
    }
    return centres;
  }
  VerticalText* vertical = nullptr;
};

TEST_F(VerticalTextTest, CharactersStepDownAColumnAndABreakStartsTheNext) {
  auto& text = MakeText("ABC\nDE", TextAnchor::UpperLeft);
  auto centres = Centres(text.Mesh());
  ASSERT_EQ(centres.size(), 5u);
  ASSERT_EQ(vertical->Lines().size(), 2u);
  EXPECT_EQ(vertical->Lines()[0].charIdxs, (std::vector<size_t>{0, 1, 2}));
  const float want[][2] = {{10, 90}, {10, 70}, {10, 50}, {30, 90}, {30, 70}};
  for (size_t i = 0; i < centres.size(); ++i) {
    EXPECT_NEAR(centres[i].y, want[i][1], 0.01) << i;
    EXPECT_NEAR(centres[i].x, want[i][0], 3) << i;  // a glyph's own side bearings shift it a little
  }
}

TEST_F(VerticalTextTest, AFullColumnWrapsAndRightToLeftReversesTheColumns) {
  auto& text = MakeText("ABCDEFG", TextAnchor::UpperRight);
  vertical->hAlign = HorizontalAlignment::RightToLeft;
  vertical->vAlign = VerticalAlignment::LowerToUpper;
  text.SetVerticesDirty();
  auto centres = Centres(text.Mesh());
  ASSERT_EQ(centres.size(), 7u);
  // Five characters of 20 fit in 100; the rest start a second column.
  ASSERT_EQ(vertical->Lines().size(), 2u);
  EXPECT_EQ(vertical->Lines()[1].charIdxs, (std::vector<size_t>{5, 6}));
  // Right to left from the right edge: the first column is the rightmost. Lower to upper: its first character
  // sits lowest.
  EXPECT_NEAR(centres[0].x, 190, 3);
  EXPECT_NEAR(centres[5].x, 170, 3);
  EXPECT_NEAR(centres[0].y, 10, 0.01);
  EXPECT_NEAR(centres[4].y, 90, 0.01);
  EXPECT_NEAR(centres[6].y, 90, 0.01);
}

TEST(VerticalTextAnchorTest, AlignmentsGiveTheirAnchors) {
  EXPECT_EQ(VerticalText::GetHorizontalAlignment(TextAnchor::LowerCenter), HorizontalAnchor::Center);
  EXPECT_EQ(VerticalText::GetHorizontalAlignment(TextAnchor::MiddleRight), HorizontalAnchor::Right);
  EXPECT_EQ(VerticalText::GetHorizontalAlignment(TextAnchor::UpperLeft), HorizontalAnchor::Left);
  EXPECT_EQ(VerticalText::GetVerticalAlignment(TextAnchor::MiddleLeft), VerticalAnchor::Middle);
  EXPECT_EQ(VerticalText::GetVerticalAlignment(TextAnchor::LowerRight), VerticalAnchor::Bottom);
  EXPECT_EQ(VerticalText::GetVerticalAlignment(TextAnchor::UpperCenter), VerticalAnchor::Top);
}

}  // namespace
}  // namespace LumoGame
