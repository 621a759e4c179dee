// The challenge page's dots: a mode shows its dot only once it is open.

#include <gtest/gtest.h>

#include "../../../modes/grotto/GrottoSamples.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"

namespace LumoGame {
namespace {

constexpr uint32_t kGrotto = 114;

class ChallengeRedDotTest : public ::testing::Test {
 protected:
  ChallengeRedDotTest() {
    testing::OpenGrottoActivity();
    FuncOpenMgr::Instance().OnRoleLogout();
    MysticalGrottoDataMgr::Instance().OnRoleLogout();
  }
  ~ChallengeRedDotTest() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    MysticalGrottoDataMgr::Instance().OnRoleLogout();
  }
};

// A new role's login push lights the grotto's first-start dot; below the grotto's level its card is locked and
// the page, and the home's Challenges button, show no dot for it until the function opens.
TEST_F(ChallengeRedDotTest, ALockedModeShowsNoDotUntilItOpens) {
  net::CSNotifyMysticalGrottoData notStarted = testing::GrottoRun({});
  notStarted.IsStart = 0;
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&notStarted);
  ASSERT_TRUE(MysticalGrottoDataMgr::Instance().IsHaveRed()) << "the grotto's own data asks for the dot";

  EXPECT_FALSE(MainActivityDataMgr::IsActRed(kGrotto));
  EXPECT_FALSE(MainActivityDataMgr::IsAllActRed());

  FuncOpenMgr::Instance().CheckOpenList({.FuncOpenedList = {kGrotto}});
  EXPECT_TRUE(MainActivityDataMgr::IsActRed(kGrotto));
  EXPECT_TRUE(MainActivityDataMgr::IsAllActRed());
}

}  // namespace
}  // namespace LumoGame
