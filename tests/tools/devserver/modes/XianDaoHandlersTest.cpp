// The rotating levels on the veteran's stored role: purchases up to the day's limit at the parameter table's
// price, a start that counts a challenge and is refused without one, and what a verified battle pays.

#include <gtest/gtest.h>

#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/RotatingLevel.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kNormalLevel = 8901;
constexpr uint32_t kAdventureLevel = 8902;
constexpr uint32_t kDaySeconds = 86400;

// Day number whose boundary lies 75600 seconds (21 hours) past each multiple of 86400: a Now() of
// 161999 gives 0, 162000 gives 1.
uint32_t XianDaoDay() { return (devserver::Now() - 75600) / kDaySeconds; }

class XianDaoHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  XianDaoHandlersTest() {
    connection_->roleId = Role().roleId;
    // Stamping today's day keeps the zeroed counters from counting as an earlier day's, and the
    // 100 diamonds are the base of the sums the tests expect.
    Change([](devserver::StoredRole& role) {
      role.xianDao = {.day = XianDaoDay()};
      role.diamond = 100;
    });
  }
  void Buy(int32_t count) { Send(net::CSXianDaoBuyChallengeCntReq{.BuyCnt = count}); }
  void Start(uint32_t level) { Send(net::CSStartLevelReq{.LevelID = static_cast<int32_t>(level), .LevelDiffclut = 1}); }
  // Runs the settlement directly, with no start before it, so it uses up no challenge. The caller
  // picks the outcome and the wave reached.
  net::CSFinLevelRes Settle(uint32_t level, bool win, int32_t waves) {
    devserver::StoredRole role = Role();
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    net::CSFinLevelRes res{.LevelID = level, .IsWin = static_cast<uint8_t>(win ? 1 : 0)};
    net::CSBattlePlayerRunData own{.RoleID = role.roleId};
    own.WuJingData.CurBattleWaveCnt = waves;
    devserver::SettleRoadModeBattle(context, role, devserver::ServerBattle{.levelId = level, .roleId = role.roleId},
                                    own, res);
    // The settlement changes only the local copy of the role; without this write the next Role()
    // would not show the reward.
    accounts_.UpdateRole(uin_, role);
    return res;
  }
};

TEST_F(XianDaoHandlersTest, PurchasesArePaidEachAndStopAtTheDaysLimit) {
  Buy(1);
  EXPECT_EQ(Role().xianDao.bought, 1);
  EXPECT_EQ(Role().diamond, 80u);
  // Refused whole: neither the two that would fit nor their price is taken, so the role stays at 1
  // bought and 80 diamonds.
  Buy(3);  // one more than the two left today
  Buy(0);
  Buy(-2);
  EXPECT_EQ(Role().xianDao.bought, 1);
  EXPECT_EQ(Role().diamond, 80u);
  Change([](devserver::StoredRole& role) { role.diamond = 30; });
  Buy(2);  // 40 diamonds with 30 held
  EXPECT_EQ(Role().xianDao.bought, 1);
  // The same 30 diamonds cover one purchase at 20, which leaves 10.
  Buy(1);
  EXPECT_EQ(Role().xianDao.bought, 2);
  EXPECT_EQ(Role().diamond, 10u);
}

TEST_F(XianDaoHandlersTest, AStartCountsAChallengeAndNoneLeftRefusesIt) {
  Start(kNormalLevel);
  EXPECT_EQ(Role().xianDao.used, 1);
  // Both levels draw on the same daily count.
  Start(kAdventureLevel);
  Start(kNormalLevel);
  EXPECT_EQ(Role().xianDao.used, 3);
  Start(kNormalLevel);  // three a day, none bought
  EXPECT_EQ(Role().xianDao.used, 3);
  // Only the day is moved back and used stays at 3, so the next start has to clear the old count
  // before adding its own.
  Change([](devserver::StoredRole& role) { role.xianDao.day = XianDaoDay() - 1; });
  Start(kNormalLevel);  // a new day
  EXPECT_EQ(Role().xianDao.used, 1);
}

TEST_F(XianDaoHandlersTest, AVerifiedWinPaysItsLevelsRewardAndALossOnlyTheStageReached) {
  // The fixture's constructor sets no gold, so the rewards are measured from what the role holds
  // here.
  const uint32_t gold = Role().gold;
  net::CSFinLevelRes res = Settle(kNormalLevel, true, 3);
  // The stage reported is one below the wave reached: 3 gives 2 here, and 2 gives 1 in the loss
  // below.
  EXPECT_EQ(res.XianDaoResult.StageID, 2);
  EXPECT_EQ(Role().gold, gold + 800);
  EXPECT_EQ(Role().diamond, 110u);
  EXPECT_EQ(res.BootyList.AwardItem.size(), 2u);

  res = Settle(kAdventureLevel, true, 3);
  EXPECT_EQ(Role().gold, gold + 800 + 1500);

  res = Settle(kNormalLevel, false, 2);
  EXPECT_EQ(res.XianDaoResult.StageID, 1);
  EXPECT_TRUE(res.BootyList.AwardItem.empty());
  // 800 + 1500 from the two wins; the loss added nothing.
  EXPECT_EQ(Role().gold, gold + 2300);
}

}  // namespace
