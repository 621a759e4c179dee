// The secret realm on the veteran's stored role: battles counted free first up to the day's most, a new day
// starting again, and a verified battle scored from its kills into the day's and the all-time best and the place
// when the score the client reported agrees.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/SecretRealm.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kRealmLevel = 8911;

uint32_t RealmDay() { return (devserver::Now() - 75600) / 86400; }

class SecretRealmHandlersTest : public devserver::testing::VeteranHandlerFixture {
 public:
  SecretRealmHandlersTest() {
    connection_->roleId = Role().roleId;
    Change([](devserver::StoredRole& role) { role.secretRealm = {.day = RealmDay()}; });
  }
  void Fight() { Send(net::CSStartLevelReq{.LevelID = static_cast<int32_t>(kRealmLevel), .LevelDiffclut = 1}); }
  void Report(int32_t score) {
    Send(net::CSMiJingBattleFinReq{.BattleResult = {.MiJingMaxWave = 4, .MiJingScore = score}});
  }
  void Score(uint64_t kills) {
    Report(static_cast<int32_t>(kills * 10));
    Settle(kills);
  }
  void Settle(uint64_t kills) {
    devserver::StoredRole role = Role();
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    net::CSFinLevelRes res{.LevelID = kRealmLevel};
    devserver::SettleRoadModeBattle(context, role, devserver::ServerBattle{.levelId = kRealmLevel},
                                    net::CSBattlePlayerRunData{.RoleID = role.roleId, .KillMonsterNum = kills}, res);
    accounts_.UpdateRole(uin_, role);
  }
};

TEST_F(SecretRealmHandlersTest, BattlesAreCountedUpToTheDaysMost) {
  EXPECT_TRUE(devserver::IsSecretRealmLevel(kRealmLevel));
  EXPECT_FALSE(devserver::IsSecretRealmLevel(1011));
  for (int i = 0; i < 4; ++i) Fight();
  EXPECT_EQ(Role().secretRealm.battles, 3) << "three a day";
  Change([](devserver::StoredRole& role) { role.secretRealm.day = RealmDay() - 1; });
  Fight();
  EXPECT_EQ(Role().secretRealm.battles, 1);
}

TEST_F(SecretRealmHandlersTest, ABattleScoresItsKillsIntoTheBestsAndThePlace) {
  EXPECT_EQ(devserver::SecretRealmPlace(Role()), 0) << "no score today";
  Score(30);
  Score(12);
  EXPECT_EQ(Role().secretRealm.bestToday, 300u);
  EXPECT_EQ(Role().secretRealm.bestEver, 300u);
  EXPECT_EQ(Role().secretRealm.score, 420u);
  const uint16_t place = devserver::SecretRealmPlace(Role());
  EXPECT_GT(place, 0);
  Score(500);
  EXPECT_LT(devserver::SecretRealmPlace(Role()), place);
  EXPECT_EQ(devserver::SecretRealmPlace(Role()), 1);
}

TEST_F(SecretRealmHandlersTest, AScoreThatTheReRunDoesNotGiveRecordsNothing) {
  struct Case {
    const char* what;
    std::function<void(SecretRealmHandlersTest&)> run;
  };
  const Case cases[] = {
      {"no report", [](auto& t) { t.Settle(30); }},
      {"a report above the kills",
       [](auto& t) {
         t.Report(310);
         t.Settle(30);
       }},
      {"a report below the kills",
       [](auto& t) {
         t.Report(290);
         t.Settle(30);
       }},
      {"a negative report",
       [](auto& t) {
         t.Report(-300);
         t.Settle(30);
       }},
      {"a report of an earlier battle",
       [](auto& t) {
         t.Report(300);
         t.Fight();
         t.Settle(30);
       }},
      {"the re-run above the limit",
       [](auto& t) {
         t.Report(100010);
         t.Settle(10001);
       }},
  };
  for (const Case& c : cases) {
    Change([](devserver::StoredRole& role) { role.secretRealm = {.day = RealmDay()}; });
    c.run(*this);
    EXPECT_EQ(Role().secretRealm.bestToday, 0u) << c.what;
    EXPECT_EQ(Role().secretRealm.score, 0u) << c.what;
  }
  Score(10000);
  EXPECT_EQ(Role().secretRealm.bestEver, 100000u) << "the limit itself is allowed";
  Settle(30);
  EXPECT_EQ(Role().secretRealm.score, 100000u) << "a report counts for one battle";
}

// The client reports its score just before the battle's end report: a server that restarts between the two settles
// the battle by the score reported to the one before it, which the report's change kept with the role (a new process
// has only the role's kept states of what the last one held).
TEST_F(SecretRealmHandlersTest, AScoreReportedBeforeARestartScoresTheBattleSettledAfterIt) {
  Fight();
  const uint64_t roleId = Role().roleId;
  const auto keptStates = [&] {
    std::map<std::string, std::optional<std::string>> kept;
    for (const devserver::RoleStateKeeper& keeper : service_.RoleStateKeepers())
      kept[keeper.name] = keeper.save(roleId);
    return kept;
  };
  const std::map<std::string, std::optional<std::string>> before = keptStates();
  Report(300);
  std::map<std::string, std::optional<std::string>> kept = keptStates();
  EXPECT_NE(kept, before) << "the report is kept with its role";
  for (const devserver::RoleStateKeeper& keeper : service_.RoleStateKeepers()) {
    keeper.load(roleId, nullptr);  // a new process knows nothing of the role
    const std::optional<std::string>& state = kept[keeper.name];
    EXPECT_EQ(keeper.load(roleId, state ? &*state : nullptr), "") << keeper.name;
  }
  Settle(30);
  EXPECT_EQ(Role().secretRealm.bestToday, 300u);
  EXPECT_EQ(Role().secretRealm.score, 300u);
}

}  // namespace
