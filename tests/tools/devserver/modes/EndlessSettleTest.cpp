// What an endless run pays when it ends: a run short of the wave cap (the hero fallen, the time out or the run
// left) is paid for the waves it held, as a sweep is for the saved ones; a run to the cap is paid by its chapter.

#include <gtest/gtest.h>

#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/modes/PveModes.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/PaidAwards.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kEndlessLevel = 2001;

class EndlessSettleTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  EndlessSettleTest() { connection_->roleId = Role().roleId; }
  net::CSFinLevelRes Settle(bool win, int32_t wave, int32_t held) {
    devserver::StoredRole role = Role();
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    net::CSFinLevelRes res{.LevelID = kEndlessLevel, .IsWin = static_cast<uint8_t>(win ? 1 : 0)};
    net::CSBattlePlayerRunData own{.RoleID = role.roleId};
    own.WuJingData.Wave = wave;
    own.WuJingData.CurBattleWaveCnt = held;
    const devserver::ServerBattle battle{
        .levelId = kEndlessLevel, .roleId = role.roleId, .wuJing = net::CSBattleLevelWuJingData{.BeginWave = 1}};
    devserver::SettleModeBattle(context, role, battle, own, res);
    accounts_.UpdateRole(uin_, role);
    return res;
  }
};

TEST_F(EndlessSettleTest, ALostRunIsPaidForTheWavesItHeldAndNothingForTheWaveItLeft) {
  struct Case {
    bool win;
    int32_t wave;
    int32_t held;
    int32_t gold;
  };
  for (const Case& c : {Case{false, 4, 3, 60}, Case{false, 1, 0, 0}, Case{true, 5, 4, 0}}) {
    const uint32_t before = Role().gold;
    const net::CSFinLevelRes res = Settle(c.win, c.wave, c.held);
    EXPECT_EQ(devserver::testing::PaidGold(res), c.gold) << c.wave << " " << c.held;
    EXPECT_EQ(Role().gold, before + static_cast<uint32_t>(c.gold)) << c.wave << " " << c.held;
    EXPECT_EQ(res.WuJingResult.Wave, c.wave);
    EXPECT_EQ(res.WuJingResult.CurBattleWaveCnt, c.held);
  }
}

}  // namespace
