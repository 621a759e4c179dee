#pragma once

// The kernel's damage records of the controlled hero, rebuilt as the damage statistics rebuild a record: one
// skill's, every record's together and the hero's own running total; and what the open damage window must show of
// them. Shared by the damage statistics' game tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame::testing {

// The hero's two equipped move skills, left and right.
constexpr uint32_t kSweepingBlade = 4511;
constexpr uint32_t kRisingDragon = 4512;

inline BattleCore::PlayerEntity* ControlledHero() {
  return dynamic_cast<BattleCore::PlayerEntity*>(BattleCoreSys::Instance().GetCurrCtrlEntity());
}

inline uint64_t RecordOf(const std::vector<BattleCore::SkillDamageCache>& caches, uint32_t skillId) {
  for (const BattleCore::SkillDamageCache& cache : caches)
    if (cache.SkillId == static_cast<int32_t>(skillId)) return InjuryStatisticsUI::TotalDamage(cache);
  return 0;
}

// Every record the kernel keeps of the hero's hits: the learnt skills' and the others' (move skills, the ordinary
// strike, the pet's blows).
inline uint64_t AllRecords(const BattleCore::PlayerEntity& hero) {
  uint64_t sum = 0;
  for (const BattleCore::SkillDamageCache& cache : hero.GetOtherSkillsDamages())
    sum += InjuryStatisticsUI::TotalDamage(cache);
  if (const BattleCore::RandomSkillCmpt* random = hero.GetRandomSkillCmpt())
    for (const BattleCore::SkillDamageCache& cache : random->GetSkillDamgeCaches())
      sum += InjuryStatisticsUI::TotalDamage(cache);
  return sum;
}

// The hero's own running total, rebuilt as the window rebuilds a record.
inline uint64_t HerosTotal(const BattleCore::PlayerEntity& hero) {
  const auto unit = static_cast<uint64_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RecordMaxDamage)));
  return static_cast<uint64_t>(hero.RealTotalDamageCnt) * unit + static_cast<uint64_t>(hero.RealTotalDamage());
}

// Whether both move skills have struck in the running battle.
inline bool BothMovesStruck() {
  const BattleCore::PlayerEntity* hero = ControlledHero();
  return hero != nullptr && RecordOf(hero->GetOtherSkillsDamages(), kSweepingBlade) > 0 &&
         RecordOf(hero->GetOtherSkillsDamages(), kRisingDragon) > 0;
}

// The running battle's pause button, then the pause window's damage button, as a player opens the damage window.
inline void OpenTheDamageWindowFromThePause(Game& game) {
  TapOnceTheChoicesAreAnswered(
      game, UISys::Mgr().GetWindow<BattleMainUI>()->Require("m_rectContainer/m_btnPause"),
      [] { return UISys::Mgr().CheckWindowValid<PauseUI>(); }, "the pause window");
  if (::testing::Test::HasFatalFailure()) return;
  game.WaitForNode("PauseUI/m_btnInjuryStatistics");
  game.Tap("PauseUI/m_btnInjuryStatistics");
}

// The open damage window: both move skills' rows, each with what its hits did; and the records together are every hit
// the hero's side dealt, nothing struck under a key of its own.
inline void ExpectTheMoveSkillsCredited() {
  const BattleCore::PlayerEntity* hero = ControlledHero();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(UISys::Mgr().GetWindow<InjuryStatisticsUI>()->JueJiRows().size(), 2u);
  const InjuryStatistics stats = InjuryStatistics::Of(*ActorManager::Instance().CtrlActor());
  ASSERT_EQ(stats.jueJi.size(), 2u);
  EXPECT_EQ(stats.jueJi[0].id, kSweepingBlade);
  EXPECT_EQ(stats.jueJi[1].id, kRisingDragon);
  for (const InjuryStatistics::OtherRow& row : stats.jueJi) {
    SCOPED_TRACE(row.id);
    EXPECT_GT(row.damage, 0u);
    EXPECT_EQ(row.damage, RecordOf(hero->GetOtherSkillsDamages(), row.id));
  }
  EXPECT_EQ(AllRecords(*hero), HerosTotal(*hero));
}

}  // namespace LumoGame::testing
