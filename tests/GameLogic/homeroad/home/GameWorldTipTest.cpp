#include "GameLogic/homeroad/home/GameWorldTip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/UITextChecks.h"

namespace LumoGame {
namespace {

net::CSBroadcastNotifyRes Broadcast(std::string text, std::vector<std::string> params = {}) {
  net::CSBroadcastNotifyRes msg;
  msg.Msg = std::move(text);
  msg.FormatMsg.Params = std::move(params);
  return msg;
}

class GameWorldTipTest : public testing::UITest {
 protected:
  // The messages in the order they scroll, one entry per loop, until the banner closes.
  std::vector<std::string> Loops(int maxFrames = 20000) {
    std::vector<std::string> loops;
    GameWorldTipState last = GameWorldTipState::over;
    for (int i = 0; i < maxFrames && GameWorldTip::HasInstance(); ++i) {
      GameWorldTip* tip = mgr().GetWindow<GameWorldTip>();
      if (tip != nullptr && tip->IsCreated()) {
        if (tip->State() == GameWorldTipState::scroll && last != GameWorldTipState::scroll) {
          loops.push_back(GameWorldTip::MessageText(*tip->Current()));
        }
        last = tip->State();
      }
      driver.Step();
    }
    return loops;
  }
};

TEST_F(GameWorldTipTest, MessagesArrivingTogetherEachScrollTwiceInArrivalOrderThenTheBannerCloses) {
  for (const char* text : {"A", "B", "C"}) GameEvent::Get<ICommUI>()->ShowGameWorldTip(Broadcast(text));
  EXPECT_EQ(Loops(), (std::vector<std::string>{"A", "A", "B", "B", "C", "C"}));
  EXPECT_FALSE(GameWorldTip::HasInstance());
}

TEST_F(GameWorldTipTest, ALoopLastsTheTextWidthAndTheMaskOverTheSpeed) {
  GameEvent::Get<ICommUI>()->ShowGameWorldTip(Broadcast("{0} slew the boss at {1}", {"Lan", "Jade Peak"}));
  driver.Step(60);
  GameWorldTip* tip = mgr().GetWindow<GameWorldTip>();
  ASSERT_NE(tip, nullptr);
  auto* text = tip->FindChildComponent<engine::ui::Text>("m_tfTipPanel/tipNode/m_textTip");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "Lan slew the boss at Jade Peak");
  EXPECT_FLOAT_EQ(tip->Duration(), (text->PreferredWidth() + 420) / 150);
  driver.Screenshot("home-world-tip");
}

// The world boss's news of a fight, with the longest role name the game allows and the largest damage a report can
// carry, scrolls across the banner's strip whole, in both its loops.
TEST_F(GameWorldTipTest, TheLongestWorldBossNewsCrossesTheStripWholeInBothLoops) {
  GameEvent::Get<ICommUI>()->ShowGameWorldTip(
      Broadcast("{0} dealt {1} damage to {2}.", {"WWWWWWWWWWWW", "18446744073709551615", "Iron-horn ogre"}));
  GameWorldTip* tip = nullptr;
  driver.WaitFor(
      [&] {
        tip = mgr().GetWindow<GameWorldTip>();
        return tip != nullptr && tip->IsCreated() && tip->State() == GameWorldTipState::scroll;
      },
      600, "the banner's first loop");
  const engine::ui::Text* text = tip->Require("m_tfTipPanel/tipNode/m_textTip").GetComponent<engine::ui::Text>();
  ASSERT_EQ(text->GetText(), "WWWWWWWWWWWW dealt 18446744073709551615 damage to Iron-horn ogre.");
  // The first loop ends as the second begins; the second is followed to its last frame, before the banner closes.
  const int loopFrames = static_cast<int>(tip->Duration() * 60);
  testing::ExpectTheWholeLineCrosses(driver, *text, tip->Require("m_tfTipPanel/tipNode"), loopFrames + 10);
  testing::ExpectTheWholeLineCrosses(driver, *text, tip->Require("m_tfTipPanel/tipNode"), loopFrames);
}

}  // namespace
}  // namespace LumoGame
