// The challenge page's cards as drawn: each card's countdown stands clear of its mode's picture, and the list
// follows a drag begun anywhere over it.

#include <gtest/gtest.h>

#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"

namespace LumoGame {
namespace {

class ChallengePageLayoutTest : public testing::UITest {};

// The node must carry a RectTransform, because the component is dereferenced directly.
engine::Rect RectOf(const engine::Node& node) { return node.GetComponent<engine::ui::RectTransform>()->WorldRect(); }

TEST_F(ChallengePageLayoutTest, EachCardsCountdownStandsClearOfItsPicture) {
  MainActivityPage* page = Open<MainActivityPage>();
  ASSERT_NE(page, nullptr);
  driver.Step(5);
  size_t cards = 0;
  for (const MainActivityPageItem* item : page->Items()) {
    const MainChallengeItemBase* card = item->Entry();
    // Rows without an entry, or whose card is inactive, are passed over and not counted.
    if (card == nullptr || !card->gameObject()->ActiveSelf()) continue;
    const engine::Node* banner = card->gameObject()->FindByName("m_imgBanner");
    const engine::Node* timer = card->gameObject()->FindByName("m_goTimer");
    // Fatal rather than an EXPECT, since the next line dereferences both nodes.
    ASSERT_TRUE(banner != nullptr && timer != nullptr);
    EXPECT_FALSE(testing::RectsOverlap(RectOf(*banner), RectOf(*timer))) << "card " << cards;
    ++cards;
  }
  // Without this floor the test would pass on an empty list, where the loop checks nothing.
  EXPECT_GE(cards, 6u) << "the sample modes' cards";
}

// A quick flick up from the gap between the first two cards, where no card lies under the finger.
TEST_F(ChallengePageLayoutTest, AFlickBegunBetweenTwoCardsScrollsTheList) {
  MainActivityPage* page = Open<MainActivityPage>();
  ASSERT_NE(page, nullptr);
  driver.Step(5);
  ASSERT_GE(page->Items().size(), 2u);
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  // World y grows upward, so the gap runs from the first card's Min down to the second's Max:
  // edges at 900 and 880 give 890.
  const float gapY =
      (RectOf(*page->Items()[0]->gameObject()).Min().y + RectOf(*page->Items()[1]->gameObject()).Max().y) / 2;
  const float screenH = static_cast<float>(engine::ui::UiScreen::Size().y);
  // Pointer y grows downward, hence the flip: 890 on a screen 1920 high becomes 1030.
  const glm::vec2 from{RectOf(*page->Items()[0]->gameObject()).Center().x, screenH - gapY};
  auto* scroll = page->gameObject()->GetComponentInChildren<engine::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Read before the press, so the final check measures this gesture's movement alone.
  const float before = scroll->Content()->AnchoredPosition().y;

  auto& events = engine::ui::EventSystem::Current();
  events.Pointer(0, engine::ui::PointerPhase::Down, from);
  driver.Step();
  // Subtracting moves the finger up: 1030 becomes 630. Each phase gets its own step.
  events.Pointer(0, engine::ui::PointerPhase::Move, from - glm::vec2(0, 400));
  driver.Step();
  events.Pointer(0, engine::ui::PointerPhase::Up, from - glm::vec2(0, 400));
  driver.Step();
  // The bound of 300 leaves 100 of the 400 travelled as slack.
  EXPECT_GT(scroll->Content()->AnchoredPosition().y, before + 300) << "the list follows the finger";
}

}  // namespace
}  // namespace LumoGame
