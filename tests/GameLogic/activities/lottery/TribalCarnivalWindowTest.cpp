// The tribal carnival's task window over the sample state: each row holds its title, rewards and their names.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalMainUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalTaskUI.h"
#include "LotterySamples.h"

namespace LumoGame {
namespace {

class TribalCarnivalWindowTest : public testing::UITest {
 protected:
  void TearDown() override { testing::ClearLotterySamples(); }
};

TEST_F(TribalCarnivalWindowTest, EveryTaskRowHoldsItsRewardsNames) {
  testing::FillCarnivalSamples();
  auto* window = Open<TribalCarnivalTaskUI>();
  ASSERT_NE(window, nullptr);
  driver.Step(3);
  ASSERT_FALSE(window->Items().empty());
  for (const TribalCarnivalUIItem* row : window->Items()) {
    const engine::Rect rowBox = engine::ui::RectTransform::Of(*row->gameObject()).WorldRect();
    const auto names = testing::ShownTexts(*row->gameObject(), "m_textName");
    ASSERT_FALSE(names.empty());
    for (const engine::ui::Text* name : names) {
      EXPECT_TRUE(testing::RectHolds(rowBox, engine::ui::RectTransform::Of(name->GetNode()).WorldRect()))
          << name->GetText();
    }
  }
}

// A banner that says "Ends in" says until when: on every tab the label shows only with its time after it.
TEST_F(TribalCarnivalWindowTest, NoTabsBannerShowsEndsInWithoutATime) {
  testing::FillCarnivalSamples();
  auto* window = Open<TribalCarnivalMainUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->Tabs().empty());
  for (int32_t tab : window->Tabs()) {
    window->PageMgr()->SwichPage(tab);
    driver.Step(3);
    for (const engine::ui::Text* label : testing::ShownTexts(*window->gameObject(), "endsLabel")) {
      const engine::Node* time = label->GetNode().Parent()->Find("m_textLeftTime");
      ASSERT_NE(time, nullptr);
      const auto* text = time->GetComponent<engine::ui::Text>();
      EXPECT_TRUE(time->ActiveInHierarchy() && !text->GetText().empty()) << "tab " << tab;
    }
  }
}

}  // namespace
}  // namespace LumoGame
