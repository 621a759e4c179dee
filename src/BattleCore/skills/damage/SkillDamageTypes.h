#pragma once

// The records that describe a hit before its damage is computed: the damage term of a skill or buff row, the hit
// itself, and the per-skill damage statistics.

#include <cstdint>

#include "FixedMath/FP.h"
#include "GameProto/battle/SkillDamage.h"

namespace BattleCore {

class ActorEntity;
struct ActorSnapshot;

// What kind of contact dealt a hit; decides which reduction attributes of the target apply.
enum class SkillHitDamageType : int32_t {
  Bullet = 0,
  BodyCollider = 1,
  Machine = 2,
};

// A player's weapon, which adds its own damage attribute to every hit.
enum class WeaponType : int32_t {
  WeaponNone = 0,
  WeaponJian = 1,
  WeaponNu = 2,
  WeaponShan = 3,
  WeaponFeiDao = 4,
};

// One hit: the skill, the attacker (or the snapshot it left behind), the target and the kind of contact.
struct HitInfo {
  uint32_t skillID = 0;
  ActorEntity* sourceActor = nullptr;
  const ActorSnapshot* sourceActorSnapshot = nullptr;
  ActorEntity* targetActor = nullptr;
  int32_t hitType = static_cast<int32_t>(SkillHitDamageType::Bullet);
};

// The damage one skill has dealt. The total can exceed an int32: whenever a new total passes the global limit,
// the limit is taken off and counted once in RealTotalDamageCnt.
class SkillDamageCache {
 public:
  int32_t RealTotalDamage() const { return m_realTotalDamage; }
  void SetRealTotalDamage(int32_t value);

  int32_t SkillId = 0;
  int32_t Level = 0;
  int32_t RealTotalDamageCnt = 0;

 private:
  int32_t m_realTotalDamage = 0;
};

}  // namespace BattleCore
