// The lucky wheel's pages as drawn over the sample wheels: what stands on the wheel stays clear of its cells.

#include <gtest/gtest.h>

#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelPanel.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelUI.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "LuckSamples.h"

namespace LumoGame {
namespace {

engine::Rect WheelRectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); }

std::vector<engine::Node*> AwardLabelsOf(engine::Node& wheel) {
  std::vector<engine::Node*> labels;
  for (auto* text : wheel.GetComponentsInChildren<engine::ui::Text>(false)) {
    if (text->GetNode().Name() == "m_textAwardType") labels.push_back(&text->GetNode());
  }
  return labels;
}

class LuckWheelWindowTest : public testing::UITest {
 protected:
  void TearDown() override { LuckWheelDataMgr::Instance().OnRoleLogout(); }

  // The charge page over the sample wheels, or null when it does not show.
  LuckWheelUI* OpenChargePage() { return OpenPage(3); }
  // A page of the window over the sample wheels, or null when the window does not show.
  LuckWheelUI* OpenPage(int32_t page) {
    testing::FillLuckWheelSamples();
    mgr().ShowWindowAsync<LuckWheelUI>([page](LuckWheelUI* window) { window->PageMgr()->SwichPage(page); });
    driver.Step(8);
    return mgr().GetWindow<LuckWheelUI>();
  }
};

TEST_F(LuckWheelWindowTest, TheChargeTurnsBoxStandsClearOfTheCellsAndTheirRareLabels) {
  LuckWheelUI* window = OpenChargePage();
  ASSERT_NE(window, nullptr);
  engine::Node* box = window->gameObject()->FindByName("ImageGirl");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->ActiveInHierarchy());
  engine::Node* wheel = box->Parent();
  const std::vector<engine::Node*> labels = AwardLabelsOf(*wheel);
  for (engine::Node* label : labels) {
    EXPECT_FALSE(testing::RectsOverlap(WheelRectOf(*box), WheelRectOf(*label))) << label->Name() << " under the box";
  }
  EXPECT_FALSE(labels.empty()) << "the sample wheel marks its rare cells";
  engine::Node* cells = wheel->FindByName("m_tfItemNode");
  ASSERT_NE(cells, nullptr);
  for (size_t i = 0; i < cells->ChildCount(); ++i) {
    engine::Node& slot = *cells->Child(i);
    EXPECT_FALSE(testing::RectsOverlap(WheelRectOf(*box), WheelRectOf(slot))) << slot.Name() << " under the box";
  }
}

// The charge page's "Buy ... more diamonds" line stands above the wheel, clear of the top cell's "Grand".
TEST_F(LuckWheelWindowTest, TheChargeTipStandsClearOfTheTopCellsLabel) {
  LuckWheelUI* window = OpenChargePage();
  ASSERT_NE(window, nullptr);
  engine::Node* tip = window->gameObject()->FindByName("m_textChargeTip");
  engine::Node* box = window->gameObject()->FindByName("ImageGirl");
  ASSERT_TRUE(tip != nullptr && box != nullptr);
  ASSERT_TRUE(tip->ActiveInHierarchy());
  const std::vector<engine::Node*> labels = AwardLabelsOf(*box->Parent());
  ASSERT_FALSE(labels.empty());
  for (engine::Node* label : labels) {
    EXPECT_FALSE(testing::RectsOverlap(WheelRectOf(*tip), WheelRectOf(*label)))
        << label->GetComponent<engine::ui::Text>()->GetText() << " under the charge tip";
  }
}

// Each turns box's reward tip opens where its box stands and stays on the screen, from the first box to the last.
TEST_F(LuckWheelWindowTest, EachBoxsRewardTipStaysOnTheScreen) {
  LuckWheelUI* window = OpenPage(1);
  ASSERT_NE(window, nullptr);
  auto* page = window->PageMgr()->GetChildPage<LuckWheelPanelBase>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Boxes().size(), 5u);
  const engine::Rect screen = WheelRectOf(*window->gameObject());
  for (size_t i = 0; i < page->Boxes().size(); ++i) {
    TapAt(driver.WindowPoint(*page->Boxes()[i]->gameObject()->Find("m_btnClick")));
    driver.Step(2);
    engine::Node* panel = window->gameObject()->FindByName("m_goPanel");
    ASSERT_TRUE(panel != nullptr && panel->ActiveInHierarchy()) << "box " << i << " shows no tip";
    const engine::Rect tip = WheelRectOf(*panel);
    EXPECT_GE(tip.x, screen.x) << "box " << i << "'s tip runs off the left edge";
    EXPECT_LE(tip.x + tip.w, screen.x + screen.w) << "box " << i << "'s tip runs off the right edge";
    if (i == 0) driver.Screenshot("lucky-wheel-box-tip");
    TapAt({5, 5});  // the tip's backdrop closes it
    driver.Step(2);
  }
}

}  // namespace
}  // namespace LumoGame
