#pragma once

// The kernel's damage records of the controlled hero, rebuilt as the damage statistics rebuild a record: one
// skill's, every record's together and the hero's own running total. Shared by the damage statistics' game tests.

#include <cstdint>
#include <vector>

#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame::testing {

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

}  // namespace LumoGame::testing
