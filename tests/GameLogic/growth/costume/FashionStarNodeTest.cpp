/*
 * Drives a star row widget inside a bare window built from an inline template, and checks its star
 * counts and sprites. The fixture builds window and widget before each test, so the tests start
 * from a fresh row. One test sets counts and images directly, the other goes through the shared
 * costume star function.
 */
#include "GameLogic/growth/costume/FashionStarNode.h"

#include <gtest/gtest.h>

#include "Engine/ui/Image.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

constexpr const char* kTemplates = R"(
template StarShelfUI +Canvas
  m_goRow at=center,0,0 w=300 h=60
)";

class StarShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "StarShelfUI";
};

class FashionStarNodeTest : public testing::UITest {
 protected:
  FashionStarNodeTest() {
    // The template must be registered before ShowWindow, which builds the window by that name, and
    // the window must exist before m_goRow can parent the widget.
    AddTemplatesOnce(kTemplates, "FashionStarNodeTest");
    shelf = mgr().ShowWindow<StarShelfUI>();
    stars = shelf->CreateWidgetByType<FashionStarNode>(&shelf->Require("m_goRow").GetTransform(), true);
  }
  // The index counts from zero and must be below the row's current star count: index 4 reads child
  // 5, the fifth star.
  std::string SpriteOfStar(const char* row, int index) {
    engine::Transform* rowNode = stars->transform()->Find(row);
    engine::Transform* star = rowNode->GetChild(index + 1);  // after the template image
    auto* image = star->GetNode().GetComponent<engine::ui::Image>();
    return image->GetSprite() ? image->GetSprite()->name : "none";
  }
  StarShelfUI* shelf = nullptr;
  FashionStarNode* stars = nullptr;
};

TEST_F(FashionStarNodeTest, RowsGrowAndTrimToTheirCountsAndTakeTheirSprites) {
  ASSERT_NE(stars, nullptr);
  stars->SetStar(5, 5);
  EXPECT_EQ(stars->CurStarCount(), 5u);
  // Going from five lit to three exercises the trim, while the default row keeps its five.
  stars->SetStar(3, 5);
  EXPECT_EQ(stars->CurStarCount(), 3u);
  EXPECT_EQ(stars->DefaultStarCount(), 5u);
  stars->SetCurImage("zd_icon_tar_01");
  // Indexes 2 and 4 are the last stars of rows of three and five, so the new image must reach the
  // whole lit row and leave the default row alone.
  EXPECT_EQ(SpriteOfStar("m_rectHlayCurStar", 2), "ui/zd_icon_tar_01");
  EXPECT_EQ(SpriteOfStar("m_rectHlayDefaultStar", 4), "ui/sz_icon_star");
  driver.Step(3);
  driver.Screenshot("costume-star-row");
  stars->SetShowEff(true);
  stars->SetStar(0, 5);
  stars->HideCurStarEffect();  // no lit star: nothing to hide
  EXPECT_EQ(stars->CurStarCount(), 0u);
}

TEST_F(FashionStarNodeTest, TheCostumeStarFunctionLightsTheExcessAboveFiveInTheSecondLook) {
  const struct {
    int32_t star;
    size_t lit;
    const char* litSprite;
    const char* emptySprite;
  } cases[] = {{3, 3, "ui/zd_icon_tar_02", "ui/sz_icon_star"}, {7, 2, "ui/zd_icon_tar_01", "ui/zd_icon_tar_02"}};
  // Star 3 lights three of five places; star 7 lights 7 - 5 = 2, and its unlit places take the
  // sprite that star 3 uses for lit ones.
  for (const auto& c : cases) {
    UICommonCfg::SetFashionStar(c.star, 10, *stars, 5);
    EXPECT_EQ(stars->CurStarCount(), c.lit) << c.star;
    EXPECT_EQ(stars->DefaultStarCount(), 5u) << c.star;
    EXPECT_EQ(SpriteOfStar("m_rectHlayCurStar", 0), c.litSprite) << c.star;
    EXPECT_EQ(SpriteOfStar("m_rectHlayDefaultStar", 0), c.emptySprite) << c.star;
  }
}

}  // namespace
}  // namespace LumoGame
