/*
 * Drives the waiting overlay through the ICommUI event interface and watches its window, tips and
 * spinner over engine time. Requests are recorded by name, and the window goes away when the last
 * name is removed or its time runs out. Frames are stepped by hand, so a change shows only after a
 * step.
 */
#include "GameLogic/framework/commonui/AsyncWaitingUI.h"

#include <gtest/gtest.h>

#include "Engine/core/Time.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

class AsyncWaitingUITest : public testing::UITest {
 protected:
  // Looked up afresh on each call, since the window may have closed and the result is then null.
  AsyncWaitingUI* Waiting() { return mgr().GetWindow<AsyncWaitingUI>(); }
  engine::Node& Tips() { return driver.Find(PathOf("AsyncWaitingUI", "m_goTips")); }
  // Steps whole frames, so it can overshoot the requested time by part of a frame.
  void Wait(double seconds) {
    double end = engine::Time::UnscaledTime() + seconds;
    while (engine::Time::UnscaledTime() < end) driver.Step();
  }
  ICommUI& comm() { return *GameEvent::Get<ICommUI>(); }
};

TEST_F(AsyncWaitingUITest, TheSpinnerShowsAfterASecondAndTheOverlayGivesUpAfterTen) {
  driver.Step();  // the game clock follows this test's engine clock from the first frame on
  comm().ShowAsyncWaitUI("BagUI");
  driver.Step();
  ASSERT_NE(Waiting(), nullptr);
  EXPECT_FALSE(Tips().ActiveSelf());
  EXPECT_FALSE(Tips().Find("m_textShowTip")->ActiveSelf());  // no text was asked for
  Wait(0.9);
  EXPECT_FALSE(Tips().ActiveSelf());
  // Together with the 0.9 seconds before, this makes 1.1 and crosses the one-second mark.
  Wait(0.2);
  EXPECT_TRUE(Tips().ActiveSelf());
  comm().ShowAsyncWaitUITip("login", "Logging in");
  // The spinner starts once the level transition would have faded out.
  float spinAfter = 1.5f * ParamConfigMgr::Instance().GetFloatParam(AsyncWaitingUI::kLevelTransitionSpeedParam) + 0.2f;
  // Keeps the spinner's start well inside the overlay's ten seconds and the last wait below
  // positive.
  ASSERT_LT(spinAfter, 8.0f);
  Wait(spinAfter);
  EXPECT_TRUE(Waiting()->IsSpinning());
  Wait(0.3);
  driver.Screenshot("commonui-async-waiting");
  // The waits add up to 0.9 + 0.2 + 0.3 + 9.0 = 10.4 seconds, as spinAfter cancels out. The
  // "login" request came about 9.3 seconds ago, so it did not restart the limit.
  Wait(9.0 - spinAfter);
  EXPECT_EQ(Waiting(), nullptr);
  // The spinner's animation must end with the window.
  EXPECT_EQ(engine::Tween::Count(), 0u);
}

TEST_F(AsyncWaitingUITest, TheOverlayClosesWhenItsLastJobIsRemoved) {
  comm().ShowAsyncWaitUI("BagUI");
  comm().ShowAsyncWaitUITip("login", "Logging in");
  comm().ShowAsyncWaitUITip("login", "Again");  // a name already recorded changes nothing
  driver.Step();
  ASSERT_NE(Waiting(), nullptr);
  EXPECT_EQ(Waiting()->RecordNames(), (std::vector<std::string>{"BagUI", "login"}));
  auto* text = Tips().Find("m_textShowTip")->GetComponent<engine::ui::Text>();
  EXPECT_TRUE(text->GetNode().ActiveSelf());
  EXPECT_EQ(text->GetText(), "Logging in");
  comm().RemoveAsyncWaitRecord("BagUI");
  driver.Step();
  // "login" is still recorded, so removing one of two names leaves the overlay open.
  ASSERT_NE(Waiting(), nullptr);
  comm().RemoveAsyncWaitRecord("login");
  driver.Step();
  EXPECT_EQ(Waiting(), nullptr);
}

}  // namespace
}  // namespace LumoGame
