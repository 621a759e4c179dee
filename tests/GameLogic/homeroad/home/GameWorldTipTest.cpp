#include "GameLogic/homeroad/home/GameWorldTip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"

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

}  // namespace
}  // namespace LumoGame
