// The arena standing that a role's login brings: the veteran's sample season, and a new role's own, which has not
// fought a battle.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameProto/net/Account.h"
#include "GameProto/net/Pvp.h"
#include "RecordingConnection.h"
#include "devserver/AccountStore.h"
#include "devserver/GameService.h"

namespace {

using devserver::AccountStore;
using devserver::GameService;
using devserver::testing::RecordingConnection;

class PvpStandingTest : public ::testing::Test {
 protected:
  // The account's role logs in on a new connection; a new account makes its role first.
  std::shared_ptr<RecordingConnection> LogIn(const std::string& account) {
    auto connection = std::make_shared<RecordingConnection>(service_);
    connection->uin = accounts_.Authenticate(account, account)->uin;
    auto role = accounts_.RoleOf(connection->uin, 1);
    if (!role) role = accounts_.CreateRole(connection->uin, 1, "Role " + account, 1);
    Send(*connection, net::CSRoleLoginReq{.RoleID = role->roleId});
    return connection;
  }
  template <class Req>
  void Send(RecordingConnection& connection, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{connection, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }

  AccountStore accounts_{{}, "veteran"};
  GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
};

TEST_F(PvpStandingTest, ARoleThatNeverFoughtStartsTheSeasonWithNoBattleAndTheVeteranWithItsSample) {
  auto veteran = LogIn(AccountStore::kVeteran);
  auto fresh = LogIn("newcomer");

  const auto sample = veteran->Received<net::CSPvpNotifyAwardData>();
  ASSERT_EQ(sample.size(), 1u);
  EXPECT_EQ(sample[0].SeasonBattleNum, 12);
  EXPECT_EQ(sample[0].DivisionID, 3);
  EXPECT_EQ(veteran->Received<net::CSPvpNotifyStatisticData>().at(0).HisBattleDataList.size(), 4u);

  const auto own = fresh->Received<net::CSPvpNotifyAwardData>();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].SeasonBattleNum, 0);
  EXPECT_EQ(own[0].DailyBattleNum, 0);
  EXPECT_EQ(own[0].DailyDamage, 0u);
  EXPECT_EQ(own[0].DailyKillNum + own[0].DailyAssistNum, 0);
  EXPECT_EQ(own[0].Score, 0);
  EXPECT_EQ(own[0].DivisionID, 1) << "the lowest division";
  EXPECT_EQ(own[0].BestDivisionID, 1);
  const auto record = fresh->Received<net::CSPvpNotifyStatisticData>().at(0);
  EXPECT_TRUE(record.HisBattleDataList.empty());
  EXPECT_EQ(record.WinCnt + record.KillCnt + record.Rank1stCnt, 0);

  // No battle was fought, so no battle-count or daily reward pays.
  Send(*fresh, net::CSPvpAllAwardReq{.AwardTypeList = {1, 3}});
  const auto claim = fresh->Received<net::CSPvpAllAwardRes>();
  ASSERT_EQ(claim.size(), 1u);
  EXPECT_NE(claim[0].Result.Ret, 0);
  EXPECT_TRUE(claim[0].BootyList.AwardItem.empty());
}

}  // namespace
