// Group buying as a player of the mini-game edition meets it: started from a member's invitation card, the home
// screen opens the group, the purchase through the pay route joins it and completes it, and its reward is claimed
// once, against the development server.

#include <gtest/gtest.h>

#include "../../framework/platform/RecordingMiniGameHost.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyUI.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GroupBuySteps.h"
#include "devserver/WelfareStore.h"

namespace LumoGame::testing {
namespace {

constexpr uint64_t kCaptain = 9001;
constexpr uint64_t kInviter = 9002;

template <class T>
bool GroupBuyWindowOpen() {
  return UISys::Mgr().CheckWindowValid<T>();
}

TEST_F(GameTest, AnInvitedPlayerJoinsTheGroupByPayingAndClaimsItsRewardOnce) {
  devserver::SetGroupBuyGroup(kCaptain, {{.RoleID = kCaptain, .WorldID = 1, .Head = 2, .HeadSex = 1},
                                         {.RoleID = kInviter, .WorldID = 1, .Head = 3, .HeadSex = 2}});
  // The member's group-buy card started the client.
  MiniGameShareInfo::m_inviter_type = "8";
  MiniGameShareInfo::m_inviter_roleid = std::to_string(kInviter);
  game.Start();
  game.Authenticate("feaster", "long-table");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  ScopedMiniGameHost host;
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return GroupBuyWindowOpen<GameMainUI>(); }, "the home window");

  game.WaitForServer([] { return GroupBuyWindowOpen<WeChatGroupBuyUI>(); }, "the group opened by its state");
  auto* window = UISys::Mgr().GetWindow<WeChatGroupBuyUI>();
  game.WaitFor([&] { return window->Seats().size() == 3; }, "the three seats");
  EXPECT_EQ(window->CurBtnType(), WeChatGroupBuyUI::JoinOther);
  EXPECT_TRUE(window->Seats()[0]->CaptainShown());
  EXPECT_FALSE(window->Seats()[2]->HeadShown());
  EXPECT_TRUE(MiniGameShareInfo::m_inviter_type.empty()) << "the card opens the group once";
  game.Screenshot("groupbuy-game-join");

  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(devserver::kGroupBuyGoods) != nullptr; },
               "the shop's goods");
  game.WaitOutTheChargeGuard();
  game.Tap(kGroupBuyButton);
  auto& data = WeChatGroupBuyDataMgr::Instance();
  game.WaitForServer([&] { return data.IsBuy() && data.GetGroupBuyDataList().size() == 3; }, "the group joined");
  EXPECT_EQ(data.CaptainRoleId(), kCaptain);
  CloseGroupBuyRewards(game);  // the goods' own rewards
  game.WaitFor([&] { return window->CurBtnType() == WeChatGroupBuyUI::Receive; }, "the claim button");
  EXPECT_TRUE(window->Seats()[2]->HeadShown());
  game.Screenshot("groupbuy-game-complete");

  const uint32_t gold = CurPlayerData()->Gold;
  game.Tap(kGroupBuyButton);
  game.WaitForServer([gold] { return CurPlayerData()->Gold == gold + 30000; }, "the group's reward");
  CloseGroupBuyRewards(game);
  game.WaitFor([&] { return window->CurBtnType() == WeChatGroupBuyUI::Received; }, "the claimed button");
  game.Tap(kGroupBuyButton);
  game.WaitFor([] { return TipShows("Reward claimed."); }, "the claimed tip");
  EXPECT_EQ(CurPlayerData()->Gold, gold + 30000);
}

}  // namespace
}  // namespace LumoGame::testing
