// The fireworks' collect-and-buy window over the sample configuration: each task and offer row holds its reward
// with the reward's name.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "../holiday/HolidaySamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/fireworks/FireworksGetGoodsUI.h"

namespace LumoGame {
namespace {

class FireworksWindowTest : public testing::UITest {
 protected:
  void TearDown() override { testing::ClearHolidaySamples(); }
};

// Every shown reward name under each row lies inside the row.
template <class Row>
void ExpectNamesInsideTheirRows(const std::vector<Row*>& rows) {
  ASSERT_FALSE(rows.empty());
  for (Row* row : rows) {
    const engine::Rect box = engine::ui::RectTransform::Of(*row->gameObject()).WorldRect();
    const auto names = testing::ShownTexts(*row->gameObject(), "m_textName");
    ASSERT_FALSE(names.empty());
    for (const engine::ui::Text* name : names) {
      EXPECT_TRUE(testing::RectHolds(box, engine::ui::RectTransform::Of(name->GetNode()).WorldRect()))
          << name->GetText();
    }
  }
}

TEST_F(FireworksWindowTest, EachTaskAndOfferRowHoldsItsRewardsName) {
  testing::FillFireworksSamples();
  mgr().ShowWindowAsync<FireworksGetGoodsUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<FireworksGetGoodsUI>();
  ASSERT_NE(window, nullptr);
  auto* tasks = window->PageMgr()->GetChildPage<FireworksActivePageUI>();
  ASSERT_NE(tasks, nullptr);
  ExpectNamesInsideTheirRows(tasks->Rows());
  window->PageMgr()->SwichPage(static_cast<int32_t>(FireworksGetGoodsType::BuyGoodsType));
  driver.Step(6);
  auto* offers = window->PageMgr()->GetChildPage<FireworksBuyGoodsPageUI>();
  ASSERT_NE(offers, nullptr);
  ExpectNamesInsideTheirRows(offers->Rows());
  // An offer's title counts its fireworks in a form that reads for one as for ten.
  engine::Node* title = offers->Rows().front()->gameObject()->FindByName("m_textTitle");
  EXPECT_EQ(title->GetComponent<engine::ui::Text>()->GetText(), "Fireworks ×1");
}

}  // namespace
}  // namespace LumoGame
