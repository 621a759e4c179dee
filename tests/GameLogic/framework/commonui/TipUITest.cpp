#include "GameLogic/framework/commonui/TipUI.h"

#include <gtest/gtest.h>

#include "Engine/core/Time.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

class TipUITest : public testing::UITest {
 protected:
  TipUI* Tip() { return dynamic_cast<TipUI*>(mgr().GetUIWindowByType("TipUI")); }
  std::string Shown() { return driver.Find(PathOf("TipUI", "BgImg/Text")).GetComponent<engine::ui::Text>()->GetText(); }
  void Wait(double seconds) {
    double end = engine::Time::UnscaledTime() + seconds;
    while (engine::Time::UnscaledTime() < end) driver.Step();
  }
};

TEST_F(TipUITest, TipsShowOneAfterAnotherAndTheWindowThenCloses) {
  mgr().ShowTipMsg("Gold +500");
  driver.Step(3);
  ASSERT_NE(Tip(), nullptr);
  mgr().ShowTipMsg("Jade +20");
  mgr().ShowTipMsg("Jade +20");  // a text already waiting is dropped
  mgr().ShowTipMsg("Jade +20");
  EXPECT_EQ(Tip()->WaitingCount(), 1u);
  EXPECT_EQ(Shown(), "Gold +500");

  Wait(1.05);
  EXPECT_EQ(Tip()->Status(), 2);  // the blank between two tips
  EXPECT_EQ(Shown(), "");
  Wait(0.25);
  EXPECT_EQ(Shown(), "Jade +20");
  Wait(1.1);
  EXPECT_EQ(Tip(), nullptr);
}

// A tip that no longer holds goes whether it waits or shows; the next takes its place at once, and the window closes
// when none is left. Another text is left alone.
TEST_F(TipUITest, AWithdrawnTipGoesWaitingOrShown) {
  mgr().ShowTipMsg("Connection lost");
  mgr().ShowTipMsg("Server unreachable");
  mgr().ShowTipMsg("Gold +500");
  driver.Step(3);
  ASSERT_NE(Tip(), nullptr);
  Tip()->Withdraw("Server unreachable");
  Tip()->Withdraw("Jade +20");
  EXPECT_EQ(Tip()->WaitingCount(), 1u);
  EXPECT_EQ(Shown(), "Connection lost");

  Tip()->Withdraw("Connection lost");
  EXPECT_EQ(Shown(), "Gold +500");
  EXPECT_EQ(Tip()->WaitingCount(), 0u);
  Tip()->Withdraw("Gold +500");
  driver.Step(2);
  EXPECT_EQ(Tip(), nullptr);
}

// Words stay whole: the break takes the space after a label whose name fits the second line, else the space nearest
// the 16th character, or an earlier one where that would leave the last word alone; a text without one breaks there.
TEST_F(TipUITest, ALongTipBreaksAtTheSpaceNearestItsSixteenthCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"Twenty-one letters!!!", "Twenty-one letters!!!"},
      {"That name is too long.", "That name is\ntoo long."},  // not "long." alone
      {"No explore items left.", "No explore\nitems left."},
      {"This wheel has closed.", "This wheel\nhas closed."},
      {"Everythingisclosed today.", "Everythingisclosed\ntoday."},  // no earlier space leaves two words
      {"Reach level 2 to open the role page", "Reach level 2 to\nopen the role page"},
      {"Login failed (code 1).", "Login failed\n(code 1)."},  // two spaces as near: the earlier
      {"Sect funds are low now", "Sect funds are\nlow now"},
      // What a label names stays whole on the second line when it fits there.
      {"Not enough: Dusk bat fragment", "Not enough:\nDusk bat fragment"},
      {"Not enough: Stripe tiger fragment", "Not enough:\nStripe tiger fragment"},
      {"Not enough: the eight gates' array manual", "Not enough: the\neight gates' array manual"},  // too long
      {"Open a neighbouring cell first to reach the boss.", "Open a neighbouring\ncell first to reach the boss."},
      {"Unbreakablewordsthatrun on", "Unbreakableword\nsthatrun on"},  // no space within a line's length
      {"宗门资金不足请先完成宗门任务再来领取奖励吧", "宗门资金不足请先完成宗门任务再来领取奖励吧"},
      {"宗门资金不足请先完成宗门任务再来领取奖励吧！", "宗门资金不足请先完成宗门任务再\n来领取奖励吧！"},
  };
  for (const auto& [tip, shown] : cases) EXPECT_EQ(TipUI::Wrap(tip), shown) << tip;
}

