// The lucky wheel's pages as drawn over the sample wheels: what stands on the wheel stays clear of its cells.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelUI.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "LuckSamples.h"

namespace LumoGame {
namespace {

engine::Rect WheelRectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); }

class LuckWheelWindowTest : public testing::UITest {
 protected:
  void TearDown() override { LuckWheelDataMgr::Instance().OnRoleLogout(); }
};

TEST_F(LuckWheelWindowTest, TheChargeTurnsBoxStandsClearOfTheCellsAndTheirRareLabels) {
  testing::FillLuckWheelSamples();
  mgr().ShowWindowAsync<LuckWheelUI>([](LuckWheelUI* window) { window->PageMgr()->SwichPage(3); });
  driver.Step(8);
  auto* window = mgr().GetWindow<LuckWheelUI>();
  ASSERT_NE(window, nullptr);
  engine::Node* box = window->gameObject()->FindByName("ImageGirl");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->ActiveInHierarchy());
  engine::Node* wheel = box->Parent();
  size_t labels = 0;
  for (auto* text : wheel->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (text->GetNode().Name() != "m_textAwardType") continue;
    ++labels;
    EXPECT_FALSE(testing::RectsOverlap(WheelRectOf(*box), WheelRectOf(text->GetNode())))
        << text->GetText() << " under the box";
  }
  EXPECT_GT(labels, 0u) << "the sample wheel marks its rare cells";
  engine::Node* cells = wheel->FindByName("m_tfItemNode");
  ASSERT_NE(cells, nullptr);
  for (size_t i = 0; i < cells->ChildCount(); ++i) {
    engine::Node& slot = *cells->Child(i);
    EXPECT_FALSE(testing::RectsOverlap(WheelRectOf(*box), WheelRectOf(slot))) << slot.Name() << " under the box";
  }
}

}  // namespace
}  // namespace LumoGame
