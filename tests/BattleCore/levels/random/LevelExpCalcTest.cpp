/*
 * Gives experience to a player of a test battle and reads the outcome from expChanges, the
 * player's data and the skill events sent. The table rows are added during static initialisation,
 * so they are in place before a test body builds a battle on kLevel. Each case gets a new battle,
 * so its expChanges holds that one gain.
 */
#include "BattleCore/levels/random/LevelExpCalc.h"

#include <gtest/gtest.h>

#include "../LevelTestSupport.h"
#include "BattleCore/actors/ActorData.h"

namespace BattleCore::test {
namespace {

constexpr uint32_t kLevel = 9100;

// Levels 1, 2 and 3 cost 10, 20 and 30 to leave. From level 1 with 5 experience a gain of 30 makes
// 35; 10 and 20 are paid, and 5 is left at level 3.
const bool kRows =
    AddLevelRows(std::vector{LevelBaseConfig{.LevelID = kLevel, .UpLevelID = 1}}) &&
    AddLevelRows(std::vector{BattleLvUpConfig{1, 1, 10}, BattleLvUpConfig{1, 2, 20}, BattleLvUpConfig{1, 3, 30}});

struct Case {
  int32_t lv, exp, gain;
  // Added to 1 to scale the gain: 5 at a half is 5 × 1.5 = 7.5, and 1 at -3/2 is -0.5, which takes
  // experience away.
  FP ratio;
  int32_t newLv, newExp;
};

TEST(LevelExpCalcTest, ExperienceClimbsTheLevelTable) {
  const Case cases[] = {
      {1, 0, 10, FP::Zero, 2, 0},       // exactly the step
      {1, 5, 30, FP::Zero, 3, 5},       // two steps at once
      {3, 20, 15, FP::Zero, 4, 0},      // past the last row the experience is 0
      {1, 0, 5, FP::Half, 1, 7},        // 7.5 rounds down
      {1, 4, 1, -FP(3) / FP(2), 1, 3},  // -0.5 rounds down to -1
  };
  for (const Case& c : cases) {
    LevelTestBattle h(kLevel, {LevelTestPlayer::WithExpRatio(c.ratio)});
    ASSERT_TRUE(h.started);
    PlayerEntity* player = h.logic->players[0];
    player->Data().SetExpLevel(c.lv);
    player->Data().SetExp(c.exp);
    h.logic->GetExpCalc()->AddExp(player, c.gain);
    ASSERT_EQ(h.logic->expChanges.size(), 1u);
    const ExpParam& change = h.logic->expChanges[0];
    EXPECT_EQ(change.roleId, 100u);
    EXPECT_EQ(change.oldLv, c.lv);
    EXPECT_EQ(change.oldExp, c.exp);
    EXPECT_EQ(change.newLv, c.newLv) << c.gain;
    EXPECT_EQ(change.newExp, c.newExp) << c.gain;
  }
}

TEST(LevelExpCalcTest, EachLevelGainedAsksForOneOfferAndTheRestWait) {
  LevelTestBattle h(kLevel);
  PlayerEntity* player = h.logic->players[0];
  player->Data().SetExpLevel(1);
  h.logic->GetExpCalc()->AddExp(player, 30);
  EXPECT_EQ(player->Data().ExpLevel(), 3);
  EXPECT_EQ(h.logic->skillEvents.size(), 1u);  // the second request waits for the first pick
  EXPECT_EQ(h.logic->random->GetPlayerRandomSkillData(100).m_playerEventWaitingList.size(), 1u);
}

TEST(LevelExpCalcTest, NothingWithoutAnActorOrALevelRow) {
  LevelTestBattle h(kLevel);
  h.logic->GetExpCalc()->AddExp(nullptr, 10);
  // Built on null, it has no battle to find a level row through, so AddExp must return without
  // using that pointer.
  LevelExpCalc orphan(nullptr);
  orphan.AddExp(h.logic->players[0], 10);
  EXPECT_TRUE(h.logic->expChanges.empty());
}

}  // namespace
}  // namespace BattleCore::test
