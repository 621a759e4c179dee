// The world boss's chain on the development server: a fight is won when its verified damage fells the boss it
// fought, which hands the chain to the next stage; the next boss's level is entered only once its stage is up.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/PveModes.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kFirstBoss = 3001;
constexpr uint32_t kSecondBoss = 3002;

uint32_t BossDay() { return (devserver::Now() - 75600) / 86400; }

class WorldBossHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  WorldBossHandlersTest() {
    devserver::ResetWorldBossChain();
    connection_->roleId = Role().roleId;
    Change([](devserver::StoredRole& role) { role.worldBoss = {.day = BossDay()}; });
  }
  ~WorldBossHandlersTest() override { devserver::ResetWorldBossChain(); }

  // What the settlement of a verified fight of `levelId` that dealt `damage` answers.
  net::CSFinLevelRes Settle(uint32_t levelId, int32_t damage) {
    devserver::StoredRole role = Role();
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    net::CSFinLevelRes res{.LevelID = levelId};
    devserver::SettleModeBattle(
        context, role, devserver::ServerBattle{.levelId = levelId, .worldBoss = net::CSBattleLevelWorldBossData{}},
        net::CSBattlePlayerRunData{.RoleID = role.roleId, .Damage = damage}, res);
    accounts_.UpdateRole(uin_, role);
    return res;
  }
  int32_t Enter(uint32_t levelId) {
    net::CSNotifyEnterLevel push;
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    return devserver::StartModeBattle(context, levelId, push);
  }
};

TEST_F(WorldBossHandlersTest, AFightThatFellsTheBossIsWonAndOpensTheNextStage) {
  EXPECT_NE(Enter(kSecondBoss), 0) << "the second boss waits for the first to fall";
  const net::CSFinLevelRes wounded = Settle(kFirstBoss, 30);
  EXPECT_EQ(wounded.IsWin, 0) << "the boss stands";
  EXPECT_EQ(wounded.WorldBossResult.TotalDamage, 0) << "30 is three record units of 10 and nothing over";
  EXPECT_EQ(wounded.WorldBossResult.MaxDamageCount, 3);

  devserver::SetWorldBossHp(1, 5);
  const net::CSFinLevelRes felled = Settle(kFirstBoss, 7);
  EXPECT_EQ(felled.IsWin, 1);
  EXPECT_EQ(Role().worldBoss.totalDamage, 37u);
  EXPECT_EQ(Enter(kFirstBoss), static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_WORLD_BOSS_BOSS_DIE))
      << "the felled boss is no longer fought";
  EXPECT_EQ(Enter(kSecondBoss), 0);
  EXPECT_EQ(Role().worldBoss.fights, 1) << "the fight on the second boss counted";

  // A fight on the first boss that ends after it fell counts for the role but hits no later boss.
  const net::CSFinLevelRes late = Settle(kFirstBoss, 2000000000);
  EXPECT_EQ(late.IsWin, 0);
  EXPECT_EQ(Role().worldBoss.totalDamage, 2000000037u);
  EXPECT_EQ(Enter(kSecondBoss), 0) << "the second boss still stands";
}

// The boss's HP left, whole, in the last chain push a player received; none without a push.
std::optional<int64_t> PushedBossHp(const devserver::testing::RecordingConnection& player) {
  const auto pushes = player.Received<net::CSNotifyWorldBossData>();
  if (pushes.empty() || pushes.back().BossList.empty()) return std::nullopt;
  const net::CSWorldBossDataEntry& boss = pushes.back().BossList.front();
  return int64_t{boss.BossHpMaxRecordCnt - 1} * boss.BossMaxHp + boss.BossHp;
}

TEST_F(WorldBossHandlersTest, AnotherPlayerOnlineSeesTheBossLoseTheFightsDamage) {
  auto other = std::make_shared<devserver::testing::RecordingConnection>(service_);
  other->uin = accounts_.Authenticate("kai", "kai")->uin;
  other->worldId = 1;
  other->roleId = accounts_.CreateRole(other->uin, 1, "Kai", 1)->roleId;
  service_.Attach(*other);
  Settle(kFirstBoss, 100);
  const std::optional<int64_t> first = PushedBossHp(*other);
  ASSERT_TRUE(first.has_value());
  other->Clear();
  Settle(kFirstBoss, 250);
  EXPECT_EQ(PushedBossHp(*other), *first - 250);
  service_.Forget(other.get());
}

}  // namespace
