// The official welfare, the share-and-invite window and the phone-binding reward as a player meets them against
// the development server: opened by taps from the home screen's icon and the role page's "More" list.

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "Engine/scene/Node.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/wechatinvite/WechatInviteDataMgr.h"
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardDataMgr.h"
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardUI.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareUI.h"
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"
#include "GameLogic/commerce/welfare/official/SVIPUI.h"
#include "GameLogic/commerce/welfare/official/WechatOffcialAccountUI.h"
#include "GameLogic/commerce/welfare/share/ShareActivityUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

bool SocialWindowOpen(const char* window) { return UISys::Mgr().GetUIWindowByType(window) != nullptr; }

engine::Node* SocialIcon(const std::string& name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* icon = home == nullptr ? nullptr : home->gameObject()->FindByName(name);
  return icon != nullptr && icon->ActiveInHierarchy() ? icon : nullptr;
}

void EnterSocialHome(Game& game, const std::string& account, const std::string& role) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", role);
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return SocialWindowOpen("GameMainUI"); }, "the home screen");
}

// The veteran's level opens the official-welfare icon.
void EnterAsVeteran(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return SocialWindowOpen("GameMainUI"); }, "the home screen");
  game.WaitForAnswers();  // the login's last requests
  game.Step(60);
}

void CloseSocialRewards(Game& game) {
  game.WaitFor([] { return SocialWindowOpen("GetRewardUI"); }, "the rewards");
  game.Step(10);
  while (SocialWindowOpen("GetRewardUI")) {
    UISys::Mgr().CloseWindow("GetRewardUI");
    game.Step(10);
  }
}

void OpenFromMore(Game& game, const char* line) {
  RoleMoreUI::Show();  // the role page's "More" button
  game.WaitFor([] { return UISys::Mgr().GetWindow<RoleMoreUI>() != nullptr; }, "the More list");
  game.Step(10);
  game.TapText(line);
}

// The official-welfare icon opens the official-account page first; the VIP tab shows the service page, whose
// opening drops the red point, and whose entrance check box hides the VIP icon.
TEST_F(GameTest, TheOfficialWelfareIconOpensBothPagesAndTheVipPageShowsItsPicturesAndClearsItsRedPoint) {
  EnterAsVeteran(game);
  // The red point stands on the VIP switch and on the activity's own push, which may come after it.
  game.WaitFor([] { return SVIPDataMgr::Instance().IsOpen() && ActivityDataMgr::Instance().IsActivtyOpen(100); },
               "the VIP switch and its activity");
  EXPECT_TRUE(SVIPDataMgr::Instance().CheckSVIPRedPoint());
  ASSERT_TRUE(FuncOpenMgr::IsOpen(390));
  ASSERT_TRUE(ActivityDataMgr::Instance().IsActivtyOpen(100));
  ASSERT_TRUE(FuncOpenMgr::IsOpen(389));
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  engine::Node* icon = home->gameObject()->FindByName("FUNC_TYPE_OFFICIAL_WELFARE");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->ActiveSelf());
  game.WaitFor([] { return SocialIcon("FUNC_TYPE_OFFICIAL_WELFARE") != nullptr; }, "the official-welfare icon");
  game.TapNode(*SocialIcon("FUNC_TYPE_OFFICIAL_WELFARE"));
  game.WaitFor([] { return SocialWindowOpen("OfficialWelfareUI"); }, "the official welfare");
  auto* window = UISys::Mgr().GetWindow<OfficialWelfareUI>();
  game.WaitFor([&] { return window->PageMgr() != nullptr && window->PageMgr()->TabCount() == 2; }, "two tabs");
  auto* account = window->PageMgr()->GetChildPage<WechatOffcialAccountUI>();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->Rewards().size(), 2u);
  EXPECT_EQ(window->TabPaddingLeft(), 36);
  game.Step(20);
  game.Screenshot("welfare-game-official-account");

  game.TapText("VIP service");
  game.WaitFor([&] { return window->PageMgr()->GetChildPage<SVIPUI>() != nullptr; }, "the VIP page");
  EXPECT_FALSE(SVIPDataMgr::Instance().CheckSVIPRedPoint());
  auto* page = window->PageMgr()->GetChildPage<SVIPUI>();
  // The agent's head and the code are downloaded from the addresses the server names.
  auto downloaded = [page](const char* name) { return page->gameObject()->FindByName(name)->ActiveSelf(); };
  game.WaitFor([&] { return downloaded("m_imgHead") && downloaded("m_goErWeiMa"); }, "the head and the code");
  game.Step(20);
  game.Screenshot("welfare-game-svip");
  EXPECT_TRUE(SVIPDataMgr::Instance().IsEntranceShown());
  game.TapNode(*page->gameObject()->FindByName("m_btnToggle"));
  game.Step(5);
  EXPECT_TRUE(page->IsToggleOn());
  EXPECT_FALSE(SVIPDataMgr::Instance().IsEntranceShown());
  game.TapNode(*page->gameObject()->FindByName("m_btnToggle"));
  game.Step(5);
  EXPECT_FALSE(page->IsToggleOn());
  EXPECT_TRUE(SVIPDataMgr::Instance().IsEntranceShown());
}

