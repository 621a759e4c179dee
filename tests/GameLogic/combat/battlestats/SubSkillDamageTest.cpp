// The damage records of a kernel battle on the built content: the blades a learnt sub-skill adds to the hero's
// sword strike are booked under the sub-skill's own row, the strike's own hits under the strike.

#include <gtest/gtest.h>

#include "../battle/actor/ActorBattleFixture.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kGrandWave = 12;  // the random skill: a sub-skill of the sword's strike
constexpr uint32_t kSwordStrike = 6001;
constexpr uint32_t kTrainingPost = 100;

using SubSkillDamageTest = ActorBattleTest;

uint64_t BookedDamageOf(const std::vector<BattleCore::SkillDamageCache>& caches, uint32_t id) {
  for (const BattleCore::SkillDamageCache& cache : caches)
    if (cache.SkillId == static_cast<int32_t>(id)) return InjuryStatisticsUI::TotalDamage(cache, 0);
  return 0;
}

TEST_F(SubSkillDamageTest, TheBladesASubSkillAddsAreBookedUnderItsOwnRow) {
  BattleCore::PlayerEntity* hero = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
    for (float x : {1.5f, 2.5f, 3.5f}) l.AddMonster(kTrainingPost, Pos(x, 0));
  });
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(hero->LearnSkill(kGrandWave));
  BattleCore::RandomSkillCmpt* random = hero->GetRandomSkillCmpt();
  ASSERT_NE(random, nullptr);
  for (int i = 0; i < 600 && BookedDamageOf(random->GetSkillDamgeCaches(), kGrandWave) == 0; ++i) Frame();
  EXPECT_GT(BookedDamageOf(random->GetSkillDamgeCaches(), kGrandWave), 0u) << "the sub-skill's blades hit nothing booked";
  EXPECT_GT(BookedDamageOf(hero->GetOtherSkillsDamages(), kSwordStrike), 0u) << "the strike's own hits";
}

}  // namespace
}  // namespace LumoGame::testing
