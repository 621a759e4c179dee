// What a role without the price hears from the modes that sell battles and items: the client shows a refusal's
// text as it stands, so every one of them is the same whole sentence, with no place left to fill in.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/MartialHall.h"
#include "GameProto/net/RotatingLevel.h"
#include "RecordingConnection.h"
#include "devserver/AccountStore.h"
#include "devserver/GameService.h"

namespace {

using devserver::AccountStore;
using devserver::StoredRole;
using LumoGame::TextConfigMgr;

class ShortageRefusalsTest : public ::testing::Test {
 protected:
  ShortageRefusalsTest() {
    connection_->uin = accounts_.Authenticate(AccountStore::kVeteran, "veteran")->uin;
    Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
    StoredRole role = Role();
    role.gold = 0;
    role.diamond = 0;
    role.elementModes.cellar.items = 0;
    accounts_.UpdateRole(connection_->uin, role);
    connection_->Clear();
  }

  StoredRole Role() const { return *accounts_.RoleOf(connection_->uin, 1); }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  template <class Res>
  int32_t Answer() const {
    const auto found = connection_->Received<Res>();
    return found.empty() ? -1 : found.back().Result.Ret;
  }

  AccountStore accounts_{{}, AccountStore::kVeteran};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
};

struct Purchase {
  const char* what;
  std::function<int32_t()> buy;
};

TEST_F(ShortageRefusalsTest, EveryModeRefusesAnUnpaidPurchaseWithOneWholeSentence) {
  const Purchase purchases[] = {
      {"a rotating level's challenge",
       [this] {
         Send(net::CSXianDaoBuyChallengeCntReq{.BuyCnt = 1});
         return Answer<net::CSXianDaoBuyChallengeCntRes>();
       }},
      {"a martial hall battle",
       [this] {
         Send(net::CSWuGuanBuyChallengeCntReq{.BuyCnt = 1});
         return Answer<net::CSWuGuanBuyChallengeCntRes>();
       }},
      {"the cellar's explore items",
       [this] {
         Send(net::CSBuyWXDungeonExploreItemReq{.BuyCount = 1});
         return Answer<net::CSBuyWXDungeonExploreItemRes>();
       }},
      {"an endless waves run",
       [this] {
         Send(net::CSBuyChallengeWJNumReq{});
         return Answer<net::CSBuyChallengeWJNumRes>();
       }},
  };
  const std::string sentence = TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_TIPS_CURRENCY_NOT_ENOUGH);
  ASSERT_FALSE(sentence.empty());
  EXPECT_EQ(sentence.find('{'), std::string::npos);
  for (const Purchase& purchase : purchases) {
    const int32_t ret = purchase.buy();
    EXPECT_EQ(ret, static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_CURRENCY_NOT_ENOUGH)) << purchase.what;
    EXPECT_EQ(TextConfigMgr::Instance().GetText(ret), sentence) << purchase.what;
  }
}

}  // namespace