// A share is reported at once and counted by the server; the daily task of one share is then claimed by a tap.
TEST_F(GameTest, AShareFromTheShareWindowIsCountedAndItsDailyTaskClaimed) {
  EnterSocialHome(game, "sharer", "Qiu");
  OpenFromMore(game, "Share and invite");
  game.WaitFor([] { return SocialWindowOpen("ShareActivityUI"); }, "the share window");
  auto* window = UISys::Mgr().GetWindow<ShareActivityUI>();
  game.WaitFor([&] { return window->Items().size() == 2; }, "the daily tasks");
  EXPECT_EQ(window->TabCount(), 3u);
  auto* first = window->Items()[0];
  EXPECT_TRUE(first->ShareShown());
  EXPECT_FALSE(first->ClaimShown());
  game.TapNode(*first->gameObject()->FindByName("m_btnShare"));
  game.WaitForServer([] { return WechatInviteDataMgr::Instance().TodayShareCount == 1; }, "the share counted");
  game.Step(5);
  EXPECT_TRUE(first->ClaimShown());
  game.Screenshot("welfare-game-share");
  const uint32_t gold = CurPlayerData()->Gold;
  game.TapNode(*first->gameObject()->FindByName("m_btnGetAward"));
  CloseSocialRewards(game);
  EXPECT_EQ(CurPlayerData()->Gold, gold + 5000);
  game.WaitFor([&] { return first->TakenShown(); }, "the task taken");
}

// The server's code, as the phone would have received it.
std::string PhoneCodeOfCurrentRole() {
  std::lock_guard lock(devserver::WelfareMutex());
  return devserver::WelfareStateOf(CurPlayerData()->roleid).phoneCode;
}

