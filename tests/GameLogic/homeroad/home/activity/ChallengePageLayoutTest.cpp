// The challenge page's cards as drawn: each card's countdown stands clear of its mode's picture.

#include <gtest/gtest.h>

#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"

namespace LumoGame {
namespace {

class ChallengePageLayoutTest : public testing::UITest {};

engine::Rect RectOf(const engine::Node& node) { return node.GetComponent<engine::ui::RectTransform>()->WorldRect(); }

TEST_F(ChallengePageLayoutTest, EachCardsCountdownStandsClearOfItsPicture) {
  MainActivityPage* page = Open<MainActivityPage>();
  ASSERT_NE(page, nullptr);
  driver.Step(5);
  size_t cards = 0;
  for (const MainActivityPageItem* item : page->Items()) {
    const MainChallengeItemBase* card = item->Entry();
    if (card == nullptr || !card->gameObject()->ActiveSelf()) continue;
    const engine::Node* banner = card->gameObject()->FindByName("m_imgBanner");
    const engine::Node* timer = card->gameObject()->FindByName("m_goTimer");
    ASSERT_TRUE(banner != nullptr && timer != nullptr);
    EXPECT_FALSE(testing::RectsOverlap(RectOf(*banner), RectOf(*timer))) << "card " << cards;
    ++cards;
  }
  EXPECT_GE(cards, 6u) << "the sample modes' cards";
}

}  // namespace
}  // namespace LumoGame
