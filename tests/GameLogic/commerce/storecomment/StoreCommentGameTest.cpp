// The store review over loopback, on the desktop: the home pop-up offers it once to a role that has played a day,
// the review is told to the server four seconds after the press even when the window was closed at once, and the
// home button then claims the reward.

#include <gtest/gtest.h>

#include <ctime>

#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/commerce/storecomment/StoreCommentUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kReviewButton = "StoreCommentUI/m_btnToReivew";

// The veteran made two days ago, so that the guide asks it.
uint32_t AgeVeteran(Game& game) {
  auto& accounts = game.Server().Accounts();
  const auto session = accounts.Authenticate("veteran", "veteran");
  EXPECT_TRUE(session.has_value());
  auto role = accounts.RoleOf(session->uin, 1);
  role->createTime = devserver::Now() - 2 * 86400;
  accounts.UpdateRole(session->uin, *role);
  return session->uin;
}

bool ReviewOpen() { return UISys::Mgr().GetWindow<StoreCommentUI>() != nullptr; }

TEST_F(GameTest, TheHomePopUpAsksForAReviewOnceAndTheHomeButtonThenClaimsItsReward) {
  game.Start();
  const uint32_t uin = AgeVeteran(game);
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  game.WaitFor(ReviewOpen, "the review pop-up");
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().StoreCommentHasTanChuang, 1);
  game.Step(10);
  game.Screenshot("storecomment-game-popup");

  // The window closes at once; the server still hears of the review after four seconds.
  game.Tap(kReviewButton);
  game.Tap("StoreCommentUI/m_btnClose");
  game.WaitFor([] { return !ReviewOpen(); }, "the window closed");
  game.WaitForServer([&] { return game.Server().Accounts().RoleOf(uin, 1)->social.storeCommented; }, "the review");
  StoreCommentDataMgr& guide = StoreCommentDataMgr::Instance();
  game.WaitFor([&] { return guide.IsCommented(); }, "the state push");
  EXPECT_TRUE(guide.HaveAwardToGet());
  EXPECT_TRUE(guide.CheckFuncOpen()) << "a reviewed role with its reward waiting is still offered the guide";

  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapText("Review");  // the home button
  game.WaitFor(ReviewOpen, "the review window");
  game.Tap(kReviewButton);
  game.WaitFor([&] { return CurPlayerData()->Diamond() == diamonds + 100; }, "the reward paid");
  game.WaitFor([&] { return !guide.HaveAwardToGet(); }, "the reward taken");
  EXPECT_FALSE(guide.CheckFuncOpen());
}

}  // namespace
}  // namespace LumoGame::testing
