#pragma once

// The records that describe a hit before its damage is computed: the damage term of a skill or buff row, the hit
// itself, and the per-skill damage statistics.

#include <cstdint>

#include "BattleCore/actors/kinds/SkillDamageCache.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/SkillDamage.h"

namespace BattleCore {

class ActorEntity;
struct ActorSnapshot;

// A player's weapon, which adds its own damage attribute to every hit.
enum class WeaponType : int32_t {
  WeaponNone = 0,
  WeaponJian = 1,
  WeaponNu = 2,
  WeaponShan = 3,
  WeaponFeiDao = 4,
};

// A hit (`HitInfo`) and its contact kind (`SkillHitDamageType`) are the kernel's, with the level geometry.

}  // namespace BattleCore
