// The hero road on the veteran's stored role: the switch, refused on once today's value is full, and the value a
// verified win of a listed level earns while the hero state is on, within the level's and the day's caps.

#include <gtest/gtest.h>

#include "GameProto/net/HeroRoad.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

uint32_t RoadDay() { return devserver::Now() / 86400; }

// Moves the server's clock to `seconds` after the coming midnight UTC.
void MoveClockPastMidnight(int64_t seconds) {
  const int64_t now = devserver::MachineSeconds();
  devserver::SetClockOffset((now / 86400 + 1) * 86400 + seconds - now);
}

class HeroRoadHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  HeroRoadHandlersTest() {
    connection_->roleId = Role().roleId;
    Change([](devserver::StoredRole& role) { role.heroRoad = {.day = RoadDay()}; });
  }
  ~HeroRoadHandlersTest() override { devserver::SetClockOffset(0); }
  void FillTheDay() {
    Switch(0);  // the day as the server counts it now
    Change([](devserver::StoredRole& role) { role.heroRoad.dailyValue = 100; });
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

// The day's cap starts again at 00:00 UTC, when the home icon's dot comes back, and not at the server's 21:00.
TEST_F(HeroRoadHandlersTest, TheDaysValueStartsAgainAtMidnightUtc) {
  MoveClockPastMidnight(-30);
  FillTheDay();
  Switch(1);
  EXPECT_FALSE(Role().heroRoad.isXiaKe);
  MoveClockPastMidnight(30);
  Switch(1);
  EXPECT_TRUE(Role().heroRoad.isXiaKe) << "a new day";

  MoveClockPastMidnight(75600 - 30);
  FillTheDay();
  MoveClockPastMidnight(75600 + 30);
  Switch(1);
  EXPECT_FALSE(Role().heroRoad.isXiaKe) << "the same day";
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
