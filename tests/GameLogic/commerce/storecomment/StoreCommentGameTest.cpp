// The store review over loopback, on the desktop: the home pop-up offers it once to a role that has played a day,
// the review is told to the server four seconds after the press even when the window was closed at once, and the
// home button then claims the reward; a logout within the four seconds ends the wait, so that neither the login
// screen nor the next role hears of the last role's review.

#include <gtest/gtest.h>

#include <ctime>

#include "Engine/ui/InputField.h"
#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/commerce/storecomment/StoreCommentUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kReviewButton = "StoreCommentUI/m_btnToReivew";
// The seconds after the press at which the server is told of the review.
constexpr float kReviewWait = 4;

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

// The veteran's role on another account, not yet reviewed: answers its account.
uint32_t MakeTwin(Game& game, uint32_t veteranUin) {
  auto& accounts = game.Server().Accounts();
  const auto session = accounts.Authenticate("twin", "twin-path");
  EXPECT_TRUE(session.has_value());
  if (!session) return 0;
  const auto made = accounts.CreateRole(session->uin, 1, "Twin Blade", 1);
  EXPECT_TRUE(made.has_value());
  if (!made) return 0;
  devserver::StoredRole twin = *accounts.RoleOf(veteranUin, 1);
  twin.roleId = made->roleId;
  twin.name = made->name;
  twin.social.storeCommented = false;
  accounts.UpdateRole(session->uin, twin);
  return session->uin;
}

void LogOutByTaps(Game& game) {
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return UISys::Mgr().GetWindow<PersonSettingUI>() != nullptr; }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MainLoginUI>() != nullptr; }, "the login window");
}

void LogInAnotherAccount(Game& game, const std::string& account, const std::string& password) {
  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnSwitchAccount");
  game.Step(5);
  for (const char* field : {"m_inputUser", "m_inputPwd"})
    UISys::Mgr().GetWindow<MainLoginUI>()->Require(field).GetComponent<engine::ui::InputField>()->SetText("");
  game.Authenticate(account, password);
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
}

TEST_F(GameTest, ALogoutWithinTheReviewsWaitTellsNeitherTheLoginScreenNorTheNextRoleOfTheReview) {
  game.Start();
  const uint32_t veteran = AgeVeteran(game);
  const uint32_t twin = MakeTwin(game, veteran);
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor(ReviewOpen, "the review pop-up");
  game.Step(10);
  game.Tap(kReviewButton);
  game.Tap("StoreCommentUI/m_btnClose");

  // However long the logout and the next login take, each frame of the five seconds after the press is watched.
  const std::string disconnected = G::R(ResDef::TextDefine::ID_ERR_NETWORKD_DISCONNECT);
  bool toldOffline = false;
  const auto watch = [&] { toldOffline = toldOffline || TipShows(disconnected); };
  const float pressed = GameTime::time;
  const auto waiting = [&] { return GameTime::time - pressed < kReviewWait + 1; };
  LogOutByTaps(game);
  watch();
  if (waiting()) LogInAnotherAccount(game, "twin", "twin-path");
  while (waiting()) {
    game.Step(1);
    watch();
  }
  EXPECT_FALSE(toldOffline) << "the review was sent from the login screen";
  EXPECT_FALSE(game.Server().Accounts().RoleOf(twin, 1)->social.storeCommented) << "the next role was told";
  EXPECT_FALSE(game.Server().Accounts().RoleOf(veteran, 1)->social.storeCommented);
}

}  // namespace
}  // namespace LumoGame::testing
