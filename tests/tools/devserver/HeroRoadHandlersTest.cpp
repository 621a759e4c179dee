// The hero road on the veteran's stored role: the switch, refused on once today's value is full, and the value a
// verified win of a listed level earns while the hero state is on, within the level's and the day's caps.

#include <gtest/gtest.h>

#include <ctime>

#include "GameProto/net/HeroRoad.h"
#include "GameProto/net/LevelFlow.h"
#include "VeteranHandlerFixture.h"
#include "devserver/AccountStore.h"
#include "devserver/BattleRerun.h"
#include "devserver/RoadModes.h"

namespace {

uint32_t RoadDay() { return (static_cast<uint32_t>(std::time(nullptr)) - 75600) / 86400; }

class HeroRoadHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  HeroRoadHandlersTest() {
    connection_->roleId = Role().roleId;
    Change([](devserver::StoredRole& role) { role.heroRoad = {.day = RoadDay()}; });
  }
  void Switch(uint8_t state) { Send(net::CSSetXiaKeStateReq{.IsXiaKe = state}); }
  void Win(uint32_t level, bool win = true) {
    devserver::StoredRole role = Role();
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    net::CSFinLevelRes res{.LevelID = level, .IsWin = static_cast<uint8_t>(win ? 1 : 0)};
    devserver::SettleRoadModeBattle(context, role, devserver::ServerBattle{.levelId = level, .roleId = role.roleId},
                                    net::CSBattlePlayerRunData{.RoleID = role.roleId}, res);
    accounts_.UpdateRole(uin_, role);
  }
};

TEST_F(HeroRoadHandlersTest, TheSwitchIsKeptAndRefusedOnOnceTodaysValueIsFull) {
  Switch(1);
  EXPECT_TRUE(Role().heroRoad.isXiaKe);
  Switch(7);  // no such state
  EXPECT_TRUE(Role().heroRoad.isXiaKe);
  Switch(0);
  EXPECT_FALSE(Role().heroRoad.isXiaKe);
  Change([](devserver::StoredRole& role) { role.heroRoad.dailyValue = 100; });
  Switch(1);
  EXPECT_FALSE(Role().heroRoad.isXiaKe);
  Change([](devserver::StoredRole& role) { role.heroRoad.day = RoadDay() - 1; });
  Switch(1);  // a new day
  EXPECT_TRUE(Role().heroRoad.isXiaKe);
}

TEST_F(HeroRoadHandlersTest, AWinEarnsWithinTheLevelsAndTheDaysCaps) {
  Win(1011);
  EXPECT_EQ(Role().heroRoad.value, 0u) << "the hero state is off";
  Switch(1);
  for (int i = 0; i < 6; ++i) Win(1011);  // 10 a pass, 50 at most
  EXPECT_EQ(Role().heroRoad.levelValues.at(1011), 50u);
  Win(1011, false);
  Win(2001);  // not on the road
  EXPECT_EQ(Role().heroRoad.value, 50u);
  Win(1021);
  Win(1021);  // 25 a pass, no cap of its own: the day's 100 stops it
  Win(1021);
  EXPECT_EQ(Role().heroRoad.levelValues.at(1021), 50u);
  EXPECT_EQ(Role().heroRoad.dailyValue, 100u);
  EXPECT_EQ(Role().heroRoad.value, 100u);
}

}  // namespace