// A text that wraps past two lines grows the box, which still holds every line.
TEST_F(TipUITest, TheBoxGrowsToHoldALongTip) {
  mgr().ShowTipMsg("Short");
  driver.Step(3);
  ASSERT_NE(Tip(), nullptr);
  auto height = [&](const char* path) {
    return driver.Find(PathOf("TipUI", path)).GetComponent<engine::ui::RectTransform>()->Size().y;
  };
  const float twoLines = height("BgImg");
  Wait(1.3);
  mgr().ShowTipMsg("Open a neighbouring cell first, then the next one, to reach the boss of this grotto floor.");
  driver.Step(3);
  ASSERT_NE(Tip(), nullptr);
  const auto* text = driver.Find(PathOf("TipUI", "BgImg/Text")).GetComponent<engine::ui::Text>();
  EXPECT_GT(height("BgImg"), twoLines);
  EXPECT_GE(height("BgImg/Text"), text->PreferredHeight());
  EXPECT_LT(height("BgImg/Text"), height("BgImg"));
}

// A tip that the break makes two lines of keeps it; one that would run past two lines wraps by the box alone, its
// first line reaching near the box's edge (the cellar's tip once broke after "This floor's" and wrapped on).
TEST_F(TipUITest, ATipBrokenInTwoKeepsItsBreakAndALongerOneFillsItsFirstLine) {
  const std::pair<const char*, bool> cases[] = {
      {"That name is too long.", true},
      {"Open a neighbouring cell first to reach the boss.", true},
      {"This floor's guardian has fallen, or its card is not turned yet.", false},
      {"Open a neighbouring cell first, then the next one, to reach the boss of this grotto floor.", false},
  };
  for (const auto& [tip, broken] : cases) {
    mgr().ShowTipMsg(tip);
    auto showing = [&] { return Tip() != nullptr && Tip()->IsCreated() && !Shown().empty(); };
    for (int i = 0; i < 60 && !showing(); ++i) driver.Step();
    ASSERT_NE(Tip(), nullptr);
    const auto* text = driver.Find(PathOf("TipUI", "BgImg/Text")).GetComponent<engine::ui::Text>();
    const engine::ui::TextLayout& layout = text->Layout();
    if (broken) {
      EXPECT_EQ(Shown(), TipUI::Wrap(tip));
      EXPECT_EQ(layout.lines.size(), 2u) << tip;
    } else {
      EXPECT_EQ(Shown(), tip);
      ASSERT_FALSE(layout.lines.empty());
      EXPECT_GT(layout.lines.front().width, 0.8f * text->Rect().GetRect().w) << tip;
    }
    Wait(1.3);
  }
}

// The tip's own rule: each text stands for a second, from the frame it first shows to the frame it goes.
TEST_F(TipUITest, ATipStandsForASecond) {
  mgr().ShowTipMsg("Please enter a name.");
  auto showing = [&] { return Tip() != nullptr && Tip()->IsCreated() && Shown() == "Please enter a name."; };
  for (int i = 0; i < 60 && !showing(); ++i) driver.Step();
  ASSERT_TRUE(showing());
  const double shown = engine::Time::UnscaledTime();
  while (Tip() != nullptr && engine::Time::UnscaledTime() - shown < 3) driver.Step();
  const double stood = engine::Time::UnscaledTime() - shown;
  EXPECT_GT(stood, TipUI::kShowSeconds);
  EXPECT_LT(stood, TipUI::kShowSeconds + 0.1);
}

// A tip is first seen when the frame that set it ends. When that frame is long, as the window's first load makes it,
// the tip still stands its second from then: the tester's tip showed 0.3 s after the tap and was gone by 0.9 s.
TEST_F(TipUITest, ATipSetInALongFrameStandsASecondFromWhenItIsSeen) {
  mgr().ShowTipMsg("That gift code is not valid.");
  auto showing = [&] {
    return Tip() != nullptr && Tip()->IsCreated() && Shown() == TipUI::Wrap("That gift code is not valid.");
  };
  for (int i = 0; i < 60 && !showing(); ++i) driver.Step();
  ASSERT_TRUE(showing());
  world.Tick(0.3f);  // the frame that set the text lasted 0.3 s: the tip is on screen from now
  const double seen = engine::Time::UnscaledTime();
  while (Tip() != nullptr && engine::Time::UnscaledTime() - seen < 3) driver.Step();
  EXPECT_GT(engine::Time::UnscaledTime() - seen, TipUI::kShowSeconds);
}

}  // namespace
}  // namespace LumoGame
