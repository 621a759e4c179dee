// Group buying as a player of the mini-game edition meets it: started from a member's invitation card, the home
// screen opens the group, the purchase through the pay route joins it and completes it, and its reward is claimed
// once, against the development server.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "../../framework/platform/RecordingMiniGameHost.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyUI.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/CSPkg.h"
#include "GameProto/net/Bag.h"
#include "GroupBuySteps.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint64_t kCaptain = 9001;
constexpr uint64_t kInviter = 9002;

template <class T>
bool GroupBuyWindowOpen() {
  return UISys::Mgr().CheckWindowValid<T>();
}

// A new account's road in by taps from the card of a member of the captain's group: `started` runs once the client
// has started, before the login, and the mini-game host is installed once the login window is past its start.
void EnterFromTheMembersCard(Game& game, const std::string& account, ScopedMiniGameHost& host,
                             const std::function<void()>& started = {}) {
  devserver::SetGroupBuyGroup(kCaptain, {{.RoleID = kCaptain, .WorldID = 1, .Head = 2, .HeadSex = 1},
                                         {.RoleID = kInviter, .WorldID = 1, .Head = 3, .HeadSex = 2}});
  MiniGameShareInfo::m_inviter_type = "8";
  MiniGameShareInfo::m_inviter_roleid = std::to_string(kInviter);
  MiniGameLib::RegistImp(nullptr);
  game.Start();
  if (started) started();
  game.Authenticate(account, "long-table");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  MiniGameLib::RegistImp(host.host);
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.SkipOpeningStoryAndBattle();
}

TEST_F(GameTest, AnInvitedPlayerJoinsTheGroupByPayingAndClaimsItsRewardOnce) {
  ScopedMiniGameHost host;
  EnterFromTheMembersCard(game, "feaster", host);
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

// The login's request for the open features, held by the server until the test answers it.
class HeldFeatureList {
 public:
  explicit HeldFeatureList(devserver::GameService& service) : m_service(service) {
    service.Script(net::CSGuideFuncOpenedReq::kCmd, [this](devserver::GameContext& context) {
      std::lock_guard lock(m_mutex);
      m_echo = context.request.Head.Echo;
    });
  }
  ~HeldFeatureList() { m_service.ClearScripts(); }
  HeldFeatureList(const HeldFeatureList&) = delete;
  HeldFeatureList& operator=(const HeldFeatureList&) = delete;
  bool Asked() {
    std::lock_guard lock(m_mutex);
    return m_echo.has_value();
  }
  // Answers the held request as the server's own handler does, on the role's connection.
  bool Answer(uint32_t uin, uint64_t roleId, devserver::AccountStore& accounts) {
    std::optional<uint32_t> echo;
    {
      std::lock_guard lock(m_mutex);
      echo.swap(m_echo);
    }
    m_service.ClearScripts();
    const devserver::GameHandler answer = m_service.HandlerOf(net::CSGuideFuncOpenedReq::kCmd);
    if (!echo || !answer) return false;
    const net::CSPkg request = net::BuildCSMsg(net::CSGuideFuncOpenedReq{}, *echo);
    return m_service.WithRoleConnection(uin, roleId, [&](devserver::GameConnection& connection) {
      devserver::GameContext context{connection, accounts, request};
      answer(context);
    });
  }

 private:
  devserver::GameService& m_service;
  std::mutex m_mutex;
  std::optional<uint32_t> m_echo;  // of the held request
};

// On a loaded machine the answer to the login's request for the open features has come after the home showed; the
// card's group then opens once the answer says that group buying is open.
TEST_F(GameTest, TheCardsGroupOpensWhenTheOpenFeaturesComeAfterTheHomeShows) {
  ScopedMiniGameHost host;
  std::optional<HeldFeatureList> features;
  EnterFromTheMembersCard(game, "late-feaster", host, [&] { features.emplace(game.Server().Game()); });
  game.WaitFor([] { return GroupBuyWindowOpen<GameMainUI>() && UISys::Mgr().GetWindow<GameMainUI>()->Visible(); },
               "the home window");
  ASSERT_TRUE(features->Asked());
  game.Step(30);
  EXPECT_FALSE(GroupBuyWindowOpen<WeChatGroupBuyUI>()) << "group buying is not known to be open yet";

  const AuthAccountObject* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  ASSERT_NE(account, nullptr);
  ASSERT_TRUE(features->Answer(account->uin, CurPlayerData()->roleid, game.Server().Accounts()));
  game.WaitFor([] { return GroupBuyWindowOpen<WeChatGroupBuyUI>(); }, "the group opened by its state", 600);
  EXPECT_TRUE(MiniGameShareInfo::m_inviter_type.empty()) << "the card opens the group once";
}

}  // namespace
}  // namespace LumoGame::testing
