/*
 * Drives the tip window through the UI manager and steps frames until the unscaled clock reaches
 * each moment of interest. One test follows the queue from the first tip to the window's closing,
 * the other checks the line break directly. The waits build on one another, so changing one shifts
 * what the later checks see.
 */
#include "GameLogic/commonui/TipUI.h"

#include <gtest/gtest.h>

#include "Engine/core/Time.h"
#include "Engine/ui/Text.h"
#include "GameLogic/ui/UITestSupport.h"

namespace LumoGame {
namespace {

class TipUITest : public testing::UITest {
 protected:
  // Null once the window has closed, which the last check relies on.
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

TEST_F(TipUITest, ALongTipBreaksBeforeItsSixteenthCharacter) {
  // Up to 21 characters stay on one line; 22 break after the fifteenth. Characters count, not
  // bytes: the 21 Chinese ones below also stay whole.
  EXPECT_EQ(TipUI::Wrap("Twenty-one letters!!!"), "Twenty-one letters!!!");
  EXPECT_EQ(TipUI::Wrap("Sect funds are low now"), "Sect funds are \nlow now");
  // The sample tips are worded so that the break falls between words, as the agreement's tip is.
  EXPECT_EQ(TipUI::Wrap("Tick this box: accept both agreements."), "Tick this box: \naccept both agreements.");
  EXPECT_EQ(TipUI::Wrap("宗门资金不足请先完成宗门任务再来领取奖励吧"), "宗门资金不足请先完成宗门任务再来领取奖励吧");
  EXPECT_EQ(TipUI::Wrap("宗门资金不足请先完成宗门任务再来领取奖励吧！"),
            "宗门资金不足请先完成宗门任务再\n来领取奖励吧！");
}

}  // namespace
}  // namespace LumoGame
