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

// The exchange tab's banner line (how carnival score is earned) stands whole in its box, and the box keeps a clear
// gap above the "Ends in" line, so the two read as two lines of their own.
TEST_F(TribalCarnivalWindowTest, TheExchangeBannersLineStandsClearOfItsEndsInLine) {
  testing::FillCarnivalSamples();
  auto* window = Open<TribalCarnivalMainUI>();
  ASSERT_NE(window, nullptr);
  window->PageMgr()->SwichPage(static_cast<int32_t>(TribalCarnivalTab::Exchange));
  driver.Step(3);
  const auto lines = testing::ShownTexts(*window->gameObject(), "m_textTitleDice");
  ASSERT_EQ(lines.size(), 1u);
  const engine::ui::Text& line = *lines.front();
  EXPECT_NE(line.GetText().find("carnival score"), std::string::npos) << line.GetText();
  EXPECT_TRUE(testing::TextFitsItsRect(line)) << "drawn " << line.Layout().size.y << " high";
  const engine::Rect box = engine::ui::RectTransform::Of(line.GetNode()).WorldRect();
  for (const char* name : {"endsLabel", "m_textLeftTime"}) {
    const auto below = testing::ShownTexts(*line.GetNode().Parent(), name);
    ASSERT_EQ(below.size(), 1u) << name;
    const engine::Rect other = engine::ui::RectTransform::Of(below.front()->GetNode()).WorldRect();
    constexpr float kGap = 12;
    EXPECT_TRUE(box.y >= other.y + other.h + kGap || other.y >= box.y + box.h + kGap) << name;
  }
}

}  // namespace
}  // namespace LumoGame
