// The re-rolls of a level-up offer as a modified client asks them over the wire: past the battle's re-rolls, without
// the price, after a reconnect and after a restart of the server in the middle of the battle. The server counts them
// with the battle, takes a re-roll item while the role holds one and else the price the window shows, and refuses,
// charging nothing, a re-roll past the level's count or one the role cannot pay.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/rules/Shortage.h"
#include "tools/devserver/commerce/ChargeFixture.h"

namespace devserver::testing {
namespace {

constexpr int32_t kReRollLevel = 1011;  // two re-rolls
constexpr uint32_t kReRollItem = 1003;  // the re-roll item of the skill offers' parameters
constexpr uint32_t kPrice = 20;         // diamonds of the price ladder's first step, which the window shows
constexpr int32_t kNoReRollLeft = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SRV_NO_RERAND_LEFT);

struct ReRolled {
  int32_t ret = -1;
  int32_t count = -1;
};

class ReRollLimitTest : public ChargeFixture {
 protected:
  ReRollLimitTest() { Enter(player_, "reroller"); }

  // The role holds `diamonds` diamonds and `items` re-roll items.
  void Hold(uint32_t diamonds, uint32_t items) {
    StoredRole role = *server_->Accounts().RoleOf(player_.uin, 1);
    role.diamond = diamonds;
    TakeItems(role, kReRollItem, ItemCount(role, kReRollItem));
    if (items > 0) GiveItems(role, kReRollItem, items);
    ASSERT_TRUE(server_->Accounts().UpdateRole(player_.uin, role));
  }
  uint32_t Items() const { return ItemCount(*server_->Accounts().RoleOf(player_.uin, 1), kReRollItem); }
  int32_t StartLevel(int32_t levelId) {
    player_.client->Send(net::CSStartLevelReq{.LevelID = levelId, .LevelDiffclut = 1});
    const auto started = player_.client->Await<net::CSStartLevelRes>(kUntilAnswered);
    return started ? started->Result.Ret : -1;
  }
  ReRolled ReRoll() {
    player_.client->Send(net::CSReRandLearnedSkillReq{.LevelID = kReRollLevel});
    const auto answer = player_.client->Await<net::CSReRandLearnedSkillRes>(kUntilAnswered);
    if (!answer) return {};
    return {.ret = answer->Result.Ret, .count = answer->ReRandNum};
  }

  ChargePlayer player_;
};

TEST_F(ReRollLimitTest, ABattleHasItsLevelsReRollsPaidAsShownThroughAReconnectAndARestartAndNoneMore) {
  Hold(1000, 1);
  ASSERT_EQ(StartLevel(kReRollLevel), 0);
  ReRolled first = ReRoll();
  EXPECT_EQ(first.ret, 0);
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(Items(), 0u) << "the held item pays the first re-roll";
  EXPECT_EQ(Diamonds(player_), 1000u);

  Enter(player_, "reroller");  // a reconnect on a new connection, the battle still running
  ReRolled second = ReRoll();
  EXPECT_EQ(second.ret, 0);
  EXPECT_EQ(second.count, 2);
  EXPECT_EQ(Diamonds(player_), 1000u - kPrice) << "without the item, the price shown";

  Start();  // a restart in the middle of the battle
  Enter(player_, "reroller");
  Hold(1000 - kPrice, 1);
  ReRolled third = ReRoll();
  EXPECT_EQ(third.ret, kNoReRollLeft) << "the level allows two";
  EXPECT_EQ(third.count, 2);
  EXPECT_EQ(Diamonds(player_), 1000u - kPrice) << "a refused re-roll charges nothing";
  EXPECT_EQ(Items(), 1u);
}

TEST_F(ReRollLimitTest, AReRollTheRoleCannotPayIsRefusedAndCountsNothing) {
  Hold(kPrice - 1, 0);
  ASSERT_EQ(StartLevel(kReRollLevel), 0);
  ReRolled shortOf = ReRoll();
  EXPECT_EQ(shortOf.ret, ShortOfCurrency(static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND)).Ret);
  EXPECT_EQ(shortOf.count, 0);
  EXPECT_EQ(Diamonds(player_), kPrice - 1);

  Hold(kPrice, 0);
  ReRolled paid = ReRoll();
  EXPECT_EQ(paid.ret, 0);
  EXPECT_EQ(paid.count, 1) << "the refused re-roll was not counted";
  EXPECT_EQ(Diamonds(player_), 0u);
}

TEST_F(ReRollLimitTest, ANewBattleHasItsLevelsReRollsAgain) {
  Hold(1000, 0);
  ASSERT_EQ(StartLevel(kReRollLevel), 0);
  EXPECT_EQ(ReRoll().ret, 0);
  EXPECT_EQ(ReRoll().ret, 0);
  EXPECT_EQ(ReRoll().ret, kNoReRollLeft);
  ASSERT_EQ(StartLevel(kReRollLevel), 0);
  ReRolled again = ReRoll();
  EXPECT_EQ(again.ret, 0);
  EXPECT_EQ(again.count, 1);
  EXPECT_EQ(Diamonds(player_), 1000u - 3 * kPrice) << "each re-roll costs the price shown";
}

}  // namespace
}  // namespace devserver::testing