// Before the binding only the bind button shows; the send-code button starts the cool-down (a second send within
// it makes no new code); a wrong code leaves the window open, the right one binds, and the reward is then claimed.
TEST_F(GameTest, APhoneIsBoundWithTheServersCodeAfterTheCoolDownCheckAndItsRewardClaimed) {
  EnterSocialHome(game, "caller", "Lan");
  OpenFromMore(game, "Phone binding reward");
  game.WaitFor([] { return SocialWindowOpen("MobileBindAwardUI"); }, "the phone reward");
  auto* reward = UISys::Mgr().GetWindow<MobileBindAwardUI>();
  game.WaitFor([&] { return reward->Rewards().size() == 2; }, "the rewards");
  EXPECT_TRUE(reward->BindShown());
  EXPECT_FALSE(reward->ReceiveShown());
  game.Step(20);
  game.Screenshot("welfare-game-phone-reward");
  game.TapNode(*reward->gameObject()->FindByName("m_btnMobileBind"));
  game.WaitFor([] { return SocialWindowOpen("MobileBindUI"); }, "the bind window");
  auto* bind = UISys::Mgr().GetWindow<MobileBindUI>();
  bind->SetInputs("13800001111", "");
  game.TapNode(*bind->gameObject()->FindByName("m_btnSendCode"));
  game.Step(2);
  EXPECT_TRUE(MobileBindAwardDataMgr::Instance().IsRecovering);
  EXPECT_EQ(bind->SendCodeTip(), "60 s");
  game.WaitForServer([] { return !PhoneCodeOfCurrentRole().empty(); }, "the code sent");
  const std::string code = PhoneCodeOfCurrentRole();
  game.TapNode(*bind->gameObject()->FindByName("m_btnSendCode"));
  game.Step(10);
  EXPECT_EQ(PhoneCodeOfCurrentRole(), code) << "a second send within the cool-down";
  game.Screenshot("welfare-game-phone-bind");

  bind->SetInputs("13800001111", code == "000000" ? "000001" : "000000");
  game.TapNode(*bind->gameObject()->FindByName("m_btnConfirm"));
  game.Step(60);
  EXPECT_TRUE(SocialWindowOpen("MobileBindUI")) << "a wrong code";
  bind->SetInputs("13800001111", code);
  game.TapNode(*bind->gameObject()->FindByName("m_btnConfirm"));
  game.WaitForServer([] { return !SocialWindowOpen("MobileBindUI"); }, "the binding");
  game.WaitFor([] { return MobileBindAwardDataMgr::Instance().BindTime != 0; }, "the bind state");
  EXPECT_FALSE(reward->BindShown());
  EXPECT_TRUE(reward->ReceiveShown());
  const uint32_t gold = CurPlayerData()->Gold;
  game.TapNode(*reward->gameObject()->FindByName("m_btnReceiveAll"));
  game.WaitForServer([] { return MobileBindAwardDataMgr::Instance().IsReceivedReward; }, "the claimed reward");
  game.WaitForServer([gold] { return CurPlayerData()->Gold == gold + 20000; }, "the reward's gold");
  CloseSocialRewards(game);
  EXPECT_TRUE(MobileBindAwardDataMgr::Instance().IsReceivedReward);
}

// A number that another account has bound is refused with its reason, which stands over the bind window: the window
// stays open and the reward keeps its bind button.
TEST_F(GameTest, APhoneNumberThatAnotherAccountBoundIsRefusedWithItsReason) {
  EnterSocialHome(game, "second-caller", "Mei");
  devserver::AccountStore& accounts = game.Server().Accounts();
  const auto first = accounts.Authenticate("first-caller", "jade-path");
  ASSERT_TRUE(first);
  ASSERT_EQ(accounts.BindPhone(first->uin, "13800001111"), devserver::AccountStore::PhoneBinding::kBound);
  OpenFromMore(game, "Phone binding reward");
  game.WaitFor([] { return SocialWindowOpen("MobileBindAwardUI"); }, "the phone reward");
  auto* reward = UISys::Mgr().GetWindow<MobileBindAwardUI>();
  game.TapNode(*reward->gameObject()->FindByName("m_btnMobileBind"));
  game.WaitFor([] { return SocialWindowOpen("MobileBindUI"); }, "the bind window");
  auto* bind = UISys::Mgr().GetWindow<MobileBindUI>();
  bind->SetInputs("13800001111", "");
  game.TapNode(*bind->gameObject()->FindByName("m_btnSendCode"));
  game.WaitForServer([] { return !PhoneCodeOfCurrentRole().empty(); }, "the code sent");
  bind->SetInputs("13800001111", PhoneCodeOfCurrentRole());
  game.TapNode(*bind->gameObject()->FindByName("m_btnConfirm"));
  ExpectTipStands(game, "This number is bound to another account.", "welfare-game-phone-taken");
  EXPECT_TRUE(SocialWindowOpen("MobileBindUI"));
  EXPECT_EQ(MobileBindAwardDataMgr::Instance().BindTime, 0u);
  EXPECT_TRUE(reward->BindShown());
}

}  // namespace
}  // namespace LumoGame::testing
