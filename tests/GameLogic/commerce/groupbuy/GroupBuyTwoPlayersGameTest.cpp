// Group buying between two real players of the mini-game edition, each with a client of its own on one server:
// Kai, a new player started from a card of a player who has no group, opens a group of his own by paying for the
// goods and shares its card; Mira, started from his card, sees his group with him at its head, joins it by paying,
// and Kai's open window shows her in the next seat at once.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../framework/platform/RecordingMiniGameHost.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyUI.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GroupBuySteps.h"
#include "devserver/commerce/WelfareStore.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.MiraJoinsKaisGroupFromHisCard";
// The captain whose card started the second client, handed to it through its environment.
constexpr const char* kCaptainVariable = "LUMO_TEST_GROUP_CAPTAIN";
// A player who shared a card but has no group of his own.
constexpr uint64_t kGrouplessInviter = 9101;

// The login of a client that a group-buy card started, in the mini-game edition.
void StartFromTheCardOf(uint64_t inviter) {
  MiniGameShareInfo::m_inviter_type = "8";
  MiniGameShareInfo::m_inviter_roleid = std::to_string(inviter);
}

// A new account's road into the game from the card, the host installed once the login window is past its start.
void EnterFromTheCard(Game& game, const std::string& account, const std::string& password, ScopedMiniGameHost& host) {
  MiniGameLib::RegistImp(nullptr);
  game.Start();
  game.Authenticate(account, password);
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  MiniGameLib::RegistImp(host.host);
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
}

WeChatGroupBuyUI* OpenGroupWindow(Game& game) {
  game.WaitForServer([] { return UISys::Mgr().CheckWindowValid<WeChatGroupBuyUI>(); }, "the group window");
  auto* window = UISys::Mgr().GetWindow<WeChatGroupBuyUI>();
  game.WaitFor([&] { return window->Seats().size() == 3; }, "the group's three seats");
  return window;
}

// Pays for the group goods from the group window's button and waits for the group the server seated the role in.
void PayForTheGoods(Game& game, size_t members) {
  game.WaitFor([] { return ShopDataMgr::Instance().GetGoodInfo(devserver::kGroupBuyGoods) != nullptr; },
               "the shop's goods");
  game.WaitOutTheChargeGuard();
  game.Tap(kGroupBuyButton);
  auto& data = WeChatGroupBuyDataMgr::Instance();
  game.WaitForServer([&] { return data.IsBuy() && data.GetGroupBuyDataList().size() == members; },
                     "the role seated in its group");
  CloseGroupBuyRewards(game);
}

TEST_F(GameTest, TwoPlayersBuyTogetherInTheGroupOneOfThemOpened) {
  StartFromTheCardOf(kGrouplessInviter);
  ScopedMiniGameHost host;
  EnterFromTheCard(game, "kai", "feast-hall", host);

  // His inviter has no group: the button takes part by opening one.
  WeChatGroupBuyUI* window = OpenGroupWindow(game);
  EXPECT_EQ(window->CurBtnType(), WeChatGroupBuyUI::Join);
  PayForTheGoods(game, 1);
  const uint64_t kaiId = CurPlayerData()->roleid;
  auto& data = WeChatGroupBuyDataMgr::Instance();
  EXPECT_EQ(data.CaptainRoleId(), kaiId);
  game.WaitFor([&] { return window->CurBtnType() == WeChatGroupBuyUI::Invite; }, "the invite button");
  EXPECT_TRUE(window->Seats()[0]->CaptainShown());
  EXPECT_FALSE(window->Seats()[1]->HeadShown());

  // He shares the group's card, which names him.
  game.Tap(kGroupBuyButton);
  ASSERT_EQ(host->Calls("ShareToWXList").size(), 1u);
  EXPECT_NE(host->Calls("ShareToWXList")[0].find("inviter_roleid=" + std::to_string(kaiId)), std::string::npos);

  // Mira starts from his card on another device; her purchase seats her beside him in the window he keeps open.
  ::setenv(kCaptainVariable, std::to_string(kaiId).c_str(), 1);
  game.StartSecondClient(kSecondPlayer);
  ASSERT_TRUE(
      game.WaitForTheSecondPlayersDeed([&] { return data.GetGroupBuyDataList().size() == 2; }, "Mira in his group"))
      << "the second player's test failed";
  game.WaitFor([&] { return window->Seats()[1]->HeadShown(); }, "Mira's head in the second seat");
  EXPECT_FALSE(window->Seats()[1]->CaptainShown());
  EXPECT_FALSE(window->Seats()[2]->HeadShown());
  EXPECT_EQ(window->CurBtnType(), WeChatGroupBuyUI::Invite) << "two of three cannot claim yet";
  game.Step(10);
  game.Screenshot("groupbuy-two-players-captain");
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, MiraJoinsKaisGroupFromHisCard) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  const char* captainText = std::getenv(kCaptainVariable);
  ASSERT_NE(captainText, nullptr);
  const uint64_t captain = std::stoull(captainText);
  StartFromTheCardOf(captain);
  ScopedMiniGameHost host;
  EnterFromTheCard(game, SecondPlayer::kAccount, SecondPlayer::kPassword, host);

  // His group, with him at its head and a seat for her.
  WeChatGroupBuyUI* window = OpenGroupWindow(game);
  auto& data = WeChatGroupBuyDataMgr::Instance();
  EXPECT_EQ(data.CaptainRoleId(), captain);
  EXPECT_TRUE(data.CheckRoleInGroup(captain));
  EXPECT_EQ(window->CurBtnType(), WeChatGroupBuyUI::JoinOther);
  EXPECT_TRUE(window->Seats()[0]->CaptainShown());
  EXPECT_FALSE(window->Seats()[1]->HeadShown());

  PayForTheGoods(game, 2);
  EXPECT_EQ(data.CaptainRoleId(), captain);
  EXPECT_TRUE(data.CheckRoleInGroup(CurPlayerData()->roleid));
  game.WaitFor([&] { return window->Seats()[1]->HeadShown(); }, "her own head in the second seat");
  EXPECT_EQ(window->CurBtnType(), WeChatGroupBuyUI::Invite);
  game.Step(10);
  game.Screenshot("groupbuy-two-players-member");
}

}  // namespace
}  // namespace LumoGame::testing
